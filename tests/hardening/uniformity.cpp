/*
 * Turns a run of draws from a random source into two p-values: one for how evenly the values fall,
 * one for whether neighbouring draws are related. A single pass stores the draws in order and
 * counts them per value; the counts feed the chi-square test, the ordered list the lag-1
 * correlation. The chi-square tail is computed with one of two incomplete gamma expansions, chosen
 * by where each converges quickly.
 */
#include "uniformity.h"

#include <algorithm>
#include <cmath>

namespace zorbix::test {

namespace {

// Regularized lower incomplete gamma P(a, x) by its series, for x < a + 1.
double gammaSeries(double a, double x) {
    double term = 1 / a, sum = term;
    for (int n = 1; n < 100000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * 1e-15) break;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Regularized upper incomplete gamma Q(a, x) by its continued fraction (Lentz), x >= a + 1.
double gammaContinuedFraction(double a, double x) {
    const double tiny = 1e-300;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        // Keeps the reciprocal below, and the next division by c, away from zero.
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < 1e-15) break;
    }
    return h * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

}  // namespace

double chiSquareUpperTail(double x, int dof) {
    if (x <= 0) return 1;
    const double a = dof / 2.0, half = x / 2;
    // For x = 14.067 and dof = 7, a is 3.5 and half about 7.03, past 4.5, so the continued
    // fraction is used.
    return half < a + 1 ? 1 - gammaSeries(a, half) : gammaContinuedFraction(a, half);
}

int samplesFor(DrawRange r, int perCell) { return std::max(100000, perCell * (r.hi - r.lo + 1)); }

Uniformity measure(RandomSource& source, DrawRange range, int samples) {
    Uniformity u;
    const int cells = range.hi - range.lo + 1;
    std::vector<std::int64_t> counts(std::size_t(cells), 0);
    std::vector<int> draws(static_cast<std::size_t>(samples));
    for (int& x : draws) {
        x = source.uniform(range.lo, range.hi);
        // Checked before counting, because such a draw would index outside counts.
        if (x < range.lo || x > range.hi) {
            u.inRange = false;
            return u;
        }
        ++counts[std::size_t(x - range.lo)];
    }

    const double expected = double(samples) / cells;
    for (std::int64_t c : counts) u.chiSquare += (c - expected) * (c - expected) / expected;
    u.degreesOfFreedom = cells - 1;
    u.chiSquareP = chiSquareUpperTail(u.chiSquare, u.degreesOfFreedom);

    // Under independence the lag-1 coefficient is close to normal, mean -1/n, variance 1/n.
    double mean = 0;
    for (int x : draws) mean += x;
    mean /= samples;
    double products = 0, squares = 0;
    for (int i = 0; i < samples; ++i) {
        const double d = draws[std::size_t(i)] - mean;
        squares += d * d;
        if (i + 1 < samples) products += d * (draws[std::size_t(i) + 1] - mean);
    }
    // Draws that are all equal leave squares at 0; r = 1 then makes z about 316 for 100000
    // samples, so p is practically 0.
    const double r = squares > 0 ? products / squares : 1;
    u.serialZ = (r + 1.0 / samples) * std::sqrt(double(samples));
    // Two-sided: a z of 2.576 in either direction gives about 0.01.
    u.serialP = std::erfc(std::fabs(u.serialZ) / std::sqrt(2.0));
    return u;
}

}  // namespace zorbix::test
