#include "game/data_dir.h"

#include <QDir>
#include <QStandardPaths>

#include "settings/file_guards.h"

namespace zorbix {

QString resolveDataDir(const QString& requested, QString* why) {
    const QString dir = requested.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            : requested;
    if (dir.isEmpty()) {
        if (why) *why = QStringLiteral("There is no folder for the game's files.");
        return {};
    }
    // Settings hold the access codes and the debts: no other local user may read them.
    if (const Status made = createPrivateFolder(dir); !made.ok()) {
        if (why) *why = made.error + u'.';
        return {};
    }
    return QDir(dir).absolutePath();
}

}  // namespace zorbix
