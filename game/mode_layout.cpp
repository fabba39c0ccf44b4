#include "game/mode_layout.h"

#include <QAction>
#include <QScreen>

#include "ui/cabinet/blank_window.h"
#include "ui/cabinet/slots_window.h"
#include "ui/platform/window_routines.h"

namespace zorbix {

ModeLayout::ModeLayout(SlotsWindow& window, Items items)
    : m_window(window), m_items(std::move(items)) {}

ModeLayout::~ModeLayout() { delete m_cover; }

void ModeLayout::closeCover() {
    if (m_cover) m_cover->close();
}

void ModeLayout::apply(bool on) {
    for (QAction* item : m_items.openPlayOnly) item->setEnabled(!on);
    m_items.playerModeOnly->setEnabled(on);

    // Open play keeps the machine at its own size (a larger window only adds black); player
    // mode lets it fill the screen.
    const Qt::WindowStates state = m_window.windowState();
    // Where open play had the window, to put it back there afterwards. Held by the inner
    // rectangle: the window is re-created below, and a new window placed by its frame position
    // lands a pixel off under some X11 managers.
    if (on && m_window.isVisible() && !state.testFlag(Qt::WindowMaximized))
        m_openPlayPosition = m_window.geometry().topLeft();
    if (on) m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_window.setWindowState(on ? state | Qt::WindowMaximized : state & ~Qt::WindowMaximized);
    if (!on) m_window.setMaximumSize(m_window.minimumSizeHint());
    m_window.setBuyPanelVisible(on);
    SetTopmost(&m_window, on ? kTopmost : kNotTopmost);
    if (!on && state.testFlag(Qt::WindowMaximized)) {
        // Re-created for the stay-on-top change, the window would otherwise keep the corner of
        // the screen it filled. A game started in player mode was never placed by the player:
        // it is centred as the start-up centres it.
        if (m_openPlayPosition) {
            m_window.setGeometry(QRect(*m_openPlayPosition, m_window.size()));
        } else {
            CenterWindow(&m_window);
        }
    }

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
