#pragma once
// The money audit: every row of the journal, oldest first, checked against the rule of its
// kind (a pull credits its wins, a settlement takes the bet of its pull, a purchase raises bank
// and debt alike, ...) and against the row before it (each starts from the bank, jackpot and
// debt the previous one left). Where all rows keep their rules, all money is accounted for:
//   bank = bought + won - bet - cashed in - discarded + recalled.

#include <cstdint>
#include <map>
#include <string>

#include "journal/journal_rows.h"
#include "journal/result.h"

namespace zorbix {

struct MoneyAudit {
    bool balances = true;
    std::int64_t breakAt = 0;  // the first row that breaks a rule
    std::string problem;

    Money bought;     // purchases into the bank
    Money won;        // line wins and jackpots credited
    Money bet;        // bets taken at the end of spins
    Money cashedIn;   // bank taken by cash-ins
    Money paidOut;    // of that, paid out to players
    Money discarded;  // bank dropped by New Game, a mode change, an Exit or a start without it
    Money recalled;   // bank brought in (or taken away) by recalled games
    Money bank;       // after the last row
    std::map<int, Money> debts;  // the last debt on record per position

    bool operator==(const MoneyAudit&) const = default;
};

Result<MoneyAudit> auditMoney(const JournalRows& rows);

}  // namespace zorbix
