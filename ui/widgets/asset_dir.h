#pragma once
// Where the game's pictures, icons and sounds lie: ZORBIX_ASSET_DIR when set (tests point it at
// a folder of their own), else <exe dir>/../data in the build tree, else the installed data
// folder (<prefix>/share/zorbix-slots unless the build chose another).

#include <QIcon>
#include <QString>

namespace zorbix {

QString assetDir();
// Sub-folders of the asset folder.
QString picturesDir(const QString& assets);
QString iconsDir(const QString& assets);
QString soundsDir(const QString& assets);

// The window icon: the icons folder's pictures where there is one (the build tree), else the
// desktop theme's icon named after the AppStream id, which is where an installed game's icons
// are (hicolor). Null when neither has one.
QIcon gameIcon(const QString& assets);

}  // namespace zorbix
