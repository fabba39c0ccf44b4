#include "settings/machine_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <utility>

#include "engine/sound_marks.h"
#include "settings/file_guards.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct MachineFileText {
    Q_DECLARE_TR_FUNCTIONS(MachineFile)
};

// Appends fields to the file image in the order they are given.
class Encoder {
public:
    template <typename T>
    void field(T value) {
        char bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, sizeof(T));
    }
    void field(Money m) { field<std::int64_t>(m.units()); }
    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// Takes fields from the file image in order; what the image does not hold reads as zero.
class Decoder {
public:
    explicit Decoder(QByteArrayView bytes) {
        const auto n = std::size_t(qMin<qsizetype>(bytes.size(), kMachineFileSize));
        // An empty view may have no data pointer at all, and memcpy from null is undefined
        // even for no bytes.
        if (n > 0) std::memcpy(m_bytes, bytes.data(), n);
    }
    template <typename T>
    void field(T& value) {
        value = qFromLittleEndian<T>(m_bytes + m_offset);
        m_offset += sizeof(T);
    }
    void field(Money& m) {
        std::int64_t units;
        field(units);
        m = Money::fromUnits(units);
    }

private:
    char m_bytes[kMachineFileSize] = {};
    std::size_t m_offset = 0;
};

// The one field list, in file order, shared by both directions so they cannot disagree about
// an offset. The file's group order (Match-3, Jackpot, Occur) is not the statistics window's.
template <typename Io, typename Settings>
void walkLayout(Io& io, Settings& s) {
    auto& c = s.counters;
    io.field(s.jackpot);
    io.field(c.spinCount);
    for (auto& v : c.match3Count) io.field(v);
    for (auto& v : c.jackpotCount) io.field(v);
    io.field(c.totalWinnings);
    io.field(c.totalLosses);
    for (auto& v : c.occurCount) io.field(v);
    io.field(c.cherryOneCount);
    io.field(c.cherryGapCount);
    io.field(c.cherryPairCount);
    io.field(s.wheelDesign);
    io.field(s.winSoundChoice);
    io.field(s.loseSoundChoice);
    io.field(s.jackpotSoundOn);
    io.field(s.leverSoundOn);
    io.field(s.wheelStopSoundOn);
    io.field(s.betAmount);
}

}  // namespace

MachineSettings firstStartMachineSettings() {
    MachineSettings s;
    s.winSoundChoice = kDefaultWinningItem;
    s.loseSoundChoice = kDefaultLosingItem;
    s.jackpotSoundOn = s.leverSoundOn = s.wheelStopSoundOn = 1;
    return s;
}

QByteArray encodeMachineFile(const MachineSettings& settings) {
    Encoder e;
    walkLayout(e, settings);
    QByteArray bytes = e.take();
    Q_ASSERT(bytes.size() == kMachineFileSize);
    return bytes;
}

MachineSettings decodeMachineFile(QByteArrayView bytes) {
    MachineSettings s;
    Decoder d(bytes);
    walkLayout(d, s);
    return s;
}

Status ReadMachineFile(const QDir& dataDir, MachineSettings& out) {
    const QString path = dataDir.filePath(QString::fromLatin1(kMachineFileName));
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        out = firstStartMachineSettings();
        return writeFileAtomically(path, encodeMachineFile(out));
    }
    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty())
        return Status::failure(
            MachineFileText::tr("Could not open %1: %2").arg(QDir::toNativeSeparators(path), why));
    const QByteArray bytes = file.read(kMachineFileSize);
    if (file.error() != QFileDevice::NoError)
        return Status::failure(MachineFileText::tr("Could not read %1: %2")
                                   .arg(QDir::toNativeSeparators(path), file.errorString()));
    out = decodeMachineFile(bytes);
    return Status::success();
}

Status WriteMachineFile(const QDir& dataDir, const MachineSettings& settings, FileWriteOps& ops) {
    return writeFileAtomically(dataDir.filePath(QString::fromLatin1(kMachineFileName)),
                               encodeMachineFile(settings), ops);
}

}  // namespace zorbix
