/*
 * Loads a whole WAV file into memory and splits it into format fields and 16-bit samples. The
 * checks run from the outside in: the RIFF header, each chunk's bounds, then the arithmetic of the
 * format block. The first one that fails returns with the error set and valid still false. The
 * format has to come before the data, because its sample width decides whether the data is
 * decoded.
 */
#include "wav_reader.h"

#include <QFile>
#include <QtEndian>

namespace zorbix::test {

WavFile readWav(const QString& path) {
    WavFile wav;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        wav.error = "cannot open";
        return wav;
    }
    const QByteArray b = f.readAll();
    const auto* d = reinterpret_cast<const uchar*>(b.constData());
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") {
        wav.error = "not a RIFF WAVE file";
        return wav;
    }
    // The stored size leaves out its own four bytes and the four of "RIFF": a 44-byte file stores
    // 36.
    if (qFromLittleEndian<quint32>(d + 4) + 8 != quint32(b.size())) {
        wav.error = "RIFF size does not match the file";
        return wav;
    }
    bool haveFormat = false, haveData = false;
    qsizetype pos = 12;
    while (pos + 8 <= b.size()) {
        const QByteArray id = b.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(d + pos + 4);
        const qsizetype body = pos + 8;
        if (body + qsizetype(size) > b.size()) {
            wav.error = "chunk runs past the end: " + QString::fromLatin1(id);
            return wav;
        }
        if (id == "fmt " && size >= 16) {
            wav.format = qFromLittleEndian<quint16>(d + body);
            wav.channels = qFromLittleEndian<quint16>(d + body + 2);
            wav.sampleRate = int(qFromLittleEndian<quint32>(d + body + 4));
            const quint32 byteRate = qFromLittleEndian<quint32>(d + body + 8);
            const quint16 blockAlign = qFromLittleEndian<quint16>(d + body + 12);
            wav.bitsPerSample = qFromLittleEndian<quint16>(d + body + 14);
            // For example, 16-bit stereo at 44100 Hz needs 2 * 16 / 8 = 4 bytes a frame and 176400
            // a second.
            if (blockAlign != wav.channels * wav.bitsPerSample / 8 ||
                byteRate != quint32(wav.sampleRate) * blockAlign) {
                wav.error = "inconsistent format block";
                return wav;
            }
            haveFormat = true;
        } else if (id == "data" && haveFormat && wav.bitsPerSample == 16) {
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = qFromLittleEndian<qint16>(d + body + 2 * i);
            }
            haveData = true;
        }
        // An odd chunk is followed by a pad byte its size does not count: size 5 moves on by 6.
        pos = body + size + (size & 1);
    }
    wav.valid = haveFormat && haveData;
    if (!wav.valid && wav.error.isEmpty()) wav.error = "missing fmt or data chunk";
    return wav;
}

}  // namespace zorbix::test
