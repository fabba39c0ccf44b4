#include "game/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>

#include "player_mode/dialogs.h"
#include "product/product.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct SingleInstanceText {
    Q_DECLARE_TR_FUNCTIONS(SingleInstance)
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// For people looking at the folder: who holds it, in the layout QLockFile writes (process id,
// program, host), so that a copy of an older release, which used QLockFile, also sees a
// running owner and stays out.
QByteArray ownerText() {
    return QByteArray::number(qint64(::getpid())) + '\n' + QByteArrayLiteral("zorbix-slots\n") +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

}  // namespace

SingleInstance::SingleInstance(const QString& dataDir)
    : m_dataDir(QDir(dataDir).absolutePath()), m_lockPath(QDir(dataDir).filePath(lockFileName())) {}

SingleInstance::~SingleInstance() {
    releaseFile();
    // Last: until the lock file is gone, a copy starting now must still be kept out here.
    if (m_folderFd >= 0) ::close(m_folderFd);
}

void SingleInstance::releaseFile() {
    if (m_fd < 0) return;
    // Removed while still locked: a copy that opened the file meanwhile finds, once it holds
    // the lock, that the name no longer leads to its file and starts over (claim()). A name
    // that leads to another file by now is another copy's lock and stays.
    const QByteArray name = QFile::encodeName(m_lockPath);
    struct stat held {
    }, named{};
    if (::fstat(m_fd, &held) == 0 && ::stat(name.constData(), &named) == 0 && sameFile(held, named))
        ::unlink(name.constData());
    ::close(m_fd);
    m_fd = -1;
}

SingleInstance::Claim SingleInstance::claim() {
    m_cause.clear();
    if (m_fd >= 0) return Claim::Acquired;
    // The folder's own lock first: the lock file can be deleted from under a running copy, and
    // the next copy would lock a new file of the same name; the folder cannot be, while the
    // game's files are in it.
    const int folder =
        ::open(QFile::encodeName(m_dataDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        m_cause = findCause(errno);
        return Claim::Failed;
    }
    if (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(folder);
        if (error == EWOULDBLOCK) return Claim::HeldByLiveCopy;
        m_cause = SingleInstanceText::tr("the folder itself could not be locked: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(error)));
        return Claim::Failed;
    }
    // The lock file as well, which an older release of the game locks instead, and which says
    // who holds the folder.
    const Claim file = claimFile();
    if (file == Claim::Acquired)
        m_folderFd = folder;
    else
        ::close(folder);
    return file;
}

SingleInstance::Claim SingleInstance::claimFile() {
    const QByteArray name = QFile::encodeName(m_lockPath);
    for (;;) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            m_cause = findCause(errno);
            return Claim::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return Claim::HeldByLiveCopy;
            m_cause = findCause(error);
            return Claim::Failed;
        }
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) != 0) {
            const int error = errno;
            ::close(fd);
            m_cause = findCause(error);
            return Claim::Failed;
        }
        if (::stat(name.constData(), &named) != 0 || !sameFile(held, named)) {
            // The copy before us removed the file as it ended; lock the one now there.
            ::close(fd);
            continue;
        }
        // The owner's text is a courtesy and is not synced: the lock itself lives in the
        // kernel, and a file left with a stale text by a crash locks again all the same.
        const QByteArray text = ownerText();
        if (::ftruncate(fd, 0) != 0 ||
            ::pwrite(fd, text.constData(), size_t(text.size()), 0) != text.size()) {
            const int error = errno;
            ::close(fd);
            m_cause = findCause(error);
            return Claim::Failed;
        }
        m_fd = fd;
        return Claim::Acquired;
    }
}

QDateTime SingleInstance::lockedAt() const {
    if (m_fd < 0) return {};
    return QFileInfo(m_lockPath).lastModified();
}

QString SingleInstance::findCause(int error) const {
    const QByteArray lockName = QFile::encodeName(m_lockPath);
    struct stat st {};
    if (::lstat(lockName.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISLNK(st.st_mode))
            return SingleInstanceText::tr(
                       "%1 in it is a symbolic link, which the game never follows; "
                       "remove the link")
                .arg(lockFileName());
        return S_ISDIR(st.st_mode)
                   ? SingleInstanceText::tr("%1 in it is a folder, not a lock file")
                         .arg(lockFileName())
                   : SingleInstanceText::tr("%1 in it is not a regular file").arg(lockFileName());
    }
    // The folder itself may be what is wrong (missing, read-only, full): writing a file of our
    // own in it says so in the system's words.
    QTemporaryFile probe(QDir(m_dataDir).filePath(QStringLiteral(".zorbix-probe-XXXXXX")));
    if (!probe.open()) return probe.errorString();
    if (probe.write("probe\n") != 6 || !probe.flush()) return probe.errorString();
    if (error == EACCES || error == EPERM)
        return SingleInstanceText::tr("permission to open %1 was denied").arg(lockFileName());
    return SingleInstanceText::tr("%1 could not be taken: %2")
        .arg(lockFileName(), QString::fromLocal8Bit(std::strerror(error)));
}

bool claimSingleInstance(SingleInstance& instance, Dialogs& dialogs) {
    const SingleInstance::Claim claim = instance.claim();
    if (claim == SingleInstance::Claim::Acquired) return true;
    dialogs.beep();
    const QString title = QString::fromLatin1(product::kTitle);
    if (claim == SingleInstance::Claim::HeldByLiveCopy) {
        //: %1 the game's title; the blank at the end is the game's own.
        dialogs.message(title, SingleInstanceText::tr("%1 already running ").arg(title),
                        MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    dialogs.message(
        title,
        //: %1 the game's title, %2 the folder, %3 why.
        SingleInstanceText::tr("%1 cannot start: the data folder %2 cannot be locked for this "
                               "copy (%3).")
            .arg(title, QDir::toNativeSeparators(instance.dataDir()), instance.cause()),
        MessageIcon::Stop, MessageButtons::Ok);
    return false;
}

}  // namespace zorbix
