#include "odds/observed_return.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace zorbix {

namespace {

double dollars(Money m) { return double(m.units()) / double(Money::kScale); }

// Sums over the levels of spins x mean and spins x variance of one spin's figure; the figure
// of the whole is their mean sum over `scale`.
struct Mix {
    double mean = 0, variance = 0;
    void add(double spins, double spinMean, double spinVariance) {
        mean += spins * spinMean;
        variance += spins * spinVariance;
    }
    Comparison against(double observed, double scale) const {
        const double half = kZ95 * std::sqrt(variance) / scale;
        return {observed, mean / scale, {mean / scale - half, mean / scale + half}};
    }
};

// Beyond this variance of the count, the normal range differs from the exact one by less than
// a hit in a thousand spins; below it the exact walk is a few thousand steps at most.
constexpr double kExactBinomialUpTo = 1000;

}  // namespace

ConfidenceInterval binomialRange(std::uint64_t spins, double p) {
    if (spins == 0) return {0, 1};
    p = std::clamp(p, 0.0, 1.0);
    const double n = double(spins);
    if (p == 0 || p == 1) return {p, p};
    const double variance = n * p * (1 - p);
    if (variance > kExactBinomialUpTo) {
        const double half = kZ95 * std::sqrt(variance) / n;
        return {std::max(0.0, p - half), std::min(1.0, p + half)};
    }
    // The distribution function walked up from no hits, each term from its logarithm.
    const double tail = (1 - 0.95) / 2;
    const double logP = std::log(p), logQ = std::log1p(-p), logN = std::lgamma(n + 1);
    double cumulative = 0;
    std::uint64_t low = spins;
    for (std::uint64_t k = 0; k <= spins; ++k) {
        const double kd = double(k);
        cumulative += std::exp(logN - std::lgamma(kd + 1) - std::lgamma(n - kd + 1) + kd * logP +
                               (n - kd) * logQ);
        if (low == spins && cumulative > tail) low = k;
        if (cumulative >= 1 - tail) return {double(low) / n, kd / n};
    }
    return {double(low) / n, 1};
}

std::uint64_t ObservedPlay::spinCount() const {
    // Counts from a file can be anything: a sum that would wrap stops at the top instead.
    std::uint64_t n = 0;
    for (auto s : spins) n = s > UINT64_MAX - n ? UINT64_MAX : n + s;
    return n;
}

std::optional<ObservedAgainstExact> compareWithExact(const std::vector<LevelOdds>& table,
                                                     const ObservedPlay& play, Money jackpot) {
    if (table.size() != kBetLevelCount)
        throw std::invalid_argument("the exact table must hold the ten bet levels");
    for (std::size_t i = 0; i < kBetLevelCount; ++i)
        if (table[i].level != &BetLevels()[i])
            throw std::invalid_argument("the exact table must list the levels in button order");

    ObservedAgainstExact r;
    r.spins = play.spinCount();
    if (r.spins == 0 || play.totalBet <= Money()) return std::nullopt;

    // In dollars: the model's sums reach far past what Money is for (squares of amounts).
    Mix total, lines, hits;
    double stake = 0;
    for (std::size_t i = 0; i < kBetLevelCount; ++i) {
        const LevelOdds& o = table[i];
        const double n = double(play.spins[i]), bet = dollars(o.level->bet());
        stake += n * bet;
        // Counts from a file can be anything: a stake beyond Money's range stops at its top.
        const auto levelStake = play.spins[i] <= std::uint64_t(INT64_MAX)
                                    ? o.level->bet().checkedMul(std::int64_t(play.spins[i]))
                                    : std::nullopt;
        addSaturating(r.stake, levelStake.value_or(Money::fromUnits(INT64_MAX)));
        total.add(n, bet * o.totalReturn(jackpot), bet * bet * o.returnVariance(jackpot));
        lines.add(n, bet * o.lineReturn(), bet * bet * o.lineReturnVariance());
        const double h = o.hitFrequency();
        hits.add(n, h, h * (1 - h));
    }
    r.stakeMatches = r.stake == play.totalBet;

    const double bet = dollars(play.totalBet);
    r.totalReturn = total.against(dollars(play.totalWon) / bet, stake);
    r.lineReturn = lines.against(dollars(play.totalWon - play.jackpotsWon) / bet, stake);
    if (play.hits) {
        const double n = double(r.spins), chance = hits.mean / n;
        r.hitFrequency = Comparison{double(*play.hits) / n, chance, binomialRange(r.spins, chance)};
    }
    return r;
}

}  // namespace zorbix
