#pragma once
// The files the game keeps in its data folder, and the guard for every file the player names
// in a save dialog (a saved game, an exported CSV file): it may never be one of the game's
// own files (two lines of money over settings.ini would cost the player table and stop the
// next start), nor a symbolic link (in a shared folder another user may plant one, and the
// writer would replace whatever it points at).

#include <QByteArray>
#include <QDir>
#include <QString>

#include "settings/atomic_file.h"
#include "settings/status.h"

namespace zorbix {

inline constexpr char kJournalFileName[] = "journal.db";
// The journal's anchor beside it (journal/anchor.h).
inline constexpr char kAnchorFileName[] = "journal.anchor";
// The venue's money movements noted before they are sent (player_mode/venue_movements.h).
inline constexpr char kVenueMovementsFileName[] = "venue-movements.log";
inline constexpr char kLockFileName[] = "zorbix-slots.lock";
// The PDF copy of every printed report, and where exports are suggested.
inline constexpr char kReportsFolderName[] = "reports";

class OwnFiles {
public:
    // None: no data folder to keep.
    OwnFiles() = default;
    explicit OwnFiles(const QDir& dataDir);

    // True when writing `path` would replace one of the game's files: the settings, the
    // configuration, the journal and its companions, the lock, a temporary file of one of
    // them, or a report copy in the reports folder. Compared by where the name leads (through
    // "..", links in the folder path or at the end, another spelling of a folder or a name
    // on a file system that ignores case, a second hard link), not by how it is spelled.
    bool holds(const QString& path) const;

private:
    QString m_dataDir;  // absolute; empty for none
};

// The refusals of one kind of writing, whole sentences so that each translates as one: %1
// is the file the player chose.
struct ChosenFileWords {
    const char* ownFile;       // the path is one of the game's own files
    const char* symbolicLink;  // the path is a symbolic link
};
inline constexpr ChosenFileWords kSavedGameWords{
    QT_TRANSLATE_NOOP("OwnFiles",
                      "%1 is one of the game's own files; a saved game cannot replace it."),
    QT_TRANSLATE_NOOP("OwnFiles",
                      "Could not save %1: it is a symbolic link. Choose another name.")};
inline constexpr ChosenFileWords kExportWords{
    QT_TRANSLATE_NOOP("OwnFiles",
                      "%1 is one of the game's own files; an export cannot replace it."),
    QT_TRANSLATE_NOOP("OwnFiles",
                      "Could not export to %1: it is a symbolic link. Choose another name.")};

// Success when the player's `path` may be written; otherwise the message why not, naming the
// file as chosen (absolute).
Status checkChosenFile(const QString& path, const OwnFiles& own, const ChosenFileWords& words);

// checkChosenFile, then the crash-safe write, with one more look at the name once the
// temporary file is open: the writer resolves a final link there, so one planted in between
// would still be followed.
Status writeChosenFile(const QString& path, const QByteArray& data, const OwnFiles& own,
                       const ChosenFileWords& words, NewFileAccess access,
                       FileWriteOps& ops = defaultFileWriteOps());

// Where an export dialog starts: the data folder's reports folder when there is one, else
// the home folder.
QDir exportFolder(const QDir& dataDir);

}  // namespace zorbix
