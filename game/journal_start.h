#pragma once
// The journal at start-up: journal.db opened, the game of an unclean stop restored (the bank,
// the jackpot, the counters and the active player), Slots.ini and settings.ini checked against
// it, and the session-start row written, before the mode is applied and the player can touch
// anything.

#include <QDir>
#include <QString>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "engine/machine_settings.h"
#include "engine/money.h"
#include "journal/journal.h"
#include "player_mode/dialogs.h"
#include "settings/password.h"

namespace zorbix {

class Clock;
class FileWriteOps;
class GameJournal;
class PlayerMode;
class SlotMachine;
struct GameState;
struct MoneyMovement;
struct PlayerFile;
struct Recovered;

class JournalStart {
public:
    struct Setup {
        QString dataDir;
        const char* journalVfs = nullptr;  // an SQLite file layer by name; null for the real one
        PasswordCost passwordCost = PasswordCost::interactive();
    };
    // `storedMachine` is Slots.ini as read at start-up; `notifyLater` shows a message once the
    // event loop runs.
    JournalStart(GameJournal& journal, SlotMachine& machine, PlayerMode& playerMode,
                 PlayerFile& playerFile, const MachineSettings& storedMachine, Clock& clock,
                 Setup setup, std::function<void(const QString&, MessageIcon)> notifyLater);
    ~JournalStart();

    // Takes the journal opened ahead when `ahead` holds one. False when the journal could not
    // be opened, recovered or begun (it is off then, and the player was told).
    bool start(std::future<Journal::Opened>& ahead);
    // Test seam for the files written here.
    void setFileWriteOps(FileWriteOps& ops) { m_writeOps = &ops; }

private:
    void restoreGame(const Recovered& recovered);
    // The jackpot (raised to the floor, as at every start) and the counters of `state`, shown.
    void takeJackpotAndCounters(const GameState& state);
    // After a stop while a money movement waited for the journal: the jackpot and counters
    // only, as settings.ini is newer than the journal's bank and debts.
    void restoreAfterUnwrittenMovement(const Recovered& recovered);
    // Slots.ini against the journal's last Exit; false when they disagree and the journal's
    // jackpot and counters were taken (the bank of an unclean stop is then not restored).
    bool checkMachineFileAgainstJournal(const std::optional<Recovered>& recovered);
    void bringPlayerFileInLine();
    // Queues a row that takes position `p`'s debt in settings.ini over the journal's
    // `journaled` one (written once the session has begun); false when they agree.
    bool catchUpDebt(int p, Money journaled);
    void notifyLater(const QString& text, MessageIcon icon) { m_notifyLater(text, icon); }

    GameJournal& m_journal;
    SlotMachine& m_machine;
    PlayerMode* m_playerMode;
    PlayerFile& m_playerFile;
    const MachineSettings& m_storedMachine;
    Clock* m_clock;
    Setup m_setup;
    QDir m_dataDir;
    std::function<void(const QString&, MessageIcon)> m_notifyLater;
    FileWriteOps* m_writeOps;
    std::vector<MoneyMovement> m_debtsToJournal;  // settings.ini's debts the journal lacks
};

}  // namespace zorbix
