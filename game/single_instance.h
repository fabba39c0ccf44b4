#pragma once
// One running copy per data folder: advisory locks (flock) on the folder itself, held open for
// the whole run, and on a lock file in it. The folder's lock holds even when someone deletes
// the lock file. The kernel drops both when their process ends however it ends, so a copy
// killed without cleaning up leaves a file that the next start simply locks again.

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
    Claim claimFile();
    void releaseFile();
    QString findCause(int error) const;

    QString m_dataDir;
    QString m_lockPath;
    int m_folderFd = -1;  // the data folder, locked
    int m_fd = -1;        // the lock file, locked
    QString m_cause;
};

// Start-up's first step: false, after the beep and a message, when this copy must end: the
// "already running" message when another copy holds the lock, one with the real cause and the
// folder's path when the lock cannot be taken at all.
bool claimSingleInstance(SingleInstance& instance, Dialogs& dialogs);

}  // namespace zorbix
