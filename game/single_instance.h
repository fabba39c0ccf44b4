#pragma once
// One running copy per data folder: a lock file in the folder. A copy killed without cleaning
// up leaves a stale lock, which the next start recognises (its process is gone) and takes over.

#include <QLockFile>
#include <QString>
#include <memory>

namespace zorbix {

class Dialogs;

class SingleInstance {
public:
    explicit SingleInstance(const QString& dataDir);
    // True when this copy now holds the folder's lock.
    bool acquire();
    static QString lockFileName() { return QStringLiteral("zorbix-slots.lock"); }

private:
    std::unique_ptr<QLockFile> m_lock;
};

// Start-up's first step: false, after the beep and the "already running" message, when
// another copy holds the lock.
bool claimSingleInstance(SingleInstance& instance, Dialogs& dialogs);

}  // namespace zorbix
