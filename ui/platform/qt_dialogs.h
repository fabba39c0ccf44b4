#pragma once
// Production dialogs: QMessageBox, QInputDialog, QFileDialog and the system beep.

#include <QPointer>
#include <QWidget>

#include "player_mode/dialogs.h"

namespace zorbix {

// The game's texts break lines with LF CR (and the help text with CR LF); Qt's boxes break at
// LF and would show a CR as a stray mark, so each pair becomes one LF.
QString toDisplayLineBreaks(const QString& text);

// Every box and prompt belongs to the window that asked for it: it is centred on that window and
// kept above it, also when that window stays on top of the others. The asking window is the
// active one; right after another box or prompt has closed, when the window system has not
// handed activation back yet, it is the window the last box belonged to. `parent` (the main
// window) is the owner when neither is shown, and with no window shown at all the box is
// centred on the screen by its frame.
//
// No window is deleted while a box it owns is open: a box on the stack is the window's child,
// and a window deleted under the box's exec() (a close reached some other way than by the
// mouse, such as a screen reader's press of the window's Cancel) would free the box twice
// and return into the deleted window's handler. A deferred deletion of the owner or of any
// window above it waits until the box has closed.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    // The window the next box or prompt belongs to; null when none is shown.
    QWidget* owner();

    bool askYesNo(const QString& title, const QString& text, MessageIcon icon,
                  MessageAnswer defaultAnswer = MessageAnswer::Yes) override;
    bool askOkCancel(const QString& title, const QString& text, MessageIcon icon,
                     MessageAnswer defaultAnswer = MessageAnswer::Ok) override;
    bool askChoice(const QString& title, const QString& text, MessageIcon icon,
                   const QString& first, const QString& second) override;
    std::optional<QString> getText(const QString& title, const QString& prompt,
                                   const QString& initial, bool password) override;
    std::optional<QString> getSaveFileName(const QString& title, const QString& folder,
                                           const QString& filter, bool confirmOverwrite) override;
    std::optional<QString> getOpenFileName(const QString& title, const QString& folder,
                                           const QString& filter) override;
    MessageAnswer message(const QString& title, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override;
    void beep() override;

private:
    MessageAnswer ask(const QString& title, const QString& text, MessageIcon icon,
                      MessageButtons buttons, MessageAnswer defaultAnswer);
    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_lastOwner;
};

// True while `window` owns an open box of QtDialogs or lies above one that does.
bool holdsOpenBox(const QWidget* window);
// Deletes `window` now, or, while it holds an open box, as soon as the box has closed.
void deleteWhenNoBoxIsOpen(QWidget* window);

}  // namespace zorbix
