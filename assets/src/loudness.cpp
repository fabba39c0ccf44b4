/*
 * Measures mono sound with libebur128 and brings it to the common loudness in place. Every
 * measurement feeds the whole buffer to a fresh library state, so nothing is carried from one call
 * to the next. normalise() alternates a gain step with the limiter, because limiting takes away
 * some of the loudness just gained, and then checks the true peak, which the limiter can't see.
 */
#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

namespace zorbix::loudness {

namespace {

using State = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

State measured(const std::vector<float>& samples, int rate, int mode) {
    // ebur128_destroy() wants the address of the pointer, hence the lambda. A null state runs no
    // deleter, and the callers then return their starting value.
    State st(ebur128_init(1, unsigned(rate), mode), [](ebur128_state* s) { ebur128_destroy(&s); });
    if (!st) return st;
    ebur128_add_frames_float(st.get(), samples.data(), samples.size());
    const size_t block = size_t(kBlockSeconds * rate);
    // The library has nothing to gate without one full block. At 48000 Hz a block is 19200
    // samples, so a sound of 4800 gets 14400 zeros.
    if (samples.size() < block) {
        const std::vector<float> rest(block - samples.size(), 0.0f);
        ebur128_add_frames_float(st.get(), rest.data(), rest.size());
    }
    return st;
}

// Look-ahead limiter: the gain each sample needs, spread over `reach` samples either side by a
// running minimum and then a running mean of the same width, so no sample passes the ceiling
// and the gain never jumps.
void limit(std::vector<float>& s, double ceiling, size_t reach) {
    const size_t n = s.size();
    std::vector<double> need(n);
    for (size_t i = 0; i < n; ++i) {
        const double a = std::abs(s[i]);
        need[i] = a > ceiling ? ceiling / a : 1.0;
    }
    if (*std::min_element(need.begin(), need.end()) >= 1.0) return;

    std::vector<double> lowest(n);
    std::deque<size_t> window;  // indices of increasing need
    // The index is the right edge of the window, so it runs `reach` steps past the end to serve
    // the last samples.
    for (size_t i = 0; i < n + reach; ++i) {
        if (i < n) {
            while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
            window.push_back(i);
        }
        if (i < reach) continue;
        // Adding on the left avoids centre - reach, which would wrap below zero near the start.
        const size_t centre = i - reach;
        while (window.front() + reach < centre) window.pop_front();
        lowest[centre] = need[window.front()];
    }
    // Running totals turn each window's mean into one subtraction.
    std::vector<double> sum(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + lowest[i];
    for (size_t i = 0; i < n; ++i) {
        const size_t from = i >= reach ? i - reach : 0, to = std::min(n, i + reach + 1);
        // The mean runs over samples whose minimum windows all hold i, so it stays below need.
        const double gain = (sum[to] - sum[from]) / double(to - from);
        s[i] = float(s[i] * std::min(gain, need[i]));
    }
}

}  // namespace

double integrated(const std::vector<float>& samples, int rate) {
    const State st = measured(samples, rate, EBUR128_MODE_I);
    double lufs = -HUGE_VAL;
    if (st) ebur128_loudness_global(st.get(), &lufs);
    return lufs;
}

double truePeak(const std::vector<float>& samples, int rate) {
    const State st = measured(samples, rate, EBUR128_MODE_TRUE_PEAK);
    double peak = 0;
    if (st) ebur128_true_peak(st.get(), 0, &peak);
    return peak;
}

void normalise(std::vector<float>& samples, int rate) {
    const size_t reach = size_t(0.008 * rate);
    double ceiling = kPeakCeiling;
    for (int attempt = 0; attempt < 6; ++attempt) {
        for (int round = 0; round < 12; ++round) {
            const double now = integrated(samples, rate);
            // Silence measures as minus infinity and no gain can lift it.
            if (!std::isfinite(now) || std::abs(now - kTarget) < 0.05) break;
            const double gain = std::pow(10.0, (kTarget - now) / 20);
            for (float& v : samples) v = float(v * gain);
            limit(samples, ceiling, reach);
        }
        // Needed even when the loop stopped at once: a sound already on target may still have
        // peaks above the ceiling.
        limit(samples, ceiling, reach);
        const double peak = truePeak(samples, rate);
        if (peak <= kPeakCeiling) return;
        // A peak of 0.95 lowers the ceiling from 0.891 to about 0.836.
        ceiling *= kPeakCeiling / peak;
    }
}

}  // namespace zorbix::loudness
