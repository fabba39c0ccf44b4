/*
 * Checks stored rows against the hash chain and against an anchor. The check of the newest rows
 * runs the chain over them first and then tests the anchor, which in turn ends in a chain check of
 * that single row. A journal that cannot be read gives a failed status, while a broken chain gives
 * a successful status with the finding in the verdict, so callers have to look at both.
 */
#include "journal/verify.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zorbix {

Result<ChainCheck> verifyChain(const JournalRows& rows, std::int64_t fromId, std::int64_t toId) {
    using R = Result<ChainCheck>;
    // What the first row is checked against when the range starts the journal or no earlier row is
    // found.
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
            // A stored hash of another length is not copied, which keeps the copy inside the
            // array; the chain start then stays in place.
            if (h.size() == previousHash.size())
                std::memcpy(previousHash.data(), h.data(), h.size());
        } else if (rc != SQLITE_DONE) {
            return R::failure(rows.readFailure(rc));
        }
    } else {
        // Lowers the bound so that the query also returns rows with ids of 0 or less.
        fromId = std::numeric_limits<std::int64_t>::min();
    }

    ChainVerifier verifier(previousId, previousHash);
    sql::Statement st(rows.db(), JournalRows::selectEvents("WHERE id BETWEEN ? AND ? ORDER BY id"));
    st.bind(1, fromId);
    st.bind(2, toId);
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

Result<ChainCheck> verifyAnchor(const JournalRows& rows, const ChainAnchor& anchor) {
    using R = Result<ChainCheck>;
    ChainCheck c;
    // Id 0 is the default anchor and names no row, so the journal is not read.
    if (anchor.id == 0) return {c, Status::success()};
    auto tail = rows.tail();
    if (!tail.ok()) return R::failure(tail.status);
    const std::int64_t lastId = tail.value.first;
    // With 7 as the last id, an anchor at 10 reports rows 8 to 10 and first bad id 8; an anchor at
    // 8 reports row 8 alone.
    if (anchor.id > lastId) {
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
    // No row gives an empty string, whose size cannot match, so a missing row and a changed hash
    // take the same branch and `rc` tells them apart.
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

Result<ChainCheck> verifyTail(const JournalRows& rows, std::int64_t count,
                              std::optional<ChainAnchor> anchor) {
    auto tail = rows.tail();
    if (!tail.ok()) return Result<ChainCheck>::failure(tail.status);
    const std::int64_t lastId = tail.value.first;
    // With last id 100 and a count of 20 this starts at 81. With last id 5 it would be -14 and
    // becomes 1, which checks from the very start.
    auto check = verifyChain(rows, std::max<std::int64_t>(1, lastId - count + 1), lastId);
    // A break in the chain is reported ahead of anything the anchor would show.
    if (!check.ok() || !check.value.intact() || !anchor) return check;
    auto anchored = verifyAnchor(rows, *anchor);
    // When both are intact, the chain's result is returned, since it covers the whole tail.
    if (!anchored.ok() || anchored.value.intact()) return anchored.ok() ? check : anchored;
    // The anchor's finding is returned with the number of rows checked in the tail.
    anchored.value.checked = check.value.checked;
    return anchored;
}

}  // namespace zorbix
