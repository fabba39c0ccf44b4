#pragma once
// The exact odds of every bet level, computed from the pay tables and lines rather than
// sampled: return to player, jackpot share, hit frequency, the chance of each pattern, and the
// whole distribution of a spin's pay, from which come the chance of a win below the stake and
// the variance that sizes the intervals of observed play.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/accounts.h"
#include "engine/bet_levels.h"
#include "engine/pay_lines.h"
#include "odds/pay_distribution.h"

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
    // Spins (of 8^9) on which the lines pay something, but less than the bet.
    std::uint64_t underStakeOutcomes;
    // Spins (of 8^9) that win the jackpot: 8 on an eligible level, else 0.
    std::uint64_t jackpotOutcomes;
    // What the lines pay on those spins, all of them together.
    Money jackpotLinePay;
    // The line pay of a spin: every amount that occurs, ascending, with its outcomes of 8^9.
    std::vector<PayWays> pays;

    int activeLines() const { return level->activeLines; }
    // Share of the stake paid back by the lines.
    double lineReturn() const;
    // Share of the stake paid back by a jackpot that stands at the $4000 floor, or at `jackpot`.
    double jackpotShare() const { return jackpotShare(kJackpotFloor); }
    double jackpotShare(Money jackpot) const;
    double totalReturn() const { return lineReturn() + jackpotShare(); }
    double totalReturn(Money jackpot) const { return lineReturn() + jackpotShare(jackpot); }
    double hitFrequency() const { return double(payingOutcomes) / double(kOutcomes); }
    // Chance that a spin pays something but less than the bet: a "win" that loses money.
    double underStakeChance() const { return double(underStakeOutcomes) / double(kOutcomes); }
    // The n of "1 in n" for the jackpot; 0 on a level that cannot win it.
    std::uint64_t jackpotOneIn() const { return jackpotOutcomes ? kOutcomes / jackpotOutcomes : 0; }
    // Variance of one spin's return (pay / bet): from the lines alone, or with the jackpot
    // standing at `jackpot` added on the spins that win it.
    double lineReturnVariance() const;
    double returnVariance(Money jackpot) const;
};

// Number of the 8^9 outcomes on which at least one of lines 1..activeLines pays; for every
// count 1..8 at once (index count - 1). Spreads the work over `threads` threads (0 = all cores).
std::array<std::uint64_t, kLineCount> payingOutcomesByLineCount(unsigned threads = 0);

// The odds of `level` from the distribution of its line count (tierDistributions()).
LevelOdds exactOdds(const BetLevel& level, const TierDistribution& tiers);

// All ten levels in button order.
std::vector<LevelOdds> exactTable(unsigned threads = 0);

}  // namespace zorbix
