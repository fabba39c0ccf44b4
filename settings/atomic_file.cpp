#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "settings/file_guards.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct AtomicFileText {
    Q_DECLARE_TR_FUNCTIONS(AtomicFile)
};

QString errnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// A signal can interrupt fsync, which then has to be called again. Returns 0 or the errno value.
int fsyncRetrying(int fd) {
    int rc;
    do rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

}  // namespace

QString FileWriteOps::open(QSaveFile& file) {
    return file.open(QIODevice::WriteOnly) ? QString() : file.errorString();
}

QString FileWriteOps::write(QFileDevice& file, const QByteArray& data) {
    // A short write counts as a failure. The flush must come before syncFile(), since fsync covers
    // only what has reached the kernel.
    if (file.write(data) != data.size() || !file.flush()) return file.errorString();
    return {};
}

QString FileWriteOps::syncFile(QFileDevice& file) {
    const int fd = file.handle();
    if (fd < 0) return AtomicFileText::tr("the file has no handle to sync");
    const int err = fsyncRetrying(fd);
    return err == 0 ? QString() : errnoText(err);
}

QString FileWriteOps::commit(QSaveFile& file) {
    return file.commit() ? QString() : file.errorString();
}

QString FileWriteOps::syncDirectory(const QString& dirPath) {
    // A read-only descriptor is enough to sync a folder, and O_DIRECTORY makes the open fail on
    // anything else.
    const int fd = ::open(QFile::encodeName(dirPath).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return errnoText(errno);
    const int err = fsyncRetrying(fd);
    ::close(fd);
    // Some file systems cannot sync a folder at all; there is nothing more to make durable.
    if (err == 0 || err == EINVAL || err == ENOTSUP) return {};
    return errnoText(err);
}

FileWriteOps& defaultFileWriteOps() {
    static FileWriteOps ops;
    return ops;
}

Status writeFileAtomically(const QString& path, const QByteArray& data, FileWriteOps& ops,
                           NewFileAccess access) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString shown = QDir::toNativeSeparators(absolute);
    const bool existed = QFileInfo::exists(absolute);
    auto failed = [&shown, existed](const QString& reason) {
        return Status::failure(
            (existed ? AtomicFileText::tr("Could not save %1: %2. The previous file was kept.")
                     : AtomicFileText::tr("Could not save %1: %2."))
                .arg(shown, reason));
    };

    // The writer would replace the file a final link points at, and create the target of a
    // dangling one: a link is refused before the temporary file is made, once it is open (the
    // writer resolved the name just then) and once more before the rename.
    const QByteArray native = QFile::encodeName(absolute);
    auto isLink = [&native] {
        struct stat st {};
        return ::lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode);
    };
    const QString linkRefused = AtomicFileText::tr("Could not save %1: %2. Nothing was written.")
                                    .arg(shown, symbolicLinkRefusal());
    if (isLink()) return Status::failure(linkRefused);

    QSaveFile file(absolute);
    // Never fall back to writing over the old file in place: that is what we guard against.
    file.setDirectWriteFallback(false);
    if (QString e = ops.open(file); !e.isEmpty()) return failed(e);
    if (isLink()) {
        file.cancelWriting();
        return Status::failure(linkRefused);
    }
    // Before any byte is written: the temporary file becomes the file by its rename.
    if (access == NewFileAccess::OwnerOnly && !existed && ::fchmod(file.handle(), 0600) != 0) {
        const int err = errno;
        file.cancelWriting();
        return failed(errnoText(err));
    }
    if (QString e = ops.write(file, data); !e.isEmpty()) {
        file.cancelWriting();
        return failed(e);
    }
    if (QString e = ops.syncFile(file); !e.isEmpty()) {
        file.cancelWriting();
        return failed(e);
    }
    if (isLink()) {
        file.cancelWriting();
        return Status::failure(linkRefused);
    }
    if (QString e = ops.commit(file); !e.isEmpty()) return failed(e);
    // The rename is done; only its durability is in question now, but the caller must know.
    if (QString e = ops.syncDirectory(QFileInfo(absolute).absolutePath()); !e.isEmpty())
        return Status::failure(
            AtomicFileText::tr("%1 was saved, but its folder could not be synced to disk: %2")
                .arg(shown, e));
    return Status::success();
}

bool isTemporaryFileOf(const QString& candidate, const QString& fileName) {
    constexpr qsizetype kLetters = 6;
    // For "settings.ini", "settings.ini.AbCdEf" fits with 12 + 1 + 6 = 19 characters. Testing the
    // size first keeps the index and last() below in range.
    if (candidate.size() != fileName.size() + 1 + kLetters || !candidate.startsWith(fileName) ||
        candidate[fileName.size()] != u'.')
        return false;
    // Only ASCII letters count, so a name ending in ".backu1" is left alone.
    for (QChar c : QStringView(candidate).last(kLetters))
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    return true;
}

int removeStaleTemporaryFiles(const QDir& dir, const QStringList& fileNames,
                              const QDateTime& before) {
    int removed = 0;
    // Links, folders, pipes and devices are never ours, whatever their names.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const bool ours = std::any_of(fileNames.begin(), fileNames.end(), [&](const QString& n) {
            return isTemporaryFileOf(entry.fileName(), n);
        });
        // The age test spares a temporary file written at or after `before`, which may belong to a
        // save still under way. A file that cannot be removed is not counted.
        if (ours && entry.lastModified() < before && QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

}  // namespace zorbix
