// Guards the main window's commands: the New Game and Reset Jackpot confirmations, Stay On
// Top, auto-spin and its ticks, the jackpot-rule hint, and commands held back during a spin.

#include <QAction>
#include <QApplication>

#include "commands_rig.h"

using namespace zorbix;
using test::CommandsRig;
using test::FakeDialogs;

namespace {

// Both confirmations and the jackpot hint are expected to carry exactly this caption.
const QString kTitle = "Zorbix Slots - PRO";
// Compared character by character with what the dialog received, so the "\n\r" order, the 37
// padding spaces and the two trailing spaces all count; changing any of them in the command's text
// fails the New Game rows.
const QString kNewGameText =
    "\n\rAll Current Game information will be lost, excluding Jackpot. \n\r\n\r" +
    QString(37, ' ') + "Are you Sure?  ";
// The same layout with 25 padding spaces. The amount is plain "$4000" here, while the jackpot
// label shows the same sum as "$4,000.00".
const QString kResetJackpotText = "\n\rThe Jackpot is about to be reset to $4000. \n\r\n\r" +
                                  QString(25, ' ') + "Are you Sure?  ";

}  // namespace

// Each test builds its own CommandsRig, so no bank, mark or queued answer carries over to the
// next. Commands are set off through their menu items, the knob's signal or a tick emitted by
// hand, and the results are read from the labels, the machine and the dialogs' call log. No test
// waits for a real timer, so the tests can count spins exactly.
class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void confirmations_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bankShown");
        QTest::addColumn<QString>("jackpotShown");
        // Amounts are checked twice, as label text and as raw units of a hundredth of a cent:
        // $5,123.40 is 512340 cents and so 51234000 units. A negative bank is shown in parentheses
        // with a trailing space.
        QTest::addColumn<qint64>("bankUnits");
        QTest::addColumn<qint64>("jackpotUnits");
        // Each starts from a bank of ($37.50) and a jackpot of $5,123.40.
        QTest::newRow("New Game, Yes") << "NewMenu" << true << kNewGameText << "$0.00"
                                       << "$5,123.40" << qint64(0) << qint64(51234000);
        QTest::newRow("New Game, No") << "NewMenu" << false << kNewGameText << "($37.50) "
                                      << "$5,123.40" << qint64(-375000) << qint64(51234000);
        QTest::newRow("Reset Jackpot, Yes")
            << "ResetJackpotMenu" << true << kResetJackpotText << "($37.50) "
            << "$4,000.00" << qint64(-375000) << qint64(40000000);
        QTest::newRow("Reset Jackpot, No")
            << "ResetJackpotMenu" << false << kResetJackpotText << "($37.50) "
            << "$5,123.40" << qint64(-375000) << qint64(51234000);
    }
    // Runs one command with one answer and checks what it changed as well as what it had to leave
    // alone: Yes alters just the one amount, No alters neither.
    void confirmations() {
        QFETCH(QString, item);
        QFETCH(bool, yes);
        QFETCH(QString, text);
        QFETCH(QString, bankShown);
        QFETCH(QString, jackpotShown);
        QFETCH(qint64, bankUnits);
        QFETCH(qint64, jackpotUnits);
        CommandsRig rig;
        rig.machine.setBank(Money::cents(-3750));
        rig.machine.setJackpot(Money::cents(512340));
        // The No rows compare the labels with the starting amounts, so these must be on the labels
        // before the command runs.
        rig.machine.showBank();
        rig.machine.showJackpot();
        // A copy taken beforehand: neither answer may touch the spin counters or the selected bet.
        const SpinCounters counters = rig.machine.counters();
        const int bet = rig.window.selectedBet();
        // Showing the window paints the machine too, so the count is restarted here and covers
        // only what the command causes.
        rig.countMachinePaints();
        // The question is answered while the item is being triggered, so the answer has to be
        // queued first.
        rig.dialogs.queue(yes);

        rig.trigger(qPrintable(item));

        // The beep comes before the question, which is why the question is call 1 below.
        QCOMPARE(rig.dialogKinds(), QStringList({"beep", "askYesNo"}));
        const FakeDialogs::Call& ask = rig.dialogs.calls().at(1);
        QCOMPARE(ask.title, kTitle);
        QCOMPARE(ask.text, text);
        QCOMPARE(ask.icon, MessageIcon::Stop);
        QCOMPARE(rig.text("Label3d3"), bankShown);
        QCOMPARE(rig.text("Label2"), jackpotShown);
        QCOMPARE(rig.machine.bank().units(), bankUnits);
        QCOMPARE(rig.machine.jackpot().units(), jackpotUnits);
        QVERIFY(rig.machine.counters() == counters);
        QCOMPARE(rig.window.selectedBet(), bet);
        QVERIFY(rig.machinePaints.paints >= 1);  // the machine is whole again after the box
    }

    void resetJackpotShowsTheFloorEvenWhenAlreadyThere() {
        CommandsRig rig;
        // Only the label is altered; the jackpot itself already stands at the floor. A reset that
        // skipped the display because the amount did not change would leave "stale" showing.
        rig.window.setJackpotText("stale");
        rig.dialogs.queue(true);
        rig.trigger("ResetJackpotMenu");
        QCOMPARE(rig.text("Label2"), QString("$4,000.00"));
    }

    void stayOnTopFollowsItsMark() {
        CommandsRig rig;
        QAction* item = rig.window.findChild<QAction*>("OnTopMenu");
        QVERIFY(!item->isChecked());
        rig.trigger("OnTopMenu");
        QVERIFY(item->isChecked());
        QVERIFY(rig.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        rig.trigger("OnTopMenu");
        QVERIFY(!item->isChecked());
        QVERIFY(!rig.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(rig.dialogs.calls().isEmpty());
    }

    void autoSpinOnAndOffWithinAPeriodNeverPulls() {
        CommandsRig rig;
        // One answer for each switch-on, used in order; they are the two ends of the allowed
        // range.
        rig.random.periods = {8800, 9200};
        rig.trigger("AutoSpinMenu");
        QVERIFY(rig.window.findChild<QAction*>("AutoSpinMenu")->isChecked());
        QCOMPARE(rig.window.autoSpinInterval(), 8800);
        QCOMPARE(rig.text("Label3d1"), QString("Auto-Spin On"));
        rig.trigger("AutoSpinMenu");
        // An interval of 0 stands for auto-spin being off.
        QCOMPARE(rig.window.autoSpinInterval(), 0);
        QCOMPARE(rig.text("Label3d1"), QString("Auto-Spin Off"));
        // A tick already on its way when the switch went off.
        emit rig.window.autoSpinTick();
        QCOMPARE(rig.machine.counters().spinCount, 0);
        QVERIFY(!rig.machine.spinning());

        // Each switch-on draws a new period from the full range.
        rig.trigger("AutoSpinMenu");
        QCOMPARE(rig.window.autoSpinInterval(), 9200);
        using Range = QPair<int, int>;
        // Two draws for three triggers: switching off asks for no period.
        QCOMPARE(rig.random.periodAsks, QList<Range>({{8800, 9200}, {8800, 9200}}));
    }

    void autoSpinPullsEachTickButSkipsOneDuringASpin() {
        CommandsRig rig;
        rig.random.periods = {9013};
        rig.trigger("AutoSpinMenu");
        emit rig.window.autoSpinTick();
        QVERIFY(rig.machine.spinning());
        QCOMPARE(rig.machine.counters().spinCount, 1);
        rig.ticks(20);
        emit rig.window.autoSpinTick();  // the spin still runs: skipped, not kept for later
        QCOMPARE(rig.machine.counters().spinCount, 1);
        // Together with the 20 ticks above this makes exactly one whole spin, so the count checked
        // next would show a pull that had been kept back.
        rig.ticks(SlotMachine::kEndTick - 20);
        QVERIFY(!rig.machine.spinning());
        QCOMPARE(rig.machine.counters().spinCount, 1);
        emit rig.window.autoSpinTick();
        QCOMPARE(rig.machine.counters().spinCount, 2);
        QCOMPARE(rig.window.autoSpinInterval(), 9013);  // the same period throughout
        // The period is drawn at the switch-on and not again for each pull.
        QCOMPARE(rig.random.periodAsks.size(), 1);
    }

    void autoSpinIsRefusedLikeTheKnobWhenTheBankIsShort() {
        CommandsRig rig;
        // The bank limits betting in this mode, so 50 cents cannot cover the bet.
        rig.machine.setRestrictiveMode(true);
        rig.machine.setBank(Money::cents(50));  // below the $1 bet
        rig.random.periods = {9000};
        rig.trigger("AutoSpinMenu");
        emit rig.window.autoSpinTick();
        emit rig.window.knobClicked();
        // Counts by the opening words, since the log also holds other calls such as beeps; each
        // comparison adds 0 or 1.
        int refusals = 0;
        for (const FakeDialogs::Call& c : rig.dialogs.calls())
            refusals += c.text.startsWith("Insufficient Funds");
        QCOMPARE(refusals, 2);  // the tick's and the knob's, alike
        QCOMPARE(rig.machine.counters().spinCount, 0);
        QCOMPARE(rig.machine.bank(), Money::cents(50));
        // A refused pull must leave the knob usable.
        QVERIFY(rig.window.findChild<QWidget*>("Image33")->isEnabled());
    }

    void jackpotRuleHint() {
        CommandsRig rig;
        rig.countMachinePaints();
        QTest::mouseClick(rig.window.findChild<QWidget*>("Label1"), Qt::LeftButton);
        QCOMPARE(rig.dialogKinds(), QStringList({"beep", "message"}));
        const FakeDialogs::Call& box = rig.dialogs.calls().at(1);
        QCOMPARE(box.title, kTitle);
        QCOMPARE(box.buttons, MessageButtons::Ok);
        QCOMPARE(box.text,
                 QString("To win the jackpot you must have all 9 wheel windows display the exact "
                         "same symbol while having bet atleast $8.00. Any symbol will win the "
                         "jackpot as long as it displays on all 9 windows."));
        QVERIFY(rig.machinePaints.paints >= 1);
    }

    // The item is hidden but starts checked; triggering it flips the mark and leaves the jackpot
    // at its floor without asking anything.
    void saveJackpotItemOnlyToggles() {
        CommandsRig rig;
        QAction* item = rig.window.findChild<QAction*>("SaveJackpotMenu");
        QVERIFY(item->isChecked());
        QVERIFY(!item->isVisible());
        rig.trigger("SaveJackpotMenu");
        QVERIFY(!item->isChecked());
        QVERIFY(rig.dialogs.calls().isEmpty());
        QCOMPARE(rig.machine.jackpot(), kJackpotFloor);
    }

    // The bank holds the spin's wins but not its bet until tick 44: New Game must not zero a
    // bank that the settlement then takes the bet from.
    void newGameDuringASpinWaitsForTheSettlement() {
        CommandsRig rig;
        emit rig.window.knobClicked();
        rig.ticks(10);
        // A single answer for two choices: the one question that follows must use it up.
        rig.dialogs.queue(true);
        rig.trigger("NewMenu");
        rig.trigger("NewMenu");  // chosen twice: asked once
        QVERIFY(rig.dialogs.calls().isEmpty());
        // Finishes the spin. The rig delivers the commands' posted calls after each tick, so the
        // held question appears here without a running event loop.
        rig.ticks(SlotMachine::kEndTick - 10);
        QCOMPARE(rig.dialogKinds(), QStringList({"beep", "askYesNo"}));
        QCOMPARE(rig.machine.bank(), Money());
        QCOMPARE(rig.text("Label3d3"), QString("$0.00"));
        // Further ticks would bring out a second question if the repeated choice had been stored
        // as well.
        rig.ticks(5);
        QCOMPARE(rig.dialogs.calls().size(), 2);
        QVERIFY(rig.dialogs.allAnswersUsed());
    }

    // The items of the sounds, the wheels, Exit, Help and the player mode are the game's, not
    // these commands': triggered here, none of them asks, shows or changes anything.
    void leavesOtherItemsAlone() {
        CommandsRig rig;
        const Money bank = rig.machine.bank();
        // A window opened by one of these items would change this count even if it went through no
        // dialog.
        const int windows = QApplication::topLevelWidgets().size();
        for (const char* item : {"ExitMenu", "AboutMenu", "ContentsMenu", "AdminMenu",
                                 "SoundsOnMenu", "WheelChangeMenu(4)"})
            rig.trigger(item);
        QVERIFY(rig.dialogs.calls().isEmpty());
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(rig.machine.bank(), bank);
        // The fourth wheel item was triggered, yet the design is still the first.
        QCOMPARE(rig.machine.wheelDesign(), 1);
        QVERIFY(!rig.machine.soundMarks().jackpot());  // the rig starts with every sound off
    }
};

// QTEST_MAIN supplies the application object that widgets need. The moc include has to follow the
// class, because its Q_OBJECT class is defined in this source file.
QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
