#pragma once
// The ten bet levels: what each bet button stakes, which pay lines it opens, what the six pay
// tiers are worth, how much it feeds the jackpot and whether it can win the jackpot.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/money.h"

namespace zorbix {

inline constexpr int kTierCount = 6;  // T1 (highest) .. T6
inline constexpr int kPayLabelCount = 11;

struct BetLevel {
    int dollars;                          // 1..8, 16 or 24
    int activeLines;                      // lines 1..activeLines are scored
    std::array<Money, kTierCount> tiers;  // T1..T6
    Money increment;                      // added to the jackpot at the end of each spin
    bool jackpotEligible;
    std::string_view eligibilityText;
    int labelWidth;  // width of the amount in the pay-table labels

    Money bet() const { return Money::fromUnits(dollars * Money::kScale); }
    // Tier t, 1-based as the pay table names it.
    Money tier(int t) const { return tiers[std::size_t(t - 1)]; }
};

inline constexpr std::size_t kBetLevelCount = 10;

// All ten, in the order of the bet buttons ($1 .. $8, $16, $24).
std::span<const BetLevel> BetLevels();

// Where `level` stands in BetLevels(): 0 for $1 .. 9 for $24. Throws std::invalid_argument
// for a level that is not one of them.
std::size_t levelIndex(const BetLevel& level);

// The level of a bet in dollars, or nullptr when no button stakes that amount.
const BetLevel* findBetLevel(int dollars);

// The level of button `Option1`: the table that is in force before any other bet is chosen.
const BetLevel& firstBetLevel();

// The eleven pay-table labels, rows 1..11 (tiers T1, T1, T2, T2, T3, T3, T4, T4, T5, T5, T6).
std::array<std::string, kPayLabelCount> payLabels(const BetLevel& level);

}  // namespace zorbix
