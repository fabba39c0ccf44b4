// The game's style is the desktop's own: the standard icons it reads itself (the menu bar's
// extension button) must look exactly as the plain style's, in both directions, and every other
// icon comes from the plain style unchanged. PNG reading refuses what is no PNG.

#include "ui/platform/png_files.h"

#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace zorbix;

namespace {

QList<QImage> iconImages(const QIcon& icon) {
    QList<QImage> images;
    for (const QSize& size : icon.availableSizes())
        images << icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    return images;
}

}  // namespace

class PngFilesTest : public QObject {
    Q_OBJECT
private slots:
    void standardIconsAreThePlainStyles_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("menu bar extension")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false;
        QTest::newRow("menu bar extension, right to left")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
        QTest::newRow("tool bar extension")
            << int(QStyle::SP_ToolBarVerticalExtensionButton) << false;
        QTest::newRow("another icon, passed through") << int(QStyle::SP_DialogOkButton) << false;
    }
    void standardIconsAreThePlainStyles() {
        QFETCH(int, which);
        QFETCH(bool, rightToLeft);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
        const std::unique_ptr<QStyle> ours(makeApplicationStyle());
        QVERIFY(plain);
        QStyleOption option;
        option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        const auto pixmap = QStyle::StandardPixmap(which);
        const QIcon expected = plain->standardIcon(pixmap, &option);
        const QIcon got = ours->standardIcon(pixmap, &option);
        QVERIFY(!expected.isNull());
        QCOMPARE(got.availableSizes(), expected.availableSizes());
        QCOMPARE(iconImages(got), iconImages(expected));
    }

    void readsOnlyPngs() {
        QTemporaryDir dir;
        QImage picture(5, 3, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(dir.filePath("real.png"), "PNG"));
        QCOMPARE(readPng(dir.filePath("real.png")).convertToFormat(QImage::Format_RGB32), picture);
        // A BMP under a PNG's name: no guessing at what else it might be.
        QVERIFY(picture.save(dir.filePath("other.png"), "BMP"));
        QVERIFY(readPng(dir.filePath("other.png")).isNull());
        QVERIFY(readPng(dir.filePath("missing.png")).isNull());
    }
};

QTEST_MAIN(PngFilesTest)
#include "png_files_test.moc"
