// Reads a RIFF WAV file chunk by chunk, as any player would, for the sound tests.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace zorbix::test {

struct WavFile {
    bool valid = false;
    QString error;
    int format = 0, channels = 0, sampleRate = 0, bitsPerSample = 0;
    std::vector<int16_t> samples;  // filled for 16-bit PCM only
    double seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0; }
};

WavFile readWav(const QString& path);

}  // namespace zorbix::test
