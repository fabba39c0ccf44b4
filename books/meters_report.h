#pragma once
// The machine's meters for a period, as an operator reads them off a gaming machine: games,
// coin in, coin out, jackpots, hold and the return, beside the exact return of the bets
// actually played and the 95% interval in which the actual return falls by chance alone.

#include <vector>

#include "books/book_report.h"
#include "journal/book_sums.h"
#include "odds/exact_odds.h"

namespace zorbix {

inline constexpr char kMetersTitle[] = "Machine Meters";
inline constexpr char kNoGamesText[] = "No games were played in this period.";

// `table` is exactTable() in button order (sharedExactTable()).
BookReport metersReport(const MachineMeters& meters, const std::vector<LevelOdds>& table,
                        const ReportHead& head);

}  // namespace zorbix
