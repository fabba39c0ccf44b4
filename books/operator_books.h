#pragma once
// The operator's books of one period, read from the journal and nothing else. Each report
// states whether the journal's hash chain over the period is intact; the chain is checked once
// per period (it is the slow part over a long one) and can be handed to the next request.
//
//   OperatorBooks books(reader->rows(), {period, now});
//   auto meters = books.meters(sharedExactTable());
//   auto statement = books.statement(7, currentName);
//   auto reprint = books.reprint(rowId);
//
// Every failure to read the journal comes back as the journal's message, naming the file.

#include <optional>
#include <vector>

#include "books/book_report.h"
#include "journal/journal_rows.h"
#include "odds/exact_odds.h"

namespace zorbix {

struct BooksRequest {
    Period period;
    QDateTime now;
    double pageHeight = kReportPageHeight;
    QString venue = QString();  // the venue link's state, printed at the head; empty: no venue
};

class OperatorBooks {
public:
    OperatorBooks(const JournalRows& rows, BooksRequest request,
                  std::optional<BooksCheck> known = std::nullopt);

    // The chain over the period's rows.
    Result<BooksCheck> check();

    Result<BookReport> meters(const std::vector<LevelOdds>& table);
    Result<BookReport> statement(int position, const QString& currentName = {});
    Result<std::vector<Event>> cashIns();
    Result<BookReport> cashInList();
    // Journal row `id`, a printed cash-in, as printed, marked as a reprint.
    Result<BookReport> reprint(std::int64_t id);

private:
    Result<ReportHead> head();

    const JournalRows& m_rows;
    BooksRequest m_request;
    std::optional<BooksCheck> m_check;
};

}  // namespace zorbix
