// Guards the twips and colour conversions, the engraved frames and the window routines.

#include <QScreen>
#include <QtTest>

#include "ui/platform/frames.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/window_routines.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/twips.h"

using namespace zorbix;

// Checks the small conversions and window helpers that the interface is built on. The conversion
// tests are tables of input and expected output. The frame tests grab a container into an image
// and read single pixels around its children. The centring tests check the arithmetic on plain
// rectangles first, then real windows before and after they are shown, because the frame's margins
// become known with the first shown window.
class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    // Fifteen twips make a pixel and the result is rounded to the nearest: 7 / 15 = 0.47 gives 0,
    // 8 / 15 = 0.53 gives 1, and 1690 / 15 = 112.67 gives 113. Negative values round by their
    // distance from zero, so -8 gives -1 just as 8 gives 1.
    void twipsConversion_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("just under half") << 7 << 0;
        QTest::newRow("half rounds up") << 8 << 1;
        QTest::newRow("symbol cell") << -540 << -36;
        QTest::newRow("half cell") << -270 << -18;
        QTest::newRow("negative rounds symmetrically") << -8 << -1;
        QTest::newRow("grid row") << 1690 << 113;
        QTest::newRow("right column") << 3550 << 237;
    }
    void twipsConversion() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips), pixels);
    }

    // The lowest byte is red and the third is blue, the reverse of Qt's order. In 0xC000 the
    // middle byte is 0xC0, which is a green of 192.
    void bgrColours_data() {
        QTest::addColumn<uint>("bgr");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("&HFF is red") << 0xFFu << QColor(255, 0, 0);
        QTest::newRow("&HFF0000 is blue") << 0xFF0000u << QColor(0, 0, 255);
        QTest::newRow("&HC000 is green") << 0xC000u << QColor(0, 192, 0);
        QTest::newRow("mixed bytes swap") << 0x102030u << QColor(0x30, 0x20, 0x10);
    }
    void bgrColours() {
        QFETCH(uint, bgr);
        QFETCH(QColor, expected);
        QCOMPARE(fromBgr(bgr), expected);
    }

    // Each break, whichever pair or single character writes it, becomes one line feed. In the
    // first row "\n\n\r" is a lone LF followed by an LF CR pair, so it has to give two breaks and
    // not three.
    void dialogLineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("LF CR, the game's break")
            << "\n\rAll Current Game information will be lost. \n\n\r   Are you Sure?  "
            << "\nAll Current Game information will be lost. \n\n   Are you Sure?  ";
        QTest::newRow("CR LF") << "one\r\ntwo"
                               << "one\ntwo";
        QTest::newRow("lone CR") << "one\rtwo"
                                 << "one\ntwo";
        QTest::newRow("trailing blanks kept") << "already running "
                                              << "already running ";
    }
    void dialogLineBreaks() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(toDisplayLineBreaks(text), shown);
    }

    void framesLieJustOutsideTheWidget_data() {
        QTest::addColumn<bool>("sunken");
        QTest::newRow("sunken") << true;
        QTest::newRow("raised") << false;
    }
    void framesLieJustOutsideTheWidget() {
        QFETCH(bool, sunken);
        QWidget container;
        container.resize(100, 80);
        container.setAutoFillBackground(true);
        QPalette pal;
        // A black ground differs from both the grey and the white of the frame, so a pixel without
        // a frame can be told from one with it.
        pal.setColor(QPalette::Window, Qt::black);
        container.setPalette(pal);
        auto* child = new QWidget(&container);
        child->setGeometry(20, 20, 40, 30);  // covers x 20..59, y 20..49
        // The frame is drawn around the place the child has at this call. The order matters:
        // moving the child first would put the frame elsewhere and the pixels below would miss it.
        sunken ? DrawSunkenFrame(child) : DrawRaisedFrame(child);
        child->move(60, 50);  // a moved widget leaves its frame behind

        const QImage img = container.grab().toImage();
        const QColor dark(128, 128, 128), white(255, 255, 255);
        // Sunken and raised use the same two colours with the sides exchanged: dark at top and
        // left looks sunken, white there looks raised.
        const QColor topLeft = sunken ? dark : white, bottomRight = sunken ? white : dark;
        for (int y : {18, 19}) QCOMPARE(img.pixelColor(30, y), topLeft);      // top
        for (int x : {18, 19}) QCOMPARE(img.pixelColor(x, 30), topLeft);      // left
        for (int x : {60, 61}) QCOMPARE(img.pixelColor(x, 30), bottomRight);  // right
        for (int y : {50, 51}) QCOMPARE(img.pixelColor(30, y), bottomRight);  // bottom
        QCOMPARE(img.pixelColor(30, 30), QColor(Qt::black));  // the old place inside
        QCOMPARE(img.pixelColor(30, 16), QColor(Qt::black));  // nothing beyond two pixels
    }

    void laterFrameWinsWhereFramesOverlap() {
        QWidget container;
        container.resize(100, 60);
        auto* a = new QWidget(&container);
        auto* b = new QWidget(&container);
        a->setGeometry(10, 10, 20, 20);  // right edge at x 30..31
        b->setGeometry(31, 10, 20, 20);  // left edge at x 29..30
        DrawSunkenFrame(a);
        DrawRaisedFrame(b);
        a->hide();
        b->hide();
        const QImage img = container.grab().toImage();
        QCOMPARE(img.pixelColor(30, 20), QColor(255, 255, 255));  // b's white left edge
    }

    void centerWindowUsesTheOuterSize() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QWidget small;
        small.resize(300, 200);
        CenterWindow(&small);
        // The window has not been shown and has no frame yet, so its outer size is still its inner
        // size.
        QCOMPARE(small.frameGeometry().topLeft(),
                 QPoint((screen.width() - 300) / 2, (screen.height() - 200) / 2));

        QWidget huge;
        huge.resize(screen.width() + 200, screen.height() + 100);
        CenterWindow(&huge);
        // A window larger than the screen is centred all the same and not pushed back to the
        // corner: 200 pixels too wide gives x = -100, and 100 too tall gives y = -50.
        QCOMPARE(huge.frameGeometry().topLeft(), QPoint(-100, -50));
    }

    // The window manager's frame counts: a window centred by its inner size alone ends half
    // a title bar low.
    void centringPlacesTheFrameInTheMiddle_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("frameTopLeft");
        const QRect screen(0, 0, 1280, 1024);
        // The halves are cut to whole pixels: (1280 - 549) / 2 = 365 and (1024 - 421) / 2 = 301.
        QTest::newRow("no frame") << screen << QSize(549, 421) << QMargins() << QPoint(365, 301);
        QTest::newRow("title bar and borders")
            << screen << QSize(549, 421) << QMargins(1, 20, 1, 1) << QPoint(364, 291);
        // The area's own origin is added. The outer width is 330 + 8 = 338, so x is 1280 + (1920 -
        // 338) / 2 = 1280 + 791.
        QTest::newRow("second screen to the right")
            << QRect(1280, 0, 1920, 1080) << QSize(330, 286) << QMargins(4, 24, 4, 4)
            << QPoint(1280 + 791, 383);
        // Negative halves are cut towards zero: the outer height is 1100 + 21 = 1121, and (1024 -
        // 1121) / 2 = -48.5 gives -48.
        QTest::newRow("larger than the screen")
            << screen << QSize(1400, 1100) << QMargins(1, 20, 1, 1) << QPoint(-61, -48);
    }
    void centringPlacesTheFrameInTheMiddle() {
        QFETCH(QRect, area);
        QFETCH(QSize, inner);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, frameTopLeft);
        const QPoint at = centredFramePosition(area, inner, frame);
        QCOMPARE(at, frameTopLeft);
        // The frame's centre is the area's, to the pixel the division leaves.
        const QRect outer(at, inner.grownBy(frame));
        // One pixel is allowed because an odd difference cannot be split evenly and QRect's centre
        // is itself a whole number.
        QVERIFY(qAbs(outer.center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(outer.center().y() - area.center().y()) <= 1);
    }

    // The first window is framed only once shown, and is centred again then; a later one
    // takes the frame of a window already framed and is right from the start.
    void centringFollowsTheFrameTheWindowManagerGives() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QWidget first;
        first.resize(300, 200);
        CenterWindow(&first);
        // No window has been framed yet, so the first position is worked out with empty margins.
        QCOMPARE(first.pos(), centredFramePosition(screen, first.size(), QMargins()));
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        const QMargins frame = expectedFrameMargins(&first);
        QVERIFY2(!frame.isNull(), "the offscreen platform frames its windows");
        // The second centring may come some time after the window is exposed, so the check is
        // repeated until it holds or times out.
        QTRY_COMPARE(first.frameGeometry().topLeft(),
                     centredFramePosition(screen, first.size(), frame));

        QWidget second;
        second.resize(120, 80);
        CenterWindow(&second);
        // This is checked before show(): the margins learned from the first window already count
        // here, so the second one needs no later move.
        QCOMPARE(second.pos(), centredFramePosition(screen, second.size(), frame));
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QCOMPARE(second.frameGeometry().topLeft(),
                 centredFramePosition(screen, second.size(), frame));

        // A frameless window must not take over the margins of a framed one, or it would be
        // centred too high.
        QWidget bare(nullptr, Qt::FramelessWindowHint);
        QCOMPARE(expectedFrameMargins(&bare), QMargins());
    }

    void setTopmostChangesOnlyTheStayOnTopClass() {
        QWidget w;
        w.resize(120, 90);
        w.move(40, 30);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint pos = w.pos();

        SetTopmost(&w, kNotTopmost);  // already ordinary: nothing happens
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        SetTopmost(&w, 7);  // not a placement: ignored
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // Changing the flags of a visible QWidget with setWindowFlags hides it, and may lose its
        // place. That is why visibility, position and size are checked again after each real
        // change.
        MakeTopmost(&w);
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.isVisible());
        QCOMPARE(w.pos(), pos);
        QCOMPARE(w.size(), QSize(120, 90));

        SetTopmost(&w, kNotTopmost);
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.isVisible());
        QCOMPARE(w.pos(), pos);
    }
};

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
