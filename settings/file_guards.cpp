/*
 * Creates folders and files that only their owner can use, and opens files for reading only if
 * they are regular ones. The two creators return a Status whose text includes the path, while
 * openRegularFile() returns an empty string on success or the bare reason.
 */
#include "settings/file_guards.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>

namespace zorbix {

namespace {

QString errnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString notRegular(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("it is a folder");
    return QStringLiteral("it is not a regular file");
}

}  // namespace

Status createPrivateFolder(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The missing tail of the path, outermost first.
    QStringList missing;
    // Climbs to the nearest ancestor that exists. With only /a present, /a/b/c gives the list
    // /a/b, /a/b/c, so each parent is made before its child.
    for (QString at = absolute; !QFileInfo::exists(at) && at != QDir::rootPath();
         at = QFileInfo(at).absolutePath())
        missing.prepend(at);
    for (const QString& folder : missing) {
        const QByteArray name = QFile::encodeName(folder);
        // Another process may create the folder after the scan above, so EEXIST does not end the
        // run.
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return Status::failure(QStringLiteral("Could not create the folder %1: %2")
                                       .arg(shown(folder), errnoText(errno)));
        // mkdir's mode passes through the umask; an unusual umask must not widen or narrow it.
        if (::chmod(name.constData(), 0700) != 0)
            return Status::failure(QStringLiteral("Could not make the folder %1 private: %2")
                                       .arg(shown(folder), errnoText(errno)));
    }
    // Also reached when the path existed from the start: a folder is then accepted with the mode
    // it has, a file is refused.
    if (!QFileInfo(absolute).isDir())
        return Status::failure(
            QStringLiteral("Could not create the folder %1: something else has that name")
                .arg(shown(absolute)));
    return Status::success();
}

Status createPrivateFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes an existing name an error, even a link, so no existing file is opened or
    // changed.
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Status::failure(
            QStringLiteral("Could not create %1: %2").arg(shown(path), errnoText(errno)));
    // The mode given to open() is reduced by the umask; fchmod sets it exactly. The error is kept
    // before close() can change errno.
    const int err = ::fchmod(fd, 0600) == 0 ? 0 : errno;
    ::close(fd);
    // A file whose mode could not be set is removed again.
    if (err != 0) {
        ::unlink(name.constData());
        return Status::failure(
            QStringLiteral("Could not make %1 private: %2").arg(shown(path), errnoText(err)));
    }
    return Status::success();
}

QString openRegularFile(const QString& path, QFile& file) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // stat follows links, so a link to a regular file is accepted. Looking before opening matters
    // because opening a device can have effects of its own.
    if (::stat(name.constData(), &st) != 0) return errnoText(errno);
    if (!S_ISREG(st.st_mode)) return notRegular(st.st_mode);
    // Should the name have become a pipe by now, O_NONBLOCK keeps the open from waiting for a
    // writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errnoText(errno);
    // The name may have been swapped for something else since the first look.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular(st.st_mode);
    }
    // On success `file` owns the descriptor and closes it; on failure it is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

}  // namespace zorbix
