// Guards the strips' motion between ticks as numbers: the tick positions are met exactly, the
// glide never steps back or skips (also across the wrap from the last cell to the first), a
// strip that comes to rest overshoots and swings back, and reduced motion drops blur and bounce.

#include "ui/cabinet/reel_motion.h"

#include <QtTest>
#include <cmath>

#include "engine/reel_strips.h"
#include "outcome_text.h"
#include "ui/widgets/twips.h"

using namespace zorbix;

namespace {

constexpr double kPeriod = 288;
constexpr double kStep = 18;
constexpr int kTick = 60;

// Upward distance from a to b on the circular strip, in [0, period).
double upward(double a, double b) {
    double d = std::fmod(a - b, kPeriod);
    return d < 0 ? d + kPeriod : d;
}

// Runs a whole spin of the engine's strips through the motion: calls `atTick(t, motion, tops)`
// after each tick's placement, with the frame clock at the tick's start.
template <typename AtTick>
void runSpin(ReelMotion& motion, const char* windows, AtTick atTick) {
    const Outcome drawn = test::outcome(windows);
    ReelStrips strips;
    strips.place(test::outcome("111 111 111"));
    for (int s = 0; s < 9; ++s) motion.place(s, twipsToPixels(strips.top(s + 1)), true);
    for (int t = 1; t <= 48; ++t) {
        const qint64 start = t * kTick;
        motion.beginTick(start);
        strips.advance(t, drawn);
        for (int s = 0; s < 9; ++s) motion.place(s, twipsToPixels(strips.top(s + 1)), false);
        atTick(t, start, strips);
    }
}

}  // namespace

class ReelMotionTest : public QObject {
    Q_OBJECT
private slots:
    void everyTickInstantShowsTheTickPosition_data() {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("full motion") << false;
        QTest::newRow("reduced motion") << true;
    }
    void everyTickInstantShowsTheTickPosition() {
        QFETCH(bool, reduced);
        ReelMotion motion(kPeriod, kStep);
        motion.setTickInterval(kTick);
        motion.setReducedMotion(reduced);
        std::array<int, 9> previous{};
        for (auto& p : previous) p = 0;
        runSpin(motion, "812 345 678", [&](int t, qint64 start, const ReelStrips& strips) {
            for (int s = 0; s < 9; ++s) {
                const int top = twipsToPixels(strips.top(s + 1));
                // Just after the tick the strip still stands where the last tick put it; when the
                // next tick is due it stands where this one put it.
                const ReelMotion::Frame begin = motion.frame(s, start);
                const ReelMotion::Frame end = motion.frame(s, start + kTick);
                QVERIFY2(upward(begin.top, previous[std::size_t(s)]) < 1e-9,
                         qPrintable(QString("tick %1 strip %2").arg(t).arg(s + 1)));
                QVERIFY2(upward(end.top, top) < 1e-9,
                         qPrintable(QString("tick %1 strip %2").arg(t).arg(s + 1)));
                QCOMPARE(begin.blur, 0.0);
                QCOMPARE(end.blur, 0.0);
                previous[std::size_t(s)] = top;
            }
        });
    }

    void theGlideNeverStepsBackNorSkips() {
        // Sampled every millisecond through a whole spin: each strip only moves up, by at most
        // what its fastest tick asks for in a millisecond (the stop of a strip on its last cell
        // can jump several cells in one tick), plus the few pixels of the settle.
        ReelMotion motion(kPeriod, kStep);
        motion.setTickInterval(kTick);
        motion.setReducedMotion(true);  // the bounce goes down again; checked on its own below
        std::array<double, 9> last{};
        bool first = true;
        runSpin(motion, "888 888 888", [&](int t, qint64 start, const ReelStrips&) {
            for (int ms = 0; ms < kTick; ++ms) {
                for (int s = 0; s < 9; ++s) {
                    const double top = motion.frame(s, start + ms).top;
                    if (!first) {
                        const double moved = upward(last[std::size_t(s)], top);
                        QVERIFY2(moved < 6.0, qPrintable(QString("tick %1 ms %2 strip %3 moved %4")
                                                             .arg(t)
                                                             .arg(ms)
                                                             .arg(s + 1)
                                                             .arg(moved)));
                    }
                    last[std::size_t(s)] = top;
                }
                first = false;
            }
        });
    }

    void theWrapFromTheLastCellToTheFirstIsOneStepUp() {
        ReelMotion motion(kPeriod, kStep);
        motion.setTickInterval(kTick);
        motion.place(0, -252, true);  // the last cell on view
        motion.beginTick(0);
        motion.place(0, 0, false);  // the tick wraps it to the first cell
        QCOMPARE(motion.frame(0, 0).top, -252.0);
        QCOMPARE(motion.frame(0, 30).top, -270.0);  // half-way: the cell below the last
        QVERIFY(upward(motion.frame(0, 60).top, 0) < 1e-9);
        QVERIFY(motion.frame(0, 30).blur > 0.9);
    }

    void aStripComingToRestOvershootsAndSwingsBack_data() {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("full motion") << false;
        QTest::newRow("reduced motion: straight to rest") << true;
    }
    void aStripComingToRestOvershootsAndSwingsBack() {
        QFETCH(bool, reduced);
        ReelMotion motion(kPeriod, kStep);
        motion.setTickInterval(kTick);
        motion.setReducedMotion(reduced);
        motion.place(4, -90, true);
        motion.beginTick(0);
        motion.place(4, -108, false);  // the last step
        QCOMPARE(motion.frame(4, 30).top, -99.0);
        motion.beginTick(60);  // the machine keeps it there from now on
        const double over = motion.frame(4, 90).top;
        motion.beginTick(120);
        const double back = motion.frame(4, 150).top;
        QVERIFY(motion.active() != reduced);
        motion.beginTick(180);
        QCOMPARE(motion.frame(4, 210).top, -108.0);
        QVERIFY(!motion.active());
        if (reduced) {
            QCOMPARE(over, -108.0);
            QCOMPARE(back, -108.0);
        } else {
            QCOMPARE(over, -108.0 - ReelMotion::kOvershoot);  // on up past the rest
            QCOMPARE(back, -108.0 + ReelMotion::kSwingBack);  // and a little back
        }
    }

    void reducedMotionGlidesWithoutBlur() {
        for (bool reduced : {false, true}) {
            ReelMotion motion(kPeriod, kStep);
            motion.setTickInterval(kTick);
            motion.setReducedMotion(reduced);
            motion.place(2, 0, true);
            motion.beginTick(0);
            motion.place(2, -18, false);
            QCOMPARE(motion.frame(2, 30).top, -9.0);
            QCOMPARE(motion.frame(2, 30).blur > 0, !reduced);
        }
    }

    void aPlacementOutsideATickIsShownAtOnce() {
        ReelMotion motion(kPeriod, kStep);
        motion.place(7, -36, true);
        motion.beginTick(0);
        motion.place(7, -144, true);  // start-up's random windows, a recalled game
        QCOMPARE(motion.frame(7, 0).top, -144.0);
        QVERIFY(!motion.active());
    }
};

QTEST_MAIN(ReelMotionTest)
#include "reel_motion_test.moc"
