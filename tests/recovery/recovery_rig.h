#pragma once
// The real game on its main window, started, stopped and started again on one data folder
// the way a player meets it: a stop without Exit drops the whole game (its queued journal
// rows are committed, as a kill leaves every row committed before it) and a new game starts
// on the same files. Dialogs, draws and sounds are scripted as in the other window tests.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "fake_clock.h"
#include "fake_dialogs.h"
#include "fake_printer.h"
#include "file_bytes.h"
#include "game/player_mode.h"
#include "game/slots_game.h"
#include "outcome_text.h"
#include "recording_sound_bank.h"
#include "scripted_random.h"
#include "test_assets.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_window.h"
#include "ui/player_windows/buy_window.h"
#include "ui/player_windows/cash_in_window.h"

namespace zorbix::test {

// One run of the game on `dataDir`.
struct RecoveryRun {
    RecoveryRun(const QString& dataDir, const QString& art, const char* vfs = nullptr)
        : pictures(art, 1.0), game(window, pictures, dialogs, random, setup(dataDir, art, vfs)) {
        game.playerMode().setPrinter(&printer);
    }

    GameSetup setup(const QString& dataDir, const QString& art, const char* vfs) {
        GameSetup s;
        s.dataDir = dataDir;
        s.soundsDir = art;
        s.makeSounds = [](const QString&) { return std::make_unique<RecordingSoundBank>(); };
        s.passwordCost = PasswordCost::minimum();
        s.clock = &clock;
        s.journalVfs = vfs;
        return s;
    }

    // StartMachine, then the start-up messages it leaves for the event loop.
    bool start() {
        random.pushAll(outcome("123 456 781"));
        const bool started = game.StartMachine();
        QCoreApplication::processEvents();
        return started;
    }
    void pull(const char* windows) {
        random.pushAll(outcome(windows));
        emit window.knobClicked();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) emit window.animationTick();
    }
    void spin(const char* windows) {
        pull(windows);
        ticks(SlotMachine::kEndTick);
    }
    // Through the Buy / Cash-In panel and the player windows, as a player does it.
    void buy(const QString& amount, const QString& code) {
        emit window.panelReleased(1);
        BuyWindow* w = game.playerMode().buyWindow();
        QVERIFY(w);
        w->findChild<QLineEdit*>("Text1")->setText(code);
        w->findChild<QLineEdit*>("Text2")->setText(amount);
        w->findChild<QPushButton*>("Command1")->click();
    }
    void cashIn(const char* button) {
        emit window.panelReleased(2);
        CashInWindow* w = game.playerMode().cashInWindow();
        QVERIFY(w);
        w->findChild<QPushButton*>(button)->click();
    }

    QString bankText() const { return window.findChild<QLabel*>("Label3d3")->text(); }
    QString jackpotText() const { return window.findChild<QLabel*>("Label2")->text(); }
    // The message boxes shown so far, without the beeps.
    QStringList messages() const {
        QStringList out;
        for (const FakeDialogs::Call& c : dialogs.calls())
            if (c.kind != "beep") out << c.text;
        return out;
    }

    FakeClock clock{QDateTime(QDate(2026, 3, 1), QTime(14, 30, 5))};
    Pictures pictures;
    SlotsWindow window{clock, pictures};
    FakeDialogs dialogs;
    FakePrinter printer;
    ScriptedRandom random;
    SlotsGame game;
};

// A data folder and picture sheets that outlive the runs on them.
struct RecoveryRig {
    RecoveryRig() { writeSheets(art.path()); }

    RecoveryRun& start(const char* vfs = nullptr) {
        run = std::make_unique<RecoveryRun>(data.path(), art.path(), vfs);
        if (!run->start()) qWarning("the game did not start");
        return *run;
    }
    // The game ends without Exit: everything it posted is committed, nothing else happens.
    void kill() { run.reset(); }

    QString file(const char* name) const {
        return QDir(data.path()).filePath(QString::fromLatin1(name));
    }
    void usePlayerMode() {
        QVERIFY(writeBytes(file("settings.ini"), fixture("settings.ini")));
        QFile(file("settings.ini"))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QTemporaryDir data;
    QTemporaryDir art;
    std::unique_ptr<RecoveryRun> run;
};

}  // namespace zorbix::test
