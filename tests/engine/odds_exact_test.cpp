// Guards the exact odds: line return, jackpot share and hit frequency against independent counts.
#include <gtest/gtest.h>

#include <thread>

#include "odds/exact_odds.h"

using namespace zorbix;

namespace {

// The pay of one line at one level, straight from the pay table.
std::int64_t payUnits(int a, int b, int c, const BetLevel& l) {
    // Indexed by picture, with slot 0 as filler because pictures start at 1. Two pictures share
    // each tier. Triples are tested first, so three cherries earn tier 1 and don't fall through to
    // the lower cherry pays.
    static const int tripleTier[9] = {0, 2, 1, 1, 3, 4, 4, 2, 3};
    if (a == b && b == c) return l.tier(tripleTier[a]).units();
    // Cherries pay only from the first window on. Of the 64 triples starting with one, 14 have
    // exactly one more, 49 have none and one is the full triple.
    if (a == 3 && (b == 3 || c == 3)) return l.tier(5).units();
    if (a == 3) return l.tier(6).units();
    return 0;
}

LevelOdds oddsOf(const BetLevel& level) {
    // The distributions depend on the number of lines and not on the bet, so they're built once
    // and shared by all levels.
    static const auto tiers = tierDistributions();
    return exactOdds(level, tiers[std::size_t(level.activeLines - 1)]);
}

}  // namespace

TEST(ExactOdds, LineReturnFromAllTriples) {
    for (const BetLevel& level : BetLevels()) {
        // All 8 x 8 x 8 = 512 triples are equally likely on a line. Expected pays add up even
        // where lines share windows, so one line's sum times the number of lines is exact, in
        // whole units.
        std::int64_t perLine = 0;
        for (int a = 1; a <= 8; ++a)
            for (int b = 1; b <= 8; ++b)
                for (int c = 1; c <= 8; ++c) perLine += payUnits(a, b, c, level);
        const LevelOdds odds = oddsOf(level);
        EXPECT_EQ(odds.payUnitsTimes512, perLine * level.activeLines) << "$" << level.dollars;
    }
    // $1: (2 x 10 + 2 x 7.50 + 2 x 5 + 2 x 2.50 + 14 x 1.20 + 49 x 0.30) / 512 per dollar.
    EXPECT_DOUBLE_EQ(oddsOf(*findBetLevel(1)).lineReturn(), 81.5 / 512);
    // $8: each of 8 lines returns (400 + 56 + 49) / 512 dollars on an $8 stake.
    EXPECT_DOUBLE_EQ(oddsOf(*findBetLevel(8)).lineReturn(), 505.0 / 512);
}

TEST(ExactOdds, JackpotShareAndOdds) {
    for (const BetLevel& level : BetLevels()) {
        const LevelOdds odds = oddsOf(level);
        if (level.jackpotEligible) {
            // One full screen for each of the 8 pictures among 8^9 outcomes is 1 in 8^8 =
            // 16777216. The share values the jackpot at its $4,000 floor and divides by the stake.
            EXPECT_EQ(odds.jackpotOutcomes, 8u);
            EXPECT_DOUBLE_EQ(odds.jackpotShare(), 4000.0 / 16777216 / level.dollars);
        } else {
            EXPECT_EQ(odds.jackpotOutcomes, 0u);
            EXPECT_EQ(odds.jackpotShare(), 0.0);
        }
    }
}

TEST(ExactOdds, PatternWaysPerLine) {
    const LevelOdds odds = oddsOf(*findBetLevel(24));
    // Entries 0 to 7 are the triples by picture, the last three the cherry pays. The 14 ways of a
    // second cherry are split into 7 and 7.
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(odds.patterns[std::size_t(p - 1)].ways, 1u);
    EXPECT_EQ(odds.patterns[8].ways, 7u);
    EXPECT_EQ(odds.patterns[9].ways, 7u);
    EXPECT_EQ(odds.patterns[10].ways, 49u);
    EXPECT_EQ(odds.patterns[1].pay, Money::dollars(240));
    EXPECT_EQ(odds.patterns[10].pay, Money::dollars(3));
}

TEST(ExactOdds, HitFrequencyMatchesAFullEnumeration) {
    // Lines 1..3 are the three rows and share no window: a spin misses them all with
    // probability (441/512)^n.
    const auto paying = payingOutcomesByLineCount(2);
    // 64 triples start with a cherry and 7 others are alike, so 71 of 512 pay and 441 miss. Rows
    // not yet in play may show anything, hence the factors of 512.
    EXPECT_EQ(paying[0], kOutcomes - 441ull * 512 * 512);
    EXPECT_EQ(paying[1], kOutcomes - 441ull * 441 * 512);
    EXPECT_EQ(paying[2], kOutcomes - 441ull * 441 * 441);
    EXPECT_EQ(payingOutcomesByLineCount(1), paying) << "the count must not depend on threads";

    // Every one of the 8^9 outcomes, scored line by line: the first paying line decides for
    // which line counts the spin is a hit.
    const int lines[8][3] = {{4, 5, 6}, {1, 2, 3}, {7, 8, 9}, {1, 5, 9},
                             {7, 5, 3}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}};
    // Index 8 collects the outcomes in which no line pays.
    std::array<std::uint64_t, 9> firstPaying{};
    auto slice = [&](int first, std::array<std::uint64_t, 9>& counts) {
        // Window 1 stays fixed for the whole slice, so each of the eight slices walks 8^8
        // outcomes. Index 0 is unused, to match the window numbers.
        int w[10] = {0, first, 1, 1, 1, 1, 1, 1, 1, 1};
        for (;;) {
            int found = 8;
            for (int l = 0; l < 8; ++l) {
                // Only whether a line pays matters here, and that's the same at every level, so $1
                // stands for all.
                if (payUnits(w[lines[l][0]], w[lines[l][1]], w[lines[l][2]], *findBetLevel(1))) {
                    found = l;
                    break;
                }
            }
            ++counts[std::size_t(found)];
            // Counts like an odometer: window 2 goes up by one, and a window passing 8 returns to
            // 1 and carries into the next. A carry out of window 9 means the slice is complete.
            int i = 2;
            while (i <= 9 && ++w[i] > 8) w[i++] = 1;
            if (i > 9) break;
        }
    };
    // Each thread fills an array of its own and the sums are taken after all have joined, so no
    // locking is needed.
    std::array<std::array<std::uint64_t, 9>, 8> parts{};
    std::vector<std::thread> workers;
    for (int first = 1; first <= 8; ++first)
        workers.emplace_back([&, first] { slice(first, parts[std::size_t(first - 1)]); });
    for (auto& t : workers) t.join();
    for (const auto& p : parts)
        for (std::size_t i = 0; i < 9; ++i) firstPaying[i] += p[i];

    std::uint64_t hits = 0;
    for (int n = 1; n <= 8; ++n) {
        // A spin is a hit with n lines exactly when its first paying line is among them, so the
        // counts add up from line to line.
        hits += firstPaying[std::size_t(n - 1)];
        EXPECT_EQ(paying[std::size_t(n - 1)], hits) << n << " lines";
    }
}

TEST(ExactOdds, TableCoversTheTenLevels) {
    const auto table = exactTable();
    ASSERT_EQ(table.size(), 10u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].level, &BetLevels()[i]);
        EXPECT_GT(table[i].hitFrequency(), 0.0);
        if (i > 0) {
            // More lines can only add hits. Equality must be allowed, as $16 and $24 open no line
            // beyond those of $8.
            EXPECT_GE(table[i].hitFrequency(), table[i - 1].hitFrequency());
        }
    }
    EXPECT_EQ(table[7].payingOutcomes, table[9].payingOutcomes) << "$8 and $24 open the same lines";
}
