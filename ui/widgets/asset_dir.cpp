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

}  // namespace zorbix
