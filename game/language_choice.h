#pragma once
// Options > Language...: the player's language, stored in zorbix.conf and taken at the next
// start (ui/platform/translations.h picks it then).

#include <QDir>
#include <QObject>
#include <QPointer>

#include "ui/windows/language_dialog.h"

namespace zorbix {

class Dialogs;
class SlotsWindow;
struct GameConfig;

class LanguageChoice : public QObject {
    Q_OBJECT
public:
    LanguageChoice(SlotsWindow& window, Dialogs& dialogs, QDir dataDir, GameConfig& config,
                   QObject* parent = nullptr);

    void attach();
    // Opens the dialog, or raises the one that is open.
    void open();
    LanguageDialog* dialog() const { return m_dialog; }

private:
    void choose(const QString& language);

    SlotsWindow& m_window;
    Dialogs& m_dialogs;
    QDir m_dataDir;
    GameConfig& m_config;
    QPointer<LanguageDialog> m_dialog;
};

}  // namespace zorbix
