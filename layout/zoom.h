#pragma once
// The cabinet's zoom steps (Options > Zoom) in percent of its own size; kZoomToFit fills the
// room of a maximised window instead.

#include <array>

namespace zorbix {

inline constexpr int kZoomToFit = 0;
inline constexpr std::array<int, 4> kZoomChoices{100, 150, 200, kZoomToFit};

constexpr bool isZoomChoice(int percent) {
    for (int z : kZoomChoices)
        if (z == percent) return true;
    return false;
}

}  // namespace zorbix
