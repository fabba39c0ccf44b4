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
#include "recording_sound_bank.h"
#include "ui/pictures.h"
#include "ui/slots_window.h"

namespace zorbix::test {

// The machine's view drawn on the real window, as the game's controller does it.
class WindowMachineView : public MachineView {
public:
    explicit WindowMachineView(SlotsWindow& w) : m_w(w) {}
    int fundsRefusals = 0;
    int rangeRefusals = 0;

    void setMessage(const std::string& t) override { m_w.setMessage(q(t)); }
    void setBankText(const std::string& t) override { m_w.setBankText(q(t)); }
    void setJackpotText(const std::string& t) override { m_w.setJackpotText(q(t)); }
    void setPayLabels(const std::array<std::string, 11>& labels) override {
        std::array<QString, 11> texts;
        for (std::size_t i = 0; i < labels.size(); ++i) texts[i] = q(labels[i]);
        m_w.setPayLabels(texts);
    }
    void setActiveLines(int n) override { m_w.setActiveLines(n); }
    void setStripTop(int window, int twips) override { m_w.setStripTop(window, twips); }
    void repaintStrips() override { m_w.repaintStrips(); }
    void invertWindow(int window) override { m_w.invertWindow(window); }
    void repaintMachine() override { m_w.RepaintMachine(); }
    void applyDesignPictures(int design) override { m_w.applyDesignPictures(design); }
    void setLeverDown(bool down) override { m_w.setLeverDown(down); }
    void setKnobVisible(bool) override {}
    void setKnobEnabled(bool enabled) override { m_w.setKnobEnabled(enabled); }
    void setBusyCursor(bool busy) override { m_w.setBusyCursor(busy); }
    void marksChanged() override {}
    void refuseInsufficientFunds() override { ++fundsRefusals; }
    void refuseOutOfRange() override { ++rangeRefusals; }

private:
    static QString q(const std::string& s) { return QString::fromStdString(s); }
    SlotsWindow& m_w;
};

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
                                           const QString& filter) override {
        startNames << start;
        return FakeDialogs::getSaveFileName(title, start, filter);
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
          view(window),
          machine(view, sounds, random),
          commands(machine, window, dialogs, random, pictures, ops) {
        StartupChoices quiet;
        quiet.jackpotSoundOn = quiet.leverSoundOn = quiet.wheelStopSoundOn = false;
        machine.Start(quiet);
        QObject::connect(&window, &SlotsWindow::menuTriggered, &commands,
                         [this](const QString& name) { commands.handle(name); });
        QObject::connect(&window, &SlotsWindow::knobClicked, &window,
                         [this] { machine.PullLever(); });
        QObject::connect(&window, &SlotsWindow::animationTick, &window,
                         [this] { machine.AnimationTick(); });
        commands.attach();
    }

    void trigger(const char* item) {
        QAction* a = window.menuItem(item);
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
    WindowMachineView view;
    RecordingSoundBank sounds;
    PeriodRandom random;
    SlotMachine machine;
    StartNameDialogs dialogs;
    MainCommands commands;
    PaintCounter machinePaints;
};

}  // namespace zorbix::test
