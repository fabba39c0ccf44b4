// Guards picture loading: the @2x file on any screen scaled above 100%, the plain file otherwise,
// and a stand-in of the design size when the file is missing.

#include "ui/cabinet/pictures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zorbix;

// Checks which picture file is used at a given screen scale and what takes its place when no file
// fits. Each test fills a fresh temporary folder with the files its case needs, or with none, then
// asks a newly made Pictures for an image by name. The result is judged by its pixel count, its
// device pixel ratio and, where a file was expected, one sampled colour. Red marks the plain file
// and blue the double one, so the colour alone tells which was read.
class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void choosesTheFileForTheScreen_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("plainFile");
        QTest::addColumn<bool>("doubleFile");
        QTest::addColumn<QColor>("expected");  // invalid: the stand-in
        QTest::addColumn<qreal>("expectedRatio");
        const QColor plain(Qt::red), twice(Qt::blue);
        QTest::newRow("1x screen, both files") << 1.0 << true << true << plain << 1.0;
        QTest::newRow("2x screen, both files") << 2.0 << true << true << twice << 2.0;
        // Every scale above 100% takes the double-density art, fitted to the screen.
        QTest::newRow("125% screen, both files") << 1.25 << true << true << twice << 1.25;
        QTest::newRow("150% screen, both files") << 1.5 << true << true << twice << 1.5;
        QTest::newRow("300% screen, both files") << 3.0 << true << true << twice << 3.0;
        // Without the double file the plain one is handed out at ratio 1.0, not at the screen's
        // 1.25: it is not scaled up here.
        QTest::newRow("125% screen, only plain") << 1.25 << true << false << plain << 1.0;
        QTest::newRow("2x screen, only plain") << 2.0 << true << false << plain << 1.0;
        QTest::newRow("1x screen, only @2x") << 1.0 << false << true << QColor() << 1.0;
        QTest::newRow("2x screen, no file") << 2.0 << false << false << QColor() << 2.0;
    }
    void choosesTheFileForTheScreen() {
        QFETCH(qreal, ratio);
        QFETCH(bool, plainFile);
        QFETCH(bool, doubleFile);
        QFETCH(QColor, expected);
        QFETCH(qreal, expectedRatio);
        QTemporaryDir dir;
        if (plainFile) {
            QImage img(33, 32, QImage::Format_RGB32);
            img.fill(Qt::red);
            QVERIFY(img.save(dir.filePath("knob.png")));
        }
        if (doubleFile) {
            QImage img(66, 64, QImage::Format_RGB32);
            img.fill(Qt::blue);
            QVERIFY(img.save(dir.filePath("knob@2x.png")));
        }
        const QImage img = Pictures(dir.path(), ratio).image("knob");
        QVERIFY(!img.isNull());
        // At 1.25 the width is 33 * 1.25 = 41.25, so 41 pixels, and 41 / 1.25 = 32.8 rounds back
        // to 33. The size checks below therefore round before they compare.
        QCOMPARE(img.devicePixelRatio(), expectedRatio);
        // Whatever the source, the picture covers the design size on screen.
        QCOMPARE(img.deviceIndependentSize().toSize(), QSize(33, 32));
        // Drawn 1:1 on the screen's pixels: the image holds as many pixels as the screen shows.
        QCOMPARE(img.size(), (QSizeF(33, 32) * expectedRatio).toSize());
        if (expected.isValid()) QCOMPARE(img.pixelColor(5, 5), expected);
    }

    void standInsKeepTheDesignSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("strip sheet") << "strips" << QSize(66, 3443);
        QTest::newRow("pay-table sheet") << "paytables" << QSize(140, 2045);
        QTest::newRow("cabinet") << "cabinet" << QSize(550, 401);
        QTest::newRow("lever at rest") << "lever_rest" << QSize(40, 145);
        QTest::newRow("lever pulled") << "lever_pulled" << QSize(49, 117);
        QTest::newRow("buy and cash-in") << "buy_cashin" << QSize(51, 67);
        QTest::newRow("about") << "about" << QSize(307, 219);
    }
    void standInsKeepTheDesignSizes() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QTemporaryDir empty;
        QCOMPARE(Pictures(empty.path(), 1.0).image(name).size(), size);
        QCOMPARE(Pictures(empty.path(), 2.0).image(name).deviceIndependentSize().toSize(), size);
    }

    void unknownNameWithoutFileIsEmpty() {
        QTemporaryDir empty;
        QVERIFY(Pictures(empty.path(), 1.0).image("no-such-picture").isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
