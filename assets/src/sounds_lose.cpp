// Losing sounds: sad trombone, bong, fog horn, buzzer, crying and two kinds of laughter.
#include <algorithm>
#include <cmath>

#include "sounds.h"

namespace zorbix {

using namespace synth;

namespace {

constexpr double kPi = 3.14159265358979;

// One "ha": breathy onset, then an open vowel, its pitch falling a little.
Signal laughSyllable(double dur, double f0, double brightness, unsigned seed) {
    Signal out;
    addNoise(
        out, 0, 0.05, [](double t) { return 0.25 * (1 - t / 0.05); }, seed);
    out = filtered(filtered(out, Filter::BandPass, constant(1500), 1.0), Filter::LowPass,
                   constant(4000), 0.7);
    const Curve pitch = [=](double t) { return f0 * (1.08 - 0.2 * t / dur); };
    const Curve amp = [=](double t) { return note(0.025, dur * 0.5, dur)(t); };
    const auto vowel = [=](double) { return Vowel{750 * brightness, 1250 * brightness, 2600}; };
    mix(out, voice(dur, pitch, amp, vowel, 0.25, seed + 1), 0.03);
    return out;
}

}  // namespace

Signal loserSound() {
    // Sad trombone: wah, wah, wah, waaah, each a muted brass note opening and closing.
    Signal out = silence(2.3);
    const double notes[] = {293.66, 277.18, 261.63, 246.94};
    double start = 0;
    for (int i = 0; i < 4; ++i) {
        const double dur = i == 3 ? 1.05 : 0.38;
        const double f = notes[i];
        Signal tone;
        addHarmonics(
            tone, 0, dur,
            [=](double t) {
                const double vib =
                    i == 3 ? 0.018 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3) : 0;
                return f * (1 + vib);
            },
            [=](double t) { return note(0.03, i == 3 ? 0.4 : 0.1, dur)(t); },
            [](int h) { return 1.0 / h; });
        // The plunger mute: the resonance opens ("wa") then closes again.
        const Curve wah = [=](double t) {
            return 350 + 1300 * std::sin(kPi * std::min(1.0, t / (i == 3 ? 0.6 : dur)));
        };
        mix(out, filtered(tone, Filter::BandPass, wah, 2.0), start, 1.0);
        mix(out, filtered(tone, Filter::LowPass, constant(500), 0.7), start, 0.35);
        start += dur + 0.03;
    }
    finish(out);
    return out;
}

Signal bongSound() {
    // A large bell struck once: hum and prime under a ring of upper partials that carry it.
    Signal out = silence(2.0);
    addBell(out, 0, 196, 1.0,
            {{1, 1, 0.7},
             {0.5, 0.35, 0.9},
             {1.19, 0.35, 0.55},
             {2.0, 0.7, 0.6},
             {2.92, 0.6, 0.45},
             {4.1, 0.45, 0.3},
             {5.4, 0.3, 0.2},
             {6.8, 0.2, 0.12}});
    Signal thump;
    addNoise(thump, 0, 0.03, strike(0.001, 0.006), 77);
    mix(out, filtered(thump, Filter::LowPass, constant(800), 0.7), 0, 0.6);
    mix(out, filtered(thump, Filter::BandPass, constant(1600), 1.5), 0, 0.5);
    fadeOut(out, 2.0, 0.6);
    finish(out);
    return out;
}

Signal fogHornSound() {
    // A diaphone: a low reed-like buzz whose flared horn brings out its middle harmonics,
    // with the grunt of the pitch dropping as the air runs out.
    const double dur = 2.0;
    Signal tone;
    const Curve amp = [=](double t) { return note(0.25, 0.4, dur)(t); };
    const Curve pitch = [=](double t) {
        const double grunt = std::clamp((t - (dur - 0.4)) / 0.15, 0.0, 1.0);
        return 88 * (0.96 + 0.04 * std::min(1.0, t / 0.2)) * (1 - 0.06 * grunt);
    };
    const auto reed = [](int h) { return 1.0 / std::pow(h, 0.6); };
    addHarmonics(tone, 0, dur, pitch, amp, reed);
    addHarmonics(
        tone, 0, dur, [&](double t) { return pitch(t) * 1.007; }, amp,
        [&](int h) { return 0.8 * reed(h); });
    Signal out = filtered(tone, Filter::LowPass, constant(300), 0.8);
    mix(out, filtered(tone, Filter::BandPass, constant(560), 1.4), 0, 1.6);
    mix(out, filtered(tone, Filter::BandPass, constant(1150), 2.5), 0, 0.5);
    finish(out);
    return out;
}

Signal buzzerSound() {
    const double dur = 0.9;
    Signal tone;
    const Curve amp = [=](double t) { return note(0.005, 0.04, dur)(t); };
    addHarmonics(tone, 0, dur, constant(110), amp, [](int h) { return h % 2 ? 1.0 / h : 0; });
    addHarmonics(tone, 0, dur, constant(117), amp, [](int h) { return h % 2 ? 0.8 / h : 0; });
    Signal out = filtered(tone, Filter::LowPass, constant(3500), 0.8);
    finish(out);
    return out;
}

Signal cryingSound() {
    // Sobbing "waaah": a high voice sliding down, with a catching breath between sobs.
    Signal out = silence(2.3);
    const double starts[] = {0.0, 0.78, 1.45};
    const double durs[] = {0.65, 0.55, 0.8};
    for (int i = 0; i < 3; ++i) {
        const double dur = durs[i];
        const Curve pitch = [=](double t) {
            return (520 - 140 * t / dur) * (1 + 0.035 * std::sin(2 * kPi * 7 * t));
        };
        const Curve amp = [=](double t) {
            return note(0.06, 0.25, dur)(t) * (0.75 + 0.25 * std::sin(2 * kPi * 6 * t));
        };
        const auto vowel = [=](double t) {
            const double k = std::min(1.0, t / dur);
            return Vowel{900 - 350 * k, 1500 - 600 * k, 2900};
        };
        mix(out, voice(dur, pitch, amp, vowel, 0.2, 60 + i), starts[i]);
        if (i < 2) {
            Signal gasp;
            addNoise(gasp, 0, 0.12, note(0.03, 0.05, 0.12), 90 + i);
            mix(out, filtered(gasp, Filter::BandPass, constant(2200), 1.5), starts[i] + dur, 0.5);
        }
    }
    finish(out);
    return out;
}

Signal audienceLaughSound() {
    // A crowd: many voices laughing out of step, over a murmur of breath.
    Signal out = silence(2.3);
    for (int v = 0; v < 9; ++v) {
        const double f0 = 140 + 23 * ((v * 5) % 11);
        const double step = 0.15 + 0.02 * (v % 4);
        const double bright = v % 3 == 0 ? 1.25 : 1.0;
        const double level = 0.6 + 0.4 * ((v * 3) % 5) / 4.0;
        for (double t = 0.03 * ((v * 7) % 6); t < 1.9 - 0.15 * (v % 3); t += step) {
            const double fade = std::max(0.15, 1.0 - t / 2.1);
            mix(out,
                laughSyllable(step * 0.7, f0 * (1 - 0.1 * t), bright, 200 + v * 31 + int(t * 100)),
                t, level * fade);
        }
    }
    Signal murmur;
    addNoise(murmur, 0, 2.2, note(0.1, 0.6, 2.2), 5);
    murmur = filtered(murmur, Filter::BandPass, constant(700), 1.2);
    mix(out, filtered(murmur, Filter::LowPass, constant(2500), 0.7), 0, 0.3);
    finish(out);
    return out;
}

Signal maleLaughSound() {
    // A deep belly laugh: "HA ha ha ha ha ha", falling and slowing.
    Signal out = silence(1.8);
    double t = 0;
    for (int i = 0; i < 8; ++i) {
        const double dur = i == 0 ? 0.22 : 0.14 + 0.01 * i;
        const double f0 = (i == 0 ? 150 : 128) - 4.0 * i;
        mix(out, laughSyllable(dur, f0, 1.0, 300 + i), t, i == 0 ? 1.0 : 0.9 - 0.06 * i);
        t += dur + 0.05;
    }
    finish(out);
    return out;
}

}  // namespace zorbix
