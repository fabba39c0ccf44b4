#pragma once
// A saved game ("*.gam"): the bank and the jackpot as two plain decimal lines, each ended by
// CR LF. Reading is lenient about the separators (line ends or commas) but strict about the
// values: both must be amounts, or nothing is taken.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "engine/money.h"
#include "settings/atomic_file.h"
#include "settings/own_files.h"
#include "settings/status.h"

namespace zorbix {

struct SavedGame {
    Money bank;
    Money jackpot;

    bool operator==(const SavedGame&) const = default;
};

// Anything larger is not one of ours; refusing it keeps a wrongly chosen file from being read
// into memory whole.
inline constexpr qint64 kSavedGameMaxBytes = 64 * 1024;

QByteArray encodeSavedGame(const SavedGame& game);

// The name a save takes: ".gam" is added to a file name without a suffix ("mygame" and
// "mygame." become "mygame.gam"), since Recall Game lists "*.gam" files only. A name that has a
// suffix of its own is kept as it is.
QString withSavedGameSuffix(const QString& path);

struct SavedGameDecode {
    std::optional<SavedGame> game;
    QString problem;  // why there is no game, for the user; empty when there is one
};
// The first two fields, split at CR, LF and commas (empty fields skipped), must both be
// amounts; whatever follows them is ignored. A leading UTF-8 byte-order mark is skipped.
SavedGameDecode decodeSavedGame(QByteArrayView bytes);

// Replaces (or creates) the file crash-safely: a failed save leaves any old file as it was.
// Refuses a symbolic link and any of `own`'s files, as every file the player names is refused.
Status writeSavedGame(const QString& path, const SavedGame& game,
                      FileWriteOps& ops = defaultFileWriteOps(), const OwnFiles& own = {});
// Reads and checks the whole file before `out` is touched.
Status readSavedGame(const QString& path, SavedGame& out);

}  // namespace zorbix
