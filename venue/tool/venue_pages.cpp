/*
 * Lays out the venue's books as printable pages: a heading, the money table with one line per
 * machine and a total, the state of each link, and the alarms. One PageWriter goes from top to
 * bottom, so the order of the calls is the order on paper, and finish() hands over the report at
 * the end. Machines and total go through the same function and both tables share one set of column
 * positions, so a changed position moves both. The figures come ready from VenueBooks; only the
 * observed return is divided out here.
 */
#include "venue/tool/venue_pages.h"

#include "books/book_report.h"
#include "books/page_writer.h"
#include "books/period.h"
#include "books/report_parts.h"
#include "product/product.h"

namespace zorbix::venue {

namespace {

// The machines' table: name, games, bet, won, hold, return, exact, lines.
constexpr double kX[] = {0.5, 1.9, 2.6, 3.5, 4.4, 5.3, 6.1, 6.9};

QString q(const std::string& s) { return QString::fromStdString(s); }

// What was won divided by what was bet: 900 units won on 1000 bet is 0.9, handed to reportPercent.
// A machine without bets gets a dash, since there is nothing to divide by.
QString observed(const MachineBooks& m) {
    return m.totalBet.units() == 0
               ? QStringLiteral("-")
               : reportPercent(double(m.totalWon.units()) / double(m.totalBet.units()));
}

// The name is passed separately because the total is printed through here too, under a name of its
// own. Without exact odds the last two columns show a dash; the last one tests for them first,
// before it looks into them.
void machineLine(PageWriter& pages, const MachineBooks& m, const QString& name) {
    pages.line({{kX[0], name},
                {kX[1], QString::number(m.games)},
                {kX[2], reportMoney(m.totalBet)},
                {kX[3], reportMoney(m.totalWon)},
                {kX[4], reportMoney(m.hold())},
                {kX[5], observed(m)},
                {kX[6], m.exact ? reportPercent(m.exact->totalReturn.exact) : QStringLiteral("-")},
                {kX[7], !m.exact                           ? QStringLiteral("-")
                        : m.exact->lineReturn.asDesigned() ? QStringLiteral("within")
                                                           : QStringLiteral("OUTSIDE")}});
}

}  // namespace

Report venuePages(const VenueBooks& books, const std::string& period, const QDateTime& printed) {
    PageWriter pages;
    pages.line({{3, QString::fromLatin1(product::kTitle)}});
    pages.blank();
    pages.line({{3.2, QStringLiteral("Venue Books")}});
    pages.blank(2);
    pages.line({{kCaptionX, QStringLiteral("Period")}, {kValueX, q(period)}});
    pages.line({{kCaptionX, QStringLiteral("Printed")}, {kValueX, reportDateTime(printed)}});
    // Counted from the list of links, not from the money lines below.
    pages.line(
        {{kCaptionX, QStringLiteral("Machines")}, {kValueX, QString::number(books.link.size())}});
    pages.blank();
    pages.line({{kX[0], QStringLiteral("Machine")},
                {kX[1], QStringLiteral("Games")},
                {kX[2], QStringLiteral("Bet")},
                {kX[3], QStringLiteral("Won")},
                {kX[4], QStringLiteral("Hold")},
                {kX[5], QStringLiteral("Return")},
                {kX[6], QStringLiteral("Exact")},
                {kX[7], QStringLiteral("Lines")}});
    for (const MachineBooks& m : books.machines) machineLine(pages, m, q(m.machine));
    machineLine(pages, books.total, QStringLiteral("Venue"));
    pages.blank();
    pages.paragraph(kCaptionX,
                    QStringLiteral("Exact: the return of the bets played, jackpot at its floor. "
                                   "Lines: the lines alone within or OUTSIDE the 95% range of a "
                                   "machine that pays as designed."),
                    kTextWidth);
    pages.blank();
    // The link table reuses the money table's columns and leaves the second one out, which gives
    // the name more room.
    pages.line({{kX[0], QStringLiteral("Link")},
                {kX[2], QStringLiteral("Last row")},
                {kX[3], QStringLiteral("Backlog")},
                {kX[4], QStringLiteral("Last contact")}});
    for (const MachineInfo& m : books.link)
        pages.line({{kX[0], q(m.machine)},
                    {kX[2], QString::number(m.lastId)},
                    {kX[3], m.backlog ? QString::number(*m.backlog) : QStringLiteral("?")},
                    {kX[4], m.lastContact.empty() ? QStringLiteral("never") : q(m.lastContact)}});
    pages.blank();
    pages.line({{kX[0], QStringLiteral("Alarms")}});
    // Printed so that a report without alarms says so, instead of ending in a bare heading.
    if (books.alarms.empty()) pages.line({{kX[0], QStringLiteral("None.")}});
    // The machine's name stands in the first column and the text beside it in the second. The
    // count is added only above one: an alarm seen three times ends in "(3 times)", a single one
    // in its detail.
    for (const VenueAlarm& a : books.alarms)
        pages.paragraph(kX[1],
                        q(a.cause + " at row " + std::to_string(a.row) + ": " + a.detail +
                          (a.times > 1 ? " (" + std::to_string(a.times) + " times)" : "")),
                        kValueWidth, {kX[0], q(a.machine)});
    return pages.finish();
}

}  // namespace zorbix::venue
