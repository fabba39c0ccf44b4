#pragma once
// A game on the real main window with every side effect scripted: a temporary data folder,
// block-colour picture sheets, fake clocks (the wall clock and the session's) and dialogs,
// scripted draws and recorded sounds.

#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>

#include "fake_clock.h"
#include "fake_dialogs.h"
#include "fake_monotonic_clock.h"
#include "file_bytes.h"
#include "game/slots_game.h"
#include "outcome_text.h"
#include "recording_sound_bank.h"
#include "scripted_random.h"
#include "test_assets.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_window.h"

namespace zorbix::test {

// The nine windows row by row, "123 456 781".
inline void pushWindows(ScriptedRandom& random, const char* windows) {
    random.pushAll(outcome(windows));
}

struct GameRig {
    // A data folder of its own, or `dataDir` to share one with another rig; passwords hashed
    // at `cost`; with `soundsPrepared`, the sound players are prepared as in production, on
    // a worker thread, before they are bound.
    explicit GameRig(const QString& dataDir = {}, PasswordCost cost = PasswordCost::minimum(),
                     bool soundsPrepared = false)
        : dataPath(dataDir.isEmpty() ? dir.path() : dataDir),
          passwordCost(cost),
          prepareSounds(soundsPrepared) {}

    QTemporaryDir dir;
    QString dataPath;
    PasswordCost passwordCost;
    bool prepareSounds;
    std::atomic<QThread*> preparedOn{nullptr};
    QTemporaryDir art;
    FakeClock clock;
    FakeMonotonicClock sessionClock;
    Pictures pictures{pictureFolder(art), 1.0};
    SlotsWindow window{clock, pictures};
    FakeDialogs dialogs;
    ScriptedRandom random;
    RecordingSoundBank* sounds = nullptr;  // owned by the game once bound
    SlotsGame game{window, pictures, dialogs, random, setup()};
    // The tests give every tick themselves. Timer1 left at its 60 ms would add ticks of its own
    // whenever a loaded machine spends that long between a pull and the event loop, settling a
    // spin the test means to look at mid-way.
    bool timerHeld = holdAnimationTimer(window);

    static bool holdAnimationTimer(SlotsWindow& w) {
        w.findChild<QTimer*>("Timer1")->setInterval(24 * 60 * 60 * 1000);
        return true;
    }

    static QString pictureFolder(const QTemporaryDir& art) {
        writeSheets(art.path());
        return art.path();
    }

    GameSetup setup() {
        GameSetup s;
        s.dataDir = dataPath;
        s.soundsDir = art.path();
        s.makeSounds = [this](const QString&) {
            auto bank = std::make_unique<RecordingSoundBank>();
            sounds = bank.get();
            return bank;
        };
        s.passwordCost = passwordCost;
        s.sessionClock = &sessionClock;
        if (prepareSounds) s.prepareSounds = [this] { preparedOn = QThread::currentThread(); };
        return s;
    }

    QString file(const char* name) const {
        return QDir(dataPath).filePath(QString::fromLatin1(name));
    }
    void putMachineFile(const MachineSettings& s) {
        QVERIFY(writeBytes(file("Slots.ini"), encodeMachineFile(s)));
    }
    void copyFixture(const char* name) { QVERIFY(writeBytes(file(name), fixture(name))); }

    // StartMachine with the nine windows of the random placement, then what the start-up
    // leaves until the first frame, finished.
    bool start(const char* windows = "123 456 781") {
        pushWindows(random, windows);
        if (!game.StartMachine()) return false;
        game.completeStartUp();
        game.settleStartUp();
        return true;
    }
    void pull(const char* windows) {
        pushWindows(random, windows);
        emit window.knobClicked();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) emit window.animationTick();
    }
    void trigger(const QString& item) { window.findChild<QAction*>(item)->trigger(); }
    bool checked(const QString& item) const {
        return window.findChild<QAction*>(item)->isChecked();
    }
    template <typename T = QWidget>
    T* widget(const QString& name) const {
        return window.findChild<T*>(name);
    }
};

}  // namespace zorbix::test
