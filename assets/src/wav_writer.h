// Writes mono 16-bit PCM WAV files.
#pragma once

#include <QString>
#include <vector>

namespace zorbix {

// Samples are in -1..1 and are rounded to 16 bits; values outside are clamped.
bool writeWav(const QString& file, const std::vector<float>& samples, int sampleRate);

}  // namespace zorbix
