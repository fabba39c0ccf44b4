#include "journal/journal.h"

#include <sodium.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <limits>

#include "journal/anchor.h"
#include "journal/chain.h"
#include "journal/recovery.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct JournalText {
    Q_DECLARE_TR_FUNCTIONS(Journal)
};

const QString kBreak = QStringLiteral("\n\r");

// The loop includes size() itself: one mark per event column and one more for the hash, which
// bindRow binds last.
std::string insertSql() {
    std::string marks;
    for (std::size_t i = 0; i <= kEventColumns.size(); ++i) marks += i ? ", ?" : "?";
    return "INSERT INTO events (" + eventColumnList() + ") VALUES (" + marks + ")";
}

// SQLite numbers parameters from 1, hence c + 1. Text and blob values both sit in a std::string,
// so the column's type decides how each is bound; the STRICT table refuses text in a BLOB column.
void bindRow(sql::Statement& st, const Row& row, const RowHash& hash) {
    for (std::size_t c = 0; c < row.size(); ++c) {
        const int index = int(c) + 1;
        if (const auto* n = std::get_if<std::int64_t>(&row[c]))
            st.bind(index, *n);
        else if (kEventColumns[c].type == ColumnType::Blob)
            st.bindBlob(index, std::get<std::string>(row[c]).data(),
                        std::get<std::string>(row[c]).size());
        else
            st.bind(index, std::string_view(std::get<std::string>(row[c])));
    }
    st.bindBlob(int(row.size()) + 1, hash.data(), hash.size());
}

}  // namespace

QString journalPath(const QString& dataDir) {
    return QDir(dataDir).filePath(QString::fromLatin1(kJournalFileName));
}

Journal::Opened Journal::open(const QString& dataDir, Clock& clock, const char* vfs) {
    if (sodium_init() < 0)
        return {nullptr, Status::failure(JournalText::tr("libsodium could not be initialised."))};
    const QString path = journalPath(dataDir);
    auto anchor = readAnchor(anchorPath(dataDir));
    if (!anchor.ok()) return {nullptr, anchor.status};
    // The anchor says the game wrote a journal here: a new one must not take its place unseen.
    if (anchor.value && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {nullptr, Status::failure(journalAlteredText(path, journalGone(*anchor.value)) +
                                         kBreak + kBreak + journalKeptText(path, true))};
    auto file = openJournalFile(path, {JournalAccess::ReadWrite, vfs});
    if (!file.ok()) return {nullptr, file.status};
    std::unique_ptr<Journal> journal(new Journal(std::move(file.value), path, clock));
    journal->m_anchor = anchor.value;
    for (const auto* st : {journal->m_insert.get(), journal->m_openPull.get()})
        if (!st->prepared()) return {nullptr, journal->m_rows.prepareFailure(*st)};
    auto id = openedFileId(journal->m_db, path);
    if (!id.ok()) return {nullptr, id.status};
    journal->m_file = id.value;
    auto newest = chainAnchor(journal->m_rows);
    if (!newest.ok()) return {nullptr, newest.status};
    journal->m_newest = newest.value;
    auto format = journalFormat(journal->m_db);
    if (!format.ok()) return {nullptr, journalReadFailure(path, format.status.error.toStdString())};
    journal->m_format = format.value;
    return {std::move(journal), Status::success()};
}

// Members initialise in the order the class declares them. m_db comes first, so it exists before
// the statements built on it and outlives them; path is copied into m_path before it is moved into
// m_rows.
Journal::Journal(sql::Connection db, QString path, Clock& clock)
    : m_db(std::move(db)),
      m_path(path),
      m_clock(clock),
      m_rows(m_db, std::move(path)),
      m_insert(std::make_unique<sql::Statement>(m_db, insertSql())),
      // The pull a settlement settles: the newest, provided nothing has settled it yet. The
      // kinds are written out so that SQLite can use the settlement index (kind 3 only).
      m_openPull(std::make_unique<sql::Statement>(
          m_db,
          "SELECT p.id, EXISTS (SELECT 1 FROM events s WHERE s.kind = 3 AND s.pull_id = p.id) "
          "FROM events p WHERE p.kind = 2 ORDER BY p.id DESC LIMIT 1")) {
    static_assert(int(EventKind::Pull) == 2 && int(EventKind::Settle) == 3);
}

Journal::~Journal() = default;

// Runs inside the transaction of appendStream. lastId and lastHash advance only after a successful
// insert, so the next event of a batch chains onto this one.
Status Journal::appendLocked(Event& e, std::int64_t& lastId, RowHash& lastHash) {
    // A settlement with no pull id takes the newest pull. Rows inserted earlier in the same
    // transaction count, so a batch may hold a pull followed by its settlement.
    if (e.kind == EventKind::Settle && e.pullId == 0) {
        sql::Statement& open = *m_openPull;
        open.reset();
        const int rc = open.step();
        const std::int64_t pull = rc == SQLITE_ROW ? open.integer(0) : 0;
        const bool settled = rc == SQLITE_ROW && open.integer(1) != 0;
        // The columns are read before this reset, which discards the row.
        open.reset();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return journalWriteFailure(m_path, m_db.cause(rc));
        if (pull == 0 || settled) return journalWriteFailure(m_path, "there is no spin to settle");
        e.pullId = pull;
    }
    // Time, id and pull id must be final before toRow, because the hash covers that row and the
    // previous hash. A time of 0 means unset; an event that brings its own time keeps it.
    if (e.timeMs == 0) e.timeMs = now();
    e.id = lastId + 1;
    const Row row = toRow(e);
    e.hash = chainHash(row, lastHash);
    m_insert->reset();
    bindRow(*m_insert, row, e.hash);
    if (const int rc = m_insert->step(); rc != SQLITE_DONE) {
        m_insert->reset();
        return journalWriteFailure(m_path, m_db.cause(rc));
    }
    m_insert->reset();
    lastId = e.id;
    lastHash = e.hash;
    return Status::success();
}

namespace {

// The record of the chain checked moves once this many rows are past it, reading at most
// kCheckChunk of them: a journal from before the record catches up a chunk per write.
constexpr std::int64_t kCheckStep = 256;
constexpr std::int64_t kCheckChunk = 1024;

}  // namespace

// Inside the write transaction, after the new rows: reads back the rows after the record of
// the chain checked and moves the record past them while they fit. Rows that do not fit stop
// it there, and the books say so; a read that fails only leaves it for the next write.
Status Journal::advanceChecked(std::int64_t lastId) {
    auto mark = chainChecked(m_rows);
    if (!mark.ok()) return Status::success();
    const std::int64_t from = mark.value ? mark.value->id : 0;
    if (lastId - from < kCheckStep) return Status::success();
    if (mark.value) {
        auto still = verifyAnchor(m_rows, *mark.value);
        if (!still.ok() || !still.value.intact()) return Status::success();
    }
    const std::int64_t to = std::min(lastId, from + kCheckChunk);
    auto check = verifyChain(m_rows, from + 1, to);
    if (!check.ok() || !check.value.intact()) return Status::success();
    auto row = m_rows.byId(to);
    if (!row.ok() || !row.value) return Status::success();
    sql::Statement st(m_db,
                      "INSERT INTO chain_checked VALUES (1, ?, ?) ON CONFLICT (one) DO UPDATE "
                      "SET row_id = excluded.row_id, hash = excluded.hash");
    st.bind(1, to);
    st.bindBlob(2, row.value->hash.data(), row.value->hash.size());
    if (const int rc = st.step(); rc != SQLITE_DONE)
        return journalWriteFailure(m_path, m_db.cause(rc));
    return Status::success();
}

Result<Journal::FullCheck> Journal::checkWholeJournal() {
    using R = Result<FullCheck>;
    auto tail = m_rows.tail();
    if (!tail.ok()) return R::failure(tail.status);
    auto chain = verifyChain(m_rows, 1, tail.value.first);
    if (!chain.ok()) return R::failure(chain.status);
    auto sums = verifyKeptSums(m_rows);
    if (!sums.ok()) return R::failure(sums.status);
    FullCheck full{chain.value, sums.value};
    if (!full.chain.intact() || tail.value.first == 0) return {full, Status::success()};
    // Rows are only ever added, so the rows checked still lead up to the newest one then.
    sql::Transaction t(m_db);
    if (const int rc = t.begin(); rc != SQLITE_OK)
        return R::failure(journalWriteFailure(m_path, m_db.cause(rc)));
    if (m_format < kJournalFormat) {
        if (const int rc = upgradeJournal(m_db, m_format); rc != SQLITE_OK)
            return R::failure(journalWriteFailure(m_path, m_db.cause(rc)));
    }
    sql::Statement st(m_db,
                      "INSERT INTO chain_checked VALUES (1, ?, ?) ON CONFLICT (one) DO UPDATE "
                      "SET row_id = excluded.row_id, hash = excluded.hash WHERE row_id < ?");
    st.bind(1, tail.value.first);
    st.bindBlob(2, tail.value.second.data(), tail.value.second.size());
    st.bind(3, tail.value.first);
    if (const int rc = st.step(); rc != SQLITE_DONE)
        return R::failure(journalWriteFailure(m_path, m_db.cause(rc)));
    if (const int rc = t.commit(); rc != SQLITE_OK)
        return R::failure(journalWriteFailure(m_path, m_db.cause(rc)));
    m_format = kJournalFormat;
    return {full, Status::success()};
}

Status Journal::appendStream(const std::function<bool(Event&)>& next) {
    sql::Transaction t(m_db);
    if (const int rc = t.begin(); rc != SQLITE_OK)
        return journalWriteFailure(m_path, m_db.cause(rc));
    // Written where nobody would find it again, the rows would be lost at the next start.
    if (const std::string what = fileChange(m_db, m_path, m_file); !what.empty())
        return journalChangedWhileRunning(m_path, what);
    // The tail is read inside the transaction, so the chain continues from what is on disk;
    // only this connection writes, so anything else there was written by another program.
    auto tail = m_rows.tail();
    if (!tail.ok()) return tail.status;
    auto [lastId, lastHash] = tail.value;
    if (lastId != m_newest.id || lastHash != m_newest.hash)
        return journalChangedWhileRunning(m_path, "changed by another program");
    if (m_format < kJournalFormat) {
        if (const int rc = upgradeJournal(m_db, m_format); rc != SQLITE_OK)
            return journalWriteFailure(m_path, m_db.cause(rc));
    }
    Event e;
    while (next(e))
        if (Status s = appendLocked(e, lastId, lastHash); !s.ok()) return s;
    if (Status s = advanceChecked(lastId); !s.ok()) return s;
    if (const int rc = t.commit(); rc != SQLITE_OK)
        return journalWriteFailure(m_path, m_db.cause(rc));
    m_newest = {lastId, lastHash};
    m_format = kJournalFormat;
    return Status::success();
}

Status Journal::appendAll(std::span<Event> events) {
    // The stored forms are handed back only once all of them are committed.
    std::vector<Event> stored;
    stored.reserve(events.size());
    std::size_t i = 0;
    // Each call first saves the event just stored, then loads the next. Two events take three
    // calls: the first saves nothing, the second saves event 0, the third saves event 1 and
    // returns false.
    Status s = appendStream([&](Event& e) {
        if (i > 0) stored.push_back(e);
        if (i == events.size()) return false;
        e = events[i++];
        return true;
    });
    if (!s.ok()) return s;
    std::copy(stored.begin(), stored.end(), events.begin());
    return Status::success();
}

// The span covers the local copy, which appendAll overwrites with the stored form once it is
// committed.
Result<Event> Journal::append(Event event) {
    Status s = appendAll(std::span<Event>(&event, 1));
    if (!s.ok()) return Result<Event>::failure(s);
    return {std::move(event), Status::success()};
}

Result<std::optional<RecoveryPlan>> Journal::plan() const {
    using R = Result<std::optional<RecoveryPlan>>;
    auto altered = [this](const ChainCheck& check) {
        return R::failure(Status::failure(journalAlteredText(m_path, check) + kBreak + kBreak +
                                          journalKeptText(m_path)));
    };
    // Rows cut off the end leave a chain that fits, and the state they leave would be restored
    // as if it were the last one: the anchor tells. The rows after it, the very ones a restart
    // restores from, are vouched for by nothing but the chain, so they are checked too.
    std::int64_t checkedFrom = std::numeric_limits<std::int64_t>::max();
    if (m_anchor) {
        auto anchored = verifyAnchor(m_rows, *m_anchor);
        if (!anchored.ok()) return R::failure(anchored.status);
        if (!anchored.value.intact()) return altered(anchored.value);
        auto after = verifyChain(m_rows, m_anchor->id, std::numeric_limits<std::int64_t>::max());
        if (!after.ok()) return R::failure(after.status);
        if (!after.value.intact()) return altered(after.value);
        checkedFrom = m_anchor->id;
    }
    auto planned = planRecovery(m_rows);
    if (!planned.ok() || !planned.value) return planned;
    // The counters restored may come from a row before the anchor (a purchase after the last
    // spin), or there is no anchor at all: from that row on, everything restored must fit.
    if (const std::int64_t from = planned.value->restsOn; from < checkedFrom) {
        auto before = verifyChain(m_rows, from, checkedFrom - 1);
        if (!before.ok()) return R::failure(before.status);
        if (!before.value.intact()) return altered(before.value);
    }
    return planned;
}

// A failed plan is kept too and comes out of recover, so nothing is returned here.
void Journal::checkAhead() { m_checked = plan(); }

// SQLite normally folds the log into the file when the last connection closes. openJournalFile
// leaves that on after its checks; this turns it off again for this connection.
void Journal::keepAsFound() {
    sqlite3_db_config(m_db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

Status Journal::foldLog() {
    int logFrames = 0;
    int folded = 0;
    const int rc = sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                             &logFrames, &folded);
    if (rc != SQLITE_OK) return journalWriteFailure(m_path, m_db.cause(rc));
    return Status::success();
}

Result<std::optional<Recovered>> Journal::recover() {
    using R = Result<std::optional<Recovered>>;
    // A journal refused here is closed without folding its log into the file: left as it was.
    auto refuse = [this](Status why) {
        keepAsFound();
        return R::failure(std::move(why));
    };
    // A plan made ahead is used once and then cleared, so a later call plans afresh from the rows.
    auto planned = m_checked ? std::move(*m_checked) : plan();
    m_checked.reset();
    if (!planned.ok()) return refuse(planned.status);
    if (!planned.value) return {std::nullopt, Status::success()};
    Recovered r;
    r.state = planned.value->state;
    r.lastEvent = planned.value->lastEvent;
    r.settledPull = planned.value->pendingPull;
    if (planned.value->settlement) {
        // If this write fails the whole recovery is refused, so the caller never gets a restored
        // state whose settlement is not stored.
        auto written = append(*planned.value->settlement);
        if (!written.ok()) return refuse(written.status);
        r.settlement = std::move(written.value);
    }
    return {std::move(r), Status::success()};
}

// The anchor is not consulted here, and a missing file is an error, since read-only access creates
// nothing.
JournalReader::Opened JournalReader::open(const QString& dataDir, const char* vfs) {
    const QString path = journalPath(dataDir);
    auto file = openJournalFile(path, {JournalAccess::ReadOnly, vfs});
    if (!file.ok()) return {nullptr, file.status};
    return {std::unique_ptr<JournalReader>(new JournalReader(std::move(file.value), path)),
            Status::success()};
}

Result<Journal::FullCheck> JournalReader::checkWholeJournal() {
    using R = Result<Journal::FullCheck>;
    if (const int rc = m_db.exec("BEGIN"); rc != SQLITE_OK)
        return R::failure(m_rows.readFailure(rc));
    R result = [&] {
        auto tail = m_rows.tail();
        if (!tail.ok()) return R::failure(tail.status);
        auto chain = verifyChain(m_rows, 1, tail.value.first);
        if (!chain.ok()) return R::failure(chain.status);
        auto sums = verifyKeptSums(m_rows);
        if (!sums.ok()) return R::failure(sums.status);
        return R{{chain.value, sums.value}, Status::success()};
    }();
    (void)m_db.exec("COMMIT");
    return result;
}

FullCheckWords fullCheckWords(const Result<Journal::FullCheck>& check, const QString& journalFile) {
    if (!check.ok()) return {false, check.status.error};
    const Journal::FullCheck& full = check.value;
    if (full.intact())
        return {
            true,
            JournalText::tr(
                "The whole game journal %1 was checked: every row fits its chain (rows checked: "
                "%2), and the kept sums agree with the rows.")
                .arg(shownPath(journalFile))
                .arg(full.chain.checked)};
    QStringList found;
    if (!full.chain.intact()) found << journalAlteredText(journalFile, full.chain);
    if (!full.keptSums.empty())
        found << JournalText::tr(
                     "The kept sums of the game journal %1 do not agree with its rows: %2. "
                     "Reports and the statistics read from them cannot be trusted.")
                     .arg(shownPath(journalFile), QString::fromStdString(full.keptSums));
    return {false, found.join(kBreak + kBreak)};
}

}  // namespace zorbix
