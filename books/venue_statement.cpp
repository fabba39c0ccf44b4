/*
 * Builds one statement twice over, as printable pages and as CSV text, both stored in the returned
 * BookReport. A single pass over the lines picks out those inside the period and collects the debt
 * at its two ends; pages and CSV are then written from that same selection, so they list the same
 * movements. Fixed page texts go through translation, while the CSV headings stay in English.
 */
#include "books/venue_statement.h"

#include <QCoreApplication>
#include <optional>

#include "books/report_parts.h"
#include "books/statement_report.h"
#include "product/product.h"

namespace zorbix {

namespace {

// Exists only to give the free functions here a tr() whose strings are looked up under the context
// "VenueStatement".
struct VenueStatementText {
    Q_DECLARE_TR_FUNCTIONS(VenueStatement)
};

constexpr double kTimeX = 0.3, kMachineX = 2.1, kWhatX = 3.3, kAmountX = 4.6, kBeforeX = 5.7,
                 kAfterX = 6.8;
constexpr double kSumX = 3.4;

// A kind that is not listed comes back as its raw text, so a movement of a new kind still gets a
// readable row. Pages and CSV share this wording, which makes the CSV's Movement column follow the
// translation too.
QString movementText(const std::string& kind) {
    if (kind == "buy") return VenueStatementText::tr("Purchase");
    if (kind == "cash_in_printed") return VenueStatementText::tr("Cash-in, printed");
    if (kind == "cash_in_applied") return VenueStatementText::tr("Cash-in, applied");
    if (kind == "payment") return VenueStatementText::tr("Payment");
    if (kind == "deleted") return VenueStatementText::tr("Position deleted");
    if (kind == "released") return VenueStatementText::tr("Released");
    if (kind == "imported") return VenueStatementText::tr("Moved to the venue");
    return QString::fromStdString(kind);
}

// ISO text with a Z or an offset is read in that zone; text without one is taken by Qt as local
// time.
QDateTime timeOf(const StatementLine& l) {
    return QDateTime::fromString(QString::fromStdString(l.at), Qt::ISODate);
}

}  // namespace

BookReport venueStatementReport(int position, const QString& name,
                                const std::vector<StatementLine>& lines, const ReportHead& head) {
    BookReport r;
    r.title = QString::fromLatin1(kStatementTitle);
    const Period& period = head.period;
    std::vector<StatementLine> shown;
    std::optional<Money> debtAtStart, debtAtEnd;
    // Relies on the lines being oldest first, since the last one seen decides each debt. With 20
    // owed before the period and then movements 20 to 50 and 50 to 10 inside it, the start is 20
    // and the end 10.
    for (const StatementLine& l : lines) {
        const qint64 ms = timeOf(l).toMSecsSinceEpoch();
        // The period includes fromMs and excludes toMs; later lines match neither branch and
        // change nothing. Setting both debts here means a period without movements still reports
        // the debt carried into it, equal at both ends.
        if (ms < period.fromMs) {
            debtAtStart = l.debtAfter;
            debtAtEnd = l.debtAfter;
        } else if (ms < period.toMs) {
            // Must run before the push_back: an empty list is how the first movement of the period
            // is recognised. Its own debtBefore gives the start even when nothing precedes the
            // period.
            if (shown.empty()) debtAtStart = l.debtBefore;
            debtAtEnd = l.debtAfter;
            shown.push_back(l);
        }
    }
    // Tells only that no movement fell in the period; pages and CSV are produced all the same,
    // with any known debts.
    r.empty = shown.empty();

    PageWriter pages(head.pageHeight);
    pages.line({{3, QString::fromLatin1(product::kTitle)}});
    pages.blank();
    pages.line({{3.2, r.title}});
    pages.blank(2);
    pages.line({{kCaptionX, VenueStatementText::tr("Period")}, {kValueX, head.period.text}});
    pages.line({{kCaptionX, VenueStatementText::tr("Printed")},
                {kValueX, reportDateTime(head.printedAt)}});
    pages.line({{kCaptionX, VenueStatementText::tr("Books")},
                {kValueX, VenueStatementText::tr("the venue server's, every machine")}});
    pages.blank();
    pages.line({{kCaptionX, VenueStatementText::tr("Position")},
                {kValueX, QString::number(position) + QStringLiteral("   ") + name}});
    pages.blank();
    if (r.empty) {
        pages.line({{kCaptionX, VenueStatementText::tr(
                                    "No purchases, cash-ins or payments for this position in "
                                    "this period.")}});
    } else {
        pages.line({{kTimeX, VenueStatementText::tr("Date and time")},
                    {kMachineX, VenueStatementText::tr("Machine")},
                    {kWhatX, VenueStatementText::tr("Movement")},
                    {kAmountX, VenueStatementText::tr("Amount")},
                    {kBeforeX, VenueStatementText::tr("Dept before")},
                    {kAfterX, VenueStatementText::tr("Dept after")}});
        // Rows are printed in local time; the CSV rows below hand the parsed time to csvTime
        // unconverted.
        for (const StatementLine& l : shown)
            pages.line({{kTimeX, reportDateTime(timeOf(l).toLocalTime())},
                        {kMachineX, QString::fromStdString(l.machine)},
                        {kWhatX, movementText(l.kind)},
                        {kAmountX, reportMoney(l.amount)},
                        {kBeforeX, reportMoney(l.debtBefore)},
                        {kAfterX, reportMoney(l.debtAfter)}});
    }
    pages.blank();
    // Stands for a debt that no line before or in the period could supply, which is different from
    // a debt of zero.
    const QString none = VenueStatementText::tr("none on record");
    pages.line({{kCaptionX, VenueStatementText::tr("Dept at start of period")},
                {kSumX, debtAtStart ? reportMoney(*debtAtStart) : none}});
    pages.line({{kCaptionX, VenueStatementText::tr("Dept at end of period")},
                {kSumX, debtAtEnd ? reportMoney(*debtAtEnd) : none}});
    r.pages = pages.finish();

    std::string csv;
    csv += csvLine({"Report", csvText(r.title)});
    csv += csvLine({"Period", csvText(head.period.text)});
    csv += csvLine({"From", csvTime(QDateTime::fromMSecsSinceEpoch(period.fromMs))});
    csv += csvLine({"Until", csvTime(QDateTime::fromMSecsSinceEpoch(period.toMs))});
    csv += csvLine({"Printed", csvTime(head.printedAt)});
    csv += csvLine({"Books", "venue"});
    csv += csvLine({"Position", std::to_string(position)});
    csv += csvLine({"Name", csvText(name)});
    // An unknown debt becomes an empty field here rather than the page's wording.
    csv += csvLine({"Dept at start", debtAtStart ? csvMoney(*debtAtStart) : ""});
    csv += csvLine({"Dept at end", debtAtEnd ? csvMoney(*debtAtEnd) : ""});
    csv += csvLine({});
    // The movement id is given only in the CSV; the printed table has no column for it.
    csv += csvLine(
        {"Time", "Machine", "Movement", "Amount", "Dept before", "Dept after", "Movement id"});
    for (const StatementLine& l : shown)
        csv += csvLine({csvTime(timeOf(l)), csvText(QString::fromStdString(l.machine)),
                        movementText(l.kind).toStdString(), csvMoney(l.amount),
                        csvMoney(l.debtBefore), csvMoney(l.debtAfter), l.id});
    r.csv = std::move(csv);
    return r;
}

}  // namespace zorbix
