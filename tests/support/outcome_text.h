#pragma once
// Writes a spin outcome as the nine digits the windows show, row by row: "222 333 444".

#include <stdexcept>
#include <string_view>

#include "engine/spin.h"

namespace zorbix::test {

inline Outcome outcome(std::string_view rows) {
    Outcome o{};
    std::size_t w = 0;
    for (char c : rows) {
        if (c == ' ') continue;
        if (c < '1' || c > '8' || w == o.size()) throw std::invalid_argument("bad outcome text");
        o[w++] = std::int16_t(c - '0');
    }
    if (w != o.size()) throw std::invalid_argument("outcome needs nine windows");
    return o;
}

}  // namespace zorbix::test
