// Guards the comparison of observed play with the exact odds: the mix weighted by stake, the
// 95% intervals around it, fair sessions inside and rigged ones outside.
#include "odds/observed_return.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/seeded_random.h"
#include "odds/shared_table.h"
#include "spin_steps.h"

using namespace zorbix;
using test::playSession;

namespace {

const LevelOdds& exact(int dollars) {
    return sharedExactTable()[levelIndex(*findBetLevel(dollars))];
}

ObservedPlay played(std::initializer_list<std::pair<int, std::uint64_t>> spins, Money won) {
    ObservedPlay p;
    for (auto [dollars, n] : spins) {
        p.spins[levelIndex(*findBetLevel(dollars))] = n;
        p.totalBet += findBetLevel(dollars)->bet() * std::int64_t(n);
    }
    p.totalWon = won;
    return p;
}

// Draws like SeededRandom except where `rig` says otherwise for a window (1..9).
class RiggedRandom : public RandomSource {
public:
    RiggedRandom(std::uint64_t seed, std::function<int(int window, SeededRandom&)> rig)
        : m_random(seed), m_rig(std::move(rig)) {}
    int uniform(int, int) override { return m_rig(m_window++ % 9 + 1, m_random); }

private:
    SeededRandom m_random;
    std::function<int(int, SeededRandom&)> m_rig;
    int m_window = 0;
};

}  // namespace

TEST(ObservedReturn, TheExactMixIsWeightedByStake) {
    // 300 spins at $1 stake $300, 100 at $8 stake $800: $8's return counts 8/11.
    const auto r =
        compareWithExact(sharedExactTable(), played({{1, 300}, {8, 100}}, Money::dollars(700)));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->spins, 400u);
    EXPECT_EQ(r->stake, Money::dollars(1100));
    EXPECT_TRUE(r->stakeMatches);
    EXPECT_DOUBLE_EQ(r->totalReturn.observed, 700.0 / 1100);
    EXPECT_DOUBLE_EQ(r->totalReturn.exact,
                     (300 * exact(1).totalReturn() + 800 * exact(8).totalReturn()) / 1100);
    EXPECT_DOUBLE_EQ(r->lineReturn.exact,
                     (300 * exact(1).lineReturn() + 800 * exact(8).lineReturn()) / 1100);
    // Spin variances in dollars^2 add up over the spins.
    const double sd =
        std::sqrt(300 * exact(1).lineReturnVariance() + 100 * 64 * exact(8).lineReturnVariance()) /
        1100;
    EXPECT_NEAR(r->lineReturn.interval.high - r->lineReturn.exact, kZ95 * sd, 1e-12);
    EXPECT_NEAR(r->lineReturn.exact - r->lineReturn.interval.low, kZ95 * sd, 1e-12);
    EXPECT_FALSE(r->hitFrequency) << "no hits given";

    // A jackpot standing higher raises the exact total on the eligible spins only.
    const auto high =
        compareWithExact(sharedExactTable(), played({{1, 300}, {8, 100}}, Money::dollars(700)),
                         Money::dollars(40000));
    EXPECT_NEAR(
        high->totalReturn.exact - r->totalReturn.exact,
        800 * (exact(8).jackpotShare(Money::dollars(40000)) - exact(8).jackpotShare()) / 1100,
        1e-15);
    EXPECT_EQ(high->lineReturn.exact, r->lineReturn.exact);
}

TEST(ObservedReturn, NothingToCompareOrAStakeThatDisagrees) {
    EXPECT_FALSE(compareWithExact(sharedExactTable(), ObservedPlay{}));
    ObservedPlay countersOnly;  // totals without the bets per level
    countersOnly.totalBet = Money::dollars(50);
    EXPECT_FALSE(compareWithExact(sharedExactTable(), countersOnly));

    ObservedPlay off = played({{2, 10}}, Money::dollars(5));
    off.totalBet = Money::dollars(21);
    const auto r = compareWithExact(sharedExactTable(), off);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->stakeMatches);
    EXPECT_EQ(r->stake, Money::dollars(20));
    EXPECT_DOUBLE_EQ(r->totalReturn.observed, 5.0 / 21);

    ObservedPlay huge = played({{24, 1}}, Money());
    huge.spins[0] = UINT64_MAX;  // with the other level's spin, the count must not wrap to 0
    const auto h = compareWithExact(sharedExactTable(), huge);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->spins, UINT64_MAX);
    EXPECT_FALSE(h->stakeMatches);

    std::vector<LevelOdds> shuffled = sharedExactTable();
    std::swap(shuffled[0], shuffled[1]);
    EXPECT_THROW(compareWithExact(shuffled, played({{1, 1}}, Money())), std::invalid_argument);
    shuffled.pop_back();
    EXPECT_THROW(compareWithExact(shuffled, played({{1, 1}}, Money())), std::invalid_argument);
}

TEST(ObservedReturn, FairSessionsLandInsideTheirIntervals) {
    // A 95% interval misses about once in twenty sessions: of forty, at least 32 must land
    // inside (a sound interval fails that about once in 2,500 times); a wrong variance or a
    // mix weighted the wrong way falls far short.
    int lines = 0, total = 0, hits = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededRandom random(seed);
        const ObservedPlay play = playSession(random, {1, 2, 5, 8, 24}, 1000);
        const auto r = compareWithExact(sharedExactTable(), play);
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->stakeMatches);
        ASSERT_EQ(r->spins, 5000u);
        lines += r->lineReturn.asDesigned();
        total += r->totalReturn.asDesigned();
        hits += r->hitFrequency->asDesigned();
    }
    EXPECT_GE(lines, 32);
    EXPECT_GE(total, 32);
    EXPECT_GE(hits, 32);

    // One long session of every level narrows the interval to three points or less.
    SeededRandom random(2026);
    const ObservedPlay play = playSession(random, {1, 2, 3, 4, 5, 6, 7, 8, 16, 24}, 20000);
    const auto r = compareWithExact(sharedExactTable(), play);
    EXPECT_TRUE(r->lineReturn.asDesigned())
        << r->lineReturn.observed << " not in " << r->lineReturn.interval.low << " .. "
        << r->lineReturn.interval.high;
    EXPECT_TRUE(r->hitFrequency->asDesigned());
    EXPECT_LT(r->lineReturn.interval.high - r->lineReturn.interval.low, 0.03);
}

TEST(ObservedReturn, RiggedSourcesLandOutside) {
    struct Rig {
        const char* name;
        std::function<int(int, SeededRandom&)> draw;
        bool pays;  // more than designed
    };
    const Rig rigs[] = {
        {"a cherry always leads line 1",
         [](int w, SeededRandom& r) { return w == 4 ? 3 : r.draw(1, 8); }, true},
        {"line 1's lead a cherry one time in four",
         [](int w, SeededRandom& r) {
             if (w != 4) return r.draw(1, 8);
             const int v = r.draw(1, 28);  // 7 of 28 cherries, the rest shared by the others
             return v <= 7 ? 3 : std::array{1, 2, 4, 5, 6, 7, 8}[std::size_t((v - 8) % 7)];
         },
         true},
        {"no cherry leads a line",
         [](int w, SeededRandom& r) {
             if (w >= 5 && w != 7) return r.draw(1, 8);  // windows 1..4 and 7 lead the lines
             const int v = r.draw(1, 7);
             return v >= 3 ? v + 1 : v;
         },
         false},
    };
    for (const Rig& rig : rigs) {
        SCOPED_TRACE(rig.name);
        RiggedRandom random(7, rig.draw);
        const ObservedPlay play = playSession(random, {1, 2, 5, 8, 24}, 4000);
        const auto r = compareWithExact(sharedExactTable(), play);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->lineReturn.asDesigned());
        EXPECT_FALSE(r->totalReturn.asDesigned());
        EXPECT_EQ(r->lineReturn.observed > r->lineReturn.interval.high, rig.pays);
        EXPECT_FALSE(r->hitFrequency->asDesigned());
    }
}

TEST(ObservedReturn, AJackpotLiftsTheTotalButNotTheLines) {
    // 10,000 spins at $8 that paid the lines as designed, and one jackpot of $4000 on top.
    const Money lines =
        Money::fromUnits(std::llround(80000.0 * exact(8).lineReturn()) * Money::kScale);
    ObservedPlay play = played({{8, 10000}}, lines + kJackpotFloor);
    play.jackpotsWon = kJackpotFloor;
    const auto r = compareWithExact(sharedExactTable(), play);
    EXPECT_TRUE(r->lineReturn.asDesigned());
    EXPECT_FALSE(r->totalReturn.asDesigned());
    EXPECT_NEAR(r->totalReturn.observed - r->lineReturn.observed, 4000.0 / 80000, 1e-12);
}

// The hit frequency's range must stay inside what can happen however few the spins: the
// normal range of two spins reached 124%.
TEST(ObservedReturn, TheHitRangeIsExactForFewSpinsAndNeverLeavesZeroToOne) {
    struct Case {
        std::uint64_t spins;
        double p, low, high;
    };
    const Case cases[] = {
        {1, 0.3, 0.0, 1.0},    {2, 0.3, 0.0, 1.0},
        {2, 0.1, 0.0, 0.5},                         // P(2 hits) = 1%: outside the central 95%
        {10, 0.5, 0.2, 0.8},                        // binomial quantiles 2 and 8 of 10
        {20, 0.05, 0.0, 0.15}, {0, 0.3, 0.0, 1.0},  // nothing played: anything can happen
        {50, 0.0, 0.0, 0.0},   {50, 1.0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        const ConfidenceInterval r = binomialRange(c.spins, c.p);
        EXPECT_DOUBLE_EQ(r.low, c.low) << c.spins << " at " << c.p;
        EXPECT_DOUBLE_EQ(r.high, c.high) << c.spins << " at " << c.p;
    }
    // Every count from 1 to 400 spins at the game's own chances, and the normal range far
    // past the exact walk's end: always inside 0..1, always around the chance.
    for (double p : {exact(1).hitFrequency(), exact(24).hitFrequency(), 0.01, 0.99})
        for (std::uint64_t n : {1u, 2u, 3u, 5u, 8u, 13u, 40u, 100u, 400u, 1000000u}) {
            const ConfidenceInterval r = binomialRange(n, p);
            EXPECT_GE(r.low, 0.0) << n << " at " << p;
            EXPECT_LE(r.high, 1.0) << n << " at " << p;
            // With a spin or two at 1% every count but none is outside the central 95%.
            if (n >= 100) {
                EXPECT_TRUE(r.contains(p)) << n << " at " << p;
            }
        }
    // Two spins of the statistics window, one of them a hit.
    ObservedPlay two = played({{1, 2}}, Money::dollars(2));
    two.hits = 1;
    const auto r = compareWithExact(sharedExactTable(), two);
    ASSERT_TRUE(r && r->hitFrequency);
    EXPECT_GE(r->hitFrequency->interval.low, 0.0);
    EXPECT_LE(r->hitFrequency->interval.high, 1.0);
    EXPECT_TRUE(r->hitFrequency->asDesigned());
}
