// Guards the player-mode windows over a zoomed cabinet: they open at the cabinet's zoom, their
// parts keep their own geometry, and a click or a key reaches the part shown under it.

#include <QGraphicsView>

#include "game/player_mode.h"
#include "player_rig.h"
#include "ui/player_windows/buy_window.h"
#include "ui/widgets/zoom_frame.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

constexpr int kBuy = 1;

ZoomFrame* frameOf(QWidget* window) {
    return window->findChild<ZoomFrame*>(QString(), Qt::FindDirectChildrenOnly);
}

// A click in the middle of the part `name` of a zoomed window, where the view shows it.
void clickShown(QWidget* window, const char* name) {
    ZoomFrame* frame = frameOf(window);
    QVERIFY(frame);
    QWidget* part = frame->content()->findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY2(part, name);
    QGraphicsView* view = frame->view();
    const QPointF inside = part->mapTo(frame->content(), QPointF(part->rect().center()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(inside));
}

}  // namespace

class PlayerZoomTest : public QObject {
    Q_OBJECT

private slots:
    void theBuyWindowOpensAtTheCabinetsZoom_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("size");
        QTest::newRow("100%") << 100 << QSize(305, 118);
        QTest::newRow("150%") << 150 << QSize(458, 177);
        QTest::newRow("200%") << 200 << QSize(610, 236);
    }
    void theBuyWindowOpensAtTheCabinetsZoom() {
        QFETCH(int, percent);
        QFETCH(QSize, size);
        PlayerRig rig;
        rig.window.setZoom(percent);
        rig.mode->panelReleased(kBuy);
        BuyWindow* w = rig.mode->buyWindow();
        QVERIFY(isOpen(w));
        QCOMPARE(w->size(), size);
        ZoomFrame* frame = frameOf(w);
        QCOMPARE(frame != nullptr, percent != 100);
        if (!frame) return;
        QCOMPARE(frame->zoom(), percent / 100.0);
        // The parts keep the places of their own size.
        QCOMPARE(frame->content()->size(), QSize(305, 118));
        QCOMPARE(frame->content()->findChild<QWidget*>("Command2")->geometry(),
                 QRect(72, 84, 57, 29));
    }

    void aClickAndTheKeysReachTheZoomedWindow() {
        PlayerRig rig;
        rig.window.setZoom(200);
        rig.mode->panelReleased(kBuy);
        BuyWindow* w = rig.mode->buyWindow();
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Typed into the box clicked at its zoomed place.
        clickShown(w, "Text2");
        QTest::keyClicks(QApplication::focusWidget(), "25");
        QCOMPARE(frameOf(w)->content()->findChild<QLineEdit*>("Text2")->text(), QString("25"));
        clickShown(w, "Command2");  // Cancel
        QTRY_VERIFY(!isOpen(rig.mode->buyWindow()));
    }

    void escapeClosesTheZoomedWindow() {
        PlayerRig rig;
        rig.window.setZoom(150);
        rig.mode->panelReleased(kBuy);
        BuyWindow* w = rig.mode->buyWindow();
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : w, Qt::Key_Escape);
        QTRY_VERIFY(!isOpen(rig.mode->buyWindow()));
    }
};

QTEST_MAIN(PlayerZoomTest)
#include "player_zoom_test.moc"
