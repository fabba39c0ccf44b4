#pragma once
// A player's statement for a period: every purchase, cash-in, payment and deletion of the
// position, the games played while it was the active player, and the debt from the start of
// the period to its end, with the check that the movements account for the difference:
//   debt at start + purchases - payments - cash-in applied (- debt dropped) = debt at end.

#include <QString>

#include "books/book_report.h"
#include "journal/book_sums.h"

namespace zorbix {

inline constexpr char kStatementTitle[] = "Player Statement";
inline constexpr char kNoMovementsText[] =
    "No purchases, cash-ins, payments or games for this position in this period.";

struct StatementBalance {
    bool known = false;  // the journal holds the debt at both ends
    Money expectedEnd;   // start + purchases - payments - cash-in applied - dropped
    Money difference;    // the debt at end on record less the expected one
    bool balances = true;
};

// Throws MoneyOverflow when the sums leave the range of amounts.
StatementBalance statementBalance(const PlayerStatement& s);

// `name`: the position's name as the player table holds it now; empty to take the newest
// name in the movements.
BookReport statementReport(const PlayerStatement& s, const QString& name, const ReportHead& head);

}  // namespace zorbix
