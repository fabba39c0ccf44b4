// Opens one player-mode window over the fixture data, for looking at it under a real X server:
//   player_preview admin|add|modify|buy|cashin|info

#include <QApplication>

#include "player_rig.h"
#include "ui/admin_window.h"
#include "ui/new_user_window.h"

using namespace zorbix;
using namespace zorbix::test;

// Builds a PlayerRig, gives player 1 a debt of $30 and the machine a bank of $125, then opens the
// window named by the first argument and stays in the event loop. No argument, or an unknown one,
// leads to the admin window.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("admin");
    PlayerRig rig;
    rig.file.players.entry(1).debt = Money::dollars(30);
    rig.mode->state().activePlayer = 1;
    rig.machine.setBank(Money::dollars(125));
    if (which == "buy") {
        rig.mode->panelReleased(1);
    } else if (which == "cashin") {
        rig.mode->panelReleased(2);
    } else if (which == "info") {
        rig.mode->PlayerInfoMenu();
    } else {
        // Queued before AdminMenu() runs, so that the scripted password prompt finds its answer
        // waiting.
        rig.dialogs.queue(std::optional<QString>(kFixturePassword));
        rig.mode->AdminMenu();
        AdminWindow* admin = rig.mode->adminWindow();
        if (which == "add") {
            admin->selectCell(2, 1);
            child<QPushButton>(admin, "Add")->click();
        } else if (which == "modify") {
            admin->selectCell(1, 1);
            child<QPushButton>(admin, "Command3")->click();
        }
    }
    return app.exec();
}
