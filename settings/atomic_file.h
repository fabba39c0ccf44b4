#pragma once
// Whole-file replacement that a crash, power cut or full disk cannot half-do: the new content
// goes to a temporary file in the same folder, is synced, renamed over the old file and the
// folder is synced. Until the rename the old file stays as it was, byte for byte.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "settings/status.h"

class QDateTime;
class QDir;
class QFileDevice;
class QSaveFile;

namespace zorbix {

// The steps of a replacement, each a seam so tests can make exactly one of them fail. Every
// step returns an empty string on success or the reason it failed.
class FileWriteOps {
public:
    virtual ~FileWriteOps() = default;
    virtual QString open(QSaveFile& file);
    // Writes and flushes Qt's buffer to the kernel, so a full disk shows up here.
    virtual QString write(QFileDevice& file, const QByteArray& data);
    // QSaveFile's own commit ignores sync errors, hence this explicit step on its handle.
    virtual QString syncFile(QFileDevice& file);
    virtual QString commit(QSaveFile& file);
    virtual QString syncDirectory(const QString& dirPath);
};

FileWriteOps& defaultFileWriteOps();

// Who may open a file the writer creates. A file that exists keeps its mode (an
// administrator may have chosen it); the game's own files start private, whatever the umask.
enum class NewFileAccess { OwnerOnly, FollowUmask };

// Replaces (or creates) the file at `path` with `data`.
Status writeFileAtomically(const QString& path, const QByteArray& data,
                           FileWriteOps& ops = defaultFileWriteOps(),
                           NewFileAccess access = NewFileAccess::OwnerOnly);

// The writer's temporary file for `fileName`: the name, a dot and six letters (Qt's pattern).
bool isTemporaryFileOf(const QString& candidate, const QString& fileName);

// A kill between the temporary file's link and its rename leaves it behind. Removes, in
// `dir`, the regular files that match the pattern of one of `fileNames` and were last
// written before `before`; returns how many went.
int removeStaleTemporaryFiles(const QDir& dir, const QStringList& fileNames,
                              const QDateTime& before);

}  // namespace zorbix
