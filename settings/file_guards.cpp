/*
 * Creates folders and files with owner-only modes, opens regular files for reading, and walks a
 * folder's path up to the root to judge who else could change it. The functions that create or
 * check return a Status with the whole message, while openRegularFile returns a bare phrase for
 * its caller's sentence, empty once the QFile is open. Nothing is kept between calls.
 * checkPrivateFolder fails on a folder that does not exist, so createPrivateFolder has to run
 * before it.
 */
#include "settings/file_guards.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct FileGuardsText {
    Q_DECLARE_TR_FUNCTIONS(FileGuards)
};

QString errnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString notRegular(mode_t mode) {
    if (S_ISDIR(mode)) return FileGuardsText::tr("it is a folder");
    return FileGuardsText::tr("it is not a regular file");
}

}  // namespace

Status createPrivateFolder(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The missing tail of the path, outermost first.
    QStringList missing;
    // With only /home/a present, /home/a/x/y gives [/home/a/x, /home/a/x/y], so each mkdir finds
    // its parent made. A path that exists gives an empty list, and no mode is touched.
    for (QString at = absolute; !QFileInfo::exists(at) && at != QDir::rootPath();
         at = QFileInfo(at).absolutePath())
        missing.prepend(at);
    for (const QString& folder : missing) {
        const QByteArray name = QFile::encodeName(folder);
        // EEXIST passes because another process may have made the folder since the walk; it is
        // then set to 0700 like the others.
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return Status::failure(FileGuardsText::tr("Could not create the folder %1: %2")
                                       .arg(shown(folder), errnoText(errno)));
        // mkdir's mode passes through the umask; an unusual umask must not widen or narrow it.
        if (::chmod(name.constData(), 0700) != 0)
            return Status::failure(FileGuardsText::tr("Could not make the folder %1 private: %2")
                                       .arg(shown(folder), errnoText(errno)));
    }
    // The only check that catches a path which was already there as a plain file, since the loop
    // above then had nothing to do.
    if (!QFileInfo(absolute).isDir())
        return Status::failure(
            FileGuardsText::tr("Could not create the folder %1: something else has that name")
                .arg(shown(absolute)));
    return Status::success();
}

Status createPrivateFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Status::failure(
            FileGuardsText::tr("Could not create %1: %2").arg(shown(path), errnoText(errno)));
    // open's mode is cut by the umask (0200 would leave 0400), so it is set again. errno is saved
    // before close can overwrite it.
    const int err = ::fchmod(fd, 0600) == 0 ? 0 : errno;
    ::close(fd);
    // O_EXCL means this call made the file, so no older one is lost; left behind, it would make
    // the next try fail with EEXIST.
    if (err != 0) {
        ::unlink(name.constData());
        return Status::failure(
            FileGuardsText::tr("Could not make %1 private: %2").arg(shown(path), errnoText(err)));
    }
    return Status::success();
}

QString symbolicLinkRefusal(const QString& subject) {
    // The text starts with the blank that separates it from the subject; a translation has to keep
    // it.
    return subject + FileGuardsText::tr(
                         " is a symbolic link, which the game never follows for its own files; "
                         "remove the link, or put the file itself in its place");
}

QString openRegularFile(const QString& path, QFile& file, FinalLink link) {
    const QByteArray name = QFile::encodeName(path);
    const bool refuseLink = link == FinalLink::Refuse;
    struct stat st {};
    if ((refuseLink ? ::lstat(name.constData(), &st) : ::stat(name.constData(), &st)) != 0)
        return errnoText(errno);
    // Reached only with Refuse: stat reports a link's target, lstat the link itself.
    if (S_ISLNK(st.st_mode)) return symbolicLinkRefusal();
    if (!S_ISREG(st.st_mode)) return notRegular(st.st_mode);
    // O_NONBLOCK lets a pipe without a writer open at once, to be turned away by fstat below;
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                                (refuseLink ? O_NOFOLLOW : 0));
    // ELOOP: a link put there since the first look.
    if (fd < 0) return refuseLink && errno == ELOOP ? symbolicLinkRefusal() : errnoText(errno);
    // The name may have been swapped for something else since the first look.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular(st.st_mode);
    }
    // On success the QFile owns the descriptor and closes it; on failure it is still this
    // function's to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

Status checkPrivateFolder(const QString& canonical) {
    const uid_t me = ::geteuid();
    auto refused = [&canonical](const QString& why, const QString& todo) {
        return Status::failure(
            FileGuardsText::tr("The data folder %1 cannot be used: %2, so another user could put "
                               "links or files of their own in place of the game's files. %3, or "
                               "start the game with --data-dir naming a folder that only you can "
                               "change.")
                .arg(shown(canonical), why, todo));
    };
    // From the folder itself up to the root: whoever may rename an entry of the path may put
    // a folder of their own in its place.
    QString at = canonical;
    for (bool self = true;; self = false) {
        struct stat st {};
        const QByteArray name = QFile::encodeName(at);
        // lstat, so a link anywhere in the path shows as something other than a folder and is
        // refused below.
        if (::lstat(name.constData(), &st) != 0)
            return Status::failure(FileGuardsText::tr("The data folder %1 cannot be used: %2.")
                                       .arg(shown(canonical), errnoText(errno)));
        const QString which = self ? QStringLiteral("it")
                                   : FileGuardsText::tr("the folder %1 above it").arg(shown(at));
        if (!S_ISDIR(st.st_mode))
            return Status::failure(
                FileGuardsText::tr("The data folder %1 cannot be used: %2 is not a folder.")
                    .arg(shown(canonical), which));
        // Above the folder, root's folders are as safe as one's own (/, /home).
        if (st.st_uid != me && (self || st.st_uid != 0))
            return refused(FileGuardsText::tr("%1 belongs to another user").arg(which),
                           self
                               ? FileGuardsText::tr("Use a folder of your own")
                               : FileGuardsText::tr("Keep the data folder in folders of your own"));
        // A shared folder with the sticky bit (/tmp) lets no one rename what is not theirs.
        const bool othersMayWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        // A folder of mode 0700 inside /tmp (1777) passes, but a data folder that is itself 1777
        // does not: the sticky bit stops renaming, not adding files.
        if (othersMayWrite && (self || (st.st_mode & S_ISVTX) == 0))
            return refused(
                FileGuardsText::tr("%1 may be written by %2")
                    .arg(which, (st.st_mode & S_IWOTH) != 0 ? FileGuardsText::tr("every user")
                                                            : FileGuardsText::tr("its group")),
                FileGuardsText::tr("Make it writable by its owner only (chmod go-w %1)")
                    .arg(shown(at)));
        // Tested after the checks, so the root folder is judged too.
        if (at == QDir::rootPath()) break;
        at = QFileInfo(at).absolutePath();
    }
    return Status::success();
}

}  // namespace zorbix
