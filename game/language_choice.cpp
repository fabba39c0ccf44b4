/*
 * Lets the player pick a language from the menu and stores the choice. The menu action leads to
 * open(), whose dialog passes an accepted language to choose(), which updates the GameConfig it
 * shares with its owner and then saves it.
 */
#include "game/language_choice.h"

#include <QAction>

#include "player_mode/dialogs.h"
#include "product/product.h"
#include "settings/game_config.h"
#include "ui/cabinet/slots_window.h"
#include "ui/platform/translations.h"
#include "ui/windows/language_dialog.h"

namespace zorbix {

LanguageChoice::LanguageChoice(SlotsWindow& window, Dialogs& dialogs, QDir dataDir,
                               GameConfig& config, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_dialogs(dialogs),
      m_dataDir(std::move(dataDir)),
      m_config(config) {}

void LanguageChoice::attach() {
    connect(m_window.menu().languageMenu, &QAction::triggered, this, &LanguageChoice::open);
}

void LanguageChoice::open() {
    // The QPointer turns null once a closed dialog has deleted itself, so a stale pointer is never
    // raised here.
    if (m_dialog && m_dialog->isVisible()) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = new LanguageDialog(gameLanguages(), m_config.language, &m_window);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // WA_DeleteOnClose deletes the dialog through the event loop, so chosen() can still be read
    // while accepted is handled.
    connect(m_dialog, &QDialog::accepted, this, [this] { choose(m_dialog->chosen()); });
    m_dialog->open();
}

void LanguageChoice::choose(const QString& language) {
    // Accepting the language already set writes no file.
    if (language == m_config.language) return;
    m_config.language = language;
    // Only the [Language] lines change; a file that could not be read is left as it is.
    const Status saved = saveLanguage(m_dataDir, m_config);
    if (saved.ok()) return;
    m_dialogs.beep();
    m_dialogs.message(QString::fromLatin1(product::kTitle),
                      saved.error + QStringLiteral("\n\r\n\r") +
                          tr("The game starts in the language it has now."),
                      MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace zorbix
