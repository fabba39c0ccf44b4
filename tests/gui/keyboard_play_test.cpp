// Guards playing from the keyboard on the real game: a held space bar pulls once, in open play
// and in player mode; the bet keys choose the bets; B and C reach Buy and Cash-In only where
// the panel is shown.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>

#include "game/player_mode.h"
#include "game_rig.h"
#include "player_mode/bank.h"
#include "ui/cabinet/slots_keys.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// A key as the window system delivers it, at `timestamp` ms (0: a source without times):
// `repeat` marks the presses auto-repeat adds while the key is held.
void sendKey(QWidget* target, Qt::Key key, bool press, bool repeat = false, quint64 timestamp = 0) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    // What QTest::simulateEvent does, with the event's time set.
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text,
                    repeat);
    event.setTimestamp(timestamp);
    if (press &&
        qt_sendShortcutOverrideEvent(target, ulong(timestamp), key, Qt::NoModifier, text, repeat))
        return;
    QApplication::sendEvent(target, &event);
}

void startInMode(GameRig& rig, bool playerMode) {
    if (playerMode) rig.copyFixture("settings.ini");  // player mode on
    QVERIFY(rig.start());
    QCOMPARE(rig.game.machine().restrictiveMode(), playerMode);
    // Enough for every spin of a case, so player mode's funds check never refuses.
    rig.game.machine().setBank(Money::dollars(100));
    rig.window.show();
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
}

}  // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT
private slots:
    // Steps: P a fresh press, R an auto-repeated press, U the release, S the spin runs to its
    // end tick; X a repeat as some X servers report it, a release and a press unmarked but
    // stamped with the same time. Each step comes 500 ms after the one before.
    void heldSpaceBarPullsOnce_data() {
        QTest::addColumn<bool>("playerMode");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("spins");
        const struct {
            const char* name;
            const char* steps;
            int spins;
        } cases[] = {
            {"one press", "P S U", 1},
            {"held through the spin and long after", "P R S R R R R U", 1},
            {"released and pressed again", "P S U P S", 2},
            {"pressed again during the spin", "P U P S", 1},
            {"repeats with no fresh press", "R R S R", 0},
            {"three presses, three spins", "P S U P S U P S U", 3},
            {"held, repeats as a release and press at one instant", "P S X S X R X S U", 1},
            {"the same pairs while the first spin runs", "P X X S X U", 1},
        };
        for (bool playerMode : {false, true})
            for (const auto& c : cases)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2")
                                             .arg(playerMode ? "player mode" : "open play")
                                             .arg(QLatin1String(c.name))))
                    << playerMode << QString::fromLatin1(c.steps) << c.spins;
    }
    void heldSpaceBarPullsOnce() {
        QFETCH(bool, playerMode);
        QFETCH(QString, steps);
        QFETCH(int, spins);
        GameRig rig;
        startInMode(rig, playerMode);
        // A focused bet button must neither take the key nor change the bet.
        auto* option3 = rig.widget<QRadioButton>("Option3");
        option3->setFocus();
        quint64 at = 1000;
        for (const QString& step : steps.split(' ')) {
            at += 500;
            if (step == "P" || step == "R") {
                pushWindows(rig.random, "125 416 782");
                sendKey(option3, slots_keys::kPull, true, step == "R", at);
            } else if (step == "X") {
                pushWindows(rig.random, "125 416 782");
                sendKey(option3, slots_keys::kPull, false, false, at);
                sendKey(option3, slots_keys::kPull, true, false, at);
            } else if (step == "U") {
                sendKey(option3, slots_keys::kPull, false, false, at);
            } else {
                rig.ticks(SlotMachine::kEndTick);
            }
        }
        QCOMPARE(rig.game.machine().counters().spinCount, spins);
        QCOMPARE(rig.window.selectedBet(), 1);
    }

    void betKeysChooseTheBets() {
        GameRig rig;
        startInMode(rig, false);
        for (const slots_keys::BetKey& b : slots_keys::kBets) {
            sendKey(&rig.window, b.key, true);
            sendKey(&rig.window, b.key, false);
            QCOMPARE(rig.window.selectedBet(), b.dollars);
            QCOMPARE(rig.game.machine().selectedBet().dollars, b.dollars);
        }
    }

    // Each key opens its own window only, and says so on the message line as the button does.
    void panelKeysWorkOnlyInPlayerMode_data() {
        QTest::addColumn<bool>("playerMode");
        QTest::addColumn<bool>("cashIn");
        QTest::newRow("open play: no panel, no Buy") << false << false;
        QTest::newRow("open play: no panel, no Cash-In") << false << true;
        QTest::newRow("player mode: B opens Buy") << true << false;
        QTest::newRow("player mode: C opens Cash-In") << true << true;
    }
    void panelKeysWorkOnlyInPlayerMode() {
        QFETCH(bool, playerMode);
        QFETCH(bool, cashIn);
        GameRig rig;
        startInMode(rig, playerMode);
        const QString before = rig.widget<QLabel>("Label3d1")->text();
        const Qt::Key key = cashIn ? slots_keys::kCashIn : slots_keys::kBuy;
        sendKey(&rig.window, key, true);
        sendKey(&rig.window, key, false);
        const PlayerMode& mode = rig.game.playerMode();
        QCOMPARE(mode.buyWindow() != nullptr, playerMode && !cashIn);
        QCOMPARE(mode.cashInWindow() != nullptr, playerMode && cashIn);
        const char* line = cashIn ? kCashInMessageLine : kBuyMessageLine;
        QCOMPARE(rig.widget<QLabel>("Label3d1")->text(),
                 playerMode ? QString::fromLatin1(line) : before);
    }

    // Alt+F opens the File menu by its underlined letter; in player mode Return there reaches
    // the first command still enabled (Refresh), never the disabled New Game.
    void menuKeysSkipDisabledCommands_data() {
        QTest::addColumn<bool>("playerMode");
        QTest::newRow("open play: New Game") << false;
        QTest::newRow("player mode: Refresh") << true;
    }
    void menuKeysSkipDisabledCommands() {
        QFETCH(bool, playerMode);
        GameRig rig;
        startInMode(rig, playerMode);
        QSignalSpy newGame(rig.window.menu().newMenu, &QAction::triggered);
        QSignalSpy refresh(rig.window.menu().clearMenu, &QAction::triggered);
        rig.dialogs.queue(false);  // New Game's question, answered No
        QTest::keyClick(&rig.window, Qt::Key_F, Qt::AltModifier);
        auto* file = rig.window.findChild<QMenu*>("FileMenu");
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_Return);
        QCOMPARE(newGame.size(), playerMode ? 0 : 1);
        QCOMPARE(refresh.size(), playerMode ? 1 : 0);
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
