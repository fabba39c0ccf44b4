// stats-preview: the main window with the statistics window open over it, filled with sample
// counters, for looking at under a real display. Not a test.

#include <QAction>
#include <QApplication>

#include "engine/machine.h"
#include "engine/seeded_random.h"
#include "fake_clock.h"
#include "game/commands.h"
#include "game/window_machine_view.h"
#include "recording_sound_bank.h"
#include "ui/asset_dir.h"
#include "ui/pictures.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/window_routines.h"
#include "ui/slots_window.h"

using namespace zorbix;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FakeClock clock;
    const Pictures pictures(picturesDir(assetDir()), app.devicePixelRatio());
    SlotsWindow window(clock, pictures);
    QtDialogs dialogs(&window);
    WindowMachineView view(window, dialogs);
    RecordingSoundBank sounds;
    SeededRandom random(7);
    SlotMachine machine(view, sounds, random);
    view.setMachine(machine);
    machine.Start({});
    MainCommands commands(machine, window, dialogs, random, pictures);
    commands.attach();

    // A session's worth of play.
    for (int spin = 0; spin < 250; ++spin) {
        machine.PullLever();
        for (int t = 0; t < SlotMachine::kEndTick; ++t) machine.AnimationTick();
    }
    window.adjustSize();
    CenterWindow(&window);
    window.show();
    window.menu().statsMenu->trigger();
    return app.exec();
}
