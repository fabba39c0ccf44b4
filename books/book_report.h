#pragma once
// One of the operator's reports, ready to show, print and export: the pages as the window
// shows them and the printer prints them, and the same figures as a CSV file.

#include <QDateTime>
#include <QString>
#include <string>

#include "books/period.h"
#include "journal/chain.h"
#include "player_mode/report.h"

namespace zorbix {

struct BookReport {
    QString title;       // "Machine Meters"
    Report pages;        // shown and printed
    std::string csv;     // exported
    bool empty = false;  // nothing happened in the period, and the report says so
    bool intact = true;  // the hash chain over the period fits
};

// The hash chain over a period, and the first row that was changed: for a deletion the first
// row that is gone, which the chain only notices at the row after the gap.
struct BooksCheck {
    ChainCheck chain;
    std::int64_t alteredFrom = 0;  // 0 when intact

    bool intact() const { return chain.intact(); }
};

// What every report states at its head.
struct ReportHead {
    Period period;
    QDateTime printedAt;
    BooksCheck check;
    double pageHeight = kReportPageHeight;
    QString venue = QString();  // the venue link's state when the machine has a venue
};

// The chain check in words: intact, or from which row the books were altered.
QString booksVerdict(const BooksCheck& check);

// Money as the printed reports write it ("$5340.3", "$-40"): exact, so a column adds up to
// the cent and below.
QString reportMoney(Money amount);
// A share as a percentage with two decimals: "98.63%".
QString reportPercent(double share);

}  // namespace zorbix
