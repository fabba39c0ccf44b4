#include "ui/platform/qt_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <utility>

#include "ui/platform/title_width.h"
#include "ui/platform/window_routines.h"

namespace zorbix {

namespace {

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// A box with only an OK button also returns Ok when closed by Escape, so the default covers both
// ways out.
MessageAnswer fromQt(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        default:
            return MessageAnswer::Ok;
    }
}

QMessageBox::StandardButton toQtButton(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Yes:
            return QMessageBox::Yes;
        case MessageAnswer::No:
            return QMessageBox::No;
        case MessageAnswer::Cancel:
            return QMessageBox::Cancel;
        case MessageAnswer::Ok:
            break;
    }
    return QMessageBox::Ok;
}

bool shown(const QWidget* w) { return w && w->isVisible(); }

// The windows that hold an open box, with how many boxes each holds (boxes nest).
QHash<const QObject*, int>& heldWindows() {
    static QHash<const QObject*, int> held;
    return held;
}

// While a box is open, the window it belongs to and every window above that one are kept:
// their deferred deletions are held back and posted again once the box has closed, when no
// handler of theirs is waiting for the box any more.
class KeepOwnersWhileOpen : public QObject {
public:
    explicit KeepOwnersWhileOpen(QWidget* owner) {
        for (QWidget* w = owner; w; w = w->parentWidget()) {
            m_owners.append(std::make_pair(static_cast<const QObject*>(w), QPointer<QWidget>(w)));
            ++heldWindows()[w];
            w->installEventFilter(this);
        }
    }
    ~KeepOwnersWhileOpen() override {
        for (const auto& [key, w] : std::as_const(m_owners)) {
            if (w) w->removeEventFilter(this);
            if (--heldWindows()[key] == 0) heldWindows().remove(key);
        }
        // A window that an outer box still holds is caught again by that box's keeper.
        for (const auto& [key, w] : std::as_const(m_owners))
            if (w && m_deleteAsked.contains(key)) w->deleteLater();
    }
    KeepOwnersWhileOpen(const KeepOwnersWhileOpen&) = delete;
    KeepOwnersWhileOpen& operator=(const KeepOwnersWhileOpen&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::DeferredDelete) return false;
        m_deleteAsked.insert(watched);
        return true;
    }

private:
    QList<std::pair<const QObject*, QPointer<QWidget>>> m_owners;
    QSet<const QObject*> m_deleteAsked;
};

// A box or prompt of the given kind, owned as the class comment says: over a window that stays
// on top it stays on top too (a box behind it would block the game out of sight), and without
// an owner it is centred on the screen by its frame once its size is known.
template <typename Dialog>
class OwnedDialog : public Dialog {
public:
    template <typename... Args>
    explicit OwnedDialog(QWidget* owner, Args&&... args) : Dialog(std::forward<Args>(args)...) {
        if (!owner) return;
        // setParent() without flags would turn the dialog into a child widget drawn inside the
        // owner, so its own window flags are passed along.
        this->setParent(owner, this->windowFlags());
        if (owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            this->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }

    // Modal until answered; the windows it belongs to are kept until then.
    int exec() override {
        const KeepOwnersWhileOpen kept(this->parentWidget());
        return Dialog::exec();
    }

protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        // Comes after the base class's handling, which may still size or place the dialog itself.
        if (!this->parentWidget()) CenterWindow(this);
    }
};

}  // namespace

// Each call that finds an active window also remembers it for later calls. That window can itself
// be a box: once the box is destroyed its QPointer reads null, and the choice falls through to
// m_parent.
QWidget* QtDialogs::owner() {
    QWidget* active = QApplication::activeWindow();
    if (shown(active)) {
        m_lastOwner = active;
        return active;
    }
    if (shown(m_lastOwner)) return m_lastOwner;
    if (shown(m_parent)) return m_parent;
    return nullptr;
}

// The pairs go before lone CRs, or a CR LF would become two breaks. In CR LF CR LF the first step
// takes the inner LF CR and leaves CR LF LF, the second makes that LF LF, so two breaks stay two.
QString toDisplayLineBreaks(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar('\r'), QChar('\n'));
    return out;
}

MessageAnswer QtDialogs::message(const QString& title, const QString& text, MessageIcon icon,
                                 MessageButtons buttons) {
    return ask(title, text, icon, buttons,
               buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok);
}

MessageAnswer QtDialogs::ask(const QString& title, const QString& text, MessageIcon icon,
                             MessageButtons buttons, MessageAnswer defaultAnswer) {
    OwnedDialog<QMessageBox> box(owner(), toQt(icon), title, toDisplayLineBreaks(text),
                                 toQt(buttons));
    // Messages quote names and file contents; markup in them must show as typed, not render.
    box.setTextFormat(Qt::PlainText);
    // A window-manager close of a Yes/No box counts as No, of an OK/Cancel box as Cancel.
    if (buttons == MessageButtons::YesNo) box.setEscapeButton(QMessageBox::No);
    box.setDefaultButton(toQtButton(defaultAnswer));
    fitTitle(&box);
    return fromQt(box.exec());
}

bool QtDialogs::askYesNo(const QString& title, const QString& text, MessageIcon icon,
                         MessageAnswer defaultAnswer) {
    return ask(title, text, icon, MessageButtons::YesNo, defaultAnswer) == MessageAnswer::Yes;
}

bool QtDialogs::askOkCancel(const QString& title, const QString& text, MessageIcon icon,
                            MessageAnswer defaultAnswer) {
    return ask(title, text, icon, MessageButtons::OkCancel, defaultAnswer) == MessageAnswer::Ok;
}

bool QtDialogs::askChoice(const QString& title, const QString& text, MessageIcon icon,
                          const QString& first, const QString& second) {
    OwnedDialog<QMessageBox> box(owner(), toQt(icon), title, toDisplayLineBreaks(text),
                                 QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(first, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(second, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    fitTitle(&box);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<QString> QtDialogs::getText(const QString& title, const QString& prompt,
                                          const QString& initial, bool password) {
    OwnedDialog<QInputDialog> dialog(owner());
    dialog.setWindowTitle(title);
    dialog.setLabelText(toDisplayLineBreaks(prompt));
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(initial);
    dialog.setInputMethodHints(password ? Qt::ImhSensitiveData : Qt::ImhNone);
    // A screen reader names the field, not the whole prompt above it.
    if (password)
        if (auto* field = dialog.findChild<QLineEdit*>())
            field->setAccessibleName(QCoreApplication::translate("QtDialogs", "Password"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialogs::getSaveFileName(const QString& title, const QString& folder,
                                                  const QString& filter, bool confirmOverwrite) {
    // What QFileDialog::getSaveFileName does, on a dialog owned like the boxes.
    OwnedDialog<QFileDialog> dialog(owner(), nullptr, title, folder, filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt asks before replacing an existing file unless this option is set.
    if (!confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString name = dialog.selectedFiles().constFirst();
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> QtDialogs::getOpenFileName(const QString& title, const QString& folder,
                                                  const QString& filter) {
    OwnedDialog<QFileDialog> dialog(owner(), nullptr, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString name = dialog.selectedFiles().constFirst();
    if (name.isEmpty()) return std::nullopt;
    return name;
}

void QtDialogs::beep() { QApplication::beep(); }

bool holdsOpenBox(const QWidget* window) { return heldWindows().contains(window); }

void deleteWhenNoBoxIsOpen(QWidget* window) {
    if (!window) return;
    if (holdsOpenBox(window)) {
        window->hide();
        window->deleteLater();
        return;
    }
    delete window;
}

}  // namespace zorbix
