/*
 * Watches one key through an application-wide filter and notes at each press whether the key was
 * still held; the events themselves always pass on.
 */
#include "ui/cabinet/held_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace zorbix {

HeldKey::HeldKey(Qt::Key key, QWidget* window) : QObject(window), m_key(key), m_window(window) {
    qApp->installEventFilter(this);
}

HeldKey::~HeldKey() { qApp->removeEventFilter(this); }

bool HeldKey::inWindow(QObject* watched) const {
    if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window() == m_window;
    // Qt delivers a key to the native window before the focused widget, so both kinds of receiver
    // count.
    if (auto* window = qobject_cast<QWindow*>(watched)) return window == m_window->windowHandle();
    return false;
}

bool HeldKey::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != m_key || !inWindow(watched)) return false;
    const quint64 at = key->timestamp();
    if (type == QEvent::KeyRelease) {
        // Kept for the next press: release and press both at 5000 make a repeat, 5000 and 5040 a
        // fresh press.
        if (!key->isAutoRepeat()) m_releasedAt = at;
    } else {
        // The shortcut acts on the override event, the window on the press: both say the same.
        m_repeated = key->isAutoRepeat() || (at != 0 && at == m_releasedAt);
    }
    return false;
}

}  // namespace zorbix
