#pragma once
// The Buy / Cash-In panel Picture2 is one picture of two buttons; these say which button a
// press (in twips of the panel) hits and which rectangle (pixels) then lights up.

#include <QPoint>
#include <QRect>

namespace zorbix {

enum class PanelButton { None = 0, Buy = 1, CashIn = 2 };

constexpr PanelButton panelButtonAt(QPoint twips) {
    const int x = twips.x(), y = twips.y();
    if (x < 15 || x >= 705) return PanelButton::None;
    if (y >= 15 && y < 435) return PanelButton::Buy;
    if (y >= 555 && y < 945) return PanelButton::CashIn;
    return PanelButton::None;
}

constexpr QRect panelHighlight(PanelButton button) {
    switch (button) {
        case PanelButton::Buy:
            return QRect(3, 4, 45, 27);
        case PanelButton::CashIn:
            return QRect(3, 38, 45, 27);
        case PanelButton::None:
            break;
    }
    return QRect();
}

}  // namespace zorbix
