#pragma once
// The player mode on a real main window and slot machine, with scripted dialogs, a recording
// printer, a fixed clock and a private data folder holding the fixture settings.ini.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "engine/seeded_random.h"
#include "failing_ops.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "fake_printer.h"
#include "file_bytes.h"
#include "game/player_mode.h"
#include "recording_machine_view.h"
#include "recording_sound_bank.h"
#include "settings/admin_passwords.h"
#include "test_master_password.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_window.h"

namespace zorbix::test {

// The fixture's password, and its four used positions: 1 "Ann Lee" (code AB3X9QZ, limit 500,
// debt -12.5), 37, 64 and 100.
inline const QString kFixturePassword = QStringLiteral("Till-Key 7");

struct PlayerRig {
    PlayerRig() {
        QFile::copy(fixturePath("settings.ini"), settingsPath());
        QFile(settingsPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const Status read =
            ReadPlayerFile(QDir(dir.path()), QStringLiteral("brix"), file, PasswordCost::minimum());
        if (!read.ok()) qFatal("fixture: %s", qPrintable(read.error));
        config = withTestMaster(config);
        MachineSettings stored;
        stored.jackpotSoundOn = stored.leverSoundOn = stored.wheelStopSoundOn = 1;
        machine.Start(stored);
        machine.setRestrictiveMode(true);
        PlayerModeSetup setup;
        setup.dataDir = QDir(dir.path());
        setup.passwordCost = PasswordCost::minimum();
        setup.writeOps = &ops;
        setup.applyRestrictiveMode = [this] { ++modeApplied; };
        setup.exitProgram = [this] { ++exited; };
        setup.clock = &clock;
        setup.venueLine = [this] { return venueLine; };
        setup.venueWarning = [this] { return venueWarning; };
        setup.venueChanged = [this] { ++venueChanged; };
        mode = std::make_unique<PlayerMode>(screen, bank, dialogs, file, config, random, setup);
        mode->setPrinter(&printer);
    }

    QString settingsPath() const { return QDir(dir.path()).filePath("settings.ini"); }
    QByteArray settingsBytes() const { return readBytes(settingsPath()); }
    QString messageLine() const { return window.findChild<QLabel*>("Label3d1")->text(); }
    QString bankDisplay() const { return window.findChild<QLabel*>("Label3d3")->text(); }

    // The texts of the message boxes shown so far, in order.
    QStringList messages() const {
        QStringList out;
        for (const FakeDialogs::Call& c : dialogs.calls())
            if (c.kind != "beep") out << c.text;
        return out;
    }

    QTemporaryDir dir;
    QTemporaryDir noPictures;
    FakeClock clock{QDateTime(QDate(2026, 12, 22), QTime(17, 5, 9))};
    SlotsWindow window{clock, Pictures(noPictures.path(), 1.0)};
    FakeDialogs dialogs;
    RecordingView view;
    RecordingSoundBank sounds;
    SeededRandom random{20261222};
    SlotMachine machine{view, sounds, random};
    WindowScreen screen{window};
    MachineBank bank{machine};
    PlayerFile file;
    GameConfig config;
    FakePrinter printer;
    FailingOps ops;  // the real steps until a test makes one fail
    int modeApplied = 0;
    QString venueLine;     // what the game's venue link says
    QString venueWarning;  // why the venue refuses the journal
    int venueChanged = 0;
    int exited = 0;
    std::unique_ptr<PlayerMode> mode;
};

template <typename T = QWidget>
T* child(QWidget* window, const char* name) {
    T* w = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!w) qWarning("no widget %s", name);
    return w;
}

inline void type(QWidget* window, const char* box, const QString& text) {
    QLineEdit* edit = child<QLineEdit>(window, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline void click(QWidget* window, const char* button) {
    child<QPushButton>(window, button)->click();
}

// A window closed by its own command is gone or at least hidden.
inline bool isOpen(QWidget* window) { return window && window->isVisible(); }

}  // namespace zorbix::test
