// Guards the strips drawn between ticks on the real main window: at every tick instant of a
// spin the reel area is pixel for pixel what the tick-only drawing shows, between ticks the
// strips stand elsewhere (blurred in full motion, sharp in reduced motion), and the display
// timer runs only while a strip moves.

#include <QTimer>

#include "fake_frame_clock.h"
#include "game_rig.h"
#include "layout/slots_layout.h"
#include "ui/cabinet/reel_animator.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/twips.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

constexpr int kTick = 60;
constexpr qint64 kStart = 100000;

// A strip picture whose every row has its own colour: red counts the rows, green alternates
// between 0 and 255, so a blend of two rows shows a green no row has.
QImage rowStrip(qreal ratio) {
    QImage img(QSize(66, 289) * ratio, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const int row = int(y / ratio);
        const QRgb c = qRgb(row % 256, row % 2 ? 255 : 0, 128 + row / 256);
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, c);
    }
    img.setDevicePixelRatio(ratio);
    return img;
}

// The nine symbol windows, as one rectangle of the window's client.
QRect reelArea() {
    QRect r;
    for (const TwipsRect& w : slots_layout::kSymbolWindows) r |= toPixels(w);
    return r;
}

struct Rig {
    GameRig game;
    FakeFrameClock clock;

    Rig() {
        game.window.setFrameClock(&clock);
        if (!game.start("111 111 111")) qFatal("start failed");
        for (int w = 1; w <= 9; ++w)
            game.widget<PictureBox>(QString("Picture1(%1)").arg(w))->copyPicture(rowStrip(1.0));
        game.window.RepaintMachine();
        game.window.show();
    }
    QImage reels() {
        QWidget* client = game.widget<QWidget>("SlotsClient");
        return client->grab(reelArea()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Tick t at its own time, as Timer1 runs it.
    void tick(int t) {
        at(t, 0);
        game.window.runAnimationTick();
    }
    // `ms` after tick t.
    void at(int t, int ms) { clock.set(kStart + t * kTick + ms); }
    ReelAnimator& reels_() { return game.window.reelAnimator(); }
};

// Colours of the row strip, and those no row has (a blend).
bool isRowColour(QRgb c) {
    const int g = qGreen(c);
    return g == 0 || g == 255;
}

// Device pixels inside the symbol windows of a reel-area picture that no strip row has.
int blendedPixels(const QImage& img) {
    int n = 0;
    const qreal ratio = img.devicePixelRatio();
    for (const TwipsRect& place : slots_layout::kSymbolWindows) {
        const QRectF logical = QRectF(toPixels(place).translated(-reelArea().topLeft()));
        // Clear of the window's edges, which a scaled screen may share with the cabinet.
        const QRect w = QRectF(logical.topLeft() * ratio, logical.size() * ratio)
                            .toAlignedRect()
                            .adjusted(2, 2, -2, -2);
        for (int y = w.top(); y <= w.bottom(); ++y)
            for (int x = w.left(); x <= w.right(); ++x)
                if (!isRowColour(img.pixel(x, y))) ++n;
    }
    return n;
}

}  // namespace

class ReelFramesTest : public QObject {
    Q_OBJECT
private slots:
    void everyTickInstantEqualsTheTickOnlyPicture_data() {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<int>("bet");
        QTest::newRow("a loss") << "125 416 782" << 1;
        QTest::newRow("position 8 stops at once") << "888 123 456" << 1;
        QTest::newRow("a win, inverted at tick 42") << "777 415 862" << 2;
    }
    void everyTickInstantEqualsTheTickOnlyPicture() {
        QFETCH(QString, windows);
        QFETCH(int, bet);
        Rig rig;
        rig.game.window.selectBet(bet);
        rig.game.pull(windows.toLatin1().constData());
        int between = 0;
        for (int t = 1; t <= 47; ++t) {
            rig.tick(t);
            const bool moving = rig.reels_().running();
            if (moving) {
                // Half-way to the next tick instant the picture is a frame of its own.
                rig.at(t, kTick / 2);
                rig.reels_().setFacesVisible(true);
                const QImage mid = rig.reels();
                rig.reels_().setFacesVisible(false);
                if (mid != rig.reels()) ++between;
            }
            // The tick instant: the strips have reached where this tick put them.
            rig.at(t, kTick);
            rig.reels_().setFacesVisible(moving);
            const QImage drawn = rig.reels();
            rig.reels_().setFacesVisible(false);
            const QImage tickOnly = rig.reels();
            QVERIFY2(drawn == tickOnly, qPrintable(QString("tick %1").arg(t)));
        }
        QVERIFY2(between > 30, qPrintable(QString("%1 frames between ticks").arg(between)));
        // Settled: no display timer, no faces, the strips themselves show.
        QVERIFY(!rig.reels_().running());
        QVERIFY(!rig.game.widget<QWidget>("ReelFaces")->isVisible());
    }

    void blurOnlyInFullMotion_data() {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("full motion") << false;
        QTest::newRow("reduced motion") << true;
    }
    void blurOnlyInFullMotion() {
        QFETCH(bool, reduced);
        Rig rig;
        rig.game.window.setReducedMotion(reduced);
        rig.game.pull("125 416 782");
        int blurred = 0, frames = 0;
        for (int t = 1; t <= 20; ++t) {
            rig.tick(t);
            for (int ms : {15, 30, 45}) {
                rig.at(t, ms);
                blurred += blendedPixels(rig.reels()) > 0 ? 1 : 0;
                ++frames;
            }
        }
        if (reduced) {
            QCOMPARE(blurred, 0);  // every pixel is one row of the strip, moved whole
        } else {
            QVERIFY2(blurred > frames / 2,
                     qPrintable(QString("%1 of %2").arg(blurred).arg(frames)));
        }
    }

    void noDisplayTimerWhileIdle() {
        Rig rig;
        QTimer* frames = rig.game.window.findChild<QTimer*>("ReelFrames");
        QVERIFY(frames);
        for (int t = 1; t <= 5; ++t) rig.tick(t);  // ticks with nothing spinning
        QVERIFY(!frames->isActive());
        rig.game.pull("125 416 782");
        QVERIFY(!frames->isActive());  // the strips start moving with the first tick
        rig.tick(6);
        QVERIFY(frames->isActive());
        for (int t = 7; t <= 52; ++t) rig.tick(t);
        QVERIFY(!frames->isActive());
    }

    void ticksWithoutTheFramingDrawAsBefore() {
        // The machine's ticks sent straight to animationTick (as the exit path and older tests
        // do) place the strips at once.
        Rig rig;
        rig.game.pull("125 416 782");
        rig.game.ticks(44);
        QVERIFY(!rig.reels_().running());
        QCOMPARE(rig.game.window.stripTop(1), rig.game.game.machine().stripTop(1));
    }
};

QTEST_MAIN(ReelFramesTest)
#include "reel_frames_test.moc"
