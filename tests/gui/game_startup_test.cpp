// Guards StartMachine on the real window: the stored choices as the player sees them, the
// files a first start creates, an unreadable player file, and open versus player mode.

#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>

#include "engine/bet_levels.h"
#include "game/player_mode.h"
#include "game_rig.h"
#include "ui/cabinet/blank_window.h"
#include "ui/platform/window_routines.h"
#include "ui/widgets/picture_box.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// Entries are numbered from 1, as in "WheelChangeMenu(1)", and come back in ascending order, so
// the result compares directly with a list such as {1, 13}. Each of the `count` names has to
// exist, because checked() dereferences the action it looks up.
QList<int> checkedOf(const GameRig& rig, const char* base, int count) {
    QList<int> on;
    for (int i = 1; i <= count; ++i)
        if (rig.checked(QString("%1(%2)").arg(base).arg(i))) on << i;
    return on;
}

// `line` counts from 1 and must exist in the file. Splitting at the LF leaves each CR on the end
// of its line, so the replacement needs a CR of its own to keep the CR LF endings. The array is
// taken by value, so the caller's bytes stay as they were.
QByteArray withLine(QByteArray file, int line, const QByteArray& text) {
    QList<QByteArray> lines = file.split('\n');
    lines[line - 1] = text + "\r";
    return lines.join('\n');
}

// Items that are enabled exactly when player mode is off. PlayerInfoMenu goes the other way round,
// so it is checked on its own and must not be added here.
const QStringList kPlayerModeOff{"NewMenu",          "LoadMenu",     "SaveMenu", "ExitMenu",
                                 "ResetJackpotMenu", "AutoSpinMenu", "OnTopMenu"};

}  // namespace

// Every test builds its own GameRig, so each starts on a fresh temporary folder. What a test wants
// the game to find there has to be written before start(), since StartMachine looks at the files.
class GameStartupTest : public QObject {
    Q_OBJECT
private slots:
    // The first five columns are what Slots.ini stores, the others what the window must show for
    // it. Several rows store a value outside its range to pin down what is shown instead.
    void storedChoicesAsShown_data() {
        QTest::addColumn<qint64>("jackpotUnits");
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("win");
        QTest::addColumn<int>("lose");
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("jackpotText");
        QTest::addColumn<QList<int>>("designMarks");
        QTest::addColumn<int>("designShown");
        QTest::addColumn<QList<int>>("winMarks");
        QTest::addColumn<QList<int>>("loseMarks");
        QTest::addColumn<int>("betShown");
        using L = QList<int>;
        // The amount is stored at 10,000 units to the dollar: 51234000 units are $5,123.40, which
        // is over the $4,000.00 floor and so is shown unchanged.
        QTest::newRow("jackpot above the floor")
            << qint64(51234000) << 2 << 0 << 0 << 1 << "$5,123.40" << L{2} << 2 << L{} << L{} << 1;
        QTest::newRow("jackpot below the floor")
            << qint64(0) << 1 << 0 << 0 << 1 << "$4,000.00" << L{1} << 1 << L{} << L{} << 1;
        // Choice 13 keeps its own mark and design 1 is marked as well, since that is the design on
        // the wheels. This is the one row with two marks.
        QTest::newRow("randomize shows design 1")
            << qint64(0) << 13 << 0 << 0 << 1 << "$4,000.00" << L{1, 13} << 1 << L{} << L{} << 1;
        // The menu has 13 entries, so 14 is the first value past it. It falls back to design 1,
        // and no other mark remains.
        QTest::newRow("design outside the menu")
            << qint64(0) << 14 << 0 << 0 << 1 << "$4,000.00" << L{1} << 1 << L{} << L{} << 1;
        QTest::newRow("bet 16") << qint64(0) << 1 << 0 << 0 << 16 << "$4,000.00" << L{1} << 1 << L{}
                                << L{} << 16;
        // There is no Option9 button to select, so both the window and the machine go to the $1
        // bet.
        QTest::newRow("bet 9 is no button")
            << qint64(0) << 1 << 0 << 0 << 9 << "$4,000.00" << L{1} << 1 << L{} << L{} << 1;
        QTest::newRow("sounds chosen")
            << qint64(0) << 1 << 6 << 7 << 1 << "$4,000.00" << L{1} << 1 << L{6} << L{7} << 1;
        // The last entry of each list is the random choice, 7 for winning and 8 for losing sounds.
        // Unlike the random wheel design, it marks no second entry.
        QTest::newRow("sounds randomized")
            << qint64(0) << 1 << 7 << 8 << 1 << "$4,000.00" << L{1} << 1 << L{7} << L{8} << 1;
        // One past the ends of the lists, 7 and 8 entries long. A sound out of range leaves its
        // list without a mark, where a design out of range falls back to the first.
        QTest::newRow("sounds outside the lists")
            << qint64(0) << 1 << 8 << 9 << 1 << "$4,000.00" << L{1} << 1 << L{} << L{} << 1;
    }
    void storedChoicesAsShown() {
        QFETCH(qint64, jackpotUnits);
        QFETCH(int, design);
        QFETCH(int, win);
        QFETCH(int, lose);
        QFETCH(int, bet);
        GameRig rig;
        MachineSettings s;
        s.jackpot = Money::fromUnits(jackpotUnits);
        s.wheelDesign = std::int16_t(design);
        s.winSoundChoice = std::int16_t(win);
        s.loseSoundChoice = std::int16_t(lose);
        s.betAmount = std::int16_t(bet);
        // Only one of the three sound switches is turned on, so the checks below notice a menu
        // item that follows the wrong field.
        s.jackpotSoundOn = 1;
        rig.putMachineFile(s);
        QVERIFY(rig.start());

        // QTEST compares with the column of that name in the current row, which is why the
        // expected columns checked this way are never fetched.
        QTEST(rig.widget<QLabel>("Label2")->text(), "jackpotText");
        QTEST(checkedOf(rig, "WheelChangeMenu", 13), "designMarks");
        QFETCH(int, designShown);
        // The design is read from the picture itself and not from the menu: the test sheets are
        // plain blocks of colour, so one pixel of the first strip tells which design was drawn.
        QCOMPARE(rig.widget<PictureBox>("Picture1(1)")->surface().pixel(10, 10),
                 stripColour(designShown).rgb());
        QTEST(checkedOf(rig, "WinningSounds", 7), "winMarks");
        QTEST(checkedOf(rig, "LosingSounds", 8), "loseMarks");
        QVERIFY(rig.checked("JackpotSoundMenu"));
        QVERIFY(!rig.checked("SlotLeverMenu") && !rig.checked("WhlStopMenu"));

        QFETCH(int, betShown);
        QVERIFY(rig.widget<QRadioButton>(QString("Option%1").arg(betShown))->isChecked());
        QCOMPARE(rig.game.machine().selectedBet().dollars, betShown);
        // The result of findBetLevel is dereferenced unchecked, so `betShown` must be a bet that
        // exists. The rows use 1 and 16; the stored 9 never gets here.
        const auto labels = payLabels(*findBetLevel(betShown));
        // The labels are numbered from 1 and the array from 0: Label3(1) shows labels[0] and
        // Label3(11) shows labels[10].
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(rig.widget<QLabel>(QString("Label3(%1)").arg(i))->text(),
                     QString::fromStdString(labels[std::size_t(i - 1)]));
        QCOMPARE(rig.widget<QLabel>("Label3d3")->text(), QString("$0.00 "));
        QCOMPARE(rig.random.faults(), 0);
    }

    // Nothing is put in the folder first. start() also settles the start-up, so the player file is
    // complete by the time it is read back here.
    void firstStartCreatesTheFilesAndPlaysOpen() {
        GameRig rig;
        QVERIFY(rig.start());
        QCOMPARE(readBytes(rig.file("Slots.ini")), encodeMachineFile(firstStartMachineSettings()));
        PlayerFile players;
        // Reading the file back with the game's own reader shows that a later start will accept
        // it. The rig was given no folder, so `dir` is also its data folder.
        QVERIFY(
            ReadPlayerFile(QDir(rig.dir.path()), "unused", players, PasswordCost::minimum()).ok());
        QVERIFY(players.adminPassword.matches("brix"));
        QVERIFY(QFileInfo::exists(rig.file("zorbix.conf")));
        // The fake dialogs record beeps as well as messages, so an empty list means the first
        // start was silent too.
        QVERIFY(rig.dialogs.calls().isEmpty());
        QVERIFY(rig.sounds);  // the players are bound once
        QVERIFY(!rig.game.machine().restrictiveMode());
        // Design 1, the $1 bet and the jackpot floor, with the sounds "All On" gives.
        QCOMPARE(rig.widget<QLabel>("Label2")->text(), QString("$4,000.00"));
        QCOMPARE(checkedOf(rig, "WheelChangeMenu", 13), QList<int>{1});
        QCOMPARE(rig.window.selectedBet(), 1);
        // The jackpot takes a bet of $8, $16 or $24, so a game that opens at $1 says at once that
        // it is not eligible.
        QCOMPARE(rig.widget<QLabel>("Label3d1")->text(), QString("Jackpot Ineligible"));
    }

    // What the first frame does not need comes after it: the sound players, and a new
    // settings.ini, whose initial password is hashed on a worker thread and taken over from
    // the event loop. Until then no password opens administration, so it waits for the file.
    void firstStartMakesThePlayerFileOnceTheWindowIsOnScreen() {
        // The steps that start() runs together are called one by one here, because the test is
        // about the state between them.
        GameRig rig;
        pushWindows(rig.random, "123 456 781");
        QVERIFY(rig.game.StartMachine());
        QVERIFY(QFileInfo::exists(rig.file("Slots.ini")));
        QVERIFY(QFileInfo::exists(rig.file("zorbix.conf")));
        QVERIFY(!QFileInfo::exists(rig.file("settings.ini")));
        QVERIFY(!rig.sounds);
        QVERIFY(!rig.game.playerFile().adminPassword.matches("brix"));

        rig.game.completeStartUp();
        // This rig has no prepareSounds step, so the players are bound before completeStartUp
        // returns and no waiting is needed.
        QVERIFY(rig.sounds);
        // The finished hash is handed over through the event loop, which QTRY_VERIFY keeps
        // running. A plain QVERIFY would look too early.
        QTRY_VERIFY(rig.game.playerFile().adminPassword.matches("brix"));
        PlayerFile players;
        QVERIFY(
            ReadPlayerFile(QDir(rig.dataPath), "unused", players, PasswordCost::minimum()).ok());
        // The game's copy in memory and the file on disk must agree, or the next start would load
        // something other than what this one plays with.
        QCOMPARE(players, rig.game.playerFile());
        QVERIFY(rig.dialogs.calls().isEmpty());
    }
    // In production the sound libraries load on a worker shortly after the first frame, and
    // the players are bound on the window's thread once they are in.
    void preparedSoundsAreBoundOnTheWindowsThreadAfterTheirWorker() {
        GameRig rig({}, PasswordCost::minimum(), true);
        QVERIFY(rig.start());
        // start() does not wait for the sound worker. Binding needs the event loop, which first
        // runs freely in the QTRY_VERIFY below.
        QVERIFY(!rig.sounds);
        QTRY_VERIFY(rig.sounds);
        // This has to be checked before the thread is compared: a null pointer also differs from
        // the current thread and would pass the next line without the worker ever having run.
        QVERIFY(rig.preparedOn.load() != nullptr);
        QVERIFY(rig.preparedOn.load() != QThread::currentThread());
        rig.pull("125 416 782");
        // A first start has the lever sound on, and it is the first sound of a pull. front() needs
        // at least one event, so the pull has to come after the players are bound.
        QCOMPARE(rig.sounds->events.front().sound, Sound::SlotLever);
    }
    void administrationRightAfterTheFirstFrameTakesTheInitialPassword() {
        // At the production cost the hash is still running when the menu item is chosen.
        GameRig rig({}, PasswordCost::interactive());
        pushWindows(rig.random, "123 456 781");
        QVERIFY(rig.game.StartMachine());
        // settleStartUp is left out on purpose, as it would finish the hash before the menu item
        // is chosen.
        rig.game.completeStartUp();
        // The answer is queued before the trigger because the password is asked for while
        // trigger() is still running.
        rig.dialogs.queue(std::optional<QString>("brix"));
        rig.trigger("AdminMenu");
        QVERIFY(rig.game.playerMode().adminWindow());
        // The open window alone would not show that the password was accepted the first time, so
        // the recorded dialogs are searched for a refusal.
        for (const FakeDialogs::Call& c : rig.dialogs.calls())
            QVERIFY2(!c.text.contains("Incorrect Password"), qPrintable(c.text));
        QVERIFY(QFileInfo(rig.file("settings.ini")).size() > 0);
    }
    void aPlayerFileThatCannotBeMadeLeavesOpenPlayWithItsReason() {
        GameRig rig;
        pushWindows(rig.random, "123 456 781");
        QVERIFY(rig.game.StartMachine());
        // A folder of that name makes it impossible to create the file. It is put there after
        // StartMachine because the player file is only made from completeStartUp on.
        QVERIFY(QDir(rig.dataPath).mkdir("settings.ini"));  // in the way of the new file
        rig.game.completeStartUp();
        rig.game.settleStartUp();
        const QList<FakeDialogs::Call>& calls = rig.dialogs.calls();
        // One beep and one message. QCOMPARE leaves the test on a mismatch, so the indexes below
        // stay inside the list.
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].kind, QString("beep"));
        QVERIFY2(calls[1].text.contains("settings.ini") &&
                     calls[1].text.endsWith("The game starts in open play without a player table."),
                 qPrintable(calls[1].text));
        QCOMPARE(calls[1].icon, MessageIcon::Exclamation);
        QVERIFY(!rig.game.machine().restrictiveMode());
        // The folder in the way is still there: the failed attempt did not replace it.
        QVERIFY(QFileInfo(rig.file("settings.ini")).isDir());
    }

    // A new installation plays its sounds; a file that exists is read as it is, even when all
    // its choices are zero.
    void soundsOfAFirstStartAndOfAFileOfZeros_data() {
        QTest::addColumn<bool>("fileOfZeros");
        QTest::addColumn<QList<int>>("winMarks");
        QTest::addColumn<QList<int>>("loseMarks");
        QTest::addColumn<bool>("switches");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<RecordingSoundBank::Event>>("sounds");
        using E = RecordingSoundBank::Event;
        const E wheel{E::Play, Sound::WheelStop, 1};
        // The expected sounds are in the order they are played: the lever, one stop for each of
        // the three wheels, then the losing sound. Their order is compared as well as their
        // number.
        QTest::newRow("no Slots.ini")
            << false << QList<int>{1} << QList<int>{1} << true << "SORRY"
            << QList<E>{
                   {E::Play, Sound::SlotLever, 1}, wheel, wheel, wheel, {E::Play, Sound::Loser, 1}};
        // With no losing sound chosen the message line stays empty too, since SORRY only comes
        // together with that sound.
        QTest::newRow("Slots.ini of zeros")
            << true << QList<int>{} << QList<int>{} << false << "" << QList<E>{};
    }
    void soundsOfAFirstStartAndOfAFileOfZeros() {
        QFETCH(bool, fileOfZeros);
        QFETCH(bool, switches);
        GameRig rig;
        if (fileOfZeros) rig.putMachineFile(MachineSettings{});
        QVERIFY(rig.start());
        QTEST(checkedOf(rig, "WinningSounds", 7), "winMarks");
        QTEST(checkedOf(rig, "LosingSounds", 8), "loseMarks");
        for (const char* item : {"JackpotSoundMenu", "SlotLeverMenu", "WhlStopMenu"})
            QVERIFY2(rig.checked(item) == switches, item);

        rig.pull("125 416 782");  // nothing on the middle row at $1
        // The spin ends on tick 44, when the message and the losing sound arrive. One tick fewer
        // would leave both out.
        rig.ticks(44);
        QTEST(rig.widget<QLabel>("Label3d1")->text(), "message");
        const std::vector<RecordingSoundBank::Event>& events = rig.sounds->events;
        // QTEST needs the same type on both sides, so the recorded vector is copied into the QList
        // that the column holds.
        QTEST(QList<RecordingSoundBank::Event>(events.begin(), events.end()), "sounds");
        QCOMPARE(rig.random.faults(), 0);
    }

    // A player file that cannot be read stops the game, whereas one that cannot be created still
    // lets it start in open play.
    void unreadablePlayerFileEndsTheStartAndKeepsTheFile() {
        GameRig rig;
        const QByteArray bad = withLine(fixture("settings.ini"), 2, "one");
        QVERIFY(writeBytes(rig.file("settings.ini"), bad));
        QVERIFY(!rig.start());
        const QList<FakeDialogs::Call>& calls = rig.dialogs.calls();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].kind, QString("beep"));
        QCOMPARE(calls[1].title, QString("Zorbix Slots - PRO"));
        QVERIFY2(calls[1].text.contains("settings.ini") && calls[1].text.contains("line 2"),
                 qPrintable(calls[1].text));
        QCOMPARE(calls[1].icon, MessageIcon::Stop);
        // The file is compared byte for byte, so the operator can still repair it: it was neither
        // rewritten nor replaced by a new one.
        QCOMPARE(readBytes(rig.file("settings.ini")), bad);
        QVERIFY(!rig.game.coverWindow());
    }

    void secondCopyOnTheSameFolderStopsBeforeReadingAnything() {
        GameRig first;
        QVERIFY(first.start());
        // The second rig shares the first one's folder, and `first` has to stay alive until the
        // end of the test for the folder to be in use.
        GameRig second(first.dir.path());
        QVERIFY(!second.start());
        QCOMPARE(second.dialogs.calls().size(), 2);
        QCOMPARE(second.dialogs.calls()[1].text, QString("Zorbix Slots - PRO already running "));
        QVERIFY(!second.sounds);
        // start() queues the nine draws before it calls StartMachine, so nine still pending means
        // none was used.
        QCOMPARE(second.random.pending(), std::size_t(9));  // not even the windows were placed
    }

    void playerModeFromTheFile_data() {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("playerMode");
        QTest::newRow("1: player mode") << QByteArray("1") << true;
        QTest::newRow("0: open play") << QByteArray("0") << false;
        QTest::newRow("2 counts as open play") << QByteArray("2") << false;
    }
    void playerModeFromTheFile() {
        QFETCH(QByteArray, flag);
        QFETCH(bool, playerMode);
        GameRig rig;
        QVERIFY(writeBytes(rig.file("settings.ini"), withLine(fixture("settings.ini"), 2, flag)));
        QVERIFY(rig.start());
        // Child widgets only count as visible once their window is shown, so the visibility checks
        // below depend on this call.
        rig.window.show();
        // The flag is normalised as it is read: a stored 2 is already 0 in the player file the
        // game holds.
        QCOMPARE(rig.game.playerFile().restrictiveMode, std::int16_t(playerMode ? 1 : 0));
        QCOMPARE(rig.game.machine().restrictiveMode(), playerMode);
        for (const QString& item : kPlayerModeOff)
            QVERIFY2(rig.window.findChild<QAction*>(item)->isEnabled() == !playerMode,
                     qPrintable(item));
        QCOMPARE(rig.window.findChild<QAction*>("PlayerInfoMenu")->isEnabled(), playerMode);
        QCOMPARE(rig.window.windowState().testFlag(Qt::WindowMaximized), playerMode);
        QCOMPARE(rig.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), playerMode);
        QCOMPARE(rig.widget("Picture2")->isVisible(), playerMode);
        BlankWindow* cover = rig.game.coverWindow();
        QCOMPARE(cover != nullptr && cover->isVisible(), playerMode);
        // The main window stays on top in player mode and the cover must not, or it would compete
        // with the machine it is meant to lie behind.
        if (cover) QVERIFY(!cover->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The menu bar keeps the desktop's colours on the black window.
        const QImage bar = rig.window.menuBar()->grab().toImage();
        QCOMPARE(QColor(bar.pixel(bar.width() / 2, bar.height() / 2)),
                 QApplication::palette().color(QPalette::Window));
        if (playerMode) {
            // The screen round the machine is black, as is the cover behind it.
            QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
            const QImage shown = rig.window.grab().toImage();
            // The window must be clearly wider than the machine, or the pixel taken 5 in from the
            // corner could fall on the machine instead of the screen round it.
            QVERIFY(shown.width() > rig.widget("SlotsClient")->width() + 10);
            QCOMPARE(QColor(shown.pixel(shown.width() - 5, shown.height() - 5)), QColor(Qt::black));
        }
    }

    void modeAppliedAgainKeepsOneCoverAndLeavingItRestoresTheWindow() {
        GameRig rig;
        rig.copyFixture("settings.ini");
        QVERIFY(rig.start());
        rig.window.show();
        // The start has already applied the mode from the file, so these two calls make it three
        // times in all.
        rig.game.ApplyRestrictiveMode();
        rig.game.ApplyRestrictiveMode();
        int covers = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            covers += w->objectName() == "blank" && w->isVisible();
        QCOMPARE(covers, 1);

        // ApplyRestrictiveMode goes by the game's player file in memory, so changing the field and
        // calling it switches the mode without a restart.
        rig.game.playerFile().restrictiveMode = 0;
        rig.game.ApplyRestrictiveMode();
        // The cover may go only once the event loop has run, so its end is waited for.
        QTRY_VERIFY(!rig.game.coverWindow());
        QVERIFY(!rig.window.windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(!rig.widget("Picture2")->isVisible());
        QVERIFY(rig.window.isVisible());
        for (const QString& item : kPlayerModeOff)
            QVERIFY(rig.window.findChild<QAction*>(item)->isEnabled());
        QVERIFY(!rig.window.findChild<QAction*>("PlayerInfoMenu")->isEnabled());
        QVERIFY(!rig.game.machine().restrictiveMode());
    }

    // Leaving player mode puts the window back where open play had it; a game that started
    // in player mode is centred by its frame, as the start-up centres it.
    void leavingPlayerModeReturnsTheWindowToItsPlace_data() {
        QTest::addColumn<bool>("startInPlayerMode");
        QTest::newRow("open play, then player mode") << false;
        QTest::newRow("started in player mode") << true;
    }
    void leavingPlayerModeReturnsTheWindowToItsPlace() {
        QFETCH(bool, startInPlayerMode);
        GameRig rig;
        if (startInPlayerMode) rig.copyFixture("settings.ini");
        QVERIFY(rig.start());
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        const QPoint placed(60, 45);
        // Only a game that began in open play has a place to return to. The other case keeps the
        // mode it started in and expects the centred position.
        if (!startInPlayerMode) {
            rig.window.move(placed);
            // The window manager may carry out a move later. Player mode is entered only once the
            // move has arrived, so that the place to be remembered is the new one.
            QTRY_COMPARE(rig.window.pos(), placed);
            rig.game.playerFile().restrictiveMode = 1;
            rig.game.ApplyRestrictiveMode();
        }
        QTRY_VERIFY(rig.window.windowState().testFlag(Qt::WindowMaximized));

        rig.game.playerFile().restrictiveMode = 0;
        rig.game.ApplyRestrictiveMode();
        QVERIFY(!rig.window.windowState().testFlag(Qt::WindowMaximized));
        const QRect screen = rig.window.screen()->geometry();
        const QPoint expected =
            startInPlayerMode
                ? centredFramePosition(screen, rig.window.size(), expectedFrameMargins(&rig.window))
                : placed;
        // For a window, pos() includes the frame, so the corner of the frame is what compares with
        // `placed`; the centred position is reckoned with the frame's margins for the same reason.
        QTRY_COMPARE(rig.window.frameGeometry().topLeft(), expected);
    }
};

// Creates the QApplication the widgets need and runs each test slot, once per row where a _data
// slot of the same name exists. The moc file below is included because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(GameStartupTest)
#include "game_startup_test.moc"
