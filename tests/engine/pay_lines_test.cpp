// Guards the pay lines and the eleven patterns, above all the cherry lead-window rule.
#include "engine/pay_lines.h"

#include <gtest/gtest.h>

// Checks the fixed line table and the matcher that turns three symbols into a pattern number, then
// the tier and invert flags stored under that number. Single triples are checked by hand and all
// 512 are counted, so a triple that moves to another pattern shows up in the totals.
TEST(PayLines, LeadWindowsFirst) {
    // Order matters here: a bet with n active lines scores the first n entries, so swapping two
    // would change which lines a small bet opens.
    const zorbix::PayLine expected[] = {{4, 5, 6}, {1, 2, 3}, {7, 8, 9}, {1, 5, 9},
                                        {7, 5, 3}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}};
    for (int line = 0; line < 8; ++line)
        EXPECT_EQ(zorbix::PayLines()[std::size_t(line)], expected[line]) << "line " << line + 1;
}

TEST(PayLines, PatternOfEveryTriple) {
    struct Case {
        int a, b, c, pattern, tier;
    } cases[] = {
        {1, 1, 1, 1, 2},
        {2, 2, 2, 2, 1},
        {3, 3, 3, 3, 1},
        {4, 4, 4, 4, 3},
        {5, 5, 5, 5, 4},
        {6, 6, 6, 6, 4},
        {7, 7, 7, 7, 2},
        {8, 8, 8, 8, 3},
        {3, 3, 5, 9, 5},
        {3, 3, 8, 9, 5},
        {3, 1, 3, 10, 5},
        {3, 7, 3, 10, 5},
        {3, 1, 2, 11, 6},
        {3, 5, 5, 11, 6},
        {3, 8, 1, 11, 6},
        // a cherry pays only from the lead window
        {5, 3, 3, 0, 0},
        {1, 3, 1, 0, 0},
        {2, 2, 3, 0, 0},
        {1, 1, 2, 0, 0},
        {2, 1, 1, 0, 0},
        {1, 2, 1, 0, 0},
        {8, 7, 6, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << c.b << c.c);
        EXPECT_EQ(zorbix::matchPattern(c.a, c.b, c.c), c.pattern);
        // Pattern 0 means no pay and has no tier to compare.
        if (c.pattern) {
            EXPECT_EQ(zorbix::pattern(c.pattern).tier, c.tier);
        }
    }
}

TEST(PayLines, PatternCountsOverAllTriples) {
    // Of the 512 triples: one of each triple, 7 cherry pairs, 7 gaps, 49 single cherries.
    int counts[12] = {};
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b)
            for (int c = 1; c <= 8; ++c) ++counts[zorbix::matchPattern(a, b, c)];
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(counts[p], 1) << p;
    EXPECT_EQ(counts[9], 7);
    EXPECT_EQ(counts[10], 7);
    // A lead 3 followed by two symbols that are not 3 gives 7 * 7 = 49; the 63 below is 7 + 7 +
    // 49.
    EXPECT_EQ(counts[11], 49);
    EXPECT_EQ(counts[0], 512 - 8 - 63);
}

TEST(PayLines, InvertFlagsMarkOnlyCherriesOfCherryPatterns) {
    using Flags = std::array<bool, 3>;
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(zorbix::pattern(p).invertFlags, (Flags{1, 1, 1}));
    EXPECT_EQ(zorbix::pattern(9).invertFlags, (Flags{1, 1, 0}));
    EXPECT_EQ(zorbix::pattern(10).invertFlags, (Flags{1, 0, 1}));
    EXPECT_EQ(zorbix::pattern(11).invertFlags, (Flags{1, 0, 0}));
    // Symbols run from 1 to 8, so 0 and 9 are refused rather than scored as no pay.
    EXPECT_THROW(zorbix::matchPattern(0, 1, 1), std::out_of_range);
    EXPECT_THROW(zorbix::matchPattern(1, 9, 1), std::out_of_range);
}
