#include "ui/platform/window_routines.h"

#include <QGuiApplication>
#include <QScreen>

namespace zorbix {

void CenterWindow(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QRect frame = window->frameGeometry();
    const QPoint topLeft(area.left() + (area.width() - frame.width()) / 2,
                         area.top() + (area.height() - frame.height()) / 2);
    window->move(topLeft);
}

void SetTopmost(QWidget* window, int placement) {
    if (placement != kTopmost && placement != kNotTopmost) return;
    const bool wanted = placement == kTopmost;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == wanted) return;

    // Changing window flags re-creates the native window and hides it; show it again where it
    // was, without taking the focus from whichever window has it.
    const bool wasVisible = window->isVisible();
    const QPoint pos = window->pos();
    const bool noActivate = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, wanted);
    window->move(pos);
    if (wasVisible) {
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    }
}

}  // namespace zorbix
