#pragma once
// settings.ini gone while the journal holds players' debts: the game does not make a new, empty
// player table by itself (that would quietly drop the debts and bring back the initial
// password); it plays open until the administrator puts the file back or starts a new table,
// which the journal records as the debts it drops.

#include <QCoreApplication>
#include <QDir>
#include <functional>
#include <map>

#include "engine/money.h"
#include "player_mode/dialogs.h"
#include "settings/password.h"

namespace zorbix {

class AttemptDelay;
class GameJournal;
struct GameConfig;
struct PlayerFile;

class MissingPlayerFile {
    Q_DECLARE_TR_FUNCTIONS(MissingPlayerFile)
public:
    struct Hooks {
        // A message shown once the event loop runs.
        std::function<void(const QString& text, MessageIcon icon)> notifyLater;
        std::function<void()> repaint;
        // The new table could not be made: the game plays open without one.
        std::function<void(const QString& why)> reportNoTable;
        // The new, empty table, made and stored: the administration opens on it.
        std::function<void(PlayerFile made)> takeNewTable;
    };
    MissingPlayerFile(GameJournal& journal, Dialogs& dialogs, GameConfig& config, QDir dataDir,
                      PasswordCost passwordCost, AttemptDelay& adminDelay, Hooks hooks);

    // At start-up, once the journal is open: `fileMissing` and debts on record hold the table.
    void holdIfOwed(bool fileMissing);
    // No new table is made while held.
    bool held() const { return m_held; }
    // Administration while held: the administrator may start a new table, dropping the debts
    // on record.
    void decide();

private:
    GameJournal& m_journal;
    Dialogs& m_dialogs;
    GameConfig& m_config;
    QDir m_dataDir;
    PasswordCost m_passwordCost;
    AttemptDelay& m_adminDelay;
    Hooks m_hooks;
    bool m_held = false;
    std::map<int, Money> m_owed;
};

}  // namespace zorbix
