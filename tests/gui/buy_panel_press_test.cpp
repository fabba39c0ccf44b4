// Guards the press on the Buy / Cash-In panel through the real window at the edges of its hit
// rectangles: which button it reports and exactly which pixels light up until the release.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "fake_clock.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_window.h"
#include "ui/widgets/picture_box.h"

using namespace zorbix;
using test::FakeClock;

namespace {

// The pixels of `after` that differ from `before`, as one bounding rectangle.
QRect changedArea(const QImage& before, const QImage& after) {
    QRect area;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) area |= QRect(x, y, 1, 1);
    return area;
}

}  // namespace

class BuyPanelPressTest : public QObject {
    Q_OBJECT
private slots:
    void pressAtTheEdges_data() {
        QTest::addColumn<QPoint>("pixel");  // a press at pixel p is at 15 * p twips
        QTest::addColumn<int>("button");
        const QRect buy(3, 4, 45, 27), cashIn(3, 38, 45, 27);
        QTest::addColumn<QRect>("lit");
        QTest::newRow("Buy, top left (15, 15)") << QPoint(1, 1) << 1 << buy;
        QTest::newRow("Buy, bottom right (690, 420)") << QPoint(46, 28) << 1 << buy;
        QTest::newRow("left margin (0, 150)") << QPoint(0, 10) << 0 << QRect();
        QTest::newRow("x = 705") << QPoint(47, 10) << 0 << QRect();
        QTest::newRow("x = 705 level with Cash-In") << QPoint(47, 50) << 0 << QRect();
        QTest::newRow("gap, y = 435") << QPoint(20, 29) << 0 << QRect();
        QTest::newRow("gap, y = 540") << QPoint(20, 36) << 0 << QRect();
        QTest::newRow("Cash-In, y = 555") << QPoint(20, 37) << 2 << cashIn;
        QTest::newRow("Cash-In, bottom right (690, 930)") << QPoint(46, 62) << 2 << cashIn;
        QTest::newRow("below, y = 945") << QPoint(20, 63) << 0 << QRect();
    }
    void pressAtTheEdges() {
        QFETCH(QPoint, pixel);
        QFETCH(int, button);
        QFETCH(QRect, lit);
        QTemporaryDir noPictures;
        FakeClock clock;
        SlotsWindow w(clock, Pictures(noPictures.path(), 1.0));
        w.setBuyPanelVisible(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* panel = w.findChild<PictureBox*>("Picture2");
        const QImage before = panel->surface();
        QSignalSpy pressed(&w, &SlotsWindow::panelPressed);
        QSignalSpy released(&w, &SlotsWindow::panelReleased);

        QTest::mousePress(panel, Qt::LeftButton, {}, pixel);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), button);
        QCOMPARE(changedArea(before, panel->surface()), lit);

        QTest::mouseRelease(panel, Qt::LeftButton, {}, pixel);
        QCOMPARE(released.at(0).at(0).toInt(), button);
        QCOMPARE(panel->surface(), before);
    }
};

QTEST_MAIN(BuyPanelPressTest)
#include "buy_panel_press_test.moc"
