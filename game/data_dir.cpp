#include "game/data_dir.h"

#include <QDir>
#include <QStandardPaths>

namespace zorbix {

QString resolveDataDir(const QString& requested) {
    const QString dir = requested.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            : requested;
    if (dir.isEmpty() || !QDir().mkpath(dir)) return {};
    return QDir(dir).absolutePath();
}

}  // namespace zorbix
