// Guards the window icon: from the icons folder where the game runs from its build tree, and
// from the desktop's icon theme where an installed game has no such folder (its icons are in
// hicolor, under the AppStream id).

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "product/product.h"
#include "ui/widgets/asset_dir.h"

using namespace zorbix;

namespace {

bool writeIcon(const QString& path, int side, QColor colour) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path);
}

QColor middle(const QIcon& icon) {
    const QImage image = icon.pixmap(QSize(48, 48), 1.0).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace

class GameIconTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_theme;

private slots:
    void initTestCase() {
        // A desktop whose theme has no icon of the game's, over hicolor that has: where a
        // package installs them.
        const QString hicolor = QDir(m_theme.path()).filePath("hicolor");
        QVERIFY(QDir().mkpath(hicolor));
        QFile index(QDir(hicolor).filePath("index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(
            "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
            "[48x48/apps]\nSize=48\nType=Fixed\n");
        index.close();
        QVERIFY(
            writeIcon(QDir(hicolor).filePath(
                          QStringLiteral("48x48/apps/%1.png").arg(QLatin1String(product::kAppId))),
                      48, Qt::blue));
        const QString desk = QDir(m_theme.path()).filePath("Desk");
        QVERIFY(QDir().mkpath(desk));
        QFile deskIndex(QDir(desk).filePath("index.theme"));
        QVERIFY(deskIndex.open(QIODevice::WriteOnly));
        deskIndex.write("[Icon Theme]\nName=Desk\nDirectories=\n");
        deskIndex.close();
        QIcon::setThemeSearchPaths({m_theme.path()});
        QIcon::setThemeName(QStringLiteral("Desk"));
    }

    void theBuildTreesIconsComeFirst() {
        QTemporaryDir assets;
        for (int side : {48, 128, 256})
            QVERIFY(writeIcon(
                QDir(assets.path()).filePath(QStringLiteral("icons/zorbix-slots-%1.png").arg(side)),
                side, Qt::red));
        const QIcon icon = gameIcon(assets.path());
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{48, 48}, {128, 128}, {256, 256}}));
        QCOMPARE(middle(icon), QColor(Qt::red));
    }

    void anInstalledGameTakesTheThemesIcon() {
        QTemporaryDir assets;  // a data folder with pictures and sounds but no icons folder
        QVERIFY(QDir(assets.path()).mkdir("pictures"));
        const QIcon icon = gameIcon(assets.path());
        QVERIFY(!icon.isNull());
        QCOMPARE(middle(icon), QColor(Qt::blue));
    }

    void withNeitherTheIconIsNullAndNothingFails() {
        QIcon::setThemeSearchPaths({});
        QTemporaryDir assets;
        QVERIFY(gameIcon(assets.path()).isNull());
        QIcon::setThemeSearchPaths({m_theme.path()});
    }
};

QTEST_MAIN(GameIconTest)
#include "game_icon_test.moc"
