/*
 * Builds a player's statement twice from the same figures, as printed pages and as CSV text. The
 * balance is worked out first, and its outcome selects the verdict sentence on the pages and fills
 * the balance lines in both forms. The pages run from head to movements, sums and verdict, while
 * the CSV puts its sums before the movements. An overflow in the balance leaves as an exception,
 * which the caller has to catch.
 */
#include "books/statement_report.h"

#include <QCoreApplication>

#include "books/report_parts.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct StatementReportText {
    Q_DECLARE_TR_FUNCTIONS(StatementReport)
};

constexpr double kTimeX = 0.3, kRowX = 2.1, kWhatX = 2.7, kAmountX = 4.3, kBeforeX = 5.5,
                 kAfterX = 6.7;
constexpr double kSumX = 3.4;  // amounts in the balance

// Kinds without a wording of their own fall back to the journal's name for them. The length is
// passed along with the data, so the name need not end in a null character.
QString movementText(EventKind kind) {
    switch (kind) {
        case EventKind::Buy:
            return StatementReportText::tr("Purchase");
        case EventKind::CashInPrinted:
            return StatementReportText::tr("Cash-in, printed");
        case EventKind::CashInApplied:
            return StatementReportText::tr("Cash-in, applied");
        case EventKind::Payment:
            return StatementReportText::tr("Payment");
        case EventKind::PlayerDeleted:
            return StatementReportText::tr("Position deleted");
        default:
            return QString::fromUtf8(eventKindName(kind).data(),
                                     qsizetype(eventKindName(kind).size()));
    }
}

// A debt that is not on record must stay distinct from a debt of zero.
QString optionalMoney(const std::optional<Money>& m) {
    return m ? reportMoney(*m) : StatementReportText::tr("none on record");
}

}  // namespace

// Start 50, purchases 100, payments 30 and 20 of cash-in applied give an expected end of 100; with
// 95 on record the difference is -5 and the statement does not balance. If either debt is absent,
// `known` stays false, no sum is formed and the row check alone decides `balances`.
StatementBalance statementBalance(const PlayerStatement& s) {
    StatementBalance b;
    b.balances = s.balances;
    if (!s.debtAtStart || !s.debtAtEnd) return b;
    b.known = true;
    b.expectedEnd = *s.debtAtStart + s.purchases - s.payments - s.cashInApplied - s.dropped;
    b.difference = *s.debtAtEnd - b.expectedEnd;
    // Both tests are needed: two breaks between rows can cancel out and leave the totals equal.
    b.balances = s.balances && b.difference.isZero();
    return b;
}

BookReport statementReport(const PlayerStatement& s, const QString& tableName,
                           const ReportHead& head) {
    BookReport r;
    r.title = QString::fromLatin1(kStatementTitle);
    // Games alone make a statement that is not empty; it then prints the table's captions with no
    // rows below them.
    r.empty = s.movements.empty() && s.games == 0;
    r.intact = head.check.intact();
    QString name = tableName;
    // Walks back from the newest movement and stops at the first name that is not empty; if there
    // is none, the name stays empty.
    for (auto it = s.movements.rbegin(); name.isEmpty() && it != s.movements.rend(); ++it)
        name = QString::fromStdString(it->name);
    const StatementBalance balance = statementBalance(s);

    PageWriter pages(head.pageHeight);
    writeHead(pages, r.title, head);
    pages.line({{kCaptionX, StatementReportText::tr("Position")},
                {kValueX, QString::number(s.position) + QStringLiteral("   ") + name}});
    pages.blank();
    std::string csv = csvHead(r.title, head);
    csv += csvLine({"Position", std::to_string(s.position)});
    csv += csvLine({"Name", csvText(name)});

    if (r.empty) {
        pages.line({{kCaptionX, QString::fromLatin1(kNoMovementsText)}});
        pages.blank();
    } else {
        pages.line({{kTimeX, StatementReportText::tr("Date and time")},
                    {kRowX, StatementReportText::tr("Row")},
                    {kWhatX, StatementReportText::tr("Movement")},
                    {kAmountX, StatementReportText::tr("Amount")},
                    {kBeforeX, StatementReportText::tr("Dept before")},
                    {kAfterX, StatementReportText::tr("Dept after")}});
        for (const Event& e : s.movements) {
            // A deletion shows no amount here or in the CSV; the debt it removes appears in the
            // sums as dropped.
            const bool noAmount = e.kind == EventKind::PlayerDeleted;
            pages.line({{kTimeX, reportDateTime(QDateTime::fromMSecsSinceEpoch(e.timeMs))},
                        {kRowX, QString::number(e.id)},
                        {kWhatX, movementText(e.kind)},
                        {kAmountX, noAmount ? QString() : reportMoney(e.amount)},
                        {kBeforeX, reportMoney(e.debtBefore)},
                        {kAfterX, reportMoney(e.debtAfter)}});
        }
        pages.line(
            {{kTimeX, StatementReportText::tr("(a cash-in's amount is what was paid out)")}});
        pages.blank();
        pages.line({{kCaptionX, StatementReportText::tr("Games played")},
                    {kSumX, QString::number(s.games)}});
        pages.line(
            {{kCaptionX, StatementReportText::tr("Total bet")}, {kSumX, reportMoney(s.totalBet)}});
        pages.line(
            {{kCaptionX, StatementReportText::tr("Total won")}, {kSumX, reportMoney(s.totalWon)}});
        pages.blank();
    }

    auto sum = [&pages](const char* caption, const QString& value) {
        pages.line({{kCaptionX, QString::fromLatin1(caption)}, {kSumX, value}});
    };
    // Printed for an empty period too. The lines read downwards as the calculation, so a term
    // added to statementBalance() needs its line here. The payout stands below the end because it
    // takes no part in the sum.
    sum("Dept at start of period", optionalMoney(s.debtAtStart));
    sum("+ Purchases", reportMoney(s.purchases));
    sum("- Payments", reportMoney(s.payments));
    sum("- Cash-in applied to the dept", reportMoney(s.cashInApplied));
    // Left out when zero, since few statements need it; the CSV writes its line regardless, which
    // keeps the rows at fixed places.
    if (!s.dropped.isZero()) sum("- Dept dropped with the position", reportMoney(s.dropped));
    if (balance.known) sum("= Dept at end, from the movements", reportMoney(balance.expectedEnd));
    sum("Dept at end of period", optionalMoney(s.debtAtEnd));
    sum("Paid out to the player", reportMoney(s.paidOut));
    pages.blank();

    QString verdict;
    // The order matters: without both debts `balances` may still be true, so `known` has to be
    // asked first. The last branch is left with equal totals and a failed row check, which is why
    // it can name the row. In the branch before it the row is added only when `breakAt` is not
    // zero.
    if (!balance.known)
        verdict = StatementReportText::tr(
            "The journal holds no dept for this position: there is nothing to "
            "balance.");
    else if (balance.balances)
        verdict = StatementReportText::tr("The statement balances.");
    else if (!balance.difference.isZero())
        verdict =
            StatementReportText::tr("The statement does NOT balance: the dept at end is off by %1.")
                .arg(reportMoney(balance.difference)) +
            (s.breakAt ? StatementReportText::tr(" The first row that does not follow from the one "
                                                 "before is row %1.")
                             .arg(s.breakAt)
                       : QString());
    else
        verdict = StatementReportText::tr(
                      "The statement does NOT balance: row %1 does not follow from the "
                      "one before, though the totals agree.")
                      .arg(s.breakAt);
    pages.paragraph(kCaptionX, verdict, kTextWidth);

    // An absent debt becomes an empty field, not a zero.
    csv += csvLine({"Dept at start", s.debtAtStart ? csvMoney(*s.debtAtStart) : ""});
    csv += csvLine({"Purchases", csvMoney(s.purchases)});
    csv += csvLine({"Payments", csvMoney(s.payments)});
    csv += csvLine({"Cash-in applied", csvMoney(s.cashInApplied)});
    csv += csvLine({"Dept dropped", csvMoney(s.dropped)});
    csv += csvLine({"Dept at end", s.debtAtEnd ? csvMoney(*s.debtAtEnd) : ""});
    csv += csvLine({"Paid out", csvMoney(s.paidOut)});
    csv += csvLine({"Games played", std::to_string(s.games)});
    csv += csvLine({"Total bet", csvMoney(s.totalBet)});
    csv += csvLine({"Total won", csvMoney(s.totalWon)});
    csv += csvLine({"Balances", balance.balances ? "yes" : "no"});
    csv += csvLine({"Difference", csvMoney(balance.difference)});
    csv += csvLine({});
    csv += csvLine({"Row", "Time", "Movement", "Amount", "Dept before", "Dept after"});
    for (const Event& e : s.movements)
        csv += csvLine({std::to_string(e.id), csvTime(QDateTime::fromMSecsSinceEpoch(e.timeMs)),
                        movementText(e.kind).toStdString(),
                        e.kind == EventKind::PlayerDeleted ? "" : csvMoney(e.amount),
                        csvMoney(e.debtBefore), csvMoney(e.debtAfter)});
    // finish() moves the pages out of the writer, so nothing may be added to it afterwards.
    r.pages = pages.finish();
    r.csv = std::move(csv);
    return r;
}

}  // namespace zorbix
