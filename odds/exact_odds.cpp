#include "odds/exact_odds.h"

#include "engine/spin.h"

namespace zorbix {

namespace {

bool paysNothing(const TierCountWays& t) {
    for (auto count : t.counts)
        if (count) return false;
    return true;
}

// Sums of pay and pay squared over all outcomes, in money units; long double because the
// squares of the largest pays times their ways pass 2^64.
struct Moments {
    long double sum = 0, squares = 0;
};

Moments lineMoments(const LevelOdds& odds) {
    Moments m;
    for (const PayWays& p : odds.pays) {
        const long double pay = p.pay.units();
        m.sum += pay * p.ways;
        m.squares += pay * pay * p.ways;
    }
    return m;
}

double varianceOfReturn(const Moments& m, const BetLevel& level) {
    const long double n = kOutcomes, stake = level.bet().units();
    const long double mean = m.sum / n;
    return double((m.squares / n - mean * mean) / (stake * stake));
}

}  // namespace

std::array<std::uint64_t, kLineCount> payingOutcomesByLineCount(unsigned threads) {
    const auto distributions = tierDistributions(threads);
    std::array<std::uint64_t, kLineCount> paying{};
    for (std::size_t n = 0; n < paying.size(); ++n) {
        paying[n] = kOutcomes;
        for (const TierCountWays& t : distributions[n])
            if (paysNothing(t)) paying[n] -= t.ways;
    }
    return paying;
}

double LevelOdds::lineReturn() const {
    return double(payUnitsTimes512) / (double(kTriples) * double(level->bet().units()));
}

double LevelOdds::jackpotShare(Money jackpot) const {
    return double(jackpotOutcomes) * double(jackpot.units()) /
           (double(kOutcomes) * double(level->bet().units()));
}

double LevelOdds::lineReturnVariance() const {
    return varianceOfReturn(lineMoments(*this), *level);
}

double LevelOdds::returnVariance(Money jackpot) const {
    // The jackpot comes on top of the lines on its own outcomes: (x + j)^2 = x^2 + 2xj + j^2.
    Moments m = lineMoments(*this);
    const long double j = jackpot.units();
    m.sum += j * jackpotOutcomes;
    m.squares += 2 * j * jackpotLinePay.units() + j * j * jackpotOutcomes;
    return varianceOfReturn(m, *level);
}

LevelOdds exactOdds(const BetLevel& level, const TierDistribution& tiers) {
    LevelOdds odds{};
    odds.level = &level;
    std::array<std::uint64_t, kPatternCount + 1> ways{};
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b)
            for (int c = 1; c <= 8; ++c) ++ways[std::size_t(matchPattern(a, b, c))];
    std::int64_t perLine = 0;
    for (int p = 1; p <= kPatternCount; ++p) {
        const Money pay = level.tier(pattern(p).tier);
        odds.patterns[std::size_t(p - 1)] = {p, ways[std::size_t(p)], pay};
        perLine += std::int64_t(ways[std::size_t(p)]) * pay.units();
    }
    // Every line sees three distinct, independent windows, so each pays the same on average.
    odds.payUnitsTimes512 = perLine * level.activeLines;

    odds.pays = payDistribution(tiers, level);
    for (const PayWays& p : odds.pays) {
        if (p.pay.isZero()) continue;
        odds.payingOutcomes += p.ways;
        if (p.pay < level.bet()) odds.underStakeOutcomes += p.ways;
    }

    if (level.jackpotEligible) {
        // The jackpot outcomes are the eight with all nine windows alike.
        for (int position = 1; position <= kPositionCount; ++position) {
            Outcome alike;
            alike.fill(std::int16_t(position));
            odds.jackpotLinePay += linePay(ScoreLines(alike, level.activeLines), level);
            ++odds.jackpotOutcomes;
        }
    }
    return odds;
}

std::vector<LevelOdds> exactTable(unsigned threads) {
    const auto distributions = tierDistributions(threads);
    std::vector<LevelOdds> table;
    for (const BetLevel& level : BetLevels())
        table.push_back(exactOdds(level, distributions[std::size_t(level.activeLines - 1)]));
    return table;
}

}  // namespace zorbix
