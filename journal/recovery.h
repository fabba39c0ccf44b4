#pragma once
// Recovery after an unclean stop, as data: what the rows since the last clean Exit say the
// state was, and how the engine settles a spin whose pull was committed but not its end.

#include <map>
#include <optional>
#include <string>

#include "journal/event.h"
#include "journal/journal_rows.h"
#include "journal/result.h"

namespace zorbix {

struct RecoveryPlan {
    GameState state;                   // after the last row (and `settlement`, when set)
    Event lastEvent;                   // the last row of the stopped session
    std::optional<Event> pendingPull;  // a pull without its settlement
    std::optional<Event> settlement;   // to be written: the settlement of `pendingPull`
    // The oldest row the plan reads (the newest counters on record): every row from it to the
    // end goes into what is restored.
    std::int64_t restsOn = 0;
};

// Empty when the journal is empty or its last row is a clean Exit. A journal whose rows do
// not fit together (a pull that does not replay, no counters on record) is reported damaged.
Result<std::optional<RecoveryPlan>> planRecovery(const JournalRows& rows);

// Each position's debt as the journal last recorded it (purchases, cash-ins, payments,
// deletions). The journal is committed before settings.ini is written, so after a stop between
// the two the game brings settings.ini in line with these.
Result<std::map<int, Money>> lastDebts(const JournalRows& rows);

// Each position's newest debt row as the debt before it and after it: a settings.ini that
// holds the one before missed only that row (a stop between the two writes); one that holds
// neither knows of a movement the journal does not.
struct DebtMove {
    Money before;
    Money after;
};
Result<std::map<int, DebtMove>> lastDebtMoves(const JournalRows& rows);

// The settlement tick 44 would have made: the pull is replayed through the engine on the
// counters it started from, to recover the counters it left, and then settled on the bank and
// jackpot of the last row with the bet of the pull, the only bet on record. Empty, with
// `problem` set, when the replay does not give what the pull recorded.
std::optional<Event> settleInterrupted(const Event& pull, const Event& last,
                                       const SpinCounters& countersBefore, std::string& problem);

}  // namespace zorbix
