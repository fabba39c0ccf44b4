#pragma once
// The main window in open play or in player mode: the commands a player must not reach, the
// window's size and stacking, the Buy / Cash-In panel and the cover over the desktop. It is
// handed the window it arranges and the menu items it switches, nothing of the game.

#include <QPoint>
#include <QPointer>
#include <optional>
#include <vector>

class QAction;

namespace zorbix {

class BlankWindow;
class SlotsWindow;

class ModeLayout {
public:
    struct Items {
        std::vector<QAction*> openPlayOnly;  // off in player mode
        QAction* playerModeOnly = nullptr;   // on in player mode alone
    };

    ModeLayout(SlotsWindow& window, Items items);
    ~ModeLayout();
    ModeLayout(const ModeLayout&) = delete;
    ModeLayout& operator=(const ModeLayout&) = delete;

    void apply(bool playerMode);
    // The cover behind the game in player mode; null before the first.
    BlankWindow* cover() const { return m_cover; }
    void closeCover();

private:
    SlotsWindow& m_window;
    Items m_items;
    QPointer<BlankWindow> m_cover;
    std::optional<QPoint> m_openPlayPosition;  // the window's inner top-left before player mode
};

}  // namespace zorbix
