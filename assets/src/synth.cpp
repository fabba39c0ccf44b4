/*
 * Builds sounds by summing events into float sample buffers. Generators take start and duration in
 * seconds, grow the buffer to fit and add to what it already holds, so events may overlap. Curves
 * for pitch, level and cutoff are evaluated at seconds since their own event or signal began, not
 * at buffer time. Filtering returns a new signal of equal length, which the voice uses to split
 * one source into bands and mix them back. Finishing comes last because it rescales and trims the
 * whole buffer.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "loudness.h"

namespace zorbix::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Truncates to a whole sample and treats negative times as 0; 0.5 s gives 22050.
size_t index(double t) { return size_t(std::max(0.0, t) * kRate); }

// Only ever grows, and new samples are zero, so callers can add into them straight away.
void ensure(Signal& s, size_t n) {
    if (s.size() < n) s.resize(n, 0.0f);
}

}  // namespace

Curve constant(double v) {
    return [v](double) { return v; };
}

Curve ramp(double a, double b, double dur) {
    return [=](double t) { return t >= dur ? b : a + (b - a) * t / dur; };
}

// Moves by equal ratios, so a and b must be nonzero and share a sign: 100 to 400 over 1 s passes
// 200 at the halfway point, where ramp gives 250.
Curve glide(double a, double b, double dur) {
    return [=](double t) { return t >= dur ? b : a * std::pow(b / a, t / dur); };
}

// With attack 0 the first branch is never taken for t >= 0, so nothing divides by zero.
Curve strike(double attack, double tau) {
    return [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) / tau); };
}

Curve note(double attack, double release, double dur) {
    return [=](double t) {
        if (t < attack) return t / attack;
        if (t > dur - release) return std::max(0.0, (dur - t) / release);
        return 1.0;
    };
}

Signal silence(double s) { return Signal(index(s), 0.0f); }

double seconds(const Signal& s) { return double(s.size()) / kRate; }

void addHarmonics(Signal& out, double start, double dur, const Curve& freq, const Curve& amp,
                  const std::function<double(int)>& weight) {
    const size_t first = index(start), n = index(dur);
    ensure(out, first + n);
    double phase = 0;
    // Weights are looked up once per call rather than per sample; slot 0 stays unused.
    std::vector<double> w(64);
    for (int h = 1; h < 64; ++h) w[h] = weight(h);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double f = freq(t);
        // Phase is accumulated in cycles instead of computed as f * t, so a moving pitch bends
        // without jumps.
        phase += f / kRate;
        // Dropping whole cycles keeps precision on long sounds and is inaudible, since h is an
        // integer and h times a whole cycle is whole too.
        phase -= std::floor(phase);
        double v = 0;
        // The limit is tested per sample because f moves: at 1000 Hz harmonics 1 to 8 sound, at
        // 100 Hz all 63.
        for (int h = 1; h < 64 && h * f < 9000; ++h) {
            if (w[h] != 0) v += w[h] * std::sin(kTwoPi * h * phase);
        }
        out[first + i] += float(v * amp(t));
    }
}

void addSine(Signal& out, double start, double dur, const Curve& freq, const Curve& amp) {
    addHarmonics(out, start, dur, freq, amp, [](int h) { return h == 1 ? 1.0 : 0.0; });
}

void addBell(Signal& out, double start, double base, double level,
             const std::vector<Partial>& partials) {
    for (const Partial& p : partials) {
        // After seven time constants a partial is below a thousandth of its level; tau 0.2 lasts
        // 1.4 s, tau 0.5 hits the 2.5 s cap.
        const double dur = std::min(2.5, p.tau * 7);
        addSine(out, start, dur, constant(base * p.ratio), [=](double t) {
            return level * p.level * (t < 0.002 ? t / 0.002 : std::exp(-t / p.tau));
        });
    }
}

void addNoise(Signal& out, double start, double dur, const Curve& amp, unsigned seed) {
    const size_t first = index(start), n = index(dur);
    ensure(out, first + n);
    unsigned state = seed * 2654435761u + 12345u;
    for (size_t i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        // Uses the upper 24 bits, as the low bits of such a generator repeat quickly; the result
        // runs from -1 to just under 1.
        const double white = double(state >> 8) / double(1u << 23) - 1.0;
        out[first + i] += float(white * amp(double(i) / kRate));
    }
}

Signal filtered(const Signal& in, Filter kind, const Curve& freq, double q) {
    Signal out(in.size());
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        if (i % 16 == 0) {  // biquad coefficients after the audio cookbook
            // Keeps the frequency above zero and below half the sample rate, where the formulas
            // hold.
            const double f = std::clamp(freq(double(i) / kRate), 20.0, kRate * 0.45);
            const double w = kTwoPi * f / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
            const double a0 = 1 + alpha;
            switch (kind) {
                case Filter::LowPass:
                    b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
                    break;
                case Filter::HighPass:
                    b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
                    break;
                case Filter::BandPass:
                    b0 = alpha, b1 = 0, b2 = -alpha;
                    break;
            }
            b0 /= a0, b1 /= a0, b2 /= a0;
            a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
        }
        const double x = in[i];
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // Order matters: each older value is saved before the newer one overwrites it.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        out[i] = float(y);
    }
    return out;
}

void mix(Signal& out, const Signal& in, double start, double gain) {
    const size_t first = index(start);
    ensure(out, first + in.size());
    for (size_t i = 0; i < in.size(); ++i) out[first + i] += float(in[i] * gain);
}

Signal voice(double dur, const Curve& pitch, const Curve& amp,
             const std::function<Vowel(double)>& vowel, double breath, unsigned seed) {
    Signal source;
    addHarmonics(source, 0, dur, pitch, amp, [](int h) { return 1.0 / std::pow(h, 0.9); });
    addNoise(
        source, 0, dur, [&](double t) { return breath * amp(t); }, seed);
    Signal out(source.size(), 0.0f);
    const double gains[3] = {1.0, 0.6, 0.3};
    for (int k = 0; k < 3; ++k) {
        const Signal band = filtered(
            source, Filter::BandPass,
            [&, k](double t) {
                const Vowel v = vowel(t);
                return k == 0 ? v.f1 : k == 1 ? v.f2 : v.f3;
            },
            k == 0 ? 6 : 9);
        mix(out, band, 0, gains[k]);
    }
    return out;
}

void fadeOut(Signal& s, double length, double fade) {
    s.resize(std::min(s.size(), index(length)));
    const size_t n = std::min(s.size(), index(fade));
    // The last sample gets 0; with n = 4 the final four are scaled by 0.75, 0.5, 0.25 and 0.
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= float(i) / float(n);
}

void finish(Signal& s) {
    float top = 0;
    for (float v : s) top = std::max(top, std::abs(v));
    // Silence is left as it is, which also avoids dividing by zero below.
    if (top <= 0) return;
    // At a known peak first, so that what counts as the inaudible end does not depend on the
    // level the sound was built at.
    const float gain = float(loudness::kPeakCeiling / top);
    for (float& v : s) v *= gain;
    // Cut the inaudible end of long decays, keeping a short fade.
    const float quiet = 0.004f;
    size_t last = s.size();
    while (last > 0 && std::abs(s[last - 1]) < quiet) --last;
    const size_t fade = std::min<size_t>(index(0.03), last);
    // Keeps up to 20 ms past the last audible sample, so a full 30 ms fade also covers the final
    // 10 ms before it.
    s.resize(std::min(s.size(), last + index(0.02)));
    for (size_t i = 0; i < fade && i < s.size(); ++i) {
        s[s.size() - 1 - i] *= float(i) / float(fade);
    }
    loudness::normalise(s, kRate);
}

}  // namespace zorbix::synth
