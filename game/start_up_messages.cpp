// Messages due at start-up: shown once the machine's first frame is on screen, the player's
// input held until they are out, so a message is the first thing the player meets.

#include <QApplication>
#include <QTimer>

#include "game/after_first_frame.h"
#include "game/slots_game.h"
#include "player_mode/dialogs.h"
#include "product/product.h"
#include "ui/cabinet/slots_window.h"

namespace zorbix {

namespace {

// Keeps the player's keys, clicks and shortcuts from the game until it is deleted: a message
// due after the first frame is the first thing the player meets.
class InputHold : public QObject {
public:
    InputHold() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

void SlotsGame::notifyLater(const QString& text, MessageIcon icon) {
    auto show = [this, text, icon] {
        m_dialogs.beep();
        m_dialogs.message(QString::fromLatin1(product::kTitle), text, icon, MessageButtons::Ok);
        RepaintMachine();
    };
    // Shown once the event loop runs, so the machine is on screen behind the box; the first
    // thing the player meets.
    QTimer::singleShot(0, this, [this, show] { afterStartUpMessages(show); });
}

void SlotsGame::afterStartUpMessages(std::function<void()> work) {
    // A window still to draw its first frame draws it first (a box opened before would hold
    // the frame up); the player's input waits for what is due, which runs in order.
    if (!m_window.isVisible() || m_windowFramed) return work();
    if (m_dueAfterFrame.empty()) {
        m_inputHold = std::make_shared<InputHold>();
        runAfterFirstFrame(m_window, [this] {
            m_windowFramed = true;
            m_inputHold.reset();
            const auto due = std::move(m_dueAfterFrame);
            m_dueAfterFrame.clear();
            for (const auto& w : due) w();
        });
    }
    m_dueAfterFrame.push_back(std::move(work));
}

}  // namespace zorbix
