#pragma once
// A player's statement in a venue: every movement of the venue's account in the period, on
// whichever machine it happened, with that machine, as the venue server holds them.

#include <QString>
#include <vector>

#include "books/book_report.h"
#include "player_mode/account_server.h"

namespace zorbix {

// `lines`: the server's statement of the position, oldest first (those outside the period are
// left out). `name`: the position's name as the venue holds it now; empty to take none.
BookReport venueStatementReport(int position, const QString& name,
                                const std::vector<StatementLine>& lines, const ReportHead& head);

}  // namespace zorbix
