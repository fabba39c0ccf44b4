#pragma once
// Numbered versions of each file the game replaces: every field of version v is derived from
// v, so a file that mixes two versions or stops short matches none of them.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <optional>
#include <ostream>

#include "settings/machine_file.h"
#include "settings/player_file.h"
#include "settings/saved_game.h"

namespace zorbix::test {

enum class Format { Machine, Player, SavedGame, Generic };

const char* formatName(Format f);
std::optional<Format> formatFromName(const QString& name);
QString fileNameOf(Format f);
inline void PrintTo(Format f, std::ostream* os) { *os << formatName(f); }

// The password every versioned player file carries, hashed once per writer.
inline constexpr char kVersionedPassword[] = "kill-test key";

MachineSettings machineVersion(int v);
PlayerFile playerVersion(int v, const StoredPassword& password);
SavedGame savedGameVersion(int v);
// Any file replaced through the atomic writer, larger than the game's own: a version line,
// then a body of several kilobytes whose length changes with v.
QByteArray genericVersion(int v);

// Writes version v the way the game writes that file.
class VersionWriter {
public:
    VersionWriter(Format format, const QDir& dir);
    Status write(int v, FileWriteOps& ops = defaultFileWriteOps());

private:
    Format m_format;
    QDir m_dir;
    StoredPassword m_password;
};

// Reads the file with the game's own reader. Empty `version` when the file is missing
// (`missing` set) or matches no version exactly (`problem` says how).
struct VersionRead {
    std::optional<int> version;
    bool missing = false;
    QString problem;
};
VersionRead readVersion(Format format, const QDir& dir);

}  // namespace zorbix::test
