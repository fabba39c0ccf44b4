// Guards what a win shows besides the game's own texts, on the real game: the paying lines drawn
// across their windows from tick 42 with each line's amount in turn under the message line,
// the message line and bank read-out left as the game sets them, the celebration by size
// (counting bank, chasing lamps, stronger for a jackpot, none for a small win when only real
// wins are celebrated), reduced motion, and no flashing faster than three times a second.

#include "ui/cabinet/win_show.h"

#include <QLabel>

#include "fake_frame_clock.h"
#include "file_bytes.h"
#include "game/fair_play.h"
#include "game/player_mode.h"
#include "game_rig.h"
#include "layout/slots_layout.h"
#include "ui/cabinet/win_lines.h"
#include "ui/widgets/twips.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

constexpr qint64 kStart = 50000;
constexpr int kTick = 60;

MachineSettings quiet(int bet) {
    MachineSettings s;
    s.betAmount = std::int16_t(bet);
    return s;
}

struct Rig {
    GameRig game;
    FakeFrameClock clock;
    WinShow& show = game.window.winShow();

    explicit Rig(int bet) {
        game.window.setFrameClock(&clock);
        game.putMachineFile(quiet(bet));
        if (!game.start()) qFatal("start failed");
    }
    // Pulls and runs ticks 1..last, each at its own time.
    void spin(const char* windows, int last) {
        clock.set(kStart);
        game.pull(windows);
        ticksTo(last);
    }
    void ticksTo(int last) {
        for (int t = game.game.machine().tickCount() + 1; t <= last; ++t) {
            clock.set(kStart + t * kTick);
            game.window.runAnimationTick();
        }
    }
    // `ms` after tick `t`, everything shown as of then.
    void at(int t, qint64 ms) {
        clock.set(kStart + t * kTick + ms);
        show.refresh();
    }
    QString lineText() const { return game.widget<QLabel>("LineWins")->text(); }
    bool lineTextShown() const { return !game.widget<QLabel>("LineWins")->isHidden(); }
    QLabel* bankCount() const { return game.widget<QLabel>("BankCount"); }
    QString label(const char* name) const { return game.widget<QLabel>(name)->text(); }
};

// What the line overlay draws, on a transparent picture.
QImage overlay(WinLines& lines) {
    QImage img(lines.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    lines.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// Half-way from a line's marker to its lead window, on the overlay: a point no other line
// passes close by.
QPoint probe(const WinLines& lines, int line) {
    const QPolygonF path = lines.path(line);
    return ((path[0] + path[1]) / 2).toPoint() - lines.pos();
}

bool isLineColour(QRgb c) {
    return qAlpha(c) > 200 && qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

}  // namespace

class WinShowTest : public QObject {
    Q_OBJECT
private slots:
    void theWinningLinesAndTheirAmountsAreShown_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lights");  // LightShow
        QTest::newRow("one line") << 1 << "145 777 368" << QList<int>{1}
                                  << QStringList{"Line 1: $7.50"} << "WINNER! $7.50"
                                  << int(LightShow::Off);
        QTest::newRow("several lines") << 3 << "555 124 666" << QList<int>{2, 3}
                                       << QStringList{"Line 2: $7.50", "Line 3: $7.50"}
                                       << "WINNER! $15.00" << int(LightShow::Off);
        QTest::newRow("cherries on the left edge")
            << 5 << "312 345 367" << QList<int>{1, 2, 3, 4, 5}
            << QStringList{"Line 1: $0.70", "Line 2: $0.70", "Line 3: $0.70", "Line 4: $0.70",
                           "Line 5: $0.70"}
            << "WINNER! $3.50" << int(LightShow::Off);
        QTest::newRow("big win, ten bets or more")
            << 8 << "222 253 277" << QList<int>{2, 6}
            << QStringList{"Line 2: $80.00", "Line 6: $80.00"} << "WINNER! $160.00"
            << int(LightShow::BigWin);
        QStringList jackpot;
        for (int line = 1; line <= 8; ++line) jackpot << QString("Line %1: $60.00").arg(line);
        jackpot << "Jackpot: $4000.00";
        QTest::newRow("jackpot") << 8 << "111 111 111" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8}
                                 << jackpot << "WINNER! $4480.00" << int(LightShow::Jackpot);
    }
    void theWinningLinesAndTheirAmountsAreShown() {
        QFETCH(int, bet);
        QFETCH(QString, windows);
        QFETCH(QList<int>, lines);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(int, lights);
        Rig rig(bet);
        WinLines& drawn = rig.show.lines();

        rig.spin(windows.toLatin1().constData(), 41);
        QVERIFY(drawn.isHidden());
        QVERIFY(!rig.lineTextShown());

        rig.ticksTo(42);  // the windows invert: the lines show with them
        QCOMPARE(drawn.lines(), lines);
        QVERIFY(!drawn.isHidden());
        const QImage picture = overlay(drawn);
        for (int line = 1; line <= 8; ++line) {
            const QRgb c = picture.pixel(probe(drawn, line));
            if (lines.contains(line)) {
                QVERIFY2(isLineColour(c),
                         qPrintable(QString("line %1: %2").arg(line).arg(c, 0, 16)));
            } else {
                QVERIFY2(qAlpha(c) == 0, qPrintable(QString("line %1 drawn").arg(line)));
            }
        }
        // Each amount in turn, then round again.
        for (int i = 0; i <= texts.size(); ++i) {
            rig.at(42, i * WinShow::kTextMs + 10);
            QCOMPARE(rig.lineText(), texts[i % texts.size()]);
        }

        rig.ticksTo(44);
        // The message line and the bank read-out keep the game's own texts.
        QCOMPARE(rig.label("Label3d1"), message);
        const QString bank = rig.label("Label3d3");
        QVERIFY(rig.lineTextShown());
        QCOMPARE(rig.show.lights().show(), LightShow(lights));
        const bool big = LightShow(lights) != LightShow::Off;
        QCOMPARE(!rig.bankCount()->isHidden(), big);
        if (big) {
            // The count ends on the read-out's own text.
            rig.at(44, WinShow::kCountMs / 2);
            QVERIFY(!rig.bankCount()->isHidden());
            QVERIFY(rig.bankCount()->text() != bank);
            rig.at(44, WinShow::kCountMs);
            QVERIFY(rig.bankCount()->isHidden());
            QCOMPARE(rig.label("Label3d3"), bank);
            rig.at(44, WinShow::kJackpotMs);
            QCOMPARE(rig.show.lights().show(), LightShow::Off);
        }
        // Until the next pull.
        rig.at(44, 20000);
        QVERIFY(!drawn.isHidden());
        rig.game.pull("125 416 782");
        QVERIFY(drawn.isHidden());
        QVERIFY(!rig.lineTextShown());
        QVERIFY(!rig.show.timerRunning());
    }

    void theBankCountsUpFromBeforeTheWin() {
        Rig rig(8);
        rig.spin("222 253 277", 44);  // $160 at $8: the bank goes from -$8.00 to $152.00
        QCOMPARE(rig.label("Label3d3"), QString("$152.00 "));
        QCOMPARE(rig.bankCount()->text(), QString("($8.00) "));
        rig.at(44, WinShow::kCountMs - 1);
        QCOMPARE(rig.bankCount()->text(), QString("$152.00 "));
        // A new bank (New Game, a purchase) ends the count at once.
        rig.spin("222 253 277", 44);
        rig.at(44, 100);
        QVERIFY(!rig.bankCount()->isHidden());
        rig.game.window.setBankText("$0.00");
        QVERIFY(rig.bankCount()->isHidden());
    }

    void aWinAtOrBelowTheBetIsNotCelebratedWhenOnlyRealWinsAre_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("windows");
        QTest::addColumn<bool>("onlyRealWins");
        QTest::addColumn<bool>("blinks");
        QTest::addColumn<QString>("message");  // how Label3d1 starts once the spin settles
        QTest::newRow("$3.50 back on $5, option off")
            << 5 << "312 345 367" << false << true << "WINNER! ";
        QTest::newRow("$3.50 back on $5, option on")
            << 5 << "312 345 367" << true << false << "Won $3.50, net ($1.50)";
        QTest::newRow("$3.00 back on $3, option on")
            << 3 << "312 331 345" << true << false << "Won $3.00, net $0.00";
        QTest::newRow("$7.50 on $1, option on") << 1 << "145 777 368" << true << true << "WINNER! ";
    }
    void aWinAtOrBelowTheBetIsNotCelebratedWhenOnlyRealWinsAre() {
        QFETCH(int, bet);
        QFETCH(QString, windows);
        QFETCH(bool, onlyRealWins);
        QFETCH(bool, blinks);
        QFETCH(QString, message);
        Rig rig(bet);
        // The player's own switch in Options, which fair play keeps.
        if (onlyRealWins) rig.game.trigger("RealWinsMenu");
        QCOMPARE(rig.game.game.fairPlay().options().celebrateOnlyRealWins, onlyRealWins);
        rig.spin(windows.toLatin1().constData(), 44);
        bool seenOff = false;
        for (int ms = 0; ms < 3000; ms += 50) {
            rig.at(44, ms);
            seenOff |= !rig.show.lines().marksLit();
        }
        QCOMPARE(seenOff, blinks);  // without the blinking, a steady mark
        QVERIFY(!rig.lineText().isEmpty());
        QVERIFY2(rig.label("Label3d1").startsWith(message), qPrintable(rig.label("Label3d1")));
    }

    void reducedMotionMarksSteadilyAndCelebratesWithoutMotion() {
        Rig rig(8);
        rig.game.trigger("ReducedMotionMenu");
        QVERIFY(rig.show.reducedMotion());
        rig.spin("111 111 111", 44);
        for (int ms = 0; ms < 7000; ms += 25) {
            rig.at(44, ms);
            QVERIFY(rig.show.lines().marksLit());
            QCOMPARE(rig.show.lights().show(), LightShow::Off);
            QVERIFY(rig.bankCount()->isHidden());
        }
        QCOMPARE(rig.show.lines().lines().size(), 8);  // the lines and amounts still show
    }

    void nothingFlashesFasterThanThreeTimesASecond() {
        // The markers: every on and every off lasts at least a sixth of a second.
        Rig rig(1);
        rig.spin("145 777 368", 44);
        bool lit = rig.show.lines().marksLit();
        qint64 since = 0;
        int changes = 0;
        for (qint64 ms = 1; ms < 4000; ++ms) {
            rig.at(44, ms);
            if (rig.show.lines().marksLit() == lit) continue;
            QVERIFY2(ms - since >= 1000 / 6, qPrintable(QString("%1 ms").arg(ms - since)));
            lit = !lit;
            since = ms;
            ++changes;
        }
        QVERIFY(changes >= 6);
        // The lamps: each one lights again a third of a second or more after it last lit.
        for (LightShow show : {LightShow::BigWin, LightShow::Jackpot}) {
            for (int lamp = 0; lamp < 20; ++lamp) {
                qint64 lastOn = -100000;
                bool was = false;
                for (qint64 ms = 0; ms < WinShow::kJackpotMs; ++ms) {
                    const bool on =
                        CabinetLights::lit(show, lamp, int(ms / CabinetLights::kStepMs));
                    if (on && !was) {
                        QVERIFY(ms - lastOn >= 1000 / 3);
                        lastOn = ms;
                    }
                    was = on;
                }
            }
        }
    }

    void theAmountsStandUnderTheMessageLineClearOfTheGrid() {
        Rig rig(1);
        const QRect amounts = rig.game.widget<QLabel>("LineWins")->geometry();
        const QRect message = rig.game.widget<QLabel>("Label3d1")->geometry();
        QCOMPARE(message, toPixels(slots_layout::kMessage));  // where the message line stands
        QVERIFY(amounts.top() >= message.bottom());
        for (int i = 1; i <= 8; ++i)
            QVERIFY(!amounts.intersects(
                rig.game.widget<QLabel>(QString("Image%1(1)").arg(i))->geometry()));
        for (const TwipsRect& w : slots_layout::kSymbolWindows)
            QVERIFY(!amounts.intersects(toPixels(w)));
    }

    void aSmallWinNeedsNoTimerOnceShown() {
        // A steady mark with a single amount: nothing to wake up for while the machine idles.
        Rig rig(1);
        rig.game.trigger("RealWinsMenu");
        rig.spin("125 316 782", 44);  // a single cherry: $0.30 on $1
        QCOMPARE(rig.lineText(), QString("Line 1: $0.30"));
        QVERIFY(!rig.show.timerRunning());
    }

    // A bank changed outside a spin makes the last win's lines, amounts and message wrong:
    // "Won $1.00, net ($7.00)" stayed on show after player mode set the bank to $0.
    void theWinShowGoesWhenTheMoneyChangesOutsideASpin_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("New Game") << "new";
        QTest::newRow("Recall Game") << "recall";
        QTest::newRow("a purchase, cash-in or mode change") << "player mode";
    }
    void theWinShowGoesWhenTheMoneyChangesOutsideASpin() {
        QFETCH(QString, change);
        Rig rig(1);
        rig.spin("145 777 368", SlotMachine::kEndTick);
        QCOMPARE(rig.label("Label3d1"), QString("WINNER! $7.50"));
        QVERIFY(rig.lineTextShown());
        QVERIFY(!rig.show.lines().isHidden());

        if (change == "new") {
            rig.game.dialogs.queue(true);
            rig.game.trigger("NewMenu");
            QCOMPARE(rig.label("Label3d3"), QString("$0.00"));
        } else if (change == "recall") {
            const QString saved = rig.game.file("kept.gam");
            QVERIFY(writeBytes(saved, "5\r\n4000\r\n"));
            rig.game.dialogs.queue(std::optional<QString>(saved));
            rig.game.trigger("LoadMenu");
            QCOMPARE(rig.label("Label3d3"), QString("$5.00"));
        } else {
            rig.game.game.playerMode().setBankDisplay("$0.00 ");
        }
        QCOMPARE(rig.label("Label3d1"), QString());
        QVERIFY(!rig.lineTextShown());
        QVERIFY(rig.show.lines().isHidden());
        QVERIFY(rig.show.lines().lines().isEmpty());
    }
};

QTEST_MAIN(WinShowTest)
#include "win_show_test.moc"
