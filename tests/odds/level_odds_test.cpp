// Guards the figures the odds window shows per bet level: returns, the chance of a win below
// the stake, jackpot odds and the variance of a spin, against independent hand counts.
#include <gtest/gtest.h>

#include <cmath>

#include "odds/exact_odds.h"
#include "odds/shared_table.h"

using namespace zorbix;

namespace {

const std::vector<LevelOdds>& table() {
    static const auto t = exactTable();
    return t;
}

const LevelOdds& at(int dollars) {
    return table()[std::size_t(findBetLevel(dollars) - BetLevels().data())];
}

long double payOf(int a, int b, int c, const BetLevel& level) {
    const int p = matchPattern(a, b, c);
    return p ? (long double)level.tier(pattern(p).tier).units() / Money::kScale : 0;
}

// Variance of one spin's line pay in dollars^2, from pairs of lines: two lines sharing no
// window are independent, and two sharing one are independent once its value is fixed.
long double varianceFromLinePairs(const BetLevel& level) {
    long double mean = 0, square = 0;
    // slotMean[s][v]: mean pay of a line whose slot s shows v.
    long double slotMean[3][9] = {};
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b)
            for (int c = 1; c <= 8; ++c) {
                const long double pay = payOf(a, b, c, level);
                mean += pay / 512;
                square += pay * pay / 512;
                slotMean[0][a] += pay / 64;
                slotMean[1][b] += pay / 64;
                slotMean[2][c] += pay / 64;
            }
    long double variance = 0;
    const auto& lines = PayLines();
    for (int i = 0; i < level.activeLines; ++i)
        for (int j = 0; j < level.activeLines; ++j) {
            if (i == j) {
                variance += square - mean * mean;
                continue;
            }
            for (int si = 0; si < 3; ++si)
                for (int sj = 0; sj < 3; ++sj)
                    if (lines[std::size_t(i)][std::size_t(si)] ==
                        lines[std::size_t(j)][std::size_t(sj)]) {
                        long double both = 0;
                        for (int v = 1; v <= 8; ++v) both += slotMean[si][v] * slotMean[sj][v] / 8;
                        variance += both - mean * mean;
                    }
        }
    return variance;
}

}  // namespace

TEST(LevelOdds, FiguresPerBetLevel) {
    // The return the game has always had, and how many of its "WINNER!" spins pay less than
    // the stake (72% at $8).
    struct Row {
        int dollars, lines;
        bool eligible;
        double totalReturnPercent, underStakeOfWinsPercent;
    };
    const Row rows[] = {
        {1, 1, false, 15.9, 69.0}, {2, 2, false, 27.7, 85.7}, {3, 3, false, 39.6, 86.4},
        {4, 4, false, 51.4, 80.8}, {5, 5, false, 63.2, 75.4}, {6, 6, false, 75.0, 69.5},
        {7, 7, false, 86.8, 71.2}, {8, 8, true, 98.6, 72.0},  {16, 8, true, 98.6, 72.0},
        {24, 8, true, 98.6, 72.0},
    };
    ASSERT_EQ(table().size(), std::size(rows));
    for (const Row& r : rows) {
        const LevelOdds& o = at(r.dollars);
        SCOPED_TRACE("$" + std::to_string(r.dollars));
        EXPECT_EQ(o.activeLines(), r.lines);
        EXPECT_EQ(o.level->jackpotEligible, r.eligible);
        EXPECT_EQ(o.jackpotOneIn(), r.eligible ? 16777216u : 0u);
        EXPECT_NEAR(100 * o.totalReturn(), r.totalReturnPercent, 0.05);
        EXPECT_NEAR(100.0 * double(o.underStakeOutcomes) / double(o.payingOutcomes),
                    r.underStakeOfWinsPercent, 0.05);
        EXPECT_LT(o.underStakeOutcomes, o.payingOutcomes);
    }
}

TEST(LevelOdds, UnderStakeCountsStopShortOfTheBet) {
    // $1, one line: only "cherry - -" ($0.30) pays less than $1.
    EXPECT_EQ(at(1).underStakeOutcomes, 49u * 512 * 512);
    // $2, the two top rows: one line paying $0.40 or $1.60, or both $0.40; $0.40 + $1.60 pays
    // exactly the bet and is no loss.
    EXPECT_EQ(at(2).underStakeOutcomes, (2u * 49 * 441 + 2u * 14 * 441 + 49u * 49) * 512);
    // $8: two "cherry cherry" lines pay exactly $8.
    bool exactlyTheBet = false;
    for (const PayWays& p : at(8).pays) exactlyTheBet |= p.pay == Money::dollars(8) && p.ways;
    EXPECT_TRUE(exactlyTheBet);
}

TEST(LevelOdds, PayDistributionAgreesWithTheMeanAndHitFrequency) {
    for (const LevelOdds& o : table()) {
        SCOPED_TRACE("$" + std::to_string(o.level->dollars));
        __int128 paid = 0;
        std::uint64_t ways = 0, nothing = 0;
        for (const PayWays& p : o.pays) {
            paid += __int128(p.pay.units()) * p.ways;
            ways += p.ways;
            if (p.pay.isZero()) nothing = p.ways;
        }
        EXPECT_EQ(ways, kOutcomes);
        EXPECT_EQ(nothing, kOutcomes - o.payingOutcomes);
        EXPECT_TRUE(paid * 512 == __int128(o.payUnitsTimes512) * kOutcomes);
    }
}

TEST(LevelOdds, VarianceFromTheDistributionEqualsTheLinePairs) {
    for (const LevelOdds& o : table()) {
        const double dollars = double(o.level->dollars);
        const double expected = double(varianceFromLinePairs(*o.level)) / (dollars * dollars);
        EXPECT_NEAR(o.lineReturnVariance(), expected, 1e-12 * expected) << "$" << dollars;
    }
    // $16 pays twice $8 on twice the stake: the same return, spin for spin.
    EXPECT_DOUBLE_EQ(at(16).lineReturnVariance(), at(8).lineReturnVariance());
}

TEST(LevelOdds, JackpotAtItsCurrentValue) {
    const Money current = Money::cents(1234567);
    for (const LevelOdds& o : table()) {
        SCOPED_TRACE("$" + std::to_string(o.level->dollars));
        const double bet = double(o.level->dollars);
        if (!o.level->jackpotEligible) {
            EXPECT_EQ(o.jackpotLinePay, Money());
            EXPECT_EQ(o.totalReturn(current), o.lineReturn());
            EXPECT_EQ(o.returnVariance(current), o.lineReturnVariance());
            continue;
        }
        // Nine alike: all eight lines pay the triple, T1..T4 by symbol: $400 a line at $8.
        EXPECT_EQ(o.jackpotLinePay, Money::dollars(3200) * (o.level->dollars / 8));
        EXPECT_DOUBLE_EQ(o.jackpotShare(current), 12345.67 / 16777216 / bet);
        EXPECT_NEAR(o.totalReturn(current) - o.lineReturn(), 12345.67 / 16777216 / bet, 1e-15);
        EXPECT_DOUBLE_EQ(o.totalReturn(kJackpotFloor), o.totalReturn());
        // Var(x + j·hit) = Var x + j^2 p (1 - p) + 2 j (E[x·hit] - E[x] p), in returns.
        const double p = 8.0 / 134217728, j = 12345.67 / bet;
        const double lineOnJackpot = 3200.0 * (bet / 8) / 134217728 / bet;
        const double expected = o.lineReturnVariance() + j * j * p * (1 - p) +
                                2 * j * (lineOnJackpot - o.lineReturn() * p);
        EXPECT_NEAR(o.returnVariance(current), expected, 1e-9 * expected);
        EXPECT_GT(o.returnVariance(current), o.returnVariance(kJackpotFloor));
    }
}

TEST(SharedExactTable, ComputedOnceAndHandedOutWithoutWaiting) {
    startExactTable();
    const std::vector<LevelOdds>& shared = sharedExactTable();
    EXPECT_EQ(exactTableIfReady(), &shared);
    EXPECT_EQ(&sharedExactTable(), &shared);
    const auto own = exactTable(1);
    ASSERT_EQ(shared.size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(shared[i].level, own[i].level);
        EXPECT_EQ(shared[i].payingOutcomes, own[i].payingOutcomes);
        EXPECT_EQ(shared[i].underStakeOutcomes, own[i].underStakeOutcomes);
        EXPECT_EQ(shared[i].pays.size(), own[i].pays.size());
    }
}
