#include "ui/widgets/asset_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "product/product.h"

namespace zorbix {

QString assetDir() {
    const QString overridden = qEnvironmentVariable("ZORBIX_ASSET_DIR");
    if (!overridden.isEmpty()) return overridden;
    const QDir exe(QCoreApplication::applicationDirPath());
    const QString buildTree = exe.absoluteFilePath(QStringLiteral("../data"));
    if (QFileInfo(buildTree).isDir()) return QDir::cleanPath(buildTree);
    return QDir::cleanPath(
        exe.absoluteFilePath(QString::fromLatin1(product::kInstalledDataFromPrograms)));
}

QString picturesDir(const QString& assets) { return QDir(assets).filePath("pictures"); }
QString iconsDir(const QString& assets) { return QDir(assets).filePath("icons"); }
QString soundsDir(const QString& assets) { return QDir(assets).filePath("sounds"); }

// The window manager takes the window's icon as bitmaps; the scalable one is for the desktop's
// launchers, which find it installed under the desktop file's name.
QIcon gameIcon(const QString& assets) {
    QIcon icon;
    const QDir icons(iconsDir(assets));
    for (int size : {48, 128, 256}) {
        const QString file = icons.filePath(QStringLiteral("zorbix-slots-%1.png").arg(size));
        if (QFileInfo(file).isFile()) icon.addFile(file);
    }
    if (!icon.isNull()) return icon;
    return QIcon::fromTheme(QString::fromLatin1(product::kAppId));
}

}  // namespace zorbix
