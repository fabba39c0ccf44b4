#pragma once
// The exact distribution of a spin's line pay: for every count of active lines, how many of
// the 8^9 outcomes make their paying lines show each combination of pay tiers. A level's pay
// is then the tiers' amounts summed, so one count serves every bet level with that many lines.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/bet_levels.h"
#include "engine/pay_lines.h"

namespace zorbix {

// How many of the active lines pay tier T1..T6 (index tier - 1) on one outcome.
using TierCounts = std::array<std::uint8_t, kTierCount>;

struct TierCountWays {
    TierCounts counts;
    std::uint64_t ways;  // outcomes, of 8^9
};

// Every combination that occurs, in no particular order; the ways add up to 8^9.
using TierDistribution = std::vector<TierCountWays>;

// The distribution for line counts 1..8 (index count - 1). Spreads the work over `threads`
// threads (0 = all cores, at most 8).
std::array<TierDistribution, kLineCount> tierDistributions(unsigned threads = 0);

struct PayWays {
    Money pay;
    std::uint64_t ways;
};

// The line pay at `level` of a distribution for its line count: each amount once, ascending,
// zero included.
std::vector<PayWays> payDistribution(const TierDistribution& tiers, const BetLevel& level);

}  // namespace zorbix
