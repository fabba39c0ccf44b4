/*
 * Committed journal rows are handed out in id order for sending, and the point each venue has
 * confirmed is remembered per venue and machine. A caller opens the log, reads the mark, fetches
 * the rows after it and stores a new mark once they are confirmed. tail and hashOf give the ids
 * and hashes needed to compare the journal with what a server holds. Reading never creates the
 * marks table; the first setMark does.
 */
#include "journal/shipping.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "journal/journal.h"
#include "journal/journal_file.h"
#include "journal/journal_rows.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct ShippingText {
    Q_DECLARE_TR_FUNCTIONS(Shipping)
};

// The primary key on venue and machine is what the ON CONFLICT clause in setMark relies on to keep
// one row per pair.
constexpr char kMarkTable[] = R"(
CREATE TABLE IF NOT EXISTS venue_confirmed (
  venue TEXT NOT NULL,
  machine TEXT NOT NULL,
  row_id INTEGER NOT NULL,
  hash BLOB NOT NULL,
  time_ms INTEGER NOT NULL,
  PRIMARY KEY (venue, machine)
) STRICT
)";

}  // namespace

ShippingLog::Opened ShippingLog::open(const QString& dataDir) {
    const QString path = journalPath(dataDir);
    // Checked before opening, so a journal the game has not created yet gets its own message.
    if (!QFileInfo::exists(path))
        return {
            nullptr,
            Status::failure(
                ShippingText::tr("The game journal %1 is not there yet.").arg(shownPath(path)))};
    // Write access is needed for the marks, which live in the same database as the events.
    auto file = openJournalFile(path, {JournalAccess::ReadWrite, nullptr});
    if (!file.ok()) return {nullptr, file.status};
    // A confirmation lost to a power cut only means rows are sent again, which the server
    // ignores: no sync of its own, the game's next commit syncs the log anyway.
    file.value.exec("PRAGMA synchronous = NORMAL");
    // The constructor is private, so std::make_unique could not reach it.
    return {std::unique_ptr<ShippingLog>(new ShippingLog(std::move(file.value), path)),
            Status::success()};
}

ShippingLog::ShippingLog(sql::Connection db, QString path)
    : m_db(std::move(db)), m_path(std::move(path)) {}

ShippingLog::~ShippingLog() = default;

// The last id of one batch serves as the next `afterId`: with 100 and a limit of 50, the following
// call passes the id of the last row returned, even where ids have gaps. An empty list means
// nothing newer is committed.
Result<std::vector<StoredRow>> ShippingLog::rowsAfter(std::int64_t afterId, int limit) const {
    using R = Result<std::vector<StoredRow>>;
    JournalRows rows(m_db, m_path);
    sql::Statement st(m_db, JournalRows::selectEvents("WHERE id > ? ORDER BY id LIMIT ?"));
    st.bind(1, afterId);
    st.bind(2, std::int64_t(limit));
    std::vector<StoredRow> out;
    Status s = rows.walk(
        st,
        [&out](const Row& row, const RowHash& hash, const Event*) {
            out.push_back({row, hash});
            return true;
        },
        true);
    if (!s.ok()) return R::failure(s);
    return {std::move(out), Status::success()};
}

Result<std::pair<std::int64_t, RowHash>> ShippingLog::tail() const {
    return JournalRows(m_db, m_path).tail();
}

// A missing row is a success with an empty value; a failure means the row could not be read or its
// hash has the wrong length. Callers have to check the status before taking empty to mean absent.
Result<std::optional<RowHash>> ShippingLog::hashOf(std::int64_t id) const {
    using R = Result<std::optional<RowHash>>;
    JournalRows rows(m_db, m_path);
    sql::Statement st(m_db, "SELECT hash FROM events WHERE id = ?");
    if (!st.prepared()) return R::failure(rows.prepareFailure(st));
    st.bind(1, id);
    const int rc = st.step();
    if (rc == SQLITE_DONE) return {std::nullopt, Status::success()};
    if (rc != SQLITE_ROW) return R::failure(rows.readFailure(rc));
    auto hash = rowHashFrom(st.blob(0));
    if (!hash)
        return R::failure(journalDamaged(
            m_path, "row " + std::to_string(id) + ": its hash has the wrong length"));
    return {hash, Status::success()};
}

Status ShippingLog::ensureTable() {
    if (m_tableReady) return Status::success();
    if (int rc = m_db.exec(kMarkTable); rc != SQLITE_OK)
        return journalWriteFailure(m_path, m_db.cause(rc));
    // Set only after the statement succeeded, so a failed creation is tried again at the next
    // setMark.
    m_tableReady = true;
    return Status::success();
}

Result<std::optional<ShippingMark>> ShippingLog::mark(const std::string& venue,
                                                      const std::string& machine) const {
    using R = Result<std::optional<ShippingMark>>;
    JournalRows rows(m_db, m_path);
    // Until the first setMark the table may not exist, and preparing the SELECT below would then
    // fail. Looking in the schema first turns that case into "nothing confirmed yet" instead of a
    // read error.
    sql::Statement exists(m_db,
                          "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = "
                          "'venue_confirmed'");
    if (!exists.prepared()) return R::failure(rows.prepareFailure(exists));
    if (const int rc = exists.step(); rc == SQLITE_DONE)
        return {std::nullopt, Status::success()};
    else if (rc != SQLITE_ROW)
        return R::failure(rows.readFailure(rc));
    sql::Statement st(m_db,
                      "SELECT row_id, hash, time_ms FROM venue_confirmed WHERE venue = ? AND "
                      "machine = ?");
    if (!st.prepared()) return R::failure(rows.prepareFailure(st));
    st.bind(1, venue);
    st.bind(2, machine);
    const int rc = st.step();
    if (rc == SQLITE_DONE) return {std::nullopt, Status::success()};
    if (rc != SQLITE_ROW) return R::failure(rows.readFailure(rc));
    auto hash = rowHashFrom(st.blob(1));
    if (!hash)
        return R::failure(journalDamaged(m_path, "venue_confirmed: a hash has the wrong length"));
    return {ShippingMark{st.integer(0), *hash, st.integer(2)}, Status::success()};
}

// The new mark replaces the stored one whether its row id is higher or lower, as no order is
// checked here. The single INSERT runs outside an explicit transaction, so SQLite commits it by
// itself, and row id, hash and time change together or not at all.
Status ShippingLog::setMark(const std::string& venue, const std::string& machine,
                            const ShippingMark& mark) {
    if (Status s = ensureTable(); !s.ok()) return s;
    sql::Statement st(m_db,
                      "INSERT INTO venue_confirmed (venue, machine, row_id, hash, time_ms) "
                      "VALUES (?, ?, ?, ?, ?) ON CONFLICT (venue, machine) DO UPDATE SET "
                      "row_id = excluded.row_id, hash = excluded.hash, time_ms = excluded.time_ms");
    if (!st.prepared()) return journalWriteFailure(m_path, m_db.cause(st.prepareResult()));
    st.bind(1, venue);
    st.bind(2, machine);
    st.bind(3, mark.rowId);
    st.bindBlob(4, mark.hash.data(), mark.hash.size());
    st.bind(5, mark.timeMs);
    // An INSERT returns no rows, so SQLITE_DONE is the one result that means the mark was stored.
    if (const int rc = st.step(); rc != SQLITE_DONE)
        return journalWriteFailure(m_path, m_db.cause(rc));
    return Status::success();
}

}  // namespace zorbix
