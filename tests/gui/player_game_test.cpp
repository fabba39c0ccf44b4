// Guards the player mode inside the running game: menus and panel reach the player windows, Accept
// applies the mode to the main window, Exit Program leaves through the machine-file path.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "failing_ops.h"
#include "game/player_mode.h"
#include "game_rig.h"
#include "journal/sqlite.h"
#include "ui/player_windows/admin_window.h"
#include "ui/player_windows/buy_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

const QString kPassword = QStringLiteral("Till-Key 7");  // the fixture's

// Puts `flag` in place of the file's second line, where settings.ini keeps the player mode.
// Splitting on '\n' leaves each '\r' at the end of its line, so the new line brings its own '\r'
// and the join gives back CRLF endings. The file must have at least two lines.
QByteArray withFlag(QByteArray file, const char* flag) {
    QList<QByteArray> lines = file.split('\n');
    lines[1] = QByteArray(flag) + '\r';
    return lines.join('\n');
}

// The password has to be queued before the menu is triggered, because the scripted dialogs answer
// from the queue while the trigger is still running. The result is null when no admin window was
// opened.
AdminWindow* openAdmin(GameRig& rig) {
    rig.dialogs.queue(std::optional<QString>(kPassword));
    rig.trigger("AdminMenu");
    return rig.game.playerMode().adminWindow();
}

// Edits the database over a connection of its own, past the game's code. Without
// SQLITE_OPEN_CREATE a wrong path fails to open instead of making an empty database. A failed
// QCOMPARE returns from this helper only; the calling test carries on, already marked as failed.
void rawSql(const QString& path, const char* sql) {
    sql::Connection db;
    QCOMPARE(db.open(QFile::encodeName(path).toStdString(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    QCOMPARE(db.exec(sql), SQLITE_OK);
}

// Clicks Check Journal and waits for its verdict, the newest message shown.
FakeDialogs::Call checkJournal(GameRig& rig, AdminWindow* admin) {
    // Counted before the click, so that an older message cannot pass for the verdict.
    const qsizetype before = rig.dialogs.calls().size();
    admin->findChild<QPushButton*>("CheckJournal")->click();
    // On failure the QTest macros run a bare `return;`, which does not compile in a function that
    // returns a value. The lambda takes that return, so a failure is recorded but the lines below
    // still run.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!admin->checkingJournal(), 20000); }();
    [&] { QVERIFY(rig.dialogs.calls().size() > before); }();
    return rig.dialogs.calls().last();
}

bool coverShown(GameRig& rig) {
    return rig.game.coverWindow() && rig.game.coverWindow()->isVisible();
}

}  // namespace

class PlayerGameTest : public QObject {
    Q_OBJECT

private slots:
    // Only leaving player mode with an empty bank goes through without a question; entering asks
    // even at a bank of 0.
    void acceptSwitchesThePlayerMode_data() {
        QTest::addColumn<bool>("fromPlayerMode");
        QTest::addColumn<int>("bank");
        QTest::addColumn<bool>("asks");
        QTest::newRow("entering, empty bank") << false << 0 << true;
        QTest::newRow("entering, with a bank") << false << 40 << true;
        QTest::newRow("leaving, empty bank") << true << 0 << false;
        QTest::newRow("leaving, with a bank") << true << 40 << true;
    }
    void acceptSwitchesThePlayerMode() {
        QFETCH(bool, fromPlayerMode);
        QFETCH(int, bank);
        QFETCH(bool, asks);
        GameRig rig;
        // Written before start(), which takes the mode from this file.
        QVERIFY(writeBytes(rig.file("settings.ini"),
                           withFlag(fixture("settings.ini"), fromPlayerMode ? "1" : "0")));
        QVERIFY(rig.start());
        // A child widget counts as visible only when its window is shown, so the Picture2 check
        // below depends on this.
        rig.window.show();
        rig.game.machine().setBank(Money::dollars(bank));
        QCOMPARE(coverShown(rig), fromPlayerMode);

        AdminWindow* admin = openAdmin(rig);
        QVERIFY(admin);
        QCOMPARE(admin->findChild<QCheckBox*>("Check1")->isChecked(), fromPlayerMode);
        admin->findChild<QCheckBox*>("Check1")->setChecked(!fromPlayerMode);
        // The yes is queued only where a question is due. A question that never comes leaves the
        // answer unused, and one too many counts as unscripted, so the two checks after the click
        // catch both.
        if (asks) rig.dialogs.queue(true);
        admin->findChild<QPushButton*>("Command1")->click();
        QVERIFY(rig.dialogs.allAnswersUsed());
        QCOMPARE(rig.dialogs.unscripted(), 0);

        const bool on = !fromPlayerMode;
        QVERIFY(!admin->isVisible());
        QCOMPARE(rig.game.playerFile().restrictiveMode, std::int16_t(on ? 1 : 0));
        QCOMPARE(rig.game.machine().restrictiveMode(), on);
        QCOMPARE(rig.widget("Picture2")->isVisible(), on);
        // Polled, unlike its neighbours, so the cover may appear or go once events are processed.
        QTRY_COMPARE(coverShown(rig), on);
        QCOMPARE(rig.window.findChild<QAction*>("PlayerInfoMenu")->isEnabled(), on);
        for (const char* item : {"NewMenu", "ExitMenu", "AutoSpinMenu", "OnTopMenu"})
            QCOMPARE(rig.window.findChild<QAction*>(item)->isEnabled(), !on);
        // A confirmed switch empties the bank: 40 becomes 0 on entering and on leaving. The row
        // without a question starts at 0 and stays there.
        QCOMPARE(rig.game.machine().bank(), asks ? Money() : Money::dollars(bank));
        QCOMPARE(readBytes(rig.file("settings.ini")).split('\n')[1],
                 QByteArray(on ? "1\r" : "0\r"));
    }

    void panelAndMenusReachThePlayerWindows() {
        GameRig rig;
        rig.copyFixture("settings.ini");  // player mode
        QVERIFY(rig.start());
        emit rig.window.panelReleased(1);
        QVERIFY(rig.game.playerMode().buyWindow());
        QCOMPARE(rig.widget<QLabel>("Label3d1")->text(), QString("Buy"));
        rig.game.playerMode().buyWindow()->findChild<QPushButton*>("Command2")->click();

        emit rig.window.panelReleased(2);  // nothing in the bank
        QCOMPARE(rig.dialogs.calls().last().text, QString("Insufficient funds to cash-in."));
        rig.trigger("PlayerInfoMenu");
        QCOMPARE(rig.dialogs.calls().last().text,
                 QString("Active player not identified...Must have accumulated a bank sum"));
    }

    // The full check runs behind the rows the game has posted, off the window's thread, and
    // says in words whether the whole journal holds; a row edited behind the game's back is
    // found, naming the file.
    void checkJournalTellsWhetherTheWholeJournalHolds() {
        GameRig rig;
        rig.copyFixture("settings.ini");
        QVERIFY(rig.start());
        AdminWindow* admin = openAdmin(rig);
        QVERIFY(admin);

        FakeDialogs::Call said = checkJournal(rig, admin);
        QCOMPARE(said.icon, MessageIcon::Information);
        QVERIFY2(said.text.contains("fits its chain"), qPrintable(said.text));
        QVERIFY2(said.text.contains("journal.db"), qPrintable(said.text));

        // Settled first, so that the raw edit does not run into rows the game is still writing.
        rig.game.journal().settle();
        // Changes the amount in place and nothing else in the row, so the row no longer agrees
        // with the chain.
        rawSql(rig.file("journal.db"), "UPDATE events SET amount = amount + 1 WHERE id = 1");
        said = checkJournal(rig, admin);
        QCOMPARE(said.icon, MessageIcon::Exclamation);
        QVERIFY2(said.text.contains("altered outside the game"), qPrintable(said.text));
        QVERIFY2(said.text.contains("journal.db"), qPrintable(said.text));
        QVERIFY(admin->isVisible());
    }

    void exitProgramOffersToTryTheMachineFileAgain() {
        GameRig rig;
        rig.copyFixture("settings.ini");
        QVERIFY(rig.start());
        // Fails a single commit, so the first write of the machine file fails and the retry gets
        // through. It is put in place after start(), which keeps startup from using up the
        // failure.
        FailingOps failOnce(Step::Commit, 1);
        rig.game.setFileWriteOps(failOnce);
        QSignalSpy quit(&rig.game, &SlotsGame::quitRequested);
        AdminWindow* admin = openAdmin(rig);
        // Queued after openAdmin, which has already used its password answer; answers are taken in
        // order.
        rig.dialogs.queue(true);  // really exit
        rig.dialogs.queue(true);  // try the write again
        admin->findChild<QPushButton*>("Command6")->click();
        QCOMPARE(quit.size(), 1);
        QVERIFY(rig.dialogs.allAnswersUsed());
        // The failure is still the newest message, so the second attempt succeeded without a
        // further one.
        QVERIFY(rig.dialogs.calls().last().text.contains("injected commit failure"));
        QCOMPARE(readBytes(rig.file("Slots.ini")).size(), 134);
    }
};

QTEST_MAIN(PlayerGameTest)
#include "player_game_test.moc"
