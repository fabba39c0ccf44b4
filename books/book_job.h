#pragma once
// One request of the reports window, run start to end on a worker thread: it opens its own
// read-only connection to the journal, checks the chain over the period (unless the window
// already knows it) and builds one report. It only reads: a journal that cannot be read gives
// the journal's message, naming the file, and nothing anywhere is written.

#include <optional>
#include <vector>

#include "books/operator_books.h"

namespace zorbix {

enum class BookView { Meters, Statement, CashIns, Reprint };

struct BookJob {
    BookView view = BookView::Meters;
    QString dataDir;
    BooksRequest request;
    std::optional<BooksCheck> check;  // the period's chain, when already checked
    int position = 0;                 // Statement
    QString name;                     // Statement: the position's name in the table now
    std::int64_t row = 0;             // Reprint: the cash-in's journal row
};

struct BookResult {
    Status status;
    BookReport report;
    std::vector<Event> cashIns;       // CashIns: the period's, oldest first
    std::optional<BooksCheck> check;  // the period's chain, once checked

    bool ok() const { return status.ok(); }
};

BookResult runBookJob(const BookJob& job);

}  // namespace zorbix
