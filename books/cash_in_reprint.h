#pragma once
// Past cash-ins: the list of a period, and any printed one again exactly as it was printed,
// from the report text its journal row keeps (never recomputed from today's figures), with a
// mark below it that says it is a reprint, of which row and when.

#include <vector>

#include "books/book_report.h"
#include "journal/event.h"
#include "journal/result.h"

namespace zorbix {

inline constexpr char kCashInsTitle[] = "Cash-Ins";
inline constexpr char kNoCashInsText[] = "No cash-ins in this period.";
inline constexpr char kReprintTitle[] = "Cash-In Report (reprint)";

// "Print Winnings" or "Apply Toward Dept".
QString cashInWayText(EventKind kind);

// Every cash-in of the period, oldest first.
BookReport cashInListReport(const std::vector<Event>& cashIns, const ReportHead& head);

// The pages as printed, the reprint mark under them. `rowIntact`: the row still fits the hash
// chain. Refused for a cash-in that printed nothing.
Result<BookReport> reprintReport(const Event& cashIn, bool rowIntact, const QDateTime& now,
                                 double pageHeight = kReportPageHeight);

// The reprint's mark, the lines added under the original: for tests and the window.
std::vector<QString> reprintMark(const Event& cashIn, bool rowIntact, const QDateTime& now);

}  // namespace zorbix
