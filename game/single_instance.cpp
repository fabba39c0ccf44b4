#include "game/single_instance.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>

#include "player_mode/dialogs.h"
#include "product/product.h"

namespace zorbix {

SingleInstance::SingleInstance(const QString& dataDir)
    : m_dataDir(QDir(dataDir).absolutePath()),
      m_lockPath(QDir(dataDir).filePath(lockFileName())),
      m_lock(std::make_unique<QLockFile>(m_lockPath)) {
    // Only a lock whose process is gone is stale. The age test is off: a game left running
    // for hours must keep its lock.
    m_lock->setStaleLockTime(0);
}

SingleInstance::Claim SingleInstance::claim() {
    m_cause.clear();
    if (m_lock->isLocked() || m_lock->tryLock(0)) return Claim::Acquired;
    // QLockFile has already taken over a lock whose process is gone; a lock it still refuses
    // and whose owner it can name belongs to a live copy (here, or on another host sharing
    // the folder). Anything else, a folder in the way, a read-only or full disk, is not.
    qint64 pid = 0;
    QString host, app;
    if (m_lock->error() == QLockFile::LockFailedError && m_lock->getLockInfo(&pid, &host, &app))
        return Claim::HeldByLiveCopy;
    m_cause = findCause();
    return Claim::Failed;
}

QDateTime SingleInstance::lockedAt() const {
    if (!m_lock->isLocked()) return {};
    return QFileInfo(m_lockPath).lastModified();
}

QString SingleInstance::findCause() const {
    const QByteArray lockName = QFile::encodeName(m_lockPath);
    struct stat st {};
    if (::lstat(lockName.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode)
                   ? QStringLiteral("%1 in it is a folder, not a lock file").arg(lockFileName())
                   : QStringLiteral("%1 in it is not a regular file").arg(lockFileName());
    // QLockFile does not say why it failed; writing a file of our own in the folder does.
    QTemporaryFile probe(QDir(m_dataDir).filePath(QStringLiteral(".zorbix-probe-XXXXXX")));
    if (!probe.open()) return probe.errorString();
    if (probe.write("probe\n") != 6 || !probe.flush()) return probe.errorString();
    switch (m_lock->error()) {
        case QLockFile::PermissionError:
            return QStringLiteral("permission to create %1 was denied").arg(lockFileName());
        case QLockFile::LockFailedError:
            return QStringLiteral("%1 in it could not be read or taken over").arg(lockFileName());
        case QLockFile::NoError:
        case QLockFile::UnknownError:
            break;
    }
    return QStringLiteral("%1 could not be created").arg(lockFileName());
}

bool claimSingleInstance(SingleInstance& instance, Dialogs& dialogs) {
    const SingleInstance::Claim claim = instance.claim();
    if (claim == SingleInstance::Claim::Acquired) return true;
    dialogs.beep();
    const QString title = QString::fromLatin1(product::kTitle);
    if (claim == SingleInstance::Claim::HeldByLiveCopy) {
        dialogs.message(title, title + QStringLiteral(" already running "),
                        MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    dialogs.message(
        title,
        title + QStringLiteral(" cannot start: the data folder %1 cannot "
                               "be locked for this copy (%2).")
                    .arg(QDir::toNativeSeparators(instance.dataDir()), instance.cause()),
        MessageIcon::Stop, MessageButtons::Ok);
    return false;
}

}  // namespace zorbix
