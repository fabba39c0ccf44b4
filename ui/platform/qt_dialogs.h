#pragma once
// Production dialogs: QMessageBox, QInputDialog, QFileDialog and the system beep.

#include <QPointer>
#include <QWidget>

#include "player_mode/dialogs.h"

namespace zorbix {

// The game's texts break lines with LF CR (and the help text with CR LF); Qt's boxes break at
// LF and would show a CR as a stray mark, so each pair becomes one LF.
QString toDisplayLineBreaks(const QString& text);

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    bool askYesNo(const QString& title, const QString& text, MessageIcon icon) override;
    bool askOkCancel(const QString& title, const QString& text, MessageIcon icon) override;
    bool askChoice(const QString& title, const QString& text, MessageIcon icon,
                   const QString& first, const QString& second) override;
    std::optional<QString> getText(const QString& title, const QString& prompt,
                                   const QString& initial, bool password) override;
    std::optional<QString> getSaveFileName(const QString& title, const QString& folder,
                                           const QString& filter, bool confirmOverwrite) override;
    MessageAnswer message(const QString& title, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override;
    void beep() override;

private:
    QPointer<QWidget> m_parent;
};

}  // namespace zorbix
