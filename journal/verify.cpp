/*
 * Reads stored event rows back to tell whether they are still the ones that were written.
 * verifyChain walks a range through a ChainVerifier; the anchor, tail and since-checked variants
 * narrow what has to be read and hand the walking to it. A failed database read comes back as a
 * failed Status, while a broken chain is a successful Result whose ChainCheck is not intact, so
 * callers test ok() first and intact() second. verifyKeptSums stands apart from the chain and
 * compares the kept tables with sums worked out afresh from events.
 */
#include "journal/verify.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zorbix {

// Seeds the verifier with the row before the range, then feeds it the range in id order. With rows
// 1, 2, 3, 5 and fromId 5 the seed is row 3, so row 5 arrives with id 4 skipped.
Result<ChainCheck> verifyChain(const JournalRows& rows, std::int64_t fromId, std::int64_t toId) {
    using R = Result<ChainCheck>;
    std::int64_t previousId = 0;
    RowHash previousHash = kChainStart;
    if (fromId > 1) {
        // The nearest row before the range vouches for its start; if the row just before it
        // is gone, the first row of the range shows the gap.
        sql::Statement st(rows.db(),
                          "SELECT id, hash FROM events WHERE id < ? ORDER BY id DESC LIMIT 1");
        st.bind(1, fromId);
        const int rc = st.step();
        if (rc == SQLITE_ROW) {
            previousId = st.integer(0);
            const std::string h = st.blob(1);
            // The size test keeps memcpy inside both buffers. A stored hash of another length is
            // not copied: previousHash stays kChainStart while previousId already names that row.
            if (h.size() == previousHash.size())
                std::memcpy(previousHash.data(), h.data(), h.size());
        } else if (rc != SQLITE_DONE) {
            return R::failure(rows.readFailure(rc));
        }
    } else {
        // The smallest 64-bit value leaves BETWEEN without a lower limit, so the same SQL serves
        // both cases.
        fromId = std::numeric_limits<std::int64_t>::min();
    }

    ChainVerifier verifier(previousId, previousHash);
    sql::Statement st(rows.db(), JournalRows::selectEvents("WHERE id BETWEEN ? AND ? ORDER BY id"));
    st.bind(1, fromId);
    st.bind(2, toId);
    // The verifier is captured by reference because it carries the id and hash from one row to the
    // next, and its result is read after the walk.
    Status s = rows.walk(
        st,
        [&verifier](const Row& row, const RowHash& hash, const Event*) {
            return verifier.feed(row, hash);
        },
        /*raw=*/true);
    if (!s.ok()) return R::failure(s);
    return {verifier.result(), Status::success()};
}

Result<ChainAnchor> chainAnchor(const JournalRows& rows) {
    auto tail = rows.tail();
    if (!tail.ok()) return Result<ChainAnchor>::failure(tail.status);
    return {{tail.value.first, tail.value.second}, Status::success()};
}

// Goes from the cheapest test to the dearest: the journal's last id, then the stored hash at the
// anchor's id, then the row's values through verifyChain over that single row.
Result<ChainCheck> verifyAnchor(const JournalRows& rows, const ChainAnchor& anchor) {
    using R = Result<ChainCheck>;
    ChainCheck c;
    if (anchor.id == 0) return {c, Status::success()};
    auto tail = rows.tail();
    if (!tail.ok()) return R::failure(tail.status);
    const std::int64_t lastId = tail.value.first;
    if (anchor.id > lastId) {
        // With anchor 10 and last row 7, first is 8 and the text reads "rows 8 to 10 are missing
        // at the end"; with last row 9 it is "row 10 is missing at the end".
        const std::int64_t first = lastId + 1;
        c.verdict = ChainVerdict::Missing;
        c.firstBadId = first;
        c.detail = first == anchor.id ? "row " + std::to_string(first) + " is missing at the end"
                                      : "rows " + std::to_string(first) + " to " +
                                            std::to_string(anchor.id) + " are missing at the end";
        return {c, Status::success()};
    }
    sql::Statement st(rows.db(), "SELECT hash FROM events WHERE id = ?");
    st.bind(1, anchor.id);
    const int rc = st.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return R::failure(rows.readFailure(rc));
    // No row gives an empty string, whose size cannot match the hash, so one comparison covers a
    // missing and a changed row; rc then tells them apart.
    const std::string stored = rc == SQLITE_ROW ? st.blob(0) : std::string();
    if (stored.size() != anchor.hash.size() ||
        std::memcmp(stored.data(), anchor.hash.data(), stored.size()) != 0) {
        c.verdict = rc == SQLITE_ROW ? ChainVerdict::Altered : ChainVerdict::Missing;
        c.firstBadId = anchor.id;
        c.detail = "row " + std::to_string(anchor.id) +
                   (rc == SQLITE_ROW ? " is no longer the row that was written" : " is missing");
        return {c, Status::success()};
    }
    // Its hash as written, and its values still the ones that hash covers.
    return verifyChain(rows, anchor.id, anchor.id);
}

Result<std::optional<ChainAnchor>> chainChecked(const JournalRows& rows) {
    using R = Result<std::optional<ChainAnchor>>;
    sql::Statement st(rows.db(), "SELECT row_id, hash FROM chain_checked WHERE one = 1");
    // A journal without this table fails at prepare, which counts as nothing recorded, not as an
    // error.
    if (!st.prepared()) return {std::nullopt, Status::success()};
    const int rc = st.step();
    if (rc == SQLITE_DONE) return {std::nullopt, Status::success()};
    if (rc != SQLITE_ROW) return R::failure(rows.readFailure(rc));
    const std::optional<RowHash> hash = rowHashFrom(st.blob(1));
    // A record that is not ours vouches for nothing: the check starts from the range.
    if (!hash) return {std::nullopt, Status::success()};
    return {ChainAnchor{st.integer(0), *hash}, Status::success()};
}

// With a record at 80 and the range 1 to 100, row 80 is checked again, 81 to 100 are walked and 80
// is added to their count, giving 100. With toId 50 nothing is walked after the record's own
// check, and 50 rows count.
Result<ChainCheck> verifyChainSinceChecked(const JournalRows& rows, std::int64_t fromId,
                                           std::int64_t toId) {
    using R = Result<ChainCheck>;
    auto mark = chainChecked(rows);
    if (!mark.ok()) return R::failure(mark.status);
    const std::int64_t first = std::max<std::int64_t>(fromId, 1);
    // The record helps only if it lies at or after the start of the range. The test on toId keeps
    // the count below at 1 or more. The original fromId is passed on, because verifyChain itself
    // widens a start of 1 or less.
    if (!mark.value || mark.value->id < first || toId < first)
        return verifyChain(rows, fromId, toId);
    // The recorded row must still be the one that was checked, or it vouches for nothing.
    auto still = verifyAnchor(rows, *mark.value);
    if (!still.ok()) return still;
    if (!still.value.intact()) return verifyChain(rows, fromId, toId);
    ChainCheck c;
    if (toId > mark.value->id) {
        auto after = verifyChain(rows, mark.value->id + 1, toId);
        if (!after.ok() || !after.value.intact()) return after;
        c = after.value;
    }
    // An intact chain numbers its rows 1, 2, 3, ...: those up to the record are all there.
    c.checked += std::min(toId, mark.value->id) - first + 1;
    return {c, Status::success()};
}

namespace {

// EXCEPT compares columns by position, so fromRows must give as many columns as the table has, in
// the same order.
struct KeptSum {
    const char* table;
    const char* key;       // the column that names what differs
    const char* what;      // its words
    const char* fromRows;  // the table's columns, in order, as the rows give them
};

// The outer query picks the key by name, hence the "AS day" on the computed column. Whole-number
// division by 86400000 milliseconds gives the day: 1704067200000 becomes 19723. The coalesce to 0
// matters when no row of kind 12 exists: comparing ids with NULL would select nothing.
const KeptSum kKeptSums[] = {
    {"play_since_reset", "bet", "the play since the reset at the bet of",
     "SELECT bet, count(*), sum(bank_after - bank_before), sum(jackpot_won), "
     "sum(CASE WHEN jackpot_won = 1 THEN jackpot_before ELSE 0 END), "
     "sum(bank_after > bank_before) FROM events WHERE kind = 2 AND id > "
     "coalesce((SELECT max(id) FROM events WHERE kind = 12), 0) GROUP BY bet"},
    {"games_by_player", "player", "the games of player",
     "SELECT player, count(*) FROM events WHERE kind = 2 GROUP BY player"},
    {"day_sums", "day", "the sums of day",
     "SELECT time_ms / 86400000 AS day, player, bet, count(*), sum(bank_after - bank_before), "
     "sum(jackpot_won), sum(CASE WHEN jackpot_won = 1 THEN jackpot_before ELSE 0 END) "
     "FROM events WHERE kind = 2 GROUP BY 1, 2, 3"},
    {"day_rows", "day", "the rows of day",
     "SELECT time_ms / 86400000 AS day, min(id), max(id) FROM events GROUP BY 1"},
};

}  // namespace

Result<std::string> verifyKeptSums(const JournalRows& rows) {
    using R = Result<std::string>;
    for (const KeptSum& k : kKeptSums) {
        // Table and column names cannot be bound as parameters, so they are joined into the SQL;
        // they come only from the constants above.
        const std::string table = k.table, key = k.key, want = k.fromRows;
        // A row in one and not the other, either way: the key of the first.
        sql::Statement st(rows.db(), "SELECT " + key + " FROM (" + want + " EXCEPT SELECT * FROM " +
                                         table + ") UNION ALL SELECT " + key +
                                         " FROM (SELECT * FROM " + table + " EXCEPT " + want +
                                         ") LIMIT 1");
        if (!st.prepared()) continue;  // a format that keeps none of these
        const int rc = st.step();
        if (rc == SQLITE_ROW)
            return {
                std::string(k.what) + " " + std::to_string(st.integer(0)) + " differ from the rows",
                Status::success()};
        if (rc != SQLITE_DONE) return R::failure(rows.readFailure(rc));
    }
    return {std::string(), Status::success()};
}

// With last row 100 and count 20 the walk covers 81 to 100; a count larger than the journal starts
// at 1. A break in the tail is returned before the anchor is looked at.
Result<ChainCheck> verifyTail(const JournalRows& rows, std::int64_t count,
                              std::optional<ChainAnchor> anchor) {
    auto tail = rows.tail();
    if (!tail.ok()) return Result<ChainCheck>::failure(tail.status);
    const std::int64_t lastId = tail.value.first;
    auto check = verifyChain(rows, std::max<std::int64_t>(1, lastId - count + 1), lastId);
    if (!check.ok() || !check.value.intact() || !anchor) return check;
    auto anchored = verifyAnchor(rows, *anchor);
    if (!anchored.ok() || anchored.value.intact()) return anchored.ok() ? check : anchored;
    // The anchor's check did not count the tail, so the number of rows walked there is carried
    // over into the verdict returned.
    anchored.value.checked = check.value.checked;
    return anchored;
}

}  // namespace zorbix
