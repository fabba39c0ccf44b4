// Guards the main window's layout: widget places converted from twips, colours, fonts, timers.

#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "fake_clock.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_window.h"

using namespace zorbix;
using test::FakeClock;

// Builds the window with an empty picture folder at scale 1.0 and compares its widgets, found by
// object name, with fixed expectations for geometry, colours, fonts, timers and starting state.
// Most tests are tables: the function ending in _data supplies the rows and its namesake runs once
// for each. Few of them show the window, so hidden state is read with isHidden, which does not
// depend on the parent being on screen.
class SlotsLayoutTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_noPictures;
    FakeClock m_clock;

    // An unknown name gives a warning and a null pointer. Tests that take the name from a data
    // column stop at their own QVERIFY(found) before using the pointer.
    QWidget* widget(SlotsWindow& w, const QString& name) {
        auto* found = w.findChild<QWidget*>(name);
        if (!found) qWarning("no widget %s", qPrintable(name));
        return found;
    }

private slots:
    void widgetsStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");  // relative to the parent widget
        QTest::newRow("cabinet") << "Image1(0)" << QRect(0, 0, 550, 401);
        // The pixel steps between the symbol windows are uneven: 78, 157, 237 across and 113, 161,
        // 208 down. A place therefore cannot be had by adding one fixed step to its neighbour's.
        QTest::newRow("window 1") << "Picture20(1)" << QRect(78, 113, 65, 32);
        QTest::newRow("window 3") << "Picture20(3)" << QRect(237, 113, 65, 32);
        QTest::newRow("window 5") << "Picture20(5)" << QRect(157, 161, 65, 32);
        QTest::newRow("window 9") << "Picture20(9)" << QRect(237, 208, 65, 32);
        // A strip is placed relative to the frame it slides in, so at the start it stands at (0,
        // 0) whatever the frame's own place.
        QTest::newRow("strip 1") << "Picture1(1)" << QRect(0, 0, 66, 289);
        QTest::newRow("strip 8 is taller") << "Picture1(8)" << QRect(0, 0, 66, 293);
        QTest::newRow("pay table") << "Picture5" << QRect(324, 88, 140, 170);
        QTest::newRow("pay label 1") << "Label3(1)" << QRect(84, 4, 56, 15);
        QTest::newRow("pay label 3") << "Label3(3)" << QRect(84, 33, 56, 15);
        QTest::newRow("pay label 11") << "Label3(11)" << QRect(84, 151, 56, 15);
        QTest::newRow("jackpot") << "Label2" << QRect(316, 42, 159, 20);
        QTest::newRow("message") << "Label3d1" << QRect(113, 59, 152, 16);
        QTest::newRow("bank") << "Label3d3" << QRect(176, 300, 155, 16);
        QTest::newRow("jackpot rule") << "Label1" << QRect(328, 16, 145, 21);
        QTest::newRow("bet $1") << "Option1" << QRect(59, 267, 13, 13);
        QTest::newRow("bet $16") << "Option16" << QRect(337, 267, 13, 13);
        QTest::newRow("bet $24") << "Option24" << QRect(398, 267, 13, 13);
        // The knob's rectangle, x 499 to 531 and y 72 to 103, lies wholly within the resting
        // lever's, x 492 to 531 and y 72 to 216. Moving one without the other would part them.
        QTest::newRow("knob") << "Image33" << QRect(499, 72, 33, 32);
        QTest::newRow("lever at rest") << "Image5(0)" << QRect(492, 72, 40, 145);
        QTest::newRow("lever down") << "Image4(0)" << QRect(474, 180, 49, 117);
        QTest::newRow("buy panel") << "Picture2" << QRect(12, 289, 51, 67);
        QTest::newRow("line 1 marker") << "Image1(1)" << QRect(56, 171, 10, 9);
        QTest::newRow("line 7 marker") << "Image7(1)" << QRect(180, 95, 9, 10);
    }
    void widgetsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        QWidget* found = widget(w, name);
        QVERIFY(found);
        QCOMPARE(found->geometry(), pixels);
    }

    void windowHasItsCaptionAndClientSize() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        QCOMPARE(w.objectName(), QString("Slots"));
        QCOMPARE(w.windowTitle(), QString("Zorbix Slots - PRO"));
        // The client area is one pixel smaller each way than the 550 by 401 cabinet picture in the
        // table above.
        QCOMPARE(widget(w, "SlotsClient")->size(), QSize(549, 400));
        // Shown at its own size, the window is exactly the machine, with nothing round it.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.centralWidget()->size(), QSize(549, 400));
        // Without these hints, a window manager that honours them draws no close or minimise
        // button. A close request can still arrive by other means.
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }

    void eachSymbolWindowShowsOneCell_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("position");
        QTest::newRow("window 1, position 1") << 1 << 1;
        QTest::newRow("window 6, position 5") << 6 << 5;
        // This is the lowest cell tried: the strip moves up 7 × 36 = 252 pixels and the frame
        // shows rows 252 to 283, still inside the strip's 293.
        QTest::newRow("window 8, position 8") << 8 << 8;
    }
    void eachSymbolWindowShowsOneCell() {
        QFETCH(int, window);
        QFETCH(int, position);
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        // Strip tops are given in twips and positions count from 1. A cell is 540 twips, or 36
        // pixels at 15 twips to the pixel, so position 5 gives -2160 twips and y = -144.
        w.setStripTop(window, -540 * (position - 1));
        // The value must come back in twips exactly as it was set, whatever rounding the placing
        // in pixels needs.
        QCOMPARE(w.stripTop(window), -540 * (position - 1));
        const QWidget* strip = widget(w, QString("Picture1(%1)").arg(window));
        const QWidget* frame = widget(w, QString("Picture20(%1)").arg(window));
        // The frame shows rows y..y+31 of the strip: inside cell `position` (36 rows).
        QCOMPARE(-strip->y(), 36 * (position - 1));
        // The frame's 32 rows fit in a cell of 36, so no part of the next symbol shows when a
        // strip stands at a cell's top.
        QVERIFY(frame->height() <= 36);
    }

    void readoutsAndButtonsHaveTheirColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("back");  // invalid: transparent
        const QColor red(255, 0, 0), black(0, 0, 0), grey(192, 192, 192), blue(0, 0, 255);
        QTest::newRow("message") << "Label3d1" << red << black;
        QTest::newRow("bank") << "Label3d3" << red << black;
        QTest::newRow("jackpot") << "Label2" << red << black;
        // An invalid QColor marks a label with no background of its own, so whatever lies behind
        // it shows through.
        QTest::newRow("pay label 6") << "Label3(6)" << red << QColor();
        QTest::newRow("pay label 1") << "Label3(1)" << red << QColor();
        QTest::newRow("bet $1") << "Option1" << blue << grey;
        QTest::newRow("bet $24") << "Option24" << blue << grey;
    }
    void readoutsAndButtonsHaveTheirColours() {
        QFETCH(QString, name);
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        QWidget* found = widget(w, name);
        QVERIFY(found);
        QCOMPARE(found->palette().color(QPalette::WindowText), text);
        // Filling must be off for the transparent labels as well as on for the others; a filled
        // pay label would cover what is behind it.
        QCOMPARE(found->autoFillBackground(), back.isValid());
        // A transparent widget has no background colour to compare, so its row ends here.
        if (!back.isValid()) return;
        QCOMPARE(found->palette().color(QPalette::Window), back);
        // What is painted: the style fills a button from its Button role, not from Window.
        QCOMPARE(found->grab().toImage().pixelColor(0, 0), back);
    }

    void fontsFollowTheDesign_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("fixedPitch");
        // Sizes such as 8.25 and 9.75 need Qt's fractional point size; a whole-number size would
        // lose the quarter points.
        QTest::newRow("pay label") << "Label3(4)" << 8.25 << true;
        QTest::newRow("jackpot") << "Label2" << 12.0 << false;
        QTest::newRow("message") << "Label3d1" << 9.75 << false;
        QTest::newRow("bank") << "Label3d3" << 9.75 << false;
    }
    void fontsFollowTheDesign() {
        QFETCH(QString, name);
        QFETCH(qreal, points);
        QFETCH(bool, fixedPitch);
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        QWidget* found = widget(w, name);
        QVERIFY(found);
        QCOMPARE(found->font().pointSizeF(), points);
        // font() holds what was asked for, while QFontInfo describes the font the system really
        // chose. The fixed-pitch row therefore depends on such a font being installed.
        QCOMPARE(QFontInfo(found->font()).fixedPitch(), fixedPitch);
    }

    void timersRunAsDesigned() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        auto* t1 = w.findChild<QTimer*>("Timer1");
        auto* t2 = w.findChild<QTimer*>("Timer2");
        auto* t3 = w.findChild<QTimer*>("Timer3");
        QVERIFY(t1 && t2 && t3);
        QCOMPARE(t1->interval(), 60);
        // Qt's default coarse timers may be off by about 5 percent, or 3 ms in 60; a precise timer
        // keeps to the millisecond as far as the system allows.
        QCOMPARE(t1->timerType(), Qt::PreciseTimer);
        QVERIFY(!t1->isActive());  // a pull starts it
        w.setAnimationRunning(true);
        QVERIFY(t1->isActive() && w.animationRunning());
        w.setAnimationRunning(false);
        QVERIFY(!t1->isActive());
        // An interval of 0 on a running timer would fire on each pass of the event loop, so it
        // matters that Timer2 is also stopped at this point.
        QCOMPARE(t2->interval(), 0);
        QCOMPARE(t2->timerType(), Qt::PreciseTimer);  // the drawn auto-spin period holds
        QVERIFY(!t2->isActive());
        QCOMPARE(t3->interval(), 1000);
        // Unlike the other two, the one-second timer already runs once the window is constructed,
        // without being shown.
        QVERIFY(t3->isActive());
    }

    // The window is never shown here, so isVisible would be false for each widget; isHidden still
    // tells which ones were hidden on purpose.
    void startStateShowsLineOneAndTheLeverAtRest() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        QVERIFY(!widget(w, "Image1(1)")->isHidden());
        for (int i = 2; i <= 8; ++i) QVERIFY(widget(w, QString("Image%1(1)").arg(i))->isHidden());
        // The two lever pictures are alternatives: the lowered one is hidden while the resting one
        // is shown.
        QVERIFY(widget(w, "Image4(0)")->isHidden());
        QVERIFY(!widget(w, "Image5(0)")->isHidden());
        QVERIFY(widget(w, "Picture2")->isHidden());
        QVERIFY(qobject_cast<QRadioButton*>(widget(w, "Option1"))->isChecked());
        QCOMPARE(w.selectedBet(), 1);
        QCOMPARE(widget(w, "Image33")->cursor().shape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(SlotsLayoutTest)
#include "slots_layout_test.moc"
