/*
 * Builds file contents from a single number, writes them to a folder and later works out from the
 * file alone which number it holds. One field in each format stores the number as it is: the spin
 * count, the first player's limit, the bank or the opening line. readVersion takes the number from
 * there, builds that version again with the function VersionWriter::write used, and accepts the
 * file only if the two are equal. The builders must therefore depend on nothing but their
 * arguments.
 */
#include "versioned_files.h"

#include <QFile>
#include <QFileInfo>

namespace zorbix::test {

namespace {

// One version further adds 7919 and one field number further adds 104729, so mix(2, 1) is 15838 +
// 104729 = 120567. The sum is 32-bit, which for field numbers up to 34 limits v to about 270,000.
std::int32_t mix(int v, int field) { return std::int32_t(v) * 7919 + field * 104729; }

QString describeDifference(int v) {
    return QStringLiteral("the file claims version %1 but its other fields differ").arg(v);
}

}  // namespace

const char* formatName(Format f) {
    switch (f) {
        case Format::Machine:
            return "machine";
        case Format::Player:
            return "player";
        case Format::SavedGame:
            return "savedgame";
        case Format::Generic:
            return "generic";
    }
    return "?";
}

// Compares with formatName's own strings, so both directions share one spelling. Case matters, and
// any other text, "?" included, gives nullopt.
std::optional<Format> formatFromName(const QString& name) {
    for (Format f : {Format::Machine, Format::Player, Format::SavedGame, Format::Generic})
        if (name == QLatin1String(formatName(f))) return f;
    return std::nullopt;
}

// The machine and player names come from the game's constants because their writers and readers
// are given only the folder. The other two are given a full path, so their names are free as long
// as writing and reading both ask here.
QString fileNameOf(Format f) {
    switch (f) {
        case Format::Machine:
            return QString::fromLatin1(kMachineFileName);
        case Format::Player:
            return QString::fromLatin1(kPlayerFileName);
        case Format::SavedGame:
            return QStringLiteral("game.gam");
        case Format::Generic:
            return QStringLiteral("payload.dat");
    }
    return {};
}

MachineSettings machineVersion(int v) {
    MachineSettings s;
    s.jackpot = Money::fromUnits(40000000 + std::int64_t(mix(v, 1)));
    auto& c = s.counters;
    // Kept unmixed: readVersion takes the version number from this counter.
    c.spinCount = v;
    // The field numbers 10 to 17 and 20 to 27 do not overlap, so values swapped between the two
    // arrays show up as a difference. The mask keeps the 16-bit counts within 0 to 32767.
    for (int i = 0; i < 8; ++i) {
        c.occurCount[i] = mix(v, 10 + i);
        c.match3Count[i] = mix(v, 20 + i);
        c.jackpotCount[i] = std::int16_t((v + i) & 0x7fff);
    }
    c.cherryOneCount = mix(v, 30);
    c.cherryGapCount = mix(v, 31);
    c.cherryPairCount = mix(v, 32);
    c.totalWinnings = Money::fromUnits(std::int64_t(mix(v, 33)) * 1000);
    c.totalLosses = Money::fromUnits(-std::int64_t(mix(v, 34)) * 1000);
    // The small fields repeat as v grows: v = 13 gives design 1, as v = 0 does. They cannot
    // identify a version alone; the counters do that.
    s.wheelDesign = std::int16_t(1 + v % 13);
    s.winSoundChoice = std::int16_t(v % 5);
    s.loseSoundChoice = std::int16_t(v % 3);
    // The three switches follow the lowest bits of v, so v = 5 gives 1, 0, 1.
    s.jackpotSoundOn = std::int16_t(v % 2);
    s.leverSoundOn = std::int16_t((v / 2) % 2);
    s.wheelStopSoundOn = std::int16_t((v / 4) % 2);
    s.betAmount = std::int16_t(1 + v % 8);
    return s;
}

PlayerFile playerVersion(int v, const StoredPassword& password) {
    PlayerFile f;
    f.adminPassword = password;
    f.restrictiveMode = std::int16_t(v % 2);
    for (int p = PlayerTable::kFirstPosition; p <= PlayerTable::kLastPosition; ++p) {
        PlayerEntry& e = f.players.entry(p);
        // Names change length with v, so every later line moves between versions.
        e.name = QStringLiteral("Player %1 v%2 ").arg(p).arg(v) + QString((v + p) % 9, u'x');
        // Seven base-36 digits padded with zeros: v = 1, p = 1 gives 102, hence "C000002u".
        e.accessCode = QStringLiteral("C%1").arg(v * 101 + p, 7, 36, QLatin1Char('0'));
        // Position 1 carries the bare version number for readVersion; the others carry v * 10000 +
        // p.
        e.limit = Money::fromUnits(p == 1 ? v : std::int64_t(v) * 10000 + p);
        e.debt = Money::fromUnits(-std::int64_t(mix(v, p)));
    }
    return f;
}

SavedGame savedGameVersion(int v) {
    return {Money::fromUnits(v), Money::fromUnits(40000000 + std::int64_t(mix(v, 1)))};
}

QByteArray genericVersion(int v) {
    QByteArray out = "version " + QByteArray::number(v) + "\r\n";
    // The target includes the version line but not the 7 closing bytes: v = 1 aims at 3613 and
    // yields 3620 bytes.
    const int length = 3000 + (v * 613) % 9000;
    for (int i = 0; out.size() < length; ++i) out += char('a' + (v + i) % 26);
    return out + "\r\nend\r\n";
}

VersionWriter::VersionWriter(Format format, const QDir& dir) : m_format(format), m_dir(dir) {
    if (format == Format::Player)
        m_password =
            *StoredPassword::hash(QString::fromLatin1(kVersionedPassword), PasswordCost::minimum());
}

Status VersionWriter::write(int v, FileWriteOps& ops) {
    switch (m_format) {
        case Format::Machine:
            return WriteMachineFile(m_dir, machineVersion(v), ops);
        case Format::Player: {
            PlayerFile f = playerVersion(v, m_password);
            return WritePlayerFile(m_dir, f, PasswordCost::minimum(), ops);
        }
        case Format::SavedGame:
            return writeSavedGame(m_dir.filePath(fileNameOf(Format::SavedGame)),
                                  savedGameVersion(v), ops);
        case Format::Generic:
            return writeFileAtomically(m_dir.filePath(fileNameOf(Format::Generic)),
                                       genericVersion(v), ops);
    }
    return Status::failure(QStringLiteral("unknown format"));
}

VersionRead readVersion(Format format, const QDir& dir) {
    const QString path = dir.filePath(fileNameOf(format));
    VersionRead r;
    // Checked first: both game readers would create a missing file.
    if (!QFileInfo::exists(path)) {
        r.missing = true;
        return r;
    }
    switch (format) {
        case Format::Machine: {
            if (QFileInfo(path).size() != kMachineFileSize) {
                r.problem = QStringLiteral("%1 bytes").arg(QFileInfo(path).size());
                return r;
            }
            MachineSettings s;
            if (Status st = ReadMachineFile(dir, s); !st.ok()) {
                r.problem = st.error;
                return r;
            }
            const int v = s.counters.spinCount;
            if (s != machineVersion(v))
                r.problem = describeDifference(v);
            else
                r.version = v;
            return r;
        }
        case Format::Player: {
            PlayerFile f;
            if (Status st = ReadPlayerFile(dir, QString(), f, PasswordCost::minimum()); !st.ok()) {
                r.problem = st.error;
                return r;
            }
            const int v = int(f.players.entry(1).limit.units());
            // The expected file borrows the password just read, so this comparison says nothing
            // about it. The separate matches call below is what checks the password.
            const PlayerFile expected = playerVersion(v, f.adminPassword);
            if (f != expected)
                r.problem = describeDifference(v);
            else if (!f.adminPassword.matches(QString::fromLatin1(kVersionedPassword)))
                r.problem = QStringLiteral("the password no longer verifies");
            else
                r.version = v;
            return r;
        }
        case Format::SavedGame: {
            SavedGame g;
            if (Status st = readSavedGame(path, g); !st.ok()) {
                r.problem = st.error;
                return r;
            }
            const int v = int(g.bank.units());
            if (g != savedGameVersion(v))
                r.problem = describeDifference(v);
            else
                r.version = v;
            return r;
        }
        case Format::Generic: {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                r.problem = file.errorString();
                return r;
            }
            const QByteArray bytes = file.readAll();
            const QByteArray first = bytes.left(bytes.indexOf("\r\n"));
            bool ok = false;
            // The prefix is 8 characters long. An empty file or a different first line leaves ok
            // false; "version 07" parses as 7 but then fails the byte comparison.
            const int v = first.startsWith("version ") ? first.mid(8).toInt(&ok) : 0;
            if (!ok || bytes != genericVersion(v))
                r.problem = QStringLiteral("%1 bytes matching no version").arg(bytes.size());
            else
                r.version = v;
            return r;
        }
    }
    return r;
}

}  // namespace zorbix::test
