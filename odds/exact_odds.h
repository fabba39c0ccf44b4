#pragma once
// The exact odds of every bet level, computed from the pay tables and lines rather than
// sampled: return to player, jackpot share, hit frequency and the chance of each pattern.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/bet_levels.h"
#include "engine/pay_lines.h"

namespace zorbix {

inline constexpr std::uint64_t kTriples = 512;         // 8^3 outcomes of one line
inline constexpr std::uint64_t kOutcomes = 134217728;  // 8^9 outcomes of a spin

struct PatternOdds {
    int pattern;         // 1..11
    std::uint64_t ways;  // of the 512 triples a line can show
    Money pay;           // at this level
    double probability() const { return double(ways) / double(kTriples); }
};

struct LevelOdds {
    const BetLevel* level;
    std::array<PatternOdds, kPatternCount> patterns;
    // Expected line pay per spin, exactly: payUnitsTimes512 / 512 money units.
    std::int64_t payUnitsTimes512;
    // Spins (of 8^9) on which at least one active line pays.
    std::uint64_t payingOutcomes;
    // Spins (of 8^9) that win the jackpot: 8 on an eligible level, else 0.
    std::uint64_t jackpotOutcomes;

    int activeLines() const { return level->activeLines; }
    // Share of the stake paid back by the lines.
    double lineReturn() const;
    // Share of the stake paid back by a jackpot that stands at the $4000 floor.
    double jackpotShare() const;
    double totalReturn() const { return lineReturn() + jackpotShare(); }
    double hitFrequency() const { return double(payingOutcomes) / double(kOutcomes); }
};

// Number of the 8^9 outcomes on which at least one of lines 1..activeLines pays; for every
// count 1..8 at once (index count - 1). Spreads the work over `threads` threads (0 = all cores).
std::array<std::uint64_t, kLineCount> payingOutcomesByLineCount(unsigned threads = 0);

LevelOdds exactOdds(const BetLevel& level, std::uint64_t payingOutcomes);

// All ten levels in button order.
std::vector<LevelOdds> exactTable(unsigned threads = 0);

}  // namespace zorbix
