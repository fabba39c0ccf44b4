/*
 * Builds two reports from journal events: a table of a period's cash-ins and the reprint of a
 * single one. The list writes a page line and a CSV line for each event under the common head. The
 * reprint has no such head: its pages come from the text stored in the event, and only the mark
 * and the CSV lines are made anew.
 */
#include "books/cash_in_reprint.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

#include "books/report_parts.h"
#include "player_mode/cash_in.h"
#include "player_mode/report_text.h"
#include "player_mode/reports.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct CashInReprintText {
    Q_DECLARE_TR_FUNCTIONS(CashInReprint)
};

constexpr double kTimeX = 0.3, kRowX = 2.1, kPositionX = 2.7, kNameX = 3.3, kWayX = 5.0,
                 kPaidX = 6.6;
constexpr double kMarkX = 1;  // under "Position" on the cash-in report

// A report text from another program than this one: its lines as they are, one a line.
Report plainTextReport(const std::string& text, double pageHeight) {
    PageWriter pages(pageHeight);
    // The pattern tries \r\n before the single characters, so a Windows line end counts as one
    // break and adds no blank line. Empty lines are kept, which preserves the vertical spacing of
    // the text.
    const QStringList lines = QString::fromUtf8(text.data(), qsizetype(text.size()))
                                  .split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& line : lines) pages.line({{kMarkX, line}});
    return pages.finish();
}

}  // namespace

// Any kind other than CashInPrinted gets the second caption, so pass only cash-in events.
QString cashInWayText(EventKind kind) {
    return playerModeText(kind == EventKind::CashInPrinted ? kPrintWinningsCaption
                                                           : kApplyTowardDebtCaption);
}

// Events are written in the order given, without sorting or filtering, so the caller must pass the
// right period, oldest first. An empty list puts a sentence on the page, while the CSV still gets
// its column headings.
BookReport cashInListReport(const std::vector<Event>& cashIns, const ReportHead& head) {
    BookReport r;
    r.title = QString::fromLatin1(kCashInsTitle);
    r.empty = cashIns.empty();
    r.intact = head.check.intact();
    PageWriter pages(head.pageHeight);
    writeHead(pages, r.title, head);
    std::string csv = csvHead(r.title, head);
    csv += csvLine({});
    csv += csvLine(
        {"Row", "Time", "Position", "Name", "Way", "Paid out", "Dept before", "Dept after"});
    if (r.empty) {
        pages.line({{kCaptionX, QString::fromLatin1(kNoCashInsText)}});
    } else {
        pages.line({{kTimeX, CashInReprintText::tr("Date and time")},
                    {kRowX, CashInReprintText::tr("Row")},
                    {kPositionX, CashInReprintText::tr("Pos.")},
                    {kNameX, CashInReprintText::tr("Name")},
                    {kWayX, CashInReprintText::tr("Way")},
                    {kPaidX, CashInReprintText::tr("Paid out")}});
    }
    for (const Event& e : cashIns) {
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(e.timeMs);
        const QString name = QString::fromStdString(e.name);
        pages.line({{kTimeX, reportDateTime(time)},
                    {kRowX, QString::number(e.id)},
                    {kPositionX, QString::number(e.position)},
                    {kNameX, name},
                    {kWayX, cashInWayText(e.kind)},
                    {kPaidX, reportMoney(e.amount)}});
        // The CSV row also carries the debt before and after, which the page table leaves out.
        csv += csvLine({std::to_string(e.id), csvTime(time), std::to_string(e.position),
                        csvText(name), cashInWayText(e.kind).toStdString(), csvMoney(e.amount),
                        csvMoney(e.debtBefore), csvMoney(e.debtAfter)});
    }
    r.pages = pages.finish();
    r.csv = std::move(csv);
    return r;
}

// reprintReport places one line for each entry returned here and uses their number to see whether
// the mark fits.
std::vector<QString> reprintMark(const Event& cashIn, bool rowIntact, const QDateTime& now) {
    return {
        CashInReprintText::tr("*** REPRINT *** of the cash-in report printed %1 (journal row %2)")
            .arg(reportDateTime(QDateTime::fromMSecsSinceEpoch(cashIn.timeMs)))
            .arg(cashIn.id),
        rowIntact
            ? CashInReprintText::tr("Reprinted %1 from the journal; the row fits its hash chain.")
                  .arg(reportDateTime(now))
            : CashInReprintText::tr("Reprinted %1 from the journal. THE ROW WAS ALTERED: this may "
                                    "not be what was printed.")
                  .arg(reportDateTime(now)),
    };
}

Result<BookReport> reprintReport(const Event& cashIn, bool rowIntact, const QDateTime& now,
                                 double pageHeight) {
    // The kind alone is not enough: a printed cash-in whose row holds no report text is refused
    // too.
    if (cashIn.kind != EventKind::CashInPrinted || cashIn.report.empty())
        return Result<BookReport>::failure(Status::failure(
            CashInReprintText::tr(
                "Nothing was printed for the cash-in of journal row %1 (%2): there is "
                "no report to reprint.")
                .arg(cashIn.id)
                .arg(cashInWayText(cashIn.kind))));
    BookReport r;
    r.title = QString::fromLatin1(kReprintTitle);
    r.intact = rowIntact;
    const std::optional<Report> stored = reportFromText(cashIn.report);
    // Text that does not parse, or parses to no pages, is laid out line by line instead. The page
    // check also matters for back() below, which needs at least one page. A parsed report keeps
    // its own layout; pageHeight then only decides where the mark goes.
    r.pages =
        stored && !stored->pages.empty() ? *stored : plainTextReport(cashIn.report, pageHeight);

    // The mark goes two lines under the lowest text of the last page, or on a page of its own.
    ReportPage* last = &r.pages.pages.back();
    double y = 0;
    for (const TextItem& item : last->items) y = std::max(y, item.y + 2 * kReportLineHeight);
    const std::vector<QString> mark = reprintMark(cashIn, rowIntact, now);
    if (y + double(mark.size()) * kReportLineHeight > pageHeight) {
        last = &r.pages.pages.emplace_back();
        y = 0;
    }
    for (const QString& line : mark) {
        last->items.push_back({kMarkX, y, line});
        y += kReportLineHeight;
    }
    // These figures come from the fields of the event, not from the printed text.
    r.csv =
        csvLine({"Row", "Time", "Position", "Name", "Paid out", "Dept after"}) +
        csvLine({std::to_string(cashIn.id), csvTime(QDateTime::fromMSecsSinceEpoch(cashIn.timeMs)),
                 std::to_string(cashIn.position), csvText(QString::fromStdString(cashIn.name)),
                 csvMoney(cashIn.amount), csvMoney(cashIn.debtAfter)});
    return {std::move(r), Status::success()};
}

}  // namespace zorbix
