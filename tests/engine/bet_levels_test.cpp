// Guards the bet-level table: amounts, active lines, increments and the pay-table label texts.
#include "engine/bet_levels.h"

#include <gtest/gtest.h>

#include "engine/pay_lines.h"
#include "layout/pictures.h"

using zorbix::BetLevel;
using zorbix::Money;

// Levels are compared by address as well as by value: a lookup must return the entry in the table
// itself, which levelIndex depends on.
TEST(BetLevels, TenButtonsInOrder) {
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 16, 24};
    auto levels = zorbix::BetLevels();
    ASSERT_EQ(levels.size(), 10u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].dollars, expected[i]);
        EXPECT_EQ(zorbix::findBetLevel(expected[i]), &levels[i]);
        // Lines grow with the bet up to eight, so $16 and $24 play the same eight lines as $8.
        EXPECT_EQ(levels[i].activeLines, std::min(expected[i], 8));
        EXPECT_EQ(levels[i].bet(), Money::dollars(expected[i]));
    }
    // Amounts next to real levels, such as 9, 15, 17, 23 and 25, must find nothing rather than the
    // nearest level.
    for (int other : {0, 9, 10, 15, 17, 23, 25, -1})
        EXPECT_EQ(zorbix::findBetLevel(other), nullptr);
    EXPECT_EQ(&zorbix::firstBetLevel(), &levels[0]);
}

TEST(BetLevels, AmountsFollowTheirRules) {
    // $1..$8: T1..T4 are bet x 10, 7.5, 5, 2.5; T5 = 0.80 + 0.40 bet; T6 = 0.20 + 0.10 bet;
    // increment 0.09 + 0.01 bet. $16 and $24 are exactly 2x and 3x the $8 level.
    const BetLevel& eight = *zorbix::findBetLevel(8);
    for (const BetLevel& l : zorbix::BetLevels()) {
        SCOPED_TRACE(l.dollars);
        if (l.dollars <= 8) {
            const std::int64_t b = l.dollars;
            // The rules are written in whole cents to stay exact. At $7, tier 2 is 750 x 7 = 5250
            // cents and tier 5 is 80 + 280 = 360 cents, the $52.50 and $3.60 of the label test
            // below.
            EXPECT_EQ(l.tier(1), Money::cents(1000 * b));
            EXPECT_EQ(l.tier(2), Money::cents(750 * b));
            EXPECT_EQ(l.tier(3), Money::cents(500 * b));
            EXPECT_EQ(l.tier(4), Money::cents(250 * b));
            EXPECT_EQ(l.tier(5), Money::cents(80 + 40 * b));
            EXPECT_EQ(l.tier(6), Money::cents(20 + 10 * b));
            EXPECT_EQ(l.increment, Money::cents(9 + b));
            // The width counts the characters after the dollar sign: 5 fits "70.00" and pads "
            // 7.50", while the larger bets need 6 for "160.00".
            EXPECT_EQ(l.labelWidth, 5);
        } else {
            // Gives 2 for $16 and 3 for $24. The $8 increment of 17 cents therefore becomes 34 and
            // 51.
            const int f = l.dollars / 8;
            for (int t = 1; t <= 6; ++t) EXPECT_EQ(l.tier(t), eight.tier(t) * f) << "T" << t;
            EXPECT_EQ(l.increment, eight.increment * f);
            EXPECT_EQ(l.labelWidth, 6);
        }
        EXPECT_EQ(l.jackpotEligible, l.dollars >= 8);
        EXPECT_EQ(l.eligibilityText, l.dollars >= 8 ? "Jackpot Eligible" : "Jackpot Ineligible");
    }
}

// Tiers 1 to 5 fill two labels apiece and tier 6 fills the last, which makes eleven. Padding sits
// between the dollar sign and the digits, so the amounts line up.
TEST(BetLevels, PayLabelTexts) {
    using Labels = std::array<std::string, 11>;
    EXPECT_EQ(zorbix::payLabels(*zorbix::findBetLevel(1)),
              (Labels{"$10.00", "$10.00", "$ 7.50", "$ 7.50", "$ 5.00", "$ 5.00", "$ 2.50",
                      "$ 2.50", "$ 1.20", "$ 1.20", "$ 0.30"}));
    EXPECT_EQ(zorbix::payLabels(*zorbix::findBetLevel(7)),
              (Labels{"$70.00", "$70.00", "$52.50", "$52.50", "$35.00", "$35.00", "$17.50",
                      "$17.50", "$ 3.60", "$ 3.60", "$ 0.90"}));
    EXPECT_EQ(zorbix::payLabels(*zorbix::findBetLevel(16)),
              (Labels{"$160.00", "$160.00", "$120.00", "$120.00", "$ 80.00", "$ 80.00", "$ 40.00",
                      "$ 40.00", "$  8.00", "$  8.00", "$  2.00"}));
    // Index 10 is the tier 6 label: $1.00 at the $8 level, times three.
    EXPECT_EQ(zorbix::payLabels(*zorbix::findBetLevel(24))[10], "$  3.00");
}

// The pay-table picture shows, beside each label, the pattern whose pay that label names: its
// eight triple rows in the layout's order, then the three cherry patterns.
TEST(BetLevels, PayTablePictureRowsMatchTheirLabels) {
    for (const BetLevel& level : zorbix::BetLevels()) {
        const auto labels = zorbix::payLabels(level);
        for (std::size_t row = 0; row < labels.size(); ++row) {
            // The first eight rows take their pattern number from the layout. Rows 8, 9 and 10,
            // counted from zero, become patterns 9, 10 and 11.
            const int pattern = row < zorbix::art::kPayTableTriples.size()
                                    ? zorbix::art::kPayTableTriples[row]
                                    : int(row) + 1;
            // The expected text goes from pattern to tier to pay, so reordering the picture rows
            // without the labels fails wherever the pays differ. Two patterns of one tier share a
            // pay and are interchangeable here.
            EXPECT_EQ(labels[row], zorbix::formatPayLabel(level.tier(zorbix::pattern(pattern).tier),
                                                          level.labelWidth))
                << "$" << level.dollars << " row " << row + 1 << " pattern " << pattern;
        }
    }
}

TEST(BetLevels, IndexOfEachLevel) {
    const auto levels = zorbix::BetLevels();
    ASSERT_EQ(levels.size(), zorbix::kBetLevelCount);
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(zorbix::levelIndex(levels[i]), i);
    // The copy has the same values but another address. levelIndex must throw for it, so callers
    // have to pass a reference into the table.
    const zorbix::BetLevel copy = levels[3];
    EXPECT_THROW(zorbix::levelIndex(copy), std::invalid_argument);
}
