#pragma once
// Observed play against the exact odds: what the machine paid back on the bets actually
// played, beside what it pays on average for that mix of bets, with the 95% interval in which
// the observed figure falls when the machine pays as designed.
//
// The intervals are normal approximations from the exact per-level variance of one spin. They
// are good for the lines after a few hundred spins. They are not for the jackpot: one spin in
// 16,777,216 pays thousands of dollars, so a single jackpot lifts the observed return far above
// any interval a session can reach, and a session without one sits a little below the exact
// total. The comparison of the lines alone, jackpots left out on both sides, is the one that
// tells whether the machine pays as designed.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/accounts.h"
#include "engine/bet_levels.h"
#include "odds/exact_odds.h"

namespace zorbix {

inline constexpr double kZ95 = 1.959963984540054;  // two-sided 95% normal quantile

// Spins per bet level, in the order of BetLevels().
using SpinsByLevel = std::array<std::uint64_t, kBetLevelCount>;

// What was played and won, from the journal, a session or the counters.
struct ObservedPlay {
    SpinsByLevel spins{};
    Money totalBet;
    Money totalWon;                     // lines and jackpots
    Money jackpotsWon;                  // the part of totalWon that jackpots paid
    std::optional<std::uint64_t> hits;  // spins that paid anything, when known

    std::uint64_t spinCount() const;
};

struct ConfidenceInterval {
    double low = 0, high = 0;
    bool contains(double x) const { return low <= x && x <= high; }
};

struct Comparison {
    double observed = 0;
    double exact = 0;
    ConfidenceInterval interval;  // 95%, around `exact`
    bool asDesigned() const { return interval.contains(observed); }
};

struct ObservedAgainstExact {
    std::uint64_t spins = 0;
    Money stake;                // what those spins staked, from the spins per level
    bool stakeMatches = false;  // whether the observed total bet says the same
    Comparison totalReturn;     // lines and jackpots; the model's jackpot stands at one value
    Comparison lineReturn;      // jackpots left out on both sides
    // When the hits are known. Its range is binomialRange at the spins' mean chance of a hit:
    // bets with different chances spread the count less than that, never more.
    std::optional<Comparison> hitFrequency;
};

// The central 95% range of the share of hits in `spins` spins that each hit with chance `p`:
// from exact binomial quantiles (at least 95% fall inside, at most 2.5% below or above), so
// it never leaves 0..1 however few the spins; from the normal approximation once the spins
// make it as good.
ConfidenceInterval binomialRange(std::uint64_t spins, double p);

// Compares `play` with `table` (exactTable(), in button order); the model's jackpot stands at
// `jackpot` on every spin. Empty when no spin was counted or nothing was staked. Throws
// std::invalid_argument when the table does not hold the ten levels in order.
std::optional<ObservedAgainstExact> compareWithExact(const std::vector<LevelOdds>& table,
                                                     const ObservedPlay& play,
                                                     Money jackpot = kJackpotFloor);

}  // namespace zorbix
