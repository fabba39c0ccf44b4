// Guards the sixteen sound files: valid 16-bit PCM, sensible length, unclipped, gapless, distinct.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "asset_files.h"
#include "engine/sound.h"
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

TEST_P(SoundFile, IsLoudButNeverClipped) {
    const WavFile& w = sound(GetParam());
    int peak = 0, atLimit = 0;
    for (int16_t s : w.samples) {
        peak = std::max(peak, std::abs(int(s)));
        atLimit += s >= 32767 || s <= -32767;
    }
    EXPECT_EQ(atLimit, 0);
    EXPECT_LT(peak, 32500);
    EXPECT_GT(peak, 16000);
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
