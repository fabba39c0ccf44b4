#pragma once
// One running copy per data folder: an advisory lock (flock) on a lock file in the folder. The
// kernel drops the lock when its process ends however it ends, so a copy killed without
// cleaning up leaves a file that the next start simply locks again.

#include <QDateTime>
#include <QString>

#include "settings/own_files.h"

namespace zorbix {

class Dialogs;

class SingleInstance {
public:
    enum class Claim { Acquired, HeldByLiveCopy, Failed };

    explicit SingleInstance(const QString& dataDir);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Acquired when this copy now holds the folder's lock. Only a lock held by a running
    // process counts as another copy; anything else is a failure whose cause() tells why.
    Claim claim();
    bool acquire() { return claim() == Claim::Acquired; }
    // After a failed claim: why the lock could not be taken, for a message.
    const QString& cause() const { return m_cause; }
    const QString& dataDir() const { return m_dataDir; }
    // When this copy took the lock (the lock file's time); null until it did.
    QDateTime lockedAt() const;
    static QString lockFileName() { return QString::fromLatin1(kLockFileName); }

private:
    QString findCause(int error) const;

    QString m_dataDir;
    QString m_lockPath;
    int m_fd = -1;
    QString m_cause;
};

// Start-up's first step: false, after the beep and a message, when this copy must end: the
// "already running" message when another copy holds the lock, one with the real cause and the
// folder's path when the lock cannot be taken at all.
bool claimSingleInstance(SingleInstance& instance, Dialogs& dialogs);

}  // namespace zorbix
