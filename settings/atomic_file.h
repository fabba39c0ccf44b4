#pragma once
// Whole-file replacement that a crash, power cut or full disk cannot half-do: the new content
// goes to a temporary file in the same folder, is synced, renamed over the old file and the
// folder is synced. Until the rename the old file stays as it was, byte for byte.

#include <QByteArray>
#include <QString>

#include "settings/status.h"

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

// Replaces (or creates) the file at `path` with `data`.
Status writeFileAtomically(const QString& path, const QByteArray& data,
                           FileWriteOps& ops = defaultFileWriteOps());

}  // namespace zorbix
