// Guards the fair-play rules on the real game: wins at or below the bet presented quietly,
// reality checks and auto-spin limits that act exactly at their threshold and only once the
// running spin has settled, the session panel, and the choices kept in zorbix.conf (or kept
// in memory, with a message, when the file cannot take them).

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include "failing_ops.h"
#include "game/fair_play.h"
#include "game_rig.h"
#include "ui/platform/window_routines.h"
#include "ui/windows/auto_spin_limits_dialog.h"
#include "ui/windows/session_panel.h"

using namespace zorbix;
using namespace zorbix::test;
using namespace std::chrono_literals;

namespace {

// Plays scripted spins through a complete game and checks what the fair-play rules make of them:
// message line, sounds, dialogs, auto-spin state and zorbix.conf. A test queues the nine symbols
// of a spin, starts it with the knob or an auto-spin tick, and steps the animation by hand; the
// 44th tick settles the result. Session time is moved by advancing the rig's clock. A reality
// check found due on a tick is shown from the event loop, so processEvents has to run before its
// dialog can be seen. Draws and dialog answers must be queued before the step that consumes them.
constexpr char kLoss[] = "125 416 782";      // pays nothing at any bet
constexpr char kCherry4[] = "125 316 782";   // a cherry leading line 1: $0.30 at $1, $1 at $8
constexpr char kEightAt8[] = "345 558 368";  // four single cherries and a gap: $8.00 at $8
constexpr char kNineAt8[] = "233 336 525";   // $9.00 at $8
constexpr char kJackpot[] = "111 111 111";
constexpr char kTriple5[] = "125 555 782";  // $2.50 at $1

// Winning sound Coins, losing sound Loser and the jackpot fanfare on; lever and wheel silent.
MachineSettings withSounds(int bet) {
    MachineSettings s;
    s.betAmount = std::int16_t(bet);
    s.winSoundChoice = 1;
    s.loseSoundChoice = 1;
    s.jackpotSoundOn = 1;
    return s;
}

QString message(const GameRig& rig) { return rig.widget<QLabel>("Label3d1")->text(); }

// One spin from the pull through its 44 ticks, then what the event loop has queued.
void spin(GameRig& rig, const char* windows) {
    // The windows are scripted as part of the pull, because the symbols are drawn when the spin
    // starts and not when it settles.
    rig.pull(windows);
    rig.ticks(44);
    // Without this, a dialog put off by the last tick would stay pending and appear in a later
    // step of the test.
    QCoreApplication::processEvents();
}

// The same full spin started by auto-spin. The symbols go into the random queue before the tick,
// since an accepted tick draws them at once. Auto-spin must already be on and its period already
// drawn, or these values would be taken in the wrong order.
void autoSpin(GameRig& rig, const char* windows) {
    pushWindows(rig.random, windows);
    emit rig.window.autoSpinTick();
    rig.ticks(44);
    QCoreApplication::processEvents();
}

// Counts the recorded dialogs of one kind; each match adds 1 through the bool-to-int conversion.
// Tests compare the count before and after a step to see whether that step opened a dialog.
int callsOf(const FakeDialogs& d, const QString& kind) {
    int n = 0;
    for (const auto& c : d.calls()) n += c.kind == kind;
    return n;
}

// Searches from the newest call backwards, so dialogs of other kinds shown later don't hide the
// one wanted. With no match the result is an empty string, which fails a comparison with real
// text.
QString lastText(const FakeDialogs& d, const QString& kind) {
    for (auto it = d.calls().rbegin(); it != d.calls().rend(); ++it)
        if (it->kind == kind) return it->text;
    return {};
}

// Builds a new QSettings for each call, so the answer comes from the stored settings and not from
// the options the game holds in memory. A missing key gives an invalid QVariant, which reads as 0
// or as an empty string.
QVariant conf(const GameRig& rig, const char* key) {
    return QSettings(rig.file("zorbix.conf"), QSettings::IniFormat)
        .value(QStringLiteral("FairPlay/") + key);
}

// Through the Options dialog, as a player sets them.
void setLimits(GameRig& rig, const QString& spins, const QString& loss, const QString& win,
               bool jackpot) {
    // The trigger has to return with the dialog still open, because the fields are filled in
    // afterwards.
    rig.trigger("AutoSpinLimitsMenu");
    AutoSpinLimitsDialog* d = rig.game.fairPlay().limitsDialog();
    QVERIFY(d);
    // An empty string leaves that limit unset, which is how the data rows isolate a single limit.
    d->findChild<QLineEdit*>("LimitSpins")->setText(spins);
    d->findChild<QLineEdit*>("LimitLoss")->setText(loss);
    d->findChild<QLineEdit*>("LimitWin")->setText(win);
    d->findChild<QCheckBox*>("LimitJackpot")->setChecked(jackpot);
    d->findChild<QPushButton*>("LimitsOk")->click();
    // An empty refusal means the entries were accepted. It is read after OK, so the dialog object
    // has to outlive the click.
    QVERIFY(d->refusal().isEmpty());
}

}  // namespace

class FairPlayGameTest : public QObject {
    Q_OBJECT
private slots:
    void winsAtOrBelowTheBetArePresentedQuietly_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("windows");
        QTest::addColumn<bool>("realWinsOnly");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("coins");
        QTest::addColumn<int>("fanfares");
        // With the option off, a $1.00 return on an $8 bet is still celebrated with coins. The
        // next row repeats the spin with the option on and expects the net result, 1.00 - 8.00 =
        // ($7.00), in silence.
        QTest::newRow("below the bet, option off")
            << 8 << kCherry4 << false << "WINNER! $1.00" << 1 << 0;
        QTest::newRow("below the bet")
            << 8 << kCherry4 << true << "Won $1.00, net ($7.00)" << 0 << 0;
        QTest::newRow("below the bet at $1")
            << 1 << kCherry4 << true << "Won $0.30, net ($0.70)" << 0 << 0;
        // The boundary case: 8.00 - 8.00 is a net of $0.00, so a win has to exceed the bet to be
        // celebrated.
        QTest::newRow("equal to the bet")
            << 8 << kEightAt8 << true << "Won $8.00, net $0.00" << 0 << 0;
        QTest::newRow("just above the bet") << 8 << kNineAt8 << true << "WINNER! $9.00" << 1 << 0;
        // Eight lines of three alike pay $480, the jackpot $4000 more.
        QTest::newRow("jackpot") << 8 << kJackpot << true << "WINNER! $4480.00" << 1 << 1;
        QTest::newRow("loss") << 8 << kLoss << true << "SORRY" << 0 << 0;
    }
    // Checks one settled spin per row, then a second spin on the same rig to show that a quiet
    // result leaves nothing switched off.
    void winsAtOrBelowTheBetArePresentedQuietly() {
        QFETCH(int, bet);
        QFETCH(QString, windows);
        QFETCH(bool, realWinsOnly);
        QFETCH(QString, shown);
        QFETCH(int, coins);
        QFETCH(int, fanfares);
        GameRig rig;
        // The machine file must be in place before start(), which is when the bet and sound
        // choices are read.
        rig.putMachineFile(withSounds(bet));
        QVERIFY(rig.start());
        if (realWinsOnly) rig.trigger("RealWinsMenu");
        // In the row that leaves the menu item alone, this also proves that the option starts
        // switched off.
        QCOMPARE(rig.game.fairPlay().options().celebrateOnlyRealWins, realWinsOnly);
        // Discards whatever was recorded during start-up and the menu click, so the counts below
        // belong to this spin.
        rig.sounds->clear();

        rig.pull(qPrintable(windows));
        // Stops one tick short of the settlement. The message line must still be empty, so the
        // result isn't given away while the wheels turn.
        rig.ticks(43);
        QCOMPARE(message(rig), QString());
        rig.ticks(1);
        QCOMPARE(message(rig), shown);
        QCOMPARE(rig.sounds->plays(Sound::Coins), coins);
        // The losing sound goes with SORRY alone: a quiet win stays silent and isn't treated as a
        // loss.
        QCOMPARE(rig.sounds->plays(Sound::Loser), shown == "SORRY" ? 1 : 0);
        QCOMPARE(rig.sounds->plays(Sound::Jackpot), fanfares);

        // The next spin, a real win at either bet, celebrates: nothing of a quiet one stays.
        rig.sounds->clear();
        spin(rig, kNineAt8);
        QCOMPARE(rig.sounds->plays(Sound::Coins), 1);
        // The amount is left out because this spin pays differently at the $1 and $8 bets of the
        // rows.
        QVERIFY(message(rig).startsWith("WINNER! "));
        QCOMPARE(rig.random.faults(), 0);
    }

    // Walks the session clock to one second before the interval and then onto it, twice: first
    // with the due moment inside a spin, then with no spin running.
    void realityCheckComesAtItsIntervalOnceTheSpinHasSettled() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.trigger("RealityCheckMenu(2)");  // every 15 minutes, from now
        QCOMPARE(conf(rig, "RealityCheckMinutes").toInt(), 15);

        // At 14:59 the check isn't due yet. The tick gives the game its chance to look at the
        // clock, and processEvents would show a dialog queued by mistake.
        rig.sessionClock.advance(15min - 1s);
        rig.ticks(1);
        QCoreApplication::processEvents();
        QCOMPARE(callsOf(rig.dialogs, "askChoice"), 0);

        // Due in the middle of a spin: nothing until its last tick has settled it.
        rig.pull(kLoss);
        rig.ticks(20);
        // The clock now stands at exactly 15:00 with 20 ticks done. The 23 ticks that follow bring
        // the spin to 43, one short of settling, so the check has to wait.
        rig.sessionClock.advance(1s);
        rig.ticks(23);
        QCoreApplication::processEvents();
        QCOMPARE(callsOf(rig.dialogs, "askChoice"), 0);
        // The answer must be queued before the event loop runs, because the dialog is opened and
        // answered inside processEvents.
        rig.dialogs.queue(true);  // Continue
        rig.ticks(1);
        QCOMPARE(callsOf(rig.dialogs, "askChoice"), 0);  // not inside the timer's handler
        QCoreApplication::processEvents();
        QCOMPARE(callsOf(rig.dialogs, "askChoice"), 1);
        // The net result includes the spin that delayed the check: one $1 loss, shown in
        // parentheses. That is why the check must come after the settlement.
        QCOMPARE(lastText(rig.dialogs, "askChoice"),
                 QString("You have played for 0:15:00.\nNet result this session: ($1.00)."));
        QCOMPARE(rig.dialogs.choiceButtons().last(), (QStringList{"Continue", "Stop playing"}));

        // The next one is a full interval after the answer.
        rig.sessionClock.advance(15min - 1s);
        // One second short again. An interval counted from anything earlier than the answer could
        // be due by now.
        rig.ticks(1);
        QCoreApplication::processEvents();
        QCOMPARE(callsOf(rig.dialogs, "askChoice"), 1);
        rig.sessionClock.advance(1s);
        rig.ticks(1);
        QCoreApplication::processEvents();
        QCOMPARE(callsOf(rig.dialogs, "askChoice"), 2);
        QCOMPARE(rig.dialogs.unscripted(), 1);  // the second was left to the cautious answer
    }

    void realityCheckHoldsAutoSpinAndStopPlayingEndsIt_data() {
        QTest::addColumn<bool>("continuePlaying");
        QTest::newRow("Continue") << true;
        QTest::newRow("Stop playing") << false;
    }
    // Leaves a reality check pending while auto-spin is on, then answers it both ways. Auto-spin
    // must stand still during the wait and go on or end according to the answer.
    void realityCheckHoldsAutoSpinAndStopPlayingEndsIt() {
        QFETCH(bool, continuePlaying);
        GameRig rig;
        QVERIFY(rig.start());
        rig.trigger("RealityCheckMenu(3)");  // every 30 minutes
        // Draws are handed out in order, so the period has to be queued before the symbols of the
        // first spin.
        rig.random.push({9000});             // the auto-spin period
        rig.trigger("AutoSpinMenu");
        autoSpin(rig, kLoss);
        rig.sessionClock.advance(30min);
        // Due at the next animation tick: auto-spin pulls no more; the check waits for the
        // event loop.
        rig.ticks(1);
        emit rig.window.autoSpinTick();
        // The dialog hasn't been shown yet, so this proves that a check merely waiting already
        // blocks the pull.
        QVERIFY(!rig.game.machine().spinning());
        rig.dialogs.queue(continuePlaying);
        QCoreApplication::processEvents();
        QCOMPARE(callsOf(rig.dialogs, "askChoice"), 1);
        QCOMPARE(rig.checked("AutoSpinMenu"), continuePlaying);
        // The ticked menu item and the timer interval are separate state. Stop playing has to
        // clear both, or the menu would disagree with what runs.
        QCOMPARE(rig.window.autoSpinInterval() > 0, continuePlaying);
        if (!continuePlaying) QCOMPARE(message(rig), QString("Auto-Spin Off"));
        // Auto-spin pulls again only after Continue.
        pushWindows(rig.random, kLoss);
        // After Stop playing this tick must be ignored, and the symbols just queued stay undrawn.
        emit rig.window.autoSpinTick();
        QCOMPARE(rig.game.machine().spinning(), continuePlaying);
    }

    // Each limit set through the Options dialog stops auto-spin at the settlement that reaches
    // it, never before and never in the middle of that spin.
    void autoSpinLimitsStopExactlyAtTheirThreshold_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("spins");
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("win");
        QTest::addColumn<bool>("jackpot");
        QTest::addColumn<QStringList>("outcomes");  // the last one stops it
        QTest::addColumn<QString>("notice");
        // The three spins are a win, a loss and a win, so the limit counts spins whatever their
        // outcome.
        QTest::newRow("after 3 spins") << 1 << "3"
                                       << ""
                                       << "" << false << QStringList{kCherry4, kLoss, kTriple5}
                                       << "Auto-spin stopped after 3 spins.";
        // Three $1 losses bring the session to -$1, -$2 and -$3. It stops on reaching $3, not on
        // passing it.
        QTest::newRow("session loss of $3") << 1 << ""
                                            << "3"
                                            << "" << false << QStringList{kLoss, kLoss, kLoss}
                                            << "Auto-spin stopped: the session's loss has reached "
                                               "$3.00.";
        // The cherry win leaves the session at 0.30 - 1.00 = -0.70, and the loss takes it to
        // -1.70, past the 1.40 limit. The notice names the limit and not the actual loss.
        QTest::newRow("loss counts the wins") << 1 << ""
                                              << "1.40"
                                              << "" << false << QStringList{kCherry4, kLoss}
                                              << "Auto-spin stopped: the session's loss has "
                                                 "reached $1.40.";
        // The first spin wins exactly $0.30 and must not stop auto-spin; the $2.50 win of the
        // third spin does.
        QTest::newRow("single win above $0.30, not at it")
            << 1 << ""
            << ""
            << "0.30" << false << QStringList{kCherry4, kLoss, kTriple5}
            << "Auto-spin stopped: a single win above $0.30.";
        // The $9.00 win comes first to show that an ordinary win doesn't trip the jackpot limit.
        QTest::newRow("jackpot") << 8 << ""
                                 << ""
                                 << "" << true << QStringList{kNineAt8, kJackpot}
                                 << "Auto-spin stopped: jackpot won.";
    }
    // Plays the outcomes one by one and checks auto-spin on both sides of each settlement, so a
    // stop that comes a tick or a spin too early fails as surely as one that comes too late.
    void autoSpinLimitsStopExactlyAtTheirThreshold() {
        QFETCH(int, bet);
        QFETCH(QString, spins);
        QFETCH(QString, loss);
        QFETCH(QString, win);
        QFETCH(bool, jackpot);
        QFETCH(QStringList, outcomes);
        QFETCH(QString, notice);
        GameRig rig;
        MachineSettings s;
        s.betAmount = std::int16_t(bet);
        rig.putMachineFile(s);
        QVERIFY(rig.start());
        // Limits are set before auto-spin is switched on, as they also decide whether it may
        // start.
        setLimits(rig, spins, loss, win, jackpot);
        rig.random.push({9000});  // the auto-spin period
        rig.trigger("AutoSpinMenu");
        QVERIFY(rig.checked("AutoSpinMenu"));
        for (int i = 0; i < outcomes.size(); ++i) {
            pushWindows(rig.random, qPrintable(outcomes[i]));
            emit rig.window.autoSpinTick();
            rig.ticks(43);
            // Runs the event loop here too, so that a stop queued too early would take effect and
            // be caught by the next check.
            QCoreApplication::processEvents();
            QVERIFY2(rig.checked("AutoSpinMenu"), "stopped in the middle of a spin");
            rig.ticks(1);
            QCoreApplication::processEvents();
            const bool last = i == outcomes.size() - 1;
            QCOMPARE(rig.checked("AutoSpinMenu"), !last);
            // An interval of 0 means that the auto-spin timer is off.
            QCOMPARE(rig.window.autoSpinInterval() > 0, !last);
        }
        QCOMPARE(lastText(rig.dialogs, "message"), notice);
        // The spin's own result stays on the message line.
        QVERIFY(message(rig) != "Auto-Spin Off");
        // A tick arriving after the stop must not pull. No symbols are queued, so a pull would
        // also show up in faults().
        emit rig.window.autoSpinTick();
        QVERIFY(!rig.game.machine().spinning());
        QCOMPARE(rig.random.faults(), 0);
    }

    // Two knob spins at the default $1 bet reach the $2 loss limit before auto-spin is switched
    // on. The item must come back unticked, with the timer off and a message that says why.
    void autoSpinDoesNotStartOnceTheLossLimitIsReached() {
        GameRig rig;
        QVERIFY(rig.start());
        setLimits(rig, "", "2", "", false);
        spin(rig, kLoss);
        spin(rig, kLoss);
        rig.random.push({9000});  // the auto-spin period
        rig.trigger("AutoSpinMenu");
        QVERIFY(!rig.checked("AutoSpinMenu"));
        QCOMPARE(rig.window.autoSpinInterval(), 0);
        QCOMPARE(message(rig), QString("Auto-Spin Off"));
        QVERIFY(lastText(rig.dialogs, "message").startsWith("Auto-spin cannot start"));
        emit rig.window.autoSpinTick();
        QVERIFY(!rig.game.machine().spinning());
        QCOMPARE(rig.random.faults(), 0);
    }

    void sessionPanelFollowsTheSessionAndIsRemembered() {
        GameRig rig;
        QVERIFY(rig.start());
        QVERIFY(!rig.game.fairPlay().sessionPanel());
        rig.trigger("SessionPanelMenu");
        SessionPanel* panel = rig.game.fairPlay().sessionPanel();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(conf(rig, "SessionPanel").toString(), QString("true"));
        QCOMPARE(panel->value(SessionPanel::Time), QString("0:00:00"));

        spin(rig, kCherry4);
        spin(rig, kTriple5);
        spin(rig, kLoss);
        const QStringList after = {
            panel->value(SessionPanel::Spins), panel->value(SessionPanel::TotalBet),
            panel->value(SessionPanel::TotalWon), panel->value(SessionPanel::Net),
            panel->value(SessionPanel::BiggestWin)};
        QCOMPARE(after, (QStringList{"3", "$3.00", "$2.80", "($0.20)", "$2.50"}));
        // Time played follows the menu-bar clock's second.
        rig.sessionClock.advance(1h + 2min + 5s);
        QCOMPARE(panel->value(SessionPanel::Time), QString("0:00:00"));
        emit rig.window.clockTick();
        QCOMPARE(panel->value(SessionPanel::Time), QString("1:02:05"));

        // Closing the window is unticking the item.
        panel->close();
        QVERIFY(!rig.checked("SessionPanelMenu"));
        QCOMPARE(conf(rig, "SessionPanel").toString(), QString("false"));
        rig.trigger("SessionPanelMenu");
        QVERIFY(rig.game.fairPlay().sessionPanel()->isVisible());
        rig.trigger("SessionPanelMenu");
        QVERIFY(!rig.game.fairPlay().sessionPanel()->isVisible());

        // Escape closes it like every other window, and so unticks the item.
        rig.trigger("SessionPanelMenu");
        QTest::keyClick(rig.game.fairPlay().sessionPanel(), Qt::Key_Escape);
        QVERIFY(!rig.game.fairPlay().sessionPanel()->isVisible());
        QVERIFY(!rig.checked("SessionPanelMenu"));
    }

    // Player mode keeps the machine on top and filling the screen: the panel stays above it
    // and, with no room beside it, below the menu bar rather than over File and Options.
    void sessionPanelStaysAboveThePlayerModeMachineAndClearOfItsMenus() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.window.show();
        rig.trigger("SessionPanelMenu");
        SessionPanel* panel = rig.game.fairPlay().sessionPanel();
        QVERIFY(!panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // As player mode leaves the machine: on top, filling the screen.
        const QRect screen = rig.window.screen()->availableGeometry();
        SetTopmost(&rig.window, kTopmost);
        rig.window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        rig.window.setGeometry(screen);
        rig.window.show();
        rig.game.fairPlay().placePanel();
        QVERIFY(panel->isVisible());
        QVERIFY(panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const QMenuBar* bar = rig.window.menuBar();
        const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
        QVERIFY2(panel->frameGeometry().top() >= barBottom,
                 qPrintable(QString("panel top %1, menu bar bottom %2")
                                .arg(panel->frameGeometry().top())
                                .arg(barBottom)));
        QVERIFY(screen.contains(panel->frameGeometry()));
    }

    void choicesComeBackFromZorbixConf() {
        // Declared outside the block so that the folder outlives the first rig and the second can
        // start from the files left there.
        QTemporaryDir shared;
        {
            GameRig rig(shared.path());
            QVERIFY(rig.start());
            rig.trigger("SessionPanelMenu");
            rig.trigger("RealityCheckMenu(4)");
            rig.trigger("RealWinsMenu");
            setLimits(rig, "100", "50", "250.5", true);
        }
        GameRig rig(shared.path());
        QVERIFY(rig.start());
        const FairPlayOptions& o = rig.game.fairPlay().options();
        QVERIFY(o.showSessionPanel);
        QVERIFY(rig.game.fairPlay().sessionPanel()->isVisible());
        QCOMPARE(o.realityCheck, RealityCheckInterval::Minutes60);
        QVERIFY(rig.checked("RealityCheckMenu(4)"));
        // Choosing item 4 must leave item 1 unticked, since the intervals exclude one another.
        QVERIFY(!rig.checked("RealityCheckMenu(1)"));
        QVERIFY(rig.checked("RealWinsMenu"));
        QCOMPARE(o.autoSpinLimits.spins, std::optional<std::uint32_t>(100));
        QCOMPARE(o.autoSpinLimits.sessionLoss, std::optional<Money>(Money::dollars(50)));
        // The entry 250.5 is read as dollars with a decimal part: 250.50 is 25050 cents.
        QCOMPARE(o.autoSpinLimits.singleWinAbove, std::optional<Money>(Money::cents(25050)));
        QVERIFY(o.autoSpinLimits.stopOnJackpot);
        // The administration keys are still there beside them.
        QVERIFY(QSettings(rig.file("zorbix.conf"), QSettings::IniFormat)
                    .contains("Administration/MasterPasswordHash"));
    }

    // Makes the write of zorbix.conf fail at its commit step. The old file must stay byte for byte
    // the same, the player must be told, and the choice must still work until the game ends.
    void aChoiceThatCannotBeStoredHoldsForThisRun() {
        GameRig rig;
        QVERIFY(rig.start());
        const QByteArray before = readBytes(rig.file("zorbix.conf"));
        // Start-up may have shown messages of its own, so the test counts from here.
        const int shown = callsOf(rig.dialogs, "message");
        FailingOps failing(Step::Commit);
        // Installed after start(), so that the game's start-up runs with its normal file
        // operations.
        rig.game.fairPlay().setFileWriteOps(failing);
        rig.trigger("RealWinsMenu");
        QCOMPARE(callsOf(rig.dialogs, "message"), shown + 1);
        QVERIFY(lastText(rig.dialogs, "message").contains(failing.reason()));
        QVERIFY(lastText(rig.dialogs, "message").contains("until it ends"));
        QCOMPARE(readBytes(rig.file("zorbix.conf")), before);
        // In force all the same.
        QVERIFY(rig.checked("RealWinsMenu"));
        QVERIFY(rig.game.fairPlay().options().celebrateOnlyRealWins);
        spin(rig, kCherry4);
        // The quiet wording proves that the option governs real spins and isn't just shown as
        // ticked.
        QCOMPARE(message(rig), QString("Won $0.30, net ($0.70)"));
    }

    void anUnreadableZorbixConfIsNeverReplaced() {
        GameRig rig;
        // Made before start(), so the game meets the unreadable path from its first access.
        QVERIFY(QDir(rig.dataPath).mkdir("zorbix.conf"));  // a folder where the file should be
        QVERIFY(rig.start());
        const int shown = callsOf(rig.dialogs, "message");
        rig.trigger("RealityCheckMenu(2)");
        QCOMPARE(callsOf(rig.dialogs, "message"), shown + 1);
        QVERIFY(lastText(rig.dialogs, "message")
                    .startsWith("Could not read " + rig.file("zorbix.conf")));
        QVERIFY(lastText(rig.dialogs, "message").contains("until it ends"));
        // The folder must still be there: a failed read must not lead to a write that replaces
        // what couldn't be read.
        QVERIFY(QFileInfo(rig.file("zorbix.conf")).isDir());
        QCOMPARE(rig.game.fairPlay().options().realityCheck, RealityCheckInterval::Minutes15);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include that follows is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(FairPlayGameTest)
#include "fair_play_game_test.moc"
