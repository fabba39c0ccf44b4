// Winning sounds: coins, alarm bell, air-raid siren, cannon, laser and pigs.
#include <cmath>

#include "sounds.h"

namespace zorbix {

using namespace synth;

Signal coinsSound() {
    // Coins dropping into a metal tray: bright inharmonic clinks at uneven intervals.
    Signal out = silence(1.3);
    const double times[] = {0.0, 0.07, 0.12, 0.2,  0.26, 0.31, 0.39, 0.45,
                            0.5, 0.58, 0.63, 0.71, 0.78, 0.86, 0.95, 1.05};
    int i = 0;
    for (double t : times) {
        const double base = 2100 + 370 * ((i * 7) % 5);
        const double level = 0.9 - 0.035 * i;
        addBell(out, t, base, level,
                {{1, 1, 0.07}, {1.52, 0.7, 0.05}, {2.41, 0.5, 0.035}, {3.3, 0.3, 0.02}});
        addNoise(out, t, 0.01, strike(0.0003, 0.002), 100 + i);
        ++i;
    }
    finish(out);
    return out;
}

Signal alarmBellSound() {
    // An electric bell: a hammer striking about 22 times a second.
    Signal out = silence(1.7);
    const double rate = 1.0 / 22;
    int i = 0;
    for (double t = 0; t < 1.45; t += rate, ++i) {
        addBell(out, t, 980, i % 2 ? 0.8 : 1.0,
                {{1, 1, 0.12}, {2.76, 0.45, 0.06}, {5.4, 0.2, 0.03}, {1.5, 0.2, 0.08}});
    }
    finish(out);
    return out;
}

Signal airRaidSound() {
    // A motor siren winding up, holding and winding down, its rotor chopping the tone.
    const double dur = 2.4;
    Signal tone;
    const Curve pitch = [](double t) {
        if (t < 0.8) return 180 + 520 * std::sin(t / 0.8 * 1.5708);
        if (t < 1.5) return 700.0 + 12 * std::sin(t * 9);
        return 700 - 430 * (t - 1.5) / 0.9;
    };
    const Curve level = [dur](double t) {
        return note(0.15, 0.5, dur)(t) * (0.85 + 0.15 * std::sin(t * 2 * 3.14159 * 9));
    };
    addHarmonics(tone, 0, dur, pitch, level, [](int h) { return h % 2 ? 1.0 / h : 0.25 / h; });
    addHarmonics(
        tone, 0, dur, [&](double t) { return pitch(t) * 1.2; }, level,
        [](int h) { return h % 2 ? 0.5 / h : 0.0; });
    Signal out = filtered(tone, Filter::LowPass, constant(2500), 0.7);
    finish(out);
    return out;
}

Signal cannonSound() {
    // The blast's crack, the boom of the charge with the overtones of its shock, and the
    // report rolling away.
    Signal out = silence(1.8);
    Signal blast;
    addNoise(blast, 0, 1.6, strike(0.004, 0.3), 9);
    mix(out, filtered(blast, Filter::LowPass, glide(3000, 250, 0.5), 0.8), 0, 0.8);
    mix(out, filtered(blast, Filter::BandPass, glide(1400, 450, 0.35), 0.9), 0, 2.2);
    const Curve boom = glide(95, 38, 0.6);
    addSine(out, 0, 1.5, boom, [](double t) { return 0.6 * strike(0.01, 0.4)(t); });
    Signal shock;
    addHarmonics(shock, 0, 1.2, boom, strike(0.01, 0.22),
                 [](int h) { return h < 3 ? 0.0 : 0.9 / std::pow(h, 0.8); });
    mix(out, filtered(shock, Filter::LowPass, constant(1500), 0.7), 0, 1.1);
    Signal rumble;
    addNoise(
        rumble, 0, 1.7, [](double t) { return 0.5 * std::exp(-t / 0.6); }, 21);
    mix(out, filtered(rumble, Filter::LowPass, constant(120), 0.7), 0.05, 1.0);
    mix(out, filtered(rumble, Filter::BandPass, constant(500), 0.8), 0.08, 1.5);
    finish(out);
    return out;
}

Signal laserSound() {
    // Three zaps: fast falling sweeps with a buzzy edge and a wobble.
    Signal out = silence(0.9);
    for (int i = 0; i < 3; ++i) {
        const double start = i * 0.24;
        const Curve f = [](double t) {
            return 2400 * std::exp(-t * 12) + 260 + 60 * std::sin(t * 2 * 3.14159 * 45);
        };
        addHarmonics(out, start, 0.26, f, strike(0.002, 0.08), [](int h) {
            return h == 1 ? 1.0 : h == 2 ? 0.35 : h == 3 ? 0.2 : 0.0;
        });
    }
    finish(out);
    return out;
}

Signal pigsSound() {
    // Grunting "oink"s: a low, rough nasal voice gliding from "oi" towards "ee", then a squeal.
    Signal out = silence(1.5);
    const double starts[] = {0.0, 0.27, 0.56, 0.8};
    const double base[] = {150, 170, 140, 185};
    for (int i = 0; i < 4; ++i) {
        const double dur = 0.22;
        const double f0 = base[i];
        const Curve pitch = [=](double t) {
            const double shape = std::sin(3.14159 * std::min(1.0, t / dur));
            return f0 * (0.8 + 0.45 * shape) * (1 + 0.08 * std::sin(t * 2 * 3.14159 * 37));
        };
        const Curve amp = [=](double t) {
            return note(0.02, 0.07, dur)(t) * (0.55 + 0.45 * std::sin(t * 2 * 3.14159 * 33));
        };
        const auto vowel = [=](double t) {
            const double k = std::min(1.0, t / dur);
            return Vowel{550 - 250 * k, 850 + 1200 * k, 2500};
        };
        mix(out, voice(dur, pitch, amp, vowel, 0.35, 50 + i), starts[i]);
    }
    // The squeal: high, bright and wavering.
    const double dur = 0.42;
    const Curve pitch = [=](double t) {
        const double k = t / dur;
        return (650 + 500 * std::sin(3.14159 * std::min(1.0, k * 1.3))) *
               (1 + 0.04 * std::sin(t * 2 * 3.14159 * 11));
    };
    const auto vowel = [](double) { return Vowel{400, 2300, 3200}; };
    mix(out, voice(dur, pitch, note(0.04, 0.15, dur), vowel, 0.15, 70), 1.05, 0.8);
    finish(out);
    return out;
}

}  // namespace zorbix
