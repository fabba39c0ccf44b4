#pragma once
// "settings.ini": the administration password, the player-mode flag and player positions
// 1..100, one value per CR LF line, 402 lines. Strings are double-quoted with no escape,
// numbers plain decimal. Entry 0 of the table is never stored.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdint>
#include <optional>

#include "players/player_table.h"
#include "settings/atomic_file.h"
#include "settings/password.h"
#include "settings/status.h"

namespace zorbix {

inline constexpr char kPlayerFileName[] = "settings.ini";
inline constexpr int kPlayerFileLines = 402;
// Far more than the largest file the game writes (201 texts of the longest storable length at
// three UTF-8 bytes per UTF-16 unit, well under 20 MB), so a wrong or damaged file is refused
// before it is read into memory.
inline constexpr qint64 kPlayerFileMaxBytes = 32 * 1024 * 1024;

struct PlayerFile {
    StoredPassword adminPassword;
    // Kept as read; the start-up turns anything but 1 into 0.
    std::int16_t restrictiveMode = 0;
    PlayerTable players;

    bool operator==(const PlayerFile&) const = default;
};

// The first line of position p (its name); the next three hold code, limit and debt.
constexpr int playerFileLineOf(int p) { return 3 + 4 * (p - 1); }

struct PlayerFileDecode {
    std::optional<PlayerFile> file;
    int errorLine = 0;  // 1-based line the error was found on
    QString error;      // reason, without file name or line
};

// Accepts CR LF or LF line ends, a missing final line end, strings with or without their
// quotes and numbers with blanks around them. Blank lines after line 402 are ignored; any
// other text there is refused, as rewriting the file would silently drop it.
PlayerFileDecode decodePlayerFile(const QByteArray& bytes);
// Refuses (returns the reason) a password that is not hashed, and any name or access code
// the line format cannot hold.
std::optional<QByteArray> encodePlayerFile(const PlayerFile& file, QString* whyNot = nullptr);

// True when there is no "settings.ini" in `dataDir`, not even as a link: ReadPlayerFile would
// create it.
bool playerFileMissing(const QDir& dataDir);
// Writes a new "settings.ini" to `dataDir`: `initialPassword` (hashed), 100 empty positions,
// player mode off; `out` takes it once it is on disk. The hash is the costly step (tens of
// milliseconds and `cost.memLimit` bytes); safe to run on a worker thread.
Status createPlayerFile(const QDir& dataDir, const QString& initialPassword, PlayerFile& out,
                        PasswordCost cost = PasswordCost::interactive());

// Reads "settings.ini" in `dataDir` into `out`; `out` changes only on success. A missing file
// is created with `initialPassword` (hashed) and 100 empty positions, player mode off.
// An existing file that cannot be read is reported with its name and the line at fault and is
// never written here: the caller shows the message and ends the program.
Status ReadPlayerFile(const QDir& dataDir, const QString& initialPassword, PlayerFile& out,
                      PasswordCost cost = PasswordCost::interactive());

// Writes `file` to "settings.ini" in `dataDir`, replacing the old file only when all of it is
// written. A clear-text password from an older file is hashed first, in `file` as well, so
// the clear text is not kept anywhere. Nothing is written when a name or code cannot be held.
Status WritePlayerFile(const QDir& dataDir, PlayerFile& file,
                       PasswordCost cost = PasswordCost::interactive(),
                       FileWriteOps& ops = defaultFileWriteOps());

}  // namespace zorbix
