/*
 * Turns rows of the events table into checked events, for whoever reads the journal through a
 * connection. The event queries put their SQL together with selectEvents, bind their values and
 * pass the statement through events to walk, which converts the rows one by one and stops at the
 * first that cannot be an event. lastIdBefore and tail step their own statements, since they need
 * an id or a hash and no whole event. Failures come back as a Status naming the journal's path,
 * with damage told apart from other read errors.
 */
#include "journal/journal_rows.h"

#include <cstring>

#include "journal/chain.h"
#include "journal/journal_file.h"

namespace zorbix {

// walk reads the columns by position, so a statement meant for it should be built here. `rest`
// goes into the SQL as it stands; values belong in bound parameters.
std::string JournalRows::selectEvents(std::string_view rest) {
    return "SELECT " + eventColumnList() + " FROM events " + std::string(rest);
}

// An empty span gives "()".
std::string JournalRows::kindList(std::span<const EventKind> kinds) {
    std::string s;
    for (EventKind k : kinds) s += (s.empty() ? "" : ", ") + std::to_string(int(k));
    return "(" + s + ")";
}

Status JournalRows::prepareFailure(const sql::Statement& st) const {
    return readFailure(st.prepareResult());
}

Status JournalRows::readFailure(int rc) const {
    // SQLite may return an extended code whose low byte is the primary one: 779
    // (SQLITE_CORRUPT_INDEX) & 0xff is 11, SQLITE_CORRUPT. Without the mask such damage would be
    // reported as a plain read failure.
    const int primary = rc & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        return journalDamaged(m_path, m_db.cause(rc));
    return journalReadFailure(m_path, m_db.cause(rc));
}

Status JournalRows::walk(sql::Statement& st, const Take& take, bool raw) const {
    // The event queries bind and pass on their statements without checking them, so a failed
    // prepare is reported here.
    if (!st.prepared()) return prepareFailure(st);
    int rc;
    Row row;
    RowHash hash{};
    while ((rc = st.step()) == SQLITE_ROW) {
        for (std::size_t c = 0; c < kEventColumns.size(); ++c) {
            if (kEventColumns[c].type == ColumnType::Integer)
                row[c] = st.integer(int(c));
            else
                row[c] = st.text(int(c));
        }
        // The hash is read from the column right after the event columns.
        const std::string stored = st.blob(int(kEventColumns.size()));
        const std::int64_t id = std::get<std::int64_t>(row[0]);
        const bool hashFits = stored.size() == hash.size();
        // `hash` is reused from row to row; clearing it keeps a raw walk from handing over the
        // previous row's hash when this one has the wrong length.
        hash.fill(0);
        if (hashFits) std::memcpy(hash.data(), stored.data(), hash.size());
        std::string problem = hashFits ? "" : "its hash has the wrong length";
        std::optional<Event> event;
        if (hashFits) event = fromRow(row, hash, problem);
        if (!event && !raw)
            return journalDamaged(m_path, "row " + std::to_string(id) + ": " + problem);
        // Stopping early at the wish of `take` is a success, not a failure.
        if (!take(row, hash, event ? &*event : nullptr)) return Status::success();
    }
    if (rc != SQLITE_DONE) return readFailure(rc);
    return Status::success();
}

Result<std::vector<Event>> JournalRows::events(sql::Statement& st) const {
    std::vector<Event> out;
    // `e` is not null here, because a walk without `raw` ends before handing over a row that has
    // no event.
    Status s = walk(st, [&out](const Row&, const RowHash&, const Event* e) {
        out.push_back(*e);
        return true;
    });
    if (!s.ok()) return Result<std::vector<Event>>::failure(s);
    return {std::move(out), Status::success()};
}

namespace {

// No row is a success with an empty optional, so callers can tell it from a failed read.
Result<std::optional<Event>> first(Result<std::vector<Event>> r) {
    if (!r.ok()) return Result<std::optional<Event>>::failure(r.status);
    if (r.value.empty()) return {std::nullopt, Status::success()};
    return {std::move(r.value.front()), Status::success()};
}

}  // namespace

Result<std::optional<Event>> JournalRows::byId(std::int64_t id) const {
    sql::Statement st(m_db, selectEvents("WHERE id = ?"));
    st.bind(1, id);
    return first(events(st));
}

Result<std::optional<Event>> JournalRows::last(std::initializer_list<EventKind> kinds) const {
    if (kinds.size() == 0) {
        sql::Statement st(m_db, selectEvents("ORDER BY id DESC LIMIT 1"));
        return first(events(st));
    }
    // One indexed look-up per kind beats one scan over several.
    std::optional<Event> newest;
    // Ids decide between the kinds: if their newest rows are 12 and 40, row 40 is returned. A kind
    // without rows is passed over, while a failed read ends the search.
    for (EventKind k : kinds) {
        sql::Statement st(m_db, selectEvents("WHERE kind = ? ORDER BY id DESC LIMIT 1"));
        st.bind(1, std::int64_t(k));
        auto r = first(events(st));
        if (!r.ok()) return r;
        if (r.value && (!newest || r.value->id > newest->id)) newest = std::move(r.value);
    }
    return {std::move(newest), Status::success()};
}

Result<std::vector<Event>> JournalRows::range(std::int64_t fromId, std::int64_t toId) const {
    sql::Statement st(m_db, selectEvents("WHERE id BETWEEN ? AND ? ORDER BY id"));
    st.bind(1, fromId);
    st.bind(2, toId);
    return events(st);
}

Result<std::vector<Event>> JournalRows::ofKindAfter(EventKind kind, std::int64_t afterId) const {
    sql::Statement st(m_db, selectEvents("WHERE kind = ? AND id > ? ORDER BY id"));
    st.bind(1, std::int64_t(kind));
    st.bind(2, afterId);
    return events(st);
}

Result<std::int64_t> JournalRows::lastIdBefore(std::int64_t id) const {
    sql::Statement st(m_db, "SELECT max(id) FROM events WHERE id < ?");
    if (!st.prepared()) return Result<std::int64_t>::failure(prepareFailure(st));
    st.bind(1, id);
    const int rc = st.step();
    if (rc != SQLITE_ROW) return Result<std::int64_t>::failure(readFailure(rc));
    // max() without GROUP BY yields one row even when nothing matches, holding NULL, which becomes
    // 0 here.
    return {st.isNull(0) ? 0 : st.integer(0), Status::success()};
}

Result<std::pair<std::int64_t, RowHash>> JournalRows::tail() const {
    using R = Result<std::pair<std::int64_t, RowHash>>;
    sql::Statement st(m_db, "SELECT id, hash FROM events ORDER BY id DESC LIMIT 1");
    if (!st.prepared()) return R::failure(prepareFailure(st));
    const int rc = st.step();
    // With no rows, the chain's starting value stands in for the hash of a last row.
    if (rc == SQLITE_DONE) return {{0, kChainStart}, Status::success()};
    if (rc != SQLITE_ROW) return R::failure(readFailure(rc));
    const std::optional<RowHash> hash = rowHashFrom(st.blob(1));
    if (!hash)
        return R::failure(journalDamaged(
            m_path, "row " + std::to_string(st.integer(0)) + ": its hash has the wrong length"));
    return {{st.integer(0), *hash}, Status::success()};
}

}  // namespace zorbix
