#include "ui/platform/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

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

// A box asked from a secondary window belongs over that window: parented to the main window it
// would open behind a window that stays on top (the statistics window) and block the game
// out of sight.
QWidget* ownerOf(QWidget* fallback) {
    QWidget* active = QApplication::activeWindow();
    return active ? active : fallback;
}

}  // namespace

QString toDisplayLineBreaks(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar('\r'), QChar('\n'));
    return out;
}

MessageAnswer QtDialogs::message(const QString& title, const QString& text, MessageIcon icon,
                                 MessageButtons buttons) {
    QMessageBox box(toQt(icon), title, toDisplayLineBreaks(text), toQt(buttons), ownerOf(m_parent));
    // Messages quote names and file contents; markup in them must show as typed, not render.
    box.setTextFormat(Qt::PlainText);
    // A window-manager close of a Yes/No box counts as No, of an OK/Cancel box as Cancel.
    if (buttons == MessageButtons::YesNo) box.setEscapeButton(QMessageBox::No);
    return fromQt(box.exec());
}

bool QtDialogs::askYesNo(const QString& title, const QString& text, MessageIcon icon) {
    return message(title, text, icon, MessageButtons::YesNo) == MessageAnswer::Yes;
}

bool QtDialogs::askOkCancel(const QString& title, const QString& text, MessageIcon icon) {
    return message(title, text, icon, MessageButtons::OkCancel) == MessageAnswer::Ok;
}

bool QtDialogs::askChoice(const QString& title, const QString& text, MessageIcon icon,
                          const QString& first, const QString& second) {
    QMessageBox box(toQt(icon), title, toDisplayLineBreaks(text), QMessageBox::NoButton,
                    ownerOf(m_parent));
    QPushButton* yes = box.addButton(first, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(second, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<QString> QtDialogs::getText(const QString& title, const QString& prompt,
                                          const QString& initial, bool password) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(ownerOf(m_parent), title, toDisplayLineBreaks(prompt),
                              password ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QString> QtDialogs::getSaveFileName(const QString& title, const QString& folder,
                                                  const QString& filter, bool confirmOverwrite) {
    const QFileDialog::Options options =
        confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    const QString name =
        QFileDialog::getSaveFileName(ownerOf(m_parent), title, folder, filter, nullptr, options);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

void QtDialogs::beep() { QApplication::beep(); }

}  // namespace zorbix
