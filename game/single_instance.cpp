#include "game/single_instance.h"

#include <QDir>

#include "player_mode/dialogs.h"
#include "product/product.h"

namespace zorbix {

SingleInstance::SingleInstance(const QString& dataDir)
    : m_lock(std::make_unique<QLockFile>(QDir(dataDir).filePath(lockFileName()))) {
    // Only a lock whose process is gone is stale. The age test is off: a game left running
    // for hours must keep its lock.
    m_lock->setStaleLockTime(0);
}

bool SingleInstance::acquire() { return m_lock->isLocked() || m_lock->tryLock(0); }

bool claimSingleInstance(SingleInstance& instance, Dialogs& dialogs) {
    if (instance.acquire()) return true;
    dialogs.beep();
    const QString title = QString::fromLatin1(product::kTitle);
    dialogs.message(title, title + QStringLiteral(" already running "), MessageIcon::Exclamation,
                    MessageButtons::Ok);
    return false;
}

}  // namespace zorbix
