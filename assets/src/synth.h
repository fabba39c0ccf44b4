// Small synthesis toolkit: oscillators, noise, envelopes, filters and a formant voice.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace zorbix::synth {

inline constexpr int kRate = 44100;
using Signal = std::vector<float>;
using Curve = std::function<double(double)>;  // of seconds since the event began

Curve constant(double v);
// Straight line from a to b over `dur` seconds, then held at b.
Curve ramp(double a, double b, double dur);
// Exponential glide from a to b over `dur`, then held.
Curve glide(double a, double b, double dur);
// Attack to 1, exponential decay with time constant tau.
Curve strike(double attack, double tau);
// Attack, hold at 1, linear release, for a note `dur` long.
Curve note(double attack, double release, double dur);

Signal silence(double seconds);
double seconds(const Signal& s);

// Sum of harmonics n = 1.. of freq(t), harmonic n weighted weight(n); stops at 9 kHz.
void addHarmonics(Signal& out, double start, double dur, const Curve& freq, const Curve& amp,
                  const std::function<double(int)>& weight);
void addSine(Signal& out, double start, double dur, const Curve& freq, const Curve& amp);
// Inharmonic partials of a struck body: ratio, relative level, decay time constant.
struct Partial {
    double ratio, level, tau;
};
void addBell(Signal& out, double start, double base, double level,
             const std::vector<Partial>& partials);
// White noise (deterministic for a seed).
void addNoise(Signal& out, double start, double dur, const Curve& amp, unsigned seed);

// Second-order filters whose centre or cutoff may move with time (t from the signal start).
enum class Filter { LowPass, HighPass, BandPass };
Signal filtered(const Signal& in, Filter kind, const Curve& freq, double q);
// Adds `in` into out at `start` seconds, scaled.
void mix(Signal& out, const Signal& in, double start, double gain = 1.0);

// A voiced sound through three formant resonators, with breath noise mixed in.
struct Vowel {
    double f1, f2, f3;
};
Signal voice(double dur, const Curve& pitch, const Curve& amp,
             const std::function<Vowel(double)>& vowel, double breath, unsigned seed);

// Cuts the signal to `length` seconds, fading the last `fade` seconds out.
void fadeOut(Signal& s, double length, double fade);

// Removes a trailing fade below audibility, fades the end and brings the sound to the loudness
// every sound shares (loudness.h).
void finish(Signal& s);

}  // namespace zorbix::synth
