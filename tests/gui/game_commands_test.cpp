// Guards the main commands inside the whole game: the menu reaches them, auto-spin pulls
// through the knob's path, and reset statistics reach "Slots.ini" only at Exit.

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include "game_rig.h"
#include "ui/windows/stats_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// Ticks as Timer1 gives them, then what the commands left for the event loop.
void ticksAndPosted(GameRig& rig, int n) {
    rig.ticks(n);
    QCoreApplication::sendPostedEvents(&rig.game.mainCommands(), QEvent::MetaCall);
}

}  // namespace

class GameCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void menuReachesTheCommands() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.game.machine().setBank(Money::cents(-3750));
        rig.dialogs.queue(true);
        rig.trigger("NewMenu");
        QCOMPARE(rig.widget<QLabel>("Label3d3")->text(), QString("$0.00"));

        rig.random.push({9100});
        rig.trigger("AutoSpinMenu");
        QCOMPARE(rig.window.autoSpinInterval(), 9100);
        rig.trigger("AutoSpinMenu");

        rig.trigger("StatsMenu");
        QVERIFY(rig.game.mainCommands().statsWindow());
        QCOMPARE(rig.random.faults(), 0);
    }

    void autoSpinIsRefusedWithTheKnobsMessage() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.game.machine().setRestrictiveMode(true);  // bank $0.00, bet $1
        rig.random.push({8800});
        rig.trigger("AutoSpinMenu");
        emit rig.window.autoSpinTick();
        const FakeDialogs::Call& box = rig.dialogs.calls().last();
        QCOMPARE(
            box.text,
            QString("Insufficient Funds.....Lower bet or purchase additional funds to continue"));
        QCOMPARE(rig.game.machine().counters().spinCount, 0);
        QVERIFY(!rig.game.machine().spinning());
    }

    void newGameDuringASpinZeroesTheSettledBank() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.pull("125 416 782");  // a loss at $1
        ticksAndPosted(rig, 10);
        rig.dialogs.queue(true);
        rig.trigger("NewMenu");
        QVERIFY(rig.dialogs.calls().isEmpty());
        ticksAndPosted(rig, SlotMachine::kEndTick - 10);
        QCOMPARE(rig.dialogs.calls().size(), 2);  // beep, question
        QCOMPARE(rig.game.machine().bank(), Money());
        QCOMPARE(rig.widget<QLabel>("Label3d3")->text(), QString("$0.00"));
    }

    // Timer1 runs from an accepted pull, by the knob or auto-spin, to the first tick that finds
    // the spin settled; a command held back for the settlement still runs on that tick.
    void animationTimerRunsOnlyForASpin() {
        GameRig rig;
        QVERIFY(rig.start());
        const auto* timer = rig.widget<QTimer>("Timer1");
        QVERIFY(!timer->isActive());

        rig.pull("125 416 782");
        QVERIFY(timer->isActive());
        rig.dialogs.queue(true);
        rig.trigger("NewMenu");
        ticksAndPosted(rig, SlotMachine::kEndTick);
        QVERIFY(!rig.game.machine().spinning());
        QCOMPARE(rig.dialogs.calls().size(), 2);  // New Game ran on the settling tick
        QVERIFY(timer->isActive());
        ticksAndPosted(rig, 1);
        QVERIFY(!timer->isActive());

        rig.random.push({8800});
        rig.trigger("AutoSpinMenu");
        pushWindows(rig.random, "125 416 782");
        emit rig.window.autoSpinTick();
        QVERIFY(rig.game.machine().spinning());
        QVERIFY(timer->isActive());
        ticksAndPosted(rig, SlotMachine::kEndTick + 1);
        QVERIFY(!timer->isActive());

        // A refused pull starts nothing.
        rig.trigger("AutoSpinMenu");
        rig.game.machine().setRestrictiveMode(true);
        emit rig.window.knobClicked();
        QVERIFY(!rig.game.machine().spinning());
        QVERIFY(!timer->isActive());
        QCOMPARE(rig.random.faults(), 0);
    }

    void resetStatisticsAreStoredAtExit() {
        GameRig rig;
        rig.copyFixture("Slots.ini");
        QVERIFY(rig.start());
        const QByteArray stored = readBytes(rig.file("Slots.ini"));
        const Money jackpot = rig.game.machine().jackpot();
        QVERIFY(rig.game.machine().counters().spinCount > 0);

        rig.trigger("StatsMenu");
        rig.dialogs.queue(true);
        rig.game.mainCommands().statsWindow()->ResetStatistics();
        QCOMPARE(readBytes(rig.file("Slots.ini")), stored);  // nothing written before Exit

        QSignalSpy quit(&rig.game, &SlotsGame::quitRequested);
        rig.trigger("ExitMenu");
        QCOMPARE(quit.size(), 1);
        const MachineSettings saved = decodeMachineFile(readBytes(rig.file("Slots.ini")));
        QVERIFY(saved.counters == SpinCounters{});
        QCOMPARE(saved.jackpot, jackpot);
    }
};

QTEST_MAIN(GameCommandsTest)
#include "game_commands_test.moc"
