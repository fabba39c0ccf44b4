#include "game/data_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings/file_guards.h"

namespace zorbix {

// The texts of this part, one translator context.
struct DataFolderText {
    Q_DECLARE_TR_FUNCTIONS(DataFolder)
};

QString resolveDataDir(const QString& requested, QString* why) {
    const QString dir = requested.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            : requested;
    if (dir.isEmpty()) {
        if (why) *why = DataFolderText::tr("There is no folder for the game's files.");
        return {};
    }
    // Settings hold the access codes and the debts: no other local user may read them.
    if (const Status made = createPrivateFolder(dir); !made.ok()) {
        if (why) *why = made.error + u'.';
        return {};
    }
    // The game goes on by names in this folder: the one without links in its path is the one
    // that cannot be redirected while the game runs.
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    if (canonical.isEmpty()) {
        if (why)
            *why = DataFolderText::tr("The data folder %1 cannot be used: it is gone.")
                       .arg(QDir::toNativeSeparators(QDir(dir).absolutePath()));
        return {};
    }
    if (const Status mine = checkPrivateFolder(canonical); !mine.ok()) {
        if (why) *why = mine.error;
        return {};
    }
    return canonical;
}

}  // namespace zorbix
