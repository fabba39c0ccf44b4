/*
 * Opens the journal, hands its rows to an OperatorBooks and switches on the view to build one
 * report, returning early with the failed status when the journal or the list of cash-ins cannot
 * be read.
 */
#include "books/book_job.h"

#include "journal/journal.h"
#include "odds/shared_table.h"

namespace zorbix {

BookResult runBookJob(const BookJob& job) {
    BookResult out;
    auto opened = JournalReader::open(job.dataDir);
    if (!opened.status.ok()) {
        out.status = opened.status;
        return out;
    }
    OperatorBooks books(opened.reader->rows(), job.request, job.check);
    Result<BookReport> built;
    switch (job.view) {
        case BookView::Meters:
            built = books.meters(sharedExactTable());
            break;
        case BookView::Statement:
            built = books.statement(job.position, job.name);
            break;
        case BookView::CashIns: {
            auto list = books.cashIns();
            if (!list.ok()) {
                out.status = list.status;
                return out;
            }
            out.cashIns = std::move(list.value);
            built = books.cashInList();
            break;
        }
        case BookView::Reprint:
            built = books.reprint(job.row);
            break;
    }
    out.status = built.status;
    out.report = std::move(built.value);
    // A reprint concerns one journal row, not a period, so no period check goes out with it. For
    // the other views a failed check leaves out.check empty and out.status as the report set it.
    if (job.view != BookView::Reprint) {
        auto check = books.check();
        if (check.ok()) out.check = check.value;
    }
    return out;
}

}  // namespace zorbix
