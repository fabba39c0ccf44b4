// Guards what the player does on the main window: bet buttons, knob and space bar, the
// jackpot-rule label, the Buy / Cash-In panel and the window-manager close.

#include <QAction>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "fake_clock.h"
#include "ui/cabinet/buy_panel.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_window.h"
#include "ui/widgets/picture_box.h"

using namespace zorbix;
using test::FakeClock;

// Drives a SlotsWindow with simulated clicks and keys, then reads the result from its signals
// through QSignalSpy and from its state. A window test makes its own window, with Pictures pointed
// at an empty temporary folder, so no picture files are needed. Tests that click first show the
// window and wait until it is exposed or active. The mapping from a point to a panel button is
// tested on its own in twips, and again through real presses in pixels.
class SlotsInputTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_noPictures;
    FakeClock m_clock;

private slots:
    void betButtonsAreOneExclusiveGroup_data() {
        QTest::addColumn<int>("dollars");
        // Six of the ten amounts are tried. $1 comes with special handling in the test, since it
        // is the bet a new window starts with.
        for (int d : {2, 5, 8, 16, 24, 1}) QTest::newRow(qPrintable(QString("$%1").arg(d))) << d;
    }
    void betButtonsAreOneExclusiveGroup() {
        QFETCH(int, dollars);
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (dollars == 1) w.selectBet(3);  // start elsewhere so $1 is a change too
        QSignalSpy spy(&w, &SlotsWindow::betChosen);
        // The object name carries the amount, not an index: the $24 button is Option24.
        auto* button = w.findChild<QRadioButton*>(QString("Option%1").arg(dollars));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(w.selectedBet(), dollars);
        const QList<QRadioButton*> all = w.findChildren<QRadioButton*>();
        QCOMPARE(all.size(), 10);
        // Going through all ten buttons proves both that the clicked one is on and that the one
        // chosen before went off.
        for (QRadioButton* b : all) QCOMPARE(b->isChecked(), b == button);
        // Two buttons change state in one click, the old going off and the new coming on, yet the
        // choice must be reported once.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), dollars);
    }

    void selectBetByAmount() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        QSignalSpy spy(&w, &SlotsWindow::betChosen);
        w.selectBet(16);
        QCOMPARE(w.selectedBet(), 16);
        w.selectBet(9);  // not a bet: nothing changes
        QCOMPARE(w.selectedBet(), 16);
        // The one signal comes from selectBet(16), so a choice made in code is reported as a click
        // is; the refused 9 adds none.
        QCOMPARE(spy.size(), 1);
    }

    void knobAndSpaceBarPullWhileTheKnobIsUsable_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("pulls");
        QTest::newRow("idle") << true << true << 1;
        QTest::newRow("knob disabled") << false << true << 0;
        QTest::newRow("knob hidden, as while the lever is down") << true << false << 0;
    }
    // The pulls column is the number of signals expected from one action. The spy is never
    // cleared, so the totals grow to 1, 3 and 4 times that number, and stay at 0 when the knob is
    // unusable.
    void knobAndSpaceBarPullWhileTheKnobIsUsable() {
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(int, pulls);
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        w.show();
        // The window must be active, not merely exposed, because setFocus below gives real focus
        // only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.setKnobEnabled(enabled);
        w.setKnobVisible(visible);
        QSignalSpy spy(&w, &SlotsWindow::knobClicked);

        QTest::mouseClick(w.findChild<QWidget*>("Image33"), Qt::LeftButton);
        QCOMPARE(spy.size(), pulls);
        // The shaft and the hub at the foot of the resting lever pull as the knob does.
        QWidget* lever = w.findChild<QWidget*>("Image5(0)");
        // With the resting lever at 40 by 145 pixels, as the layout test has it, the two clicks
        // land at (20, 60) and (20, 137).
        QTest::mouseClick(lever, Qt::LeftButton, {}, QPoint(lever->width() / 2, 60));
        QTest::mouseClick(lever, Qt::LeftButton, {},
                          QPoint(lever->width() / 2, lever->height() - 8));
        QCOMPARE(spy.size(), 3 * pulls);

        // Space pulls even with a bet button focused, and leaves the bet alone.
        auto* option3 = w.findChild<QRadioButton*>("Option3");
        // Space normally checks a focused radio button, so with Option3 focused a mishandled key
        // would move the bet from $1 to $3.
        option3->setFocus();
        QTest::keyClick(&w, Qt::Key_Space);
        QCOMPARE(spy.size(), 4 * pulls);
        QCOMPARE(w.selectedBet(), 1);
    }

    void panelKeysPressOnlyAShownPanel() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QSignalSpy pressed(&w, &SlotsWindow::panelPressed);
        QSignalSpy released(&w, &SlotsWindow::panelReleased);
        QTest::keyClick(&w, Qt::Key_B);  // open play: no panel, nothing to press
        QTest::keyClick(&w, Qt::Key_C);
        QCOMPARE(pressed.size(), 0);

        w.setBuyPanelVisible(true);
        QTest::keyClick(&w, Qt::Key_B);
        QTest::keyClick(&w, Qt::Key_C);
        // One key click is a press followed by a release, so two clicks give two of each signal.
        QCOMPARE(pressed.size(), 2);
        QCOMPARE(released.size(), 2);
        // The order of the signals follows the keys: B reports Buy, then C reports Cash-In.
        QCOMPARE(released.at(0).at(0).toInt(), int(PanelButton::Buy));
        QCOMPARE(released.at(1).at(0).toInt(), int(PanelButton::CashIn));
    }

    void jackpotRuleLabelReportsClicks() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy spy(&w, &SlotsWindow::jackpotRuleClicked);
        QTest::mouseClick(w.findChild<QWidget*>("Label1"), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
    }

    // The edges are inclusive: x 15 to 704 for both buttons, y 15 to 434 for Buy and 555 to 944
    // for Cash-In. The expected values are the integer forms of PanelButton: 1 is Buy, 2 is
    // Cash-In and 0 is no button.
    void panelHitTest_data() {
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<int>("button");
        QTest::newRow("Buy, first corner") << QPoint(15, 15) << 1;
        QTest::newRow("Buy, last corner") << QPoint(704, 434) << 1;
        QTest::newRow("right of both at 705") << QPoint(705, 100) << 0;
        QTest::newRow("left margin") << QPoint(14, 100) << 0;
        QTest::newRow("gap starts at 435") << QPoint(100, 435) << 0;
        QTest::newRow("gap ends at 554") << QPoint(100, 554) << 0;
        QTest::newRow("Cash-In, first row") << QPoint(100, 555) << 2;
        QTest::newRow("Cash-In, last row") << QPoint(100, 944) << 2;
        QTest::newRow("below Cash-In") << QPoint(100, 945) << 0;
    }
    void panelHitTest() {
        QFETCH(QPoint, twips);
        QFETCH(int, button);
        QCOMPARE(int(panelButtonAt(twips)), button);
    }

    void panelPressLightsUpUntilRelease() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        // The panel starts hidden, so it must be switched on before it can be pressed.
        w.setBuyPanelVisible(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* panel = w.findChild<PictureBox*>("Picture2");
        QVERIFY(panel->isVisible());
        QSignalSpy pressed(&w, &SlotsWindow::panelPressed);
        QSignalSpy released(&w, &SlotsWindow::panelReleased);
        const QColor before = panel->surface().pixelColor(20, 50);
        // At 15 twips to the pixel, (20, 10) is (300, 150) twips, inside Buy. It serves as the
        // control point while Cash-In is pressed.
        const QColor buyBefore = panel->surface().pixelColor(20, 10);

        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(20, 50));  // 300, 750 twips
        QCOMPARE(pressed.at(0).at(0).toInt(), 2);
        const QColor lit = panel->surface().pixelColor(20, 50);
        // A lit button shows its colours inverted channel by channel; a value of 192, for
        // instance, becomes 63.
        QCOMPARE(lit, QColor(255 - before.red(), 255 - before.green(), 255 - before.blue()));
        QCOMPARE(panel->surface().pixelColor(20, 10), buyBefore);  // Buy stays as it was

        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(20, 50));
        QCOMPARE(released.at(0).at(0).toInt(), 2);
        QCOMPARE(panel->surface().pixelColor(20, 50), before);

        // Pixel row 32 is 480 twips, inside the gap from 435 to 554. Press and release are still
        // reported there, but with 0 for no button.
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(20, 32));  // between the buttons
        QCOMPARE(pressed.at(1).at(0).toInt(), 0);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(20, 32));
        QCOMPARE(released.at(1).at(0).toInt(), 0);
    }

    void windowManagerCloseActsAsExitWhenAllowed() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy spy(w.menu().exitMenu, &QAction::triggered);
        // close() must return false, meaning the window refused to close, and trigger the Exit
        // action instead.
        QVERIFY(!w.close());  // the logic decides whether to end
        QCOMPARE(spy.size(), 1);

        w.menu().exitMenu->setEnabled(false);  // player mode
        QVERIFY(!w.close());
        // With Exit disabled the count stays at 1: the close request is refused without triggering
        // anything.
        QCOMPARE(spy.size(), 1);
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(SlotsInputTest)
#include "slots_input_test.moc"
