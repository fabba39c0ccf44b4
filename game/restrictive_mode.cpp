// ApplyRestrictiveMode: the main window in open play or in player mode.

#include <QAction>
#include <QScreen>

#include "game/slots_game.h"
#include "ui/blank_window.h"
#include "ui/platform/window_routines.h"
#include "ui/slots_window.h"

namespace zorbix {

void SlotsGame::ApplyRestrictiveMode() {
    const bool on = m_playerFile.restrictiveMode == 1;
    m_machine.setRestrictiveMode(on);

    // The commands that would let a player leave, reset or reload the game, and the history
    // of everyone's games (the administration window opens it in player mode).
    const SlotsMenu& menu = m_window.menu();
    for (QAction* item :
         {menu.newMenu, menu.loadMenu, menu.saveMenu, menu.exitMenu, menu.resetJackpotMenu,
          menu.autoSpinMenu, menu.onTopMenu, menu.gameHistoryMenu})
        item->setEnabled(!on);
    menu.playerInfoMenu->setEnabled(on);

    // Open play keeps the machine at its own size (a larger window only adds black); player
    // mode lets it fill the screen.
    if (on) m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const Qt::WindowStates state = m_window.windowState();
    m_window.setWindowState(on ? state | Qt::WindowMaximized : state & ~Qt::WindowMaximized);
    if (!on) m_window.setMaximumSize(m_window.minimumSizeHint());
    m_window.setBuyPanelVisible(on);
    SetTopmost(&m_window, on ? kTopmost : kNotTopmost);

    if (on) {
        // One cover, however often the mode is applied; not topmost itself, so it stays
        // behind the game and hides the desktop.
        if (!m_cover) m_cover = new BlankWindow;
        // The whole screen even where no window manager maximizes it (a bare kiosk session).
        if (QScreen* screen = m_window.screen()) m_cover->setGeometry(screen->geometry());
        m_cover->show();
        if (m_window.isVisible()) {
            m_window.raise();
            m_window.activateWindow();
        }
    } else if (m_cover) {
        m_cover->close();
    }
}

}  // namespace zorbix
