// completeStartUp: what the start-up leaves until the first frame is on screen.

#include <QMetaObject>

#include "game/slots_game.h"
#include "ui/slots_window.h"

namespace zorbix {

void SlotsGame::completeStartUp() {
    if (!m_started || m_startUpCompleted) return;
    m_startUpCompleted = true;
    if (m_playerFileMissing) {
        // The worker holds its own copies; the game waits for it before it goes.
        m_newPlayerFile = std::async(
            std::launch::async, [this, dir = m_dataDir, password = m_config.initialAdminPassword,
                                 cost = m_setup.passwordCost] {
                NewPlayerFile made;
                made.status = createPlayerFile(dir, password, made.file, cost);
                QMetaObject::invokeMethod(
                    this, [this] { settleStartUp(); }, Qt::QueuedConnection);
                return made;
            });
    }
    // The other designs' pictures, for the Wheels menu and Randomize.
    m_window.prefetchDesigns();
    m_sounds.bind(m_setup.makeSounds(m_setup.soundsDir));
}

void SlotsGame::settleStartUp() {
    if (!m_newPlayerFile.valid()) return;
    NewPlayerFile made = m_newPlayerFile.get();
    m_playerFileMissing = false;
    // Nothing has changed the empty table meanwhile: every command that could waits here.
    if (made.status.ok()) {
        m_playerFile = std::move(made.file);
    } else {
        reportNoPlayerTable(made.status.error);
    }
}

}  // namespace zorbix
