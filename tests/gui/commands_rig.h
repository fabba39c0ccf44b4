#pragma once
// A main window with a real machine and the main commands on it, answered by scripted
// dialogs; timers are driven by emitting their ticks.

#include <QEvent>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/machine.h"
#include "engine/seeded_random.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "game/commands.h"
#include "game/window_machine_view.h"
#include "recording_sound_bank.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_window.h"

namespace zorbix::test {

// Seeded draws for the spins; the auto-spin period can be scripted and every range is logged.
class PeriodRandom : public RandomSource {
public:
    QList<int> periods;                 // answers to uniform(8800, 9200), in order
    QList<QPair<int, int>> periodAsks;  // the ranges those draws asked for

    int uniform(int lo, int hi) override {
        if (lo >= 8000) {
            periodAsks.append({lo, hi});
            return periods.isEmpty() ? lo : periods.takeFirst();
        }
        return m_seeded.uniform(lo, hi);
    }

private:
    SeededRandom m_seeded{20261222};
};

// Also keeps the name each file dialog started with.
class StartNameDialogs : public FakeDialogs {
public:
    QStringList startNames;
    std::optional<QString> getSaveFileName(const QString& title, const QString& start,
                                           const QString& filter, bool confirmOverwrite) override {
        startNames << start;
        return FakeDialogs::getSaveFileName(title, start, filter, confirmOverwrite);
    }
    std::optional<QString> getOpenFileName(const QString& title, const QString& start,
                                           const QString& filter) override {
        startNames << start;
        return FakeDialogs::getOpenFileName(title, start, filter);
    }
};

// Counts the paint events of one widget (the machine picture, for RepaintMachine).
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

struct CommandsRig {
    explicit CommandsRig(QString pictureFolder = {}, FileWriteOps& ops = defaultFileWriteOps())
        : pictures(pictureFolder.isEmpty() ? noPictures.path() : pictureFolder, 1.0),
          window(clock, pictures),
          view(window, dialogs),
          machine(view, sounds, random),
          commands(machine, window, dialogs, random, pictures, ops) {
        MachineSettings quiet;
        quiet.jackpotSoundOn = quiet.leverSoundOn = quiet.wheelStopSoundOn = 0;
        view.setMachine(machine);
        machine.Start(quiet);
        QObject::connect(&window, &SlotsWindow::knobClicked, &window,
                         [this] { machine.PullLever(); });
        QObject::connect(&window, &SlotsWindow::animationTick, &window,
                         [this] { machine.AnimationTick(); });
        commands.attach();
    }

    void trigger(const char* item) {
        QAction* a = window.findChild<QAction*>(item);
        QVERIFY2(a, item);
        a->trigger();
    }
    // Timer1's ticks, each followed by what the commands posted for the event loop (and
    // nothing else: no real timer gets the chance to fire).
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            emit window.animationTick();
            QCoreApplication::sendPostedEvents(&commands, QEvent::MetaCall);
        }
    }
    // A pull from the knob, then the whole animation.
    void spin() {
        emit window.knobClicked();
        QVERIFY(machine.spinning());
        ticks(SlotMachine::kEndTick);
        QVERIFY(!machine.spinning());
    }
    QString text(const char* label) const { return window.findChild<QLabel*>(label)->text(); }
    // Shows the window and counts from now on how often the machine picture is painted.
    void countMachinePaints() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QWidget*>("Image1(0)")->installEventFilter(&machinePaints);
        machinePaints.paints = 0;
    }
    QStringList dialogKinds() const {
        QStringList kinds;
        for (const FakeDialogs::Call& c : dialogs.calls()) kinds << c.kind;
        return kinds;
    }

    QTemporaryDir noPictures;
    FakeClock clock;
    Pictures pictures;
    SlotsWindow window;
    StartNameDialogs dialogs;
    WindowMachineView view;
    RecordingSoundBank sounds;
    PeriodRandom random;
    SlotMachine machine;
    MainCommands commands;
    PaintCounter machinePaints;
};

}  // namespace zorbix::test
