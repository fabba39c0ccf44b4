/*
 * Reads spins back out of the journal's events table, pairing each pull row with the settlement
 * row that points at it. Both the paged query and the id-range query build a statement over pull
 * rows, bind it, and hand it to one shared helper that runs it and then looks up the settlements.
 * Counting takes a separate path that loads no events. A failed read is returned as a failure,
 * without a partial list.
 */
#include "journal/history.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace zorbix {

namespace {

// The kinds are written out in the SQL so that SQLite can use the settlement index, which
// covers kind 3 only.
static_assert(int(EventKind::Pull) == 2 && int(EventKind::Settle) == 3);

Status attachSettlements(const JournalRows& rows, std::vector<GameRecord>& games) {
    sql::Statement st(rows.db(), JournalRows::selectEvents("WHERE kind = 3 AND pull_id = ?"));
    for (GameRecord& g : games) {
        // One prepared statement serves all the games; SQLite refuses new bindings on a statement
        // that has been stepped until it is reset.
        st.reset();
        st.bind(1, g.pull.id);
        auto found = rows.events(st);
        if (!found.ok()) return found.status;
        if (!found.value.empty()) g.settlement = std::move(found.value.front());
    }
    return Status::success();
}

// Expects `st` with all its parameters bound, and keeps the order its rows come in.
Result<std::vector<GameRecord>> games(const JournalRows& rows, sql::Statement& st) {
    using R = Result<std::vector<GameRecord>>;
    auto pulls = rows.events(st);
    if (!pulls.ok()) return R::failure(pulls.status);
    std::vector<GameRecord> out;
    out.reserve(pulls.value.size());
    for (Event& p : pulls.value) out.push_back({std::move(p), std::nullopt});
    if (Status s = attachSettlements(rows, out); !s.ok()) return R::failure(s);
    return {std::move(out), Status::success()};
}

// Starts with AND, so it must follow a WHERE condition; unless `player` is kAnyPlayer, the caller
// has to bind one more value.
std::string playerClause(int player) { return player == kAnyPlayer ? "" : " AND player = ?"; }

}  // namespace

Result<HistoryPage> lastGames(const JournalRows& rows, const HistoryQuery& q) {
    using R = Result<HistoryPage>;
    const bool newer = q.afterId > 0;
    // Ascending order makes LIMIT keep the games nearest above `afterId`: after 100 it takes 101,
    // 102 and so on, where descending would take the newest of all.
    sql::Statement st(
        rows.db(),
        JournalRows::selectEvents("WHERE kind = 2 AND id < ? AND id > ?" + playerClause(q.player) +
                                  " ORDER BY id " + (newer ? "ASC" : "DESC") + " LIMIT ?"));
    int i = 1;
    st.bind(i++, q.beforeId > 0 ? q.beforeId : std::numeric_limits<std::int64_t>::max());
    st.bind(i++, std::max<std::int64_t>(q.afterId, 0));
    if (q.player != kAnyPlayer) st.bind(i++, std::int64_t(q.player));
    // One more than asked for tells whether further games follow.
    st.bind(i++, std::int64_t(std::max(q.limit, 0)) + 1);
    auto found = games(rows, st);
    if (!found.ok()) return R::failure(found.status);
    HistoryPage page;
    page.games = std::move(found.value);
    // With a limit of 10, an eleventh row sets `more` and is dropped. It is the one farthest from
    // the cursor, so this must come before the reversal below.
    if (page.games.size() > std::size_t(std::max(q.limit, 0))) {
        page.more = true;
        page.games.pop_back();
    }
    if (newer) std::reverse(page.games.begin(), page.games.end());
    return {std::move(page), Status::success()};
}

Result<std::vector<GameRecord>> gamesBetween(const JournalRows& rows, std::int64_t fromId,
                                             std::int64_t toId, int player) {
    sql::Statement st(rows.db(), JournalRows::selectEvents("WHERE kind = 2 AND id BETWEEN ? AND ?" +
                                                           playerClause(player) + " ORDER BY id"));
    st.bind(1, fromId);
    st.bind(2, toId);
    if (player != kAnyPlayer) st.bind(3, std::int64_t(player));
    return games(rows, st);
}

Result<std::int64_t> countGames(const JournalRows& rows, int player) {
    // The count the journal keeps per player as pulls are written; counted from the rows on a
    // journal of a format that keeps none.
    const std::string where = player == kAnyPlayer ? "" : " WHERE player = ?";
    auto st = std::make_unique<sql::Statement>(
        rows.db(), "SELECT coalesce(sum(games), 0) FROM games_by_player" + where);
    // Preparing fails where the games_by_player table does not exist. In both queries the player
    // is parameter 1.
    if (!st->prepared())
        st = std::make_unique<sql::Statement>(
            rows.db(), "SELECT count(*) FROM events WHERE kind = 2" + playerClause(player));
    if (player != kAnyPlayer) st->bind(1, std::int64_t(player));
    const int rc = st->step();
    // An aggregate without GROUP BY yields one row even when nothing matches, so no row here means
    // a failed read.
    if (rc != SQLITE_ROW) return Result<std::int64_t>::failure(rows.readFailure(rc));
    return {st->integer(0), Status::success()};
}

}  // namespace zorbix
