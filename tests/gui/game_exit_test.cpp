// Guards the exit path: Slots.ini stored with every field, a spin still running settled
// first, a failed write offered again instead of losing the data, and the window-manager close.

#include <QRadioButton>
#include <QSignalSpy>

#include "failing_ops.h"
#include "game_rig.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// Runs the game to its exit, by the menu or by closing the window, and decodes the Slots.ini it
// leaves behind. Each test prepares the data folder before start(), changes some state, sets a spy
// on quitRequested and then asks for the exit. The spy stands in for the end of the program, so
// the file and the machine can still be examined afterwards. Write failures are injected through
// the file operations, and the answers to the retry question are queued beforehand.
MachineSettings storedFile(const GameRig& rig) {
    const QByteArray bytes = readBytes(rig.file("Slots.ini"));
    return decodeMachineFile(bytes);
}

}  // namespace

class GameExitTest : public QObject {
    Q_OBJECT
private slots:
    // Starts from a stored file, changes each setting through the interface and plays one spin.
    // The expected record is the fixture with those same changes applied, so a field lost or
    // altered by the exit shows up as a difference.
    void exitStoresEveryField() {
        GameRig rig;
        rig.copyFixture("Slots.ini");  // design 13, sounds 4 and 2, switches 1 0 1, bet 24
        QVERIFY(rig.start());
        // The last three items are switches that flip the stored 1 0 1, which is why 0 1 0 is
        // expected below.
        for (const char* item : {"WheelChangeMenu(7)", "WinningSounds(5)", "LosingSounds(6)",
                                 "JackpotSoundMenu", "SlotLeverMenu", "WhlStopMenu"})
            rig.trigger(item);
        // The bet is changed from 24 to 16 before the pull, so the loss and the jackpot increment
        // are those of a $16 spin.
        rig.widget<QRadioButton>("Option16")->click();
        rig.pull("125 416 782");  // a loss at $16
        rig.ticks(44);
        QSignalSpy quit(&rig.game, &SlotsGame::quitRequested);
        rig.trigger("ExitMenu");
        QCOMPARE(quit.size(), 1);

        // The file has a fixed size of 134 bytes, whatever values it holds.
        QCOMPARE(readBytes(rig.file("Slots.ini")).size(), 134);
        MachineSettings expected = decodeMachineFile(fixture("Slots.ini"));
        expected.jackpot += Money::cents(34);  // the $16 increment
        expected.counters.spinCount += 1;
        // The nine symbols of the spin, numbered from 1 while the counters are indexed from 0.
        // Symbols 1 and 2 appear twice and gain 2 each; symbol 3 doesn't appear and keeps its
        // count.
        for (int p : {1, 2, 5, 4, 1, 6, 7, 8, 2})
            expected.counters.occurCount[std::size_t(p - 1)] += 1;
        expected.counters.totalLosses += Money::dollars(16);
        expected.wheelDesign = 7;
        expected.winSoundChoice = 5;
        expected.loseSoundChoice = 6;
        expected.jackpotSoundOn = 0;
        expected.leverSoundOn = 1;
        expected.wheelStopSoundOn = 0;
        expected.betAmount = 16;
        // Jackpot and counters are compared first so that a failure points at them; the
        // whole-record check after them can only say that something differs.
        QCOMPARE(storedFile(rig).jackpot, expected.jackpot);
        QCOMPARE(storedFile(rig).counters, expected.counters);
        QVERIFY(storedFile(rig) == expected);
    }

    // Exits after 10 ticks of a spin. The exit has to settle the spin before storing, or the file
    // would hold its count without its jackpot increment.
    void exitDuringASpinStoresTheSettledSpin() {
        GameRig rig;
        MachineSettings s;
        s.betAmount = 8;
        s.jackpot = Money::dollars(5000);
        rig.putMachineFile(s);
        QVERIFY(rig.start());
        rig.pull("125 416 782");
        rig.ticks(10);
        rig.trigger("ExitMenu");
        // The end tick's increment belongs to the spin the counters already hold.
        const MachineSettings stored = storedFile(rig);
        // The settlement of an $8 spin adds 17 cents, giving $5000.17.
        QCOMPARE(stored.jackpot, Money::dollars(5000) + Money::cents(17));
        QCOMPARE(stored.counters.spinCount, 1);
        QVERIFY(!rig.game.machine().spinning());
    }

    // Each answer follows one failed write, so a row needs as many answers as questions. With two
    // failures and two yes answers, the third attempt succeeds. The rows that quit allow 5
    // failures, more than are used, so that a retry can't succeed by chance.
    void failedWriteIsOfferedAgain_data() {
        QTest::addColumn<int>("failures");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("saved");
        QTest::newRow("second try succeeds") << 1 << QList<bool>{true} << true;
        QTest::newRow("two retries") << 2 << QList<bool>{true, true} << true;
        QTest::newRow("quit without saving") << 5 << QList<bool>{false} << false;
        QTest::newRow("retry, then quit") << 5 << QList<bool>{true, false} << false;
    }
    void failedWriteIsOfferedAgain() {
        QFETCH(int, failures);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, saved);
        GameRig rig;
        rig.copyFixture("Slots.ini");
        QVERIFY(rig.start());
        rig.trigger("WheelChangeMenu(3)");
        FailingOps ops(Step::Commit, failures);
        rig.game.setFileWriteOps(ops);
        // Queued before the exit, because the questions are asked and answered while the trigger
        // is still running.
        for (bool a : answers) rig.dialogs.queue(a);
        QSignalSpy quit(&rig.game, &SlotsGame::quitRequested);
        rig.trigger("ExitMenu");

        QCOMPARE(quit.size(), 1);
        // Together with the next check, this shows that the game asked neither fewer nor more
        // questions than the row scripts.
        QVERIFY(rig.dialogs.allAnswersUsed());
        QCOMPARE(rig.dialogs.unscripted(), 0);
        int questions = 0;
        for (const FakeDialogs::Call& c : rig.dialogs.calls()) {
            if (c.kind != "askYesNo") continue;
            ++questions;
            QCOMPARE(c.title, QString("Zorbix Slots - PRO"));
            QVERIFY(c.text.contains("injected commit failure"));
            QVERIFY(c.text.contains("Try again?"));
        }
        QCOMPARE(questions, int(answers.size()));
        // A failed write leaves the old file whole.
        QCOMPARE(storedFile(rig).wheelDesign, std::int16_t(saved ? 3 : 13));
        // The size is the same after a failure as after a success, so no partly written file takes
        // the old one's place.
        QCOMPARE(readBytes(rig.file("Slots.ini")).size(), 134);
    }

    void windowManagerCloseExitsOnlyInOpenPlay_data() {
        QTest::addColumn<bool>("playerMode");
        QTest::newRow("open play") << false;
        QTest::newRow("player mode") << true;
    }
    // The settings.ini fixture puts the game into player mode, where closing the window must
    // neither quit nor store the new wheel design.
    void windowManagerCloseExitsOnlyInOpenPlay() {
        QFETCH(bool, playerMode);
        GameRig rig;
        if (playerMode) rig.copyFixture("settings.ini");
        QVERIFY(rig.start());
        rig.window.show();
        rig.trigger("WheelChangeMenu(6)");
        QSignalSpy quit(&rig.game, &SlotsGame::quitRequested);
        // close() returns false when the window refuses the close event, which is expected in both
        // modes; in open play the request goes out as quitRequested instead.
        QVERIFY(!rig.window.close());  // the window itself never closes
        QCOMPARE(quit.size(), playerMode ? 0 : 1);
        QCOMPARE(storedFile(rig).wheelDesign, std::int16_t(playerMode ? 0 : 6));
        QVERIFY(rig.window.isVisible());
    }
};

QTEST_MAIN(GameExitTest)
#include "game_exit_test.moc"
