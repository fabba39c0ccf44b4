// Guards the random sources: exact inclusive ranges, no modulo bias, reproducible seeding.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/seeded_random.h"
#include "engine/sodium_random.h"

using zorbix::SeededRandom;
using zorbix::SodiumRandom;

TEST(Random, SourcesStayInsideInclusiveRanges) {
    SodiumRandom sodium;
    SeededRandom seeded(7);
    struct Range {
        int lo, hi;
    } ranges[] = {{1, 8}, {1, 12}, {1, 6}, {1, 7}, {5, 5}, {-3, 3}, {INT_MIN, INT_MAX}};
    for (zorbix::RandomSource* source : {static_cast<zorbix::RandomSource*>(&sodium),
                                         static_cast<zorbix::RandomSource*>(&seeded)}) {
        for (const auto& r : ranges) {
            bool sawLo = false, sawHi = false;
            for (int i = 0; i < 2000; ++i) {
                int v = source->uniform(r.lo, r.hi);
                ASSERT_GE(v, r.lo);
                ASSERT_LE(v, r.hi);
                sawLo |= v == r.lo;
                sawHi |= v == r.hi;
            }
            if (std::int64_t(r.hi) - r.lo < 100) {
                EXPECT_TRUE(sawLo && sawHi) << "ends of [" << r.lo << ", " << r.hi << "] unreached";
            }
        }
        EXPECT_THROW(source->uniform(2, 1), std::invalid_argument);
    }
}

TEST(Random, SeededSourceRepeatsItsSequence) {
    SeededRandom a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.uniform(1, 8));
        sb.push_back(b.uniform(1, 8));
        sc.push_back(c.uniform(1, 8));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}

TEST(Random, RangeReductionRejectsTheBiasedTail) {
    // For span 3, 2^64 mod 3 == 1: exactly one word value (0) lands in the short interval and
    // must be redrawn; all others map by the high half of word * 3.
    std::vector<std::uint64_t> words = {0, 0, UINT64_MAX};
    std::size_t next = 0;
    auto draw = [&] { return words[next++]; };
    EXPECT_EQ(zorbix::unbiasedBelow(3, draw), 2u);
    EXPECT_EQ(next, 3u) << "the two zero words should both have been rejected";

    // Each third of the word range maps onto one value.
    const std::uint64_t third = UINT64_MAX / 3;
    struct Case {
        std::uint64_t word, expected;
    } cases[] = {{1, 0}, {third, 0}, {third + 1, 1}, {2 * third + 1, 2}, {UINT64_MAX, 2}};
    for (const auto& c : cases) {
        auto one = [&] { return c.word; };
        EXPECT_EQ(zorbix::unbiasedBelow(3, one), c.expected) << c.word;
    }
}

TEST(Random, SeededDrawsAreEvenOverEightPositions) {
    // 80,000 draws: each count should be within about 5 standard deviations of 10,000.
    SeededRandom random(2026);
    std::array<int, 8> counts{};
    for (int i = 0; i < 80000; ++i) ++counts[std::size_t(random.uniform(1, 8) - 1)];
    for (int count : counts) {
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}
