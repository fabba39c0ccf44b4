#pragma once
// The designs give colours as 0x00BBGGRR values (red in the low byte); QColor wants them the
// other way round, so every colour of a layout goes through this one conversion.

#include <QColor>
#include <cstdint>

namespace zorbix {

constexpr QRgb bgrToRgb(std::uint32_t bgr) {
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

inline QColor fromBgr(std::uint32_t bgr) { return QColor::fromRgb(bgrToRgb(bgr)); }

namespace bgr {
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kBlue = 0xFF0000;
inline constexpr std::uint32_t kGreen = 0x00C000;
inline constexpr std::uint32_t kLightGrey = 0xC0C0C0;
inline constexpr std::uint32_t kDarkGrey = 0x808080;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
}  // namespace bgr

}  // namespace zorbix
