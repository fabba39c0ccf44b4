// Guards the sixteen sound files: valid 16-bit PCM, sensible length, one loudness, unclipped,
// gapless, distinct, and the low ones audible on small speakers.
#include <ebur128.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>
#include <memory>
#include <numbers>

#include "asset_files.h"
#include "engine/sound.h"
#include "loudness.h"
#include "wav_reader.h"

namespace zorbix::test {
namespace {

// The sixteen file names the game plays, without ".wav".
const std::vector<std::string> kSounds = [] {
    std::vector<std::string> stems;
    for (int s = 0; s < kSoundCount; ++s) {
        const std::string_view file = soundFileName(Sound(s));
        stems.emplace_back(file.substr(0, file.rfind(".wav")));
    }
    return stems;
}();

const WavFile& sound(const std::string& name) {
    static std::map<std::string, WavFile> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        it = cache.emplace(name, readWav(dataFile(QString("sounds/%1.wav").arg(name.c_str()))))
                 .first;
    }
    return it->second;
}

constexpr int kSilentPeak = 160;  // about -46 dB below full scale
constexpr double kWindow = 0.01;

// Loudness peak of each 10 ms window.
std::vector<int> windowPeaks(const WavFile& w) {
    const size_t n = size_t(w.sampleRate * kWindow);
    std::vector<int> peaks;
    for (size_t i = 0; i < w.samples.size(); i += n) {
        int peak = 0;
        for (size_t j = i; j < std::min(w.samples.size(), i + n); ++j) {
            peak = std::max(peak, std::abs(int(w.samples[j])));
        }
        peaks.push_back(peak);
    }
    return peaks;
}

class SoundFile : public ::testing::TestWithParam<std::string> {};

TEST_P(SoundFile, IsMono16BitPcmOfPlayableLength) {
    const WavFile& w = sound(GetParam());
    ASSERT_TRUE(w.valid) << w.error.toStdString();
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bitsPerSample, 16);
    EXPECT_TRUE(w.sampleRate == 44100 || w.sampleRate == 22050) << w.sampleRate;
    EXPECT_GE(w.seconds(), 0.2);
    EXPECT_LE(w.seconds(), 2.5);
}

// EBU R128 over the file as a player's mixer receives it: integrated loudness in LUFS and the
// true (inter-sample) peak as a fraction of full scale.
struct R128 {
    double lufs = -HUGE_VAL, truePeak = 0;
};

R128 measure(const WavFile& w) {
    std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> st(
        ebur128_init(1, unsigned(w.sampleRate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* p) { ebur128_destroy(&p); });
    R128 r;
    if (!st) return r;
    std::vector<double> x;
    for (int16_t v : w.samples) x.push_back(v / 32768.0);
    // A sound shorter than one gating block is heard against the silence after it.
    x.resize(std::max(x.size(), size_t(loudness::kBlockSeconds * w.sampleRate)), 0.0);
    ebur128_add_frames_double(st.get(), x.data(), x.size());
    ebur128_loudness_global(st.get(), &r.lufs);
    ebur128_true_peak(st.get(), 0, &r.truePeak);
    return r;
}

TEST_P(SoundFile, HasTheLoudnessEverySoundShares) {
    const WavFile& w = sound(GetParam());
    ASSERT_TRUE(w.valid) << w.error.toStdString();
    EXPECT_NEAR(measure(w).lufs, loudness::kTarget, 2.0) << "LUFS";
}

TEST_P(SoundFile, NeverClipsNorOvershootsBetweenSamples) {
    const WavFile& w = sound(GetParam());
    ASSERT_TRUE(w.valid) << w.error.toStdString();
    int peak = 0, atLimit = 0;
    for (int16_t s : w.samples) {
        peak = std::max(peak, std::abs(int(s)));
        atLimit += s >= 32767 || s <= -32767;
    }
    EXPECT_EQ(atLimit, 0);
    EXPECT_LT(peak, 32500);
    EXPECT_LT(measure(w).truePeak, 1.0) << "true peak at or above 0 dBTP";
}

TEST_P(SoundFile, StartsAtOnceAndHasNoSilentGaps) {
    const WavFile& w = sound(GetParam());
    const std::vector<int> peaks = windowPeaks(w);
    ASSERT_FALSE(peaks.empty());
    size_t first = 0, last = peaks.size() - 1;
    while (first < peaks.size() && peaks[first] < kSilentPeak) ++first;
    while (last > first && peaks[last] < kSilentPeak) --last;
    EXPECT_LE(first * kWindow, 0.03) << "silence before the sound starts";
    EXPECT_LE((peaks.size() - 1 - last) * kWindow, 0.2) << "silence after the sound ends";
    size_t run = 0, longest = 0;
    for (size_t i = first; i <= last; ++i) {
        run = peaks[i] < kSilentPeak ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LE(longest * kWindow, 0.2) << "silent gap inside the sound";
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFile, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string("f_") + info.param; });

// Energy in log-spaced bands from 60 Hz to 9 kHz, normalised to unit length.
std::vector<double> spectrum(const WavFile& w) {
    std::vector<double> bands;
    double norm = 0;
    for (int b = 0; b < 24; ++b) {
        const double f = 60 * std::pow(150.0, b / 23.0);
        const double coeff = 2 * std::cos(2 * std::numbers::pi * f / w.sampleRate);
        double s1 = 0, s2 = 0;
        for (int16_t x : w.samples) {
            const double s0 = x + coeff * s1 - s2;
            s2 = s1, s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
        bands.push_back(std::sqrt(std::max(0.0, power)));
        norm += power;
    }
    for (double& v : bands) v /= std::sqrt(norm);
    return bands;
}

// Loudness over time in 40 steps across the sound, normalised to unit length.
std::vector<double> envelope(const WavFile& w) {
    std::vector<double> env(40, 0);
    for (size_t i = 0; i < w.samples.size(); ++i) {
        env[i * env.size() / w.samples.size()] += std::abs(double(w.samples[i]));
    }
    double norm = 0;
    for (double v : env) norm += v * v;
    for (double& v : env) v /= std::sqrt(norm);
    return env;
}

double dot(const std::vector<double>& a, const std::vector<double>& b) {
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
    return s;
}

// Share of the sound's power between lo and hi Hz, from one FFT over the whole file.
double powerShare(const WavFile& w, double lo, double hi) {
    size_t n = 1;
    while (n < w.samples.size()) n <<= 1;
    std::vector<std::complex<double>> x(n);
    for (size_t i = 0; i < w.samples.size(); ++i) x[i] = w.samples[i];
    for (size_t i = 1, j = 0; i < n; ++i) {  // iterative radix-2, bit-reversed order first
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> t = 1;
            for (size_t k = 0; k < len / 2; ++k, t *= step) {
                const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * t;
                x[i + k] = a + b, x[i + k + len / 2] = a - b;
            }
        }
    }
    double inside = 0, total = 0;
    for (size_t k = 1; k < n / 2; ++k) {
        const double f = double(k) * w.sampleRate / double(n), p = std::norm(x[k]);
        total += p;
        if (f >= lo && f <= hi) inside += p;
    }
    return total > 0 ? inside / total : 0;
}

// The deep sounds keep their boom, but laptop speakers give almost nothing below 200 Hz: their
// overtones in the speech band are what is heard there.
TEST(SoundFiles, LowSoundsCarryOvertonesSmallSpeakersPlay) {
    for (const char* name : {"whl_stop", "cannon", "bong", "boat"}) {
        ASSERT_TRUE(sound(name).valid) << name;
        EXPECT_GE(powerShare(sound(name), 300, 2000), 0.2) << name;
    }
}

TEST(SoundFiles, NoTwoSoundAlike) {
    std::vector<std::vector<double>> spectra, envelopes;
    for (const std::string& name : kSounds) {
        ASSERT_TRUE(sound(name).valid) << name;
        spectra.push_back(spectrum(sound(name)));
        envelopes.push_back(envelope(sound(name)));
    }
    const size_t n = std::size(kSounds);
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = a + 1; b < n; ++b) {
            const double sameLength =
                std::abs(sound(kSounds[a]).seconds() - sound(kSounds[b]).seconds()) < 0.05;
            const bool alike =
                dot(spectra[a], spectra[b]) > 0.97 && dot(envelopes[a], envelopes[b]) > 0.97;
            EXPECT_FALSE(alike && sameLength) << kSounds[a] << " and " << kSounds[b];
            EXPECT_LT(dot(spectra[a], spectra[b]), 0.995) << kSounds[a] << " and " << kSounds[b];
        }
    }
}

}  // namespace
}  // namespace zorbix::test
