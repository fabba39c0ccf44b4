#pragma once
// What every player-mode operation works on: the loaded player file, the per-run state, the
// game's bank and where the file lives. `save` is the only way the operations write the file,
// and it keeps memory and disk in step: a change is prepared on a copy and taken over only
// once the copy has reached the disk. With a money log, every movement of money the write
// stores is recorded just before the new file replaces the old one.

#include <QDir>
#include <vector>

#include "player_mode/account_server.h"
#include "player_mode/attempt_delay.h"
#include "player_mode/bank.h"
#include "player_mode/money_log.h"
#include "player_mode/player_mode_state.h"
#include "player_mode/venue_movements.h"
#include "settings/atomic_file.h"
#include "settings/password.h"
#include "settings/player_file.h"
#include "settings/status.h"

namespace zorbix {

class PlayerContext {
public:
    PlayerContext(PlayerFile& file, PlayerModeState& state, BankAccess& bank, QDir dataDir,
                  PasswordCost cost = PasswordCost::interactive(),
                  FileWriteOps& ops = defaultFileWriteOps())
        : m_file(file),
          m_state(state),
          m_bank(bank),
          m_dataDir(std::move(dataDir)),
          m_cost(cost),
          m_ops(ops) {}

    PlayerFile& file() { return m_file; }
    const PlayerFile& file() const { return m_file; }
    PlayerTable& players() { return m_file.players; }
    const PlayerTable& players() const { return m_file.players; }
    PlayerModeState& state() { return m_state; }
    const PlayerModeState& state() const { return m_state; }
    BankAccess& bank() { return m_bank; }
    const BankAccess& bank() const { return m_bank; }
    PasswordCost cost() const { return m_cost; }
    // The data folder: settings.ini, the journal and the reports folder.
    const QDir& dataDir() const { return m_dataDir; }

    // Writes `changed` to settings.ini and, only when that succeeded, makes it the file in
    // memory. On failure memory keeps the state the disk still has. `movements` are the money
    // the operation moves; the money log (if any) records them after the administration's
    // payments and deletions still waiting in memory.
    Status save(PlayerFile changed, std::vector<MoneyMovement> movements = {});

    // From now on every save records its money movements in `log` (null: none). The table as
    // it stands now is taken as the one on disk.
    void setMoneyLog(MoneyLog* log);
    MoneyLog* moneyLog() const { return m_log; }
    // The number the money log will give the next movement of a save, after the
    // administration's changes still waiting in memory; 0 without a numbering log.
    std::int64_t nextMovementNumber() const;

    // In a venue, the server that holds the players' accounts (null: settings.ini holds them).
    // Buy and Cash-In then go to the server, and the table in memory and settings.ini are left
    // as they are: the active player is kept apart, as the server last gave it.
    AccountServer* accountServer() const { return m_server; }
    void setAccountServer(AccountServer* server) { m_server = server; }
    // The entry the operations show and settle for `position`: in a venue the active player's
    // as the server last gave it, otherwise the table's.
    const PlayerEntry& entryOf(int position) const;
    void setVenueEntry(const PlayerEntry& entry) { m_venueEntry = entry; }
    // In a venue, the machine's note of the movements it sends (null: none kept).
    VenueMovements* venueMovements() const { return m_venueMovements; }
    void setVenueMovements(VenueMovements* notes) { m_venueMovements = notes; }
    // A movement whose call ended without an answer (the server cut off or too slow): asked
    // about again before the next one, since the server may have done it after all.
    const std::optional<OpenMovement>& unanswered() const { return m_unanswered; }
    void setUnanswered(std::optional<OpenMovement> m) { m_unanswered = std::move(m); }
    // Notes a movement before it is sent; nothing may be sent when this fails.
    Status noteVenueMovement(const OpenMovement& movement);
    // A movement the server has done: recorded in the money log; settings.ini is not written.
    void recordServerMovement(const MoneyMovement& movement, const std::string& movementId);

    // The wait that wrong access codes at Buy impose (null: none).
    AttemptDelay* accessCodeDelay() const { return m_accessCodeDelay; }
    void setAccessCodeDelay(AttemptDelay* delay) { m_accessCodeDelay = delay; }

private:
    PlayerFile& m_file;
    PlayerModeState& m_state;
    BankAccess& m_bank;
    QDir m_dataDir;
    PasswordCost m_cost;
    FileWriteOps& m_ops;
    MoneyLog* m_log = nullptr;
    AttemptDelay* m_accessCodeDelay = nullptr;
    AccountServer* m_server = nullptr;
    VenueMovements* m_venueMovements = nullptr;
    std::optional<OpenMovement> m_unanswered;
    PlayerEntry m_venueEntry;
    PlayerTable m_stored;  // the table as last stored, while there is a money log
};

}  // namespace zorbix
