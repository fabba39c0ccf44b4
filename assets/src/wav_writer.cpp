/*
 * Assembles the whole WAV image, a 44-byte header and then the samples, in memory and writes it in
 * one call, replacing any existing file.
 */
#include "wav_writer.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace zorbix {

namespace {

void put16(QByteArray& b, quint16 v) {
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

void put32(QByteArray& b, quint32 v) {
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

}  // namespace

bool writeWav(const QString& file, const std::vector<float>& samples, int sampleRate) {
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray b;
    b.reserve(int(44 + dataBytes));
    b.append("RIFF");
    // Counts everything after this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the
    // data chunk's header, plus the samples.
    put32(b, 36 + dataBytes);
    b.append("WAVE");
    b.append("fmt ");
    put32(b, 16);  // size of the PCM format block
    put16(b, 1);   // PCM
    put16(b, 1);   // mono
    put32(b, quint32(sampleRate));
    put32(b, quint32(sampleRate * 2));  // bytes per second
    put16(b, 2);                        // bytes per frame
    put16(b, 16);                       // bits per sample
    b.append("data");
    put32(b, dataBytes);
    for (float s : samples) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        // The clamp above keeps the rounded value within 16 bits; -1.0 becomes -32767, stored as
        // 0x8001.
        put16(b, quint16(qint16(std::lround(clamped * 32767.0f))));
    }
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write also counts as failure.
    return f.write(b) == b.size();
}

}  // namespace zorbix
