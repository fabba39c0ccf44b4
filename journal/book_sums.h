#pragma once
// The operator's books, computed from the journal's rows and nothing else: the machine's
// meters for a period, a player's statement, the cash-ins to reprint. All sums are Money;
// a sum beyond the Money range is reported, never wrapped.

#include <cstdint>
#include <optional>
#include <vector>

#include "journal/event.h"
#include "journal/history.h"
#include "journal/journal_rows.h"
#include "journal/period.h"
#include "journal/result.h"
#include "journal/verify.h"

namespace zorbix {

struct BetLevelGames {
    Money bet;
    std::int64_t games = 0;
    Money won;

    bool operator==(const BetLevelGames&) const = default;
};

struct MachineMeters {
    std::int64_t games = 0;
    Money totalBet;  // coin in
    Money totalWon;  // coin out: every line win and jackpot
    std::int64_t jackpots = 0;
    Money jackpotAmount;
    std::vector<BetLevelGames> perBet;  // the levels played, lowest bet first

    Money hold() const { return totalBet - totalWon; }
    bool empty() const { return games == 0; }
    bool operator==(const MachineMeters&) const = default;
};

Result<MachineMeters> machineMeters(const JournalRows& rows, const Period& period);
// The same over the pulls after row `afterId`, whatever their times: the play since a row,
// such as the last reset of the statistics counters.
Result<MachineMeters> machineMetersAfter(const JournalRows& rows, std::int64_t afterId);

// The play the statistics counters count: every pull since their last reset (or since the
// journal began, when it holds no reset), across sessions, whatever the clock said.
struct PlaySinceReset {
    bool sinceReset = false;  // a reset is in the journal; otherwise since its first row
    MachineMeters meters;
    std::int64_t hits = 0;  // pulls that paid anything
};
Result<PlaySinceReset> playSinceReset(const JournalRows& rows);

// One position's money in a period. Every row that moves the debt carries the debt before
// and after it, so the statement balances exactly when each row starts from the debt the
// previous one left: debt at start + purchases - payments - cash-in applied - dropped = end.
struct PlayerStatement {
    int position = 0;
    std::vector<Event> movements;  // purchases, cash-ins, payments, a deletion; oldest first
    std::int64_t games = 0;        // spins with this player active
    Money totalBet;
    Money totalWon;
    std::optional<Money> debtAtStart;  // empty when the journal holds no row for the player
    std::optional<Money> debtAtEnd;
    Money purchases;
    Money payments;
    Money cashInApplied;  // debt paid off by cashing in
    Money paidOut;        // cash paid out to the player
    Money dropped;        // debt dropped by deleting the position
    bool balances = true;
    std::int64_t breakAt = 0;  // when not: the first row that does not follow from the one before
};

Result<PlayerStatement> playerStatement(const JournalRows& rows, int position,
                                        const Period& period);

// Cash-ins (printed and applied) in the period, oldest first; each printed one holds its
// report as printed.
Result<std::vector<Event>> cashIns(const JournalRows& rows, const Period& period,
                                   int position = kAnyPlayer);

// The rows whose time lies in the period, as the id range the chain check covers; empty
// when there are none.
Result<std::optional<std::pair<std::int64_t, std::int64_t>>> periodIds(const JournalRows& rows,
                                                                       const Period& period);
// The chain over the period's rows: intact when there are none. With the journal's anchor, a
// period that reaches past the newest row still as it was written, and so may have held rows
// cut off since, is reported from the first row concerned.
Result<ChainCheck> verifyPeriod(const JournalRows& rows, const Period& period,
                                std::optional<ChainAnchor> anchor = std::nullopt);

}  // namespace zorbix
