/*
 * Answers the operator's requests for one period by reading sums or rows from the journal and
 * passing them to the report builders. The meters, the statement and the cash-in list first go
 * through head(), which runs check(), so a journal that cannot be read ends the request before any
 * sums are taken. A broken chain does not stop them: the result travels in the head. A reprint
 * bypasses that path and checks its own row.
 */
#include "books/operator_books.h"

#include "books/cash_in_reprint.h"
#include "books/meters_report.h"
#include "books/statement_report.h"
#include "journal/anchor.h"
#include "journal/journal_file.h"
#include "journal/verify.h"

namespace zorbix {

namespace {

// Carries a failed status over to another result type; the value is dropped, so call it only after
// ok() was false.
template <typename T, typename U>
Result<T> failed(const Result<U>& r) {
    return Result<T>::failure(r.status);
}

// After a deletion the chain notices the gap only at the next row: the first row that is gone
// follows the newest row still there before it.
Result<std::int64_t> firstMissing(const JournalRows& rows, std::int64_t after) {
    // With rows 40, 41 and 45 left and 45 passed in, the newest earlier row is 41 and the answer
    // is 42.
    auto before = rows.lastIdBefore(after);
    if (!before.ok()) return before;
    return {before.value + 1, Status::success()};
}

}  // namespace

// The rows are held by reference and must outlive this object. A `known` check is taken as it is,
// so it must belong to the same period.
OperatorBooks::OperatorBooks(const JournalRows& rows, BooksRequest request,
                             std::optional<BooksCheck> known)
    : m_rows(rows), m_request(std::move(request)), m_check(std::move(known)) {}

Result<BooksCheck> OperatorBooks::check() {
    if (m_check) return {*m_check, Status::success()};
    // Read before the rows, so the journal holds at least the row it names.
    auto anchor = readAnchor(anchorBeside(m_rows.path()));
    if (!anchor.ok()) return failed<BooksCheck>(anchor);
    auto chain = verifyPeriod(m_rows, m_request.period, anchor.value);
    if (!chain.ok()) return failed<BooksCheck>(chain);
    BooksCheck c{chain.value, 0};
    if (c.chain.verdict == ChainVerdict::Missing) {
        auto from = firstMissing(m_rows, c.chain.firstBadId);
        if (!from.ok()) return failed<BooksCheck>(from);
        c.alteredFrom = from.value;
    } else if (!c.intact()) {
        c.alteredFrom = c.chain.firstBadId;
    }
    // Reached only on success: after a failed read the next call tries again.
    m_check = c;
    return {c, Status::success()};
}

Result<ReportHead> OperatorBooks::head() {
    auto c = check();
    if (!c.ok()) return failed<ReportHead>(c);
    return {{m_request.period, m_request.now, c.value, m_request.pageHeight, m_request.venue},
            Status::success()};
}

Result<BookReport> OperatorBooks::meters(const std::vector<LevelOdds>& table) {
    auto h = head();
    if (!h.ok()) return failed<BookReport>(h);
    auto m = machineMeters(m_rows, m_request.period);
    if (!m.ok()) return failed<BookReport>(m);
    return {metersReport(m.value, table, h.value), Status::success()};
}

Result<BookReport> OperatorBooks::statement(int position, const QString& currentName) {
    auto h = head();
    if (!h.ok()) return failed<BookReport>(h);
    auto s = playerStatement(m_rows, position, m_request.period);
    if (!s.ok()) return failed<BookReport>(s);
    // The sums in the statement's balance can throw; callers get a failed result instead.
    try {
        return {statementReport(s.value, currentName, h.value), Status::success()};
    } catch (const MoneyOverflow&) {
        return Result<BookReport>::failure(
            journalReadFailure(m_rows.path(), "a total is beyond the range of amounts"));
    }
}

Result<std::vector<Event>> OperatorBooks::cashIns() {
    // Qualified, because the plain name would find this member and not the free function.
    return zorbix::cashIns(m_rows, m_request.period);
}

Result<BookReport> OperatorBooks::cashInList() {
    auto h = head();
    if (!h.ok()) return failed<BookReport>(h);
    auto list = cashIns();
    if (!list.ok()) return failed<BookReport>(list);
    return {cashInListReport(list.value, h.value), Status::success()};
}

Result<BookReport> OperatorBooks::reprint(std::int64_t id) {
    auto row = m_rows.byId(id);
    if (!row.ok()) return failed<BookReport>(row);
    if (!row.value)
        return Result<BookReport>::failure(
            journalReadFailure(m_rows.path(), "row " + std::to_string(id) + " is not there"));
    // The row against the hash the row before it keeps: the report is the one written.
    auto chain = verifyChain(m_rows, id, id);
    // Covers this single row, so damage elsewhere in the period does not mark the reprint; a
    // mismatch is passed on, not refused.
    if (!chain.ok()) return failed<BookReport>(chain);
    return reprintReport(*row.value, chain.value.intact(), m_request.now, m_request.pageHeight);
}

}  // namespace zorbix
