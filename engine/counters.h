#pragma once
// The tallies a spin leaves behind; kept between runs in the machine file and shown by the
// statistics window.

#include <array>
#include <cstdint>

#include "engine/money.h"

namespace zorbix {

struct SpinCounters {
    std::int32_t spinCount = 0;
    std::array<std::int32_t, 8> occurCount{};    // index k-1 for symbol position k
    std::array<std::int32_t, 8> match3Count{};   // three-of-a-kind line wins per position
    std::array<std::int16_t, 8> jackpotCount{};  // jackpots won per position
    std::int32_t cherryOneCount = 0;             // cherry, other, other
    std::int32_t cherryGapCount = 0;             // cherry, other, cherry
    std::int32_t cherryPairCount = 0;            // cherry, cherry, other
    Money totalWinnings;
    Money totalLosses;

    bool operator==(const SpinCounters&) const = default;
};

}  // namespace zorbix
