#pragma once
// The player mode's money movements, for the game's journal: purchases, cash-ins, the
// administration's payments and deletions, and the mode change that zeroes the bank. Each is
// handed over once the new settings.ini is safely on disk under its temporary name and before
// it replaces the old file: a write that fails records nothing, and after a stop between the
// two the journal is the one that holds the change, so the game brings settings.ini in line
// with it at the next start.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/money.h"
#include "players/player_table.h"

namespace zorbix {

enum class MoneyMovementKind {
    Buy,
    CashInPrinted,
    CashInApplied,
    Payment,
    PlayerDeleted,
    ModeChange
};

struct MoneyMovement {
    MoneyMovementKind kind = MoneyMovementKind::Buy;
    int position = 0;  // the player it concerns; for a cash-in the active player (0 = none)
    QString name;      // that player's name at the time
    Money amount;      // bought, paid out to the player, or paid
    Money debtBefore;
    Money debtAfter;
    int mode = 0;        // ModeChange: the new player-mode flag (RestrictiveMode)
    std::string report;  // CashInPrinted: the report as printed, as reportText (report_text.h)

    bool operator==(const MoneyMovement&) const = default;
};

class MoneyLog {
public:
    virtual ~MoneyLog() = default;
    // Records the movement durably before returning; the bank still holds its old balance.
    virtual void record(const MoneyMovement& movement) = 0;
    // A movement the venue server did under `movementId` (account_server.h), which a log that
    // keeps it lets the two sides be matched by after a crash.
    virtual void recordDoneByServer(const MoneyMovement& movement, const std::string& movementId) {
        (void)movementId;
        record(movement);
    }
    // The debt before and after the newest movement of `position` the log holds, when it can
    // tell: how a movement the venue server did is known to be recorded already.
    virtual std::optional<std::pair<Money, Money>> lastDebtMove(int position) const {
        (void)position;
        return std::nullopt;
    }
    // The number the next recorded movement will carry in the books, so a printed paper can
    // name it before it is stored; 0 for a log that does not number its movements.
    virtual std::int64_t nextNumber() const { return 0; }
};

// What the administration changed in memory since the table was last stored, as movements: a
// position deleted (or deleted and filled again, which draws a new code) drops its debt, and a
// debt changed otherwise was a payment. Limits and names move no money and are not listed.
std::vector<MoneyMovement> adminMovements(const PlayerTable& stored, const PlayerTable& now);

}  // namespace zorbix
