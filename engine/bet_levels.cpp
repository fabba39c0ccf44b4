/*
 * Holds the fixed pay table and answers lookups in it by dollars, by position or as formatted
 * labels. Callers receive references and pointers into the one static array, so they stay valid
 * for the whole run and a level is identified by its address.
 */
#include "engine/bet_levels.h"

#include <stdexcept>

#include "engine/machine_messages.h"

namespace zorbix {

namespace {

// One dollar is kScale units, so c(1000) is ten dollars. The division comes first and is exact
// only while kScale is a multiple of 100.
constexpr Money c(std::int64_t cents) { return Money::fromUnits(cents * (Money::kScale / 100)); }

constexpr std::string_view kIneligible = machine_messages::kJackpotIneligible;
constexpr std::string_view kEligible = machine_messages::kJackpotEligible;

// Amounts in cents. $1..$8 pay the bet times 10, 7.5, 5 and 2.5 on T1..T4, 0.80 + 0.40 x bet
// on T5 and 0.20 + 0.10 x bet on T6; $16 and $24 pay twice and three times the $8 amounts.
const BetLevel kLevels[] = {
    {1, 1, {c(1000), c(750), c(500), c(250), c(120), c(30)}, c(10), false, kIneligible, 5},
    {2, 2, {c(2000), c(1500), c(1000), c(500), c(160), c(40)}, c(11), false, kIneligible, 5},
    {3, 3, {c(3000), c(2250), c(1500), c(750), c(200), c(50)}, c(12), false, kIneligible, 5},
    {4, 4, {c(4000), c(3000), c(2000), c(1000), c(240), c(60)}, c(13), false, kIneligible, 5},
    {5, 5, {c(5000), c(3750), c(2500), c(1250), c(280), c(70)}, c(14), false, kIneligible, 5},
    {6, 6, {c(6000), c(4500), c(3000), c(1500), c(320), c(80)}, c(15), false, kIneligible, 5},
    {7, 7, {c(7000), c(5250), c(3500), c(1750), c(360), c(90)}, c(16), false, kIneligible, 5},
    {8, 8, {c(8000), c(6000), c(4000), c(2000), c(400), c(100)}, c(17), true, kEligible, 5},
    {16, 8, {c(16000), c(12000), c(8000), c(4000), c(800), c(200)}, c(34), true, kEligible, 6},
    {24, 8, {c(24000), c(18000), c(12000), c(6000), c(1200), c(300)}, c(51), true, kEligible, 6},
};

// The array takes its size from its rows, so adding or dropping one without changing
// kBetLevelCount stops the build.
static_assert(std::size(kLevels) == kBetLevelCount);

// Which tier each pay-table row shows.
constexpr int kRowTier[kPayLabelCount] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6};

}  // namespace

std::span<const BetLevel> BetLevels() { return kLevels; }

// Compares addresses, not contents: a copy of a level throws even if all its values match.
std::size_t levelIndex(const BetLevel& level) {
    for (std::size_t i = 0; i < kBetLevelCount; ++i)
        if (&kLevels[i] == &level) return i;
    throw std::invalid_argument("not one of the bet levels");
}

// Amounts between buttons, such as 9 or 20, give nullptr.
const BetLevel* findBetLevel(int dollars) {
    for (const BetLevel& level : kLevels)
        if (level.dollars == dollars) return &level;
    return nullptr;
}

const BetLevel& firstBetLevel() { return kLevels[0]; }

// Rows count from 0 but tiers from 1: for $1, rows 0 and 1 both show T1, ten dollars, and row 10
// shows T6, 30 cents.
std::array<std::string, kPayLabelCount> payLabels(const BetLevel& level) {
    std::array<std::string, kPayLabelCount> labels;
    for (int row = 0; row < kPayLabelCount; ++row)
        labels[std::size_t(row)] = formatPayLabel(level.tier(kRowTier[row]), level.labelWidth);
    return labels;
}

}  // namespace zorbix
