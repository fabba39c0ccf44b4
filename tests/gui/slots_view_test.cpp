// Guards what the game logic does through the main window's operations: design pictures,
// inversion and repaint, line markers, lever, knob and cursors, read-outs and the auto-spin
// timer.

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "fake_clock.h"
#include "test_assets.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_window.h"
#include "ui/widgets/picture_box.h"

using namespace zorbix;
using test::FakeClock;
using test::payColour;
using test::stripColour;

// Each test drives a new SlotsWindow through its public calls, then finds the child widgets by
// object name and looks at their pixels, text or visibility. The sheets in the temporary directory
// are written once and shared, so the tests must only read them. Renaming a widget breaks these
// tests even where the window still looks right.
class SlotsViewTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_sheets;
    // The window cannot be built without a clock; no test here sets it or looks at the time.
    FakeClock m_clock;

    // k runs from 1 to 9. For another number findChild returns null, and the callers dereference
    // the result at once.
    PictureBox* strip(SlotsWindow& w, int k) {
        return w.findChild<PictureBox*>(QString("Picture1(%1)").arg(k));
    }
    // Each channel is taken from 255, so (200, 30, 0) becomes (55, 225, 255).
    static QColor inverted(QColor c) {
        return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
    }

private slots:
    // Qt Test calls a slot of this name once, before the first test, so the files exist by the
    // time a window reads them.
    void initTestCase() { test::writeSheets(m_sheets.path(), true); }

    void designBlocksGoToStripsAndPayTable_data() {
        QTest::addColumn<int>("design");
        QTest::addColumn<qreal>("ratio");  // 2: the @2x sheets, blocks twice as tall
        QTest::newRow("first") << 1 << 1.0;
        QTest::newRow("cards") << 4 << 1.0;
        QTest::newRow("last, one row short") << 12 << 1.0;
        QTest::newRow("cards from @2x sheets") << 4 << 2.0;
        QTest::newRow("last from @2x sheets") << 12 << 2.0;
    }
    void designBlocksGoToStripsAndPayTable() {
        QFETCH(int, design);
        QFETCH(qreal, ratio);
        SlotsWindow w(m_clock, Pictures(m_sheets.path(), ratio));
        // The expected colours are the same for both ratios, so they could not reveal that the 1x
        // sheets had been used in an @2x row; the sheet's own ratio does.
        QCOMPARE(w.stripSheet().devicePixelRatio(), ratio);
        // Moved before the design is applied, so that the last check can tell a kept position from
        // one reset to 0.
        w.setStripTop(5, -1620);
        w.applyDesignPictures(design);
        for (int k = 1; k <= 9; ++k) {
            const QImage& s = strip(w, k)->surface();
            // One pixel in the top row and one near the bottom: a block cut at the wrong height
            // would show a neighbouring design's colour at one of them.
            QCOMPARE(s.pixelColor(10, 0), stripColour(design));
            QCOMPARE(s.pixelColor(65, 285), stripColour(design));  // the block's last rows
        }
        const QImage& pay = w.findChild<PictureBox*>("Picture5")->surface();
        QCOMPARE(pay.pixelColor(0, 0), payColour(design));
        QCOMPARE(pay.pixelColor(139, 169), payColour(design));
        QCOMPARE(w.stripTop(5), -1620);  // windows keep their positions
    }

    // Before the sheets have decoded, a design's pictures come from its own block files, so
    // the first frame waits for one design rather than twelve; the sheets come on demand.
    void aDesignNeedsOnlyItsOwnBlockFiles_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("@2x") << 2.0;
    }
    void aDesignNeedsOnlyItsOwnBlockFiles() {
        QFETCH(qreal, ratio);
        QTemporaryDir blocksOnly;
        // With only the block files written there is no sheet to fall back on, so the right
        // colours prove where the pictures came from.
        test::writeSheets(blocksOnly.path(), true, test::SheetFiles::Blocks);
        SlotsWindow w(m_clock, Pictures(blocksOnly.path(), ratio));
        w.applyDesignPictures(7);
        for (int k = 1; k <= 9; ++k) {
            const QImage& s = strip(w, k)->surface();
            QCOMPARE(s.pixelColor(10, 0), stripColour(7));
            QCOMPARE(s.pixelColor(65, 285), stripColour(7));
        }
        const QImage& pay = w.findChild<PictureBox*>("Picture5")->surface();
        QCOMPARE(pay.pixelColor(139, 169), payColour(7));
    }

    // Start-up decodes the stored design's pictures ahead on a thread; whatever design then
    // goes on screen, and from whichever files, the strips and the pay table show that one.
    void aPreparedDesignShowsTheDesignApplied_data() {
        QTest::addColumn<int>("prepared");
        QTest::addColumn<QList<int>>("applied");  // in turn; the last one is checked
        QTest::addColumn<int>("files");           // test::SheetFiles
        QTest::newRow("the one prepared") << 7 << QList<int>{7} << int(test::SheetFiles::Blocks);
        QTest::newRow("another one") << 3 << QList<int>{7} << int(test::SheetFiles::Blocks);
        QTest::newRow("prepared, then another")
            << 7 << QList<int>{7, 2} << int(test::SheetFiles::Blocks);
        QTest::newRow("no block files: from the sheets")
            << 7 << QList<int>{7} << int(test::SheetFiles::Sheets);
        QTest::newRow("outside the designs") << 13 << QList<int>{5} << int(test::SheetFiles::Both);
    }
    void aPreparedDesignShowsTheDesignApplied() {
        QFETCH(int, prepared);
        QFETCH(QList<int>, applied);
        QFETCH(int, files);
        QTemporaryDir dir;
        test::writeSheets(dir.path(), true, test::SheetFiles(files));
        SlotsWindow w(m_clock, Pictures(dir.path(), 1.0));
        // Nothing waits between preparing and applying, so the decoding may still be under way
        // when the design is asked for; the result must be the same either way. The row with 13
        // shows that preparing a number outside the designs does not disturb the one applied next.
        w.prepareDesign(prepared);
        for (int design : applied) w.applyDesignPictures(design);
        // For {7, 2} the prepared design is shown first and then replaced, so the pixels must be
        // those of 2, with nothing left over from 7.
        const int design = applied.last();
        for (int k = 1; k <= 9; ++k) {
            const QImage& s = strip(w, k)->surface();
            QCOMPARE(s.pixelColor(10, 0), stripColour(design));
            QCOMPARE(s.pixelColor(65, 285), stripColour(design));
        }
        const QImage& pay = w.findChild<PictureBox*>("Picture5")->surface();
        QCOMPARE(pay.pixelColor(0, 0), payColour(design));
        QCOMPARE(pay.pixelColor(139, 169), payColour(design));
    }

    // 13 and 0 lie one step beyond either end of the range. A valid design goes first, so "nothing
    // changed" can be seen as its colour still being there.
    void designOutsideOneToTwelveChangesNothing() {
        SlotsWindow w(m_clock, Pictures(m_sheets.path(), 1.0));
        w.applyDesignPictures(2);
        w.applyDesignPictures(13);
        w.applyDesignPictures(0);
        QCOMPARE(strip(w, 1)->surface().pixelColor(5, 5), stripColour(2));
    }

    void inversionCoversTheWholeStripUntilRepaint() {
        SlotsWindow w(m_clock, Pictures(m_sheets.path(), 1.0));
        w.applyDesignPictures(3);
        w.invertWindow(4);
        const QColor c = stripColour(3);
        QCOMPARE(strip(w, 4)->surface().pixelColor(0, 0), inverted(c));
        QCOMPARE(strip(w, 4)->surface().pixelColor(65, 280), inverted(c));
        QCOMPARE(strip(w, 5)->surface().pixelColor(0, 0), c);  // only the window asked for
        // Repainting brings back the original colour, so the inversion touches only what the strip
        // shows and not the design's picture behind it.
        w.repaintStrips();
        QCOMPARE(strip(w, 4)->surface().pixelColor(0, 0), c);

        w.invertWindow(2);
        w.RepaintMachine();  // also repaints the strips
        QCOMPARE(strip(w, 2)->surface().pixelColor(30, 30), c);
    }

    void markersShowTheActiveLines_data() {
        QTest::addColumn<int>("lines");
        for (int n : {0, 1, 3, 5, 8}) QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    // With 3 lines, Image1(1) to Image3(1) show and Image4(1) to Image8(1) are hidden; 0 hides all
    // eight and 8 hides none. isHidden is asked because the window is never shown: isVisible would
    // be false for each marker whatever its own state.
    void markersShowTheActiveLines() {
        QFETCH(int, lines);
        SlotsWindow w(m_clock, Pictures(m_sheets.path(), 1.0));
        w.setActiveLines(lines);
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(w.findChild<QWidget*>(QString("Image%1(1)").arg(i))->isHidden(), i > lines);
    }

    // setLeverDown changes the two lever pictures only, whereas setLeverPulled, tested next, moves
    // the knob along with them.
    void leverDownSwapsThePictures() {
        SlotsWindow w(m_clock, Pictures(m_sheets.path(), 1.0));
        auto hidden = [&w](const char* name) { return w.findChild<QWidget*>(name)->isHidden(); };
        w.setLeverDown(true);
        QVERIFY(!hidden("Image4(0)"));
        QVERIFY(hidden("Image5(0)"));
        QVERIFY(!hidden("Image33"));  // the knob is the machine's own call
        w.setLeverDown(false);
        QVERIFY(hidden("Image4(0)"));
        QVERIFY(!hidden("Image5(0)"));
    }

    void aPullSwapsKnobAndLeverInOneStep_data() {
        QTest::addColumn<bool>("pulled");
        QTest::newRow("pulled") << true;
        QTest::newRow("back at rest") << false;
    }
    void aPullSwapsKnobAndLeverInOneStep() {
        QFETCH(bool, pulled);
        SlotsWindow w(m_clock, Pictures(m_sheets.path(), 1.0));
        w.show();
        // Put into the opposite state first, so the second call has something to change and the
        // row cannot pass on the state the window started with.
        w.setLeverPulled(!pulled);
        w.setLeverPulled(pulled);
        for (const char* name : {"Image33", "Image5(0)"}) {
            // isHidden reports the widget's own flag, while isVisible also needs its parents on
            // screen; this window is shown, so the two must be exact opposites.
            QCOMPARE(w.findChild<QWidget*>(name)->isHidden(), pulled);
            QCOMPARE(w.findChild<QWidget*>(name)->isVisible(), !pulled);
        }
        QCOMPARE(w.findChild<QWidget*>("Image4(0)")->isHidden(), !pulled);
        QCOMPARE(w.findChild<QWidget*>("Image4(0)")->isVisible(), pulled);
    }

    void busyCursorDuringASpin() {
        SlotsWindow w(m_clock, Pictures(m_sheets.path(), 1.0));
        // These two widgets have a cursor of their own, the pointing hand, and so do not follow
        // the window's. Setting the wait cursor on the window alone would leave the hand over the
        // lever and knob during a spin.
        for (const char* name : {"Image33", "Image5(0)"}) {
            QWidget* lever = w.findChild<QWidget*>(name);
            QVERIFY(!lever->toolTip().isEmpty());
            w.setBusyCursor(true);
            QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
            QCOMPARE(lever->cursor().shape(), Qt::WaitCursor);
            w.setBusyCursor(false);
            QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
            QCOMPARE(lever->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    // Texts must arrive exactly as given: the bank text ends in a blank that has to survive.
    void readoutsShowWhatTheyAreGiven() {
        SlotsWindow w(m_clock, Pictures(m_sheets.path(), 1.0));
        auto text = [&w](const char* name) { return w.findChild<QLabel*>(name)->text(); };
        w.setMessage("WINNER! $7.50");
        w.setBankText("($37.50) ");
        w.setJackpotText("$4,000.00");
        QCOMPARE(text("Label3d1"), QString("WINNER! $7.50"));
        QCOMPARE(text("Label3d3"), QString("($37.50) "));
        QCOMPARE(text("Label2"), QString("$4,000.00"));
        std::array<QString, 11> pays;
        // arg pads the number with blanks to a width of five, so the first text is "$    1" and
        // the last "$   11". They all differ, so a label filled from the wrong entry is noticed.
        for (int i = 0; i < 11; ++i) pays[std::size_t(i)] = QString("$%1").arg(i + 1, 5);
        w.setPayLabels(pays);
        for (int i = 0; i < 11; ++i)
            QCOMPARE(text(qPrintable(QString("Label3(%1)").arg(i + 1))), pays[std::size_t(i)]);
    }

    // Each timer is first shown to be silent and then to tick once started. A spy records only
    // what is emitted after it was made, and wait returns as soon as a signal arrives, so the long
    // limits cost time only on failure.
    void timersReachTheLogic() {
        SlotsWindow w(m_clock, Pictures(m_sheets.path(), 1.0));
        QSignalSpy ticks(&w, &SlotsWindow::animationTick);
        QVERIFY(!ticks.wait(200));  // Timer1 waits for a pull
        w.setAnimationRunning(true);
        QVERIFY(ticks.wait(1000));
        // The animation is still running here. This spy listens to a different signal, so those
        // ticks cannot be mistaken for an auto-spin.
        QSignalSpy autoSpins(&w, &SlotsWindow::autoSpinTick);
        QVERIFY(!autoSpins.wait(200));  // Timer2 is stopped at start
        w.setAutoSpinInterval(20);
        QVERIFY(autoSpins.wait(1000));
    }

    // The interval doubles as the switch: a positive number of milliseconds starts Timer2, and 0
    // stops it and reads back as 0.
    void autoSpinIntervalRunsAndStopsTimer2() {
        SlotsWindow w(m_clock, Pictures(m_sheets.path(), 1.0));
        auto* timer = w.findChild<QTimer*>("Timer2");
        w.setAutoSpinInterval(9000);
        QVERIFY(timer->isActive());
        QCOMPARE(w.autoSpinInterval(), 9000);
        w.setAutoSpinInterval(0);
        QVERIFY(!timer->isActive());
        QCOMPARE(w.autoSpinInterval(), 0);
    }

    // 0 and 10 are the numbers just outside the nine windows. The calls must return without moving
    // any strip, so each one still stands at its starting position, 0.
    void stripTopIgnoresUnknownWindows() {
        SlotsWindow w(m_clock, Pictures(m_sheets.path(), 1.0));
        w.setStripTop(0, -540);
        w.setStripTop(10, -540);
        w.invertWindow(10);
        for (int k = 1; k <= 9; ++k) QCOMPARE(w.stripTop(k), 0);
    }
};

// Brings a main() of its own, so this test and the menu test have to be built as separate
// programs.
QTEST_MAIN(SlotsViewTest)
#include "slots_view_test.moc"
