#include "journal/journal_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <optional>

#include "journal/journal_rows.h"
#include "journal/row.h"
#include "settings/file_guards.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct JournalFileText {
    Q_DECLARE_TR_FUNCTIONS(JournalFile)
};

// Column types are enforced by SQLite (STRICT), so a value typed into the wrong column by
// hand is refused by the database itself. Ids are assigned by the journal, never reused.
constexpr char kSchema[] = R"(
CREATE TABLE events (
  id INTEGER PRIMARY KEY,
  kind INTEGER NOT NULL,
  time_ms INTEGER NOT NULL,
  player INTEGER NOT NULL,
  bank_before INTEGER NOT NULL,
  bank_after INTEGER NOT NULL,
  jackpot_before INTEGER NOT NULL,
  jackpot_after INTEGER NOT NULL,
  pull_id INTEGER NOT NULL,
  design INTEGER NOT NULL,
  bet INTEGER NOT NULL,
  lines INTEGER NOT NULL,
  positions TEXT NOT NULL,
  wins TEXT NOT NULL,
  jackpot_won INTEGER NOT NULL,
  counters TEXT NOT NULL,
  position INTEGER NOT NULL,
  name TEXT NOT NULL,
  amount INTEGER NOT NULL,
  debt_before INTEGER NOT NULL,
  debt_after INTEGER NOT NULL,
  mode INTEGER NOT NULL,
  report BLOB NOT NULL,
  flags INTEGER NOT NULL,
  hash BLOB NOT NULL
) STRICT;
-- The newest games, of everyone or of one player; the last row of a kind.
CREATE INDEX events_by_kind ON events(kind, id);
CREATE INDEX events_by_player ON events(kind, player, id);
-- The operator's books: a kind of row within a period.
CREATE INDEX events_by_time ON events(kind, time_ms);
-- A spin's settlement (kind 3) by its pull.
CREATE INDEX settlement_by_pull ON events(pull_id) WHERE kind = 3;
)";

// Sums kept up to date by the database as each row is written, in the row's own transaction,
// so a window that shows them reads a few rows whatever the length of the history. Not STRICT:
// a sum that outgrows 64 bits turns into a real number, which the reader reports as beyond the
// range of amounts, instead of failing the write of a spin.
//   play_since_reset: the pulls (kind 2) since the last counter reset (kind 12), per bet: what
//     the statistics window compares with the exact odds; won is what the pulls credited.
//   games_by_player: every pull per active player, for the history's count.
//   day_sums (format 3): the pulls per day (UTC, time_ms / 86400000), active player and bet:
//     a report over a long period reads its whole days here and the rows only for the part of
//     a day at either end.
constexpr char kKeptSums[] = R"(
CREATE TABLE play_since_reset (
  bet INTEGER PRIMARY KEY,
  games INTEGER NOT NULL,
  won INTEGER NOT NULL,
  jackpots INTEGER NOT NULL,
  jackpot_amount INTEGER NOT NULL,
  hits INTEGER NOT NULL
);
CREATE TABLE games_by_player (
  player INTEGER PRIMARY KEY,
  games INTEGER NOT NULL
);
CREATE TRIGGER pull_summed AFTER INSERT ON events WHEN NEW.kind = 2 BEGIN
  INSERT INTO play_since_reset VALUES (NEW.bet, 1, NEW.bank_after - NEW.bank_before,
      NEW.jackpot_won, CASE WHEN NEW.jackpot_won = 1 THEN NEW.jackpot_before ELSE 0 END,
      NEW.bank_after > NEW.bank_before)
    ON CONFLICT (bet) DO UPDATE SET games = games + 1, won = won + excluded.won,
      jackpots = jackpots + excluded.jackpots,
      jackpot_amount = jackpot_amount + excluded.jackpot_amount, hits = hits + excluded.hits;
  INSERT INTO games_by_player VALUES (NEW.player, 1)
    ON CONFLICT (player) DO UPDATE SET games = games + 1;
END;
CREATE TRIGGER counters_reset_summed AFTER INSERT ON events WHEN NEW.kind = 12 BEGIN
  DELETE FROM play_since_reset;
END;
)";

// The same sums over the rows already there, for a journal written before they were kept.
constexpr char kKeptSumsFromRows[] = R"(
INSERT INTO play_since_reset
  SELECT bet, count(*), sum(bank_after - bank_before), sum(jackpot_won),
         sum(CASE WHEN jackpot_won = 1 THEN jackpot_before ELSE 0 END),
         sum(bank_after > bank_before)
  FROM events
  WHERE kind = 2 AND id > coalesce((SELECT max(id) FROM events WHERE kind = 12), 0)
  GROUP BY bet;
INSERT INTO games_by_player SELECT player, count(*) FROM events WHERE kind = 2 GROUP BY player;
)";

// Format 3: the pulls per day (UTC), active player and bet.
constexpr char kDaySums[] = R"(
CREATE TABLE day_sums (
  day INTEGER NOT NULL,
  player INTEGER NOT NULL,
  bet INTEGER NOT NULL,
  games INTEGER NOT NULL,
  won INTEGER NOT NULL,
  jackpots INTEGER NOT NULL,
  jackpot_amount INTEGER NOT NULL,
  PRIMARY KEY (day, player, bet)
) WITHOUT ROWID;
CREATE TRIGGER pull_summed_by_day AFTER INSERT ON events WHEN NEW.kind = 2 BEGIN
  INSERT INTO day_sums VALUES (NEW.time_ms / 86400000, NEW.player, NEW.bet, 1,
      NEW.bank_after - NEW.bank_before, NEW.jackpot_won,
      CASE WHEN NEW.jackpot_won = 1 THEN NEW.jackpot_before ELSE 0 END)
    ON CONFLICT (day, player, bet) DO UPDATE SET games = games + 1, won = won + excluded.won,
      jackpots = jackpots + excluded.jackpots,
      jackpot_amount = jackpot_amount + excluded.jackpot_amount;
END;
)";

// Format 4: how far the chain has been read back and found intact, so that a check reads only
// the rows after it (one row: every row up to row_id fits the chain, row_id's hash is hash).
constexpr char kChainChecked[] = R"(
CREATE TABLE chain_checked (
  one INTEGER PRIMARY KEY CHECK (one = 1),
  row_id INTEGER NOT NULL,
  hash BLOB NOT NULL
);
)";

// Format 5: the first and last row id of each day (UTC), so that the rows of a period, which
// its chain check covers, are found from its days.
constexpr char kDayRows[] = R"(
CREATE TABLE day_rows (
  day INTEGER PRIMARY KEY,
  first_id INTEGER NOT NULL,
  last_id INTEGER NOT NULL
);
CREATE TRIGGER row_dated AFTER INSERT ON events BEGIN
  INSERT INTO day_rows VALUES (NEW.time_ms / 86400000, NEW.id, NEW.id)
    ON CONFLICT (day) DO UPDATE SET first_id = min(first_id, excluded.first_id),
      last_id = max(last_id, excluded.last_id);
END;
)";

constexpr char kDayRowsFromRows[] = R"(
INSERT INTO day_rows SELECT time_ms / 86400000, min(id), max(id) FROM events GROUP BY 1;
)";

// Format 6: the rows that move a player's debt, by position: a statement reads that player's
// movements, not every movement of the period. SQLite uses a partial index for a query whose
// WHERE holds the index's own term, so the kinds are written as the queries write them.
std::string debtsByPosition() {
    return "CREATE INDEX debts_by_position ON events(position, id) WHERE kind IN " +
           JournalRows::kindList(kDebtKinds) + ";";
}

constexpr char kDaySumsFromRows[] = R"(
INSERT INTO day_sums
  SELECT time_ms / 86400000, player, bet, count(*), sum(bank_after - bank_before),
         sum(jackpot_won), sum(CASE WHEN jackpot_won = 1 THEN jackpot_before ELSE 0 END)
  FROM events WHERE kind = 2 GROUP BY 1, 2, 3;
)";

std::string systemError(int err) { return std::strerror(err); }

// SQLite creates the -wal and -shm files with the mode of the database file, so creating
// that file 0600 ourselves (whatever the umask) keeps all three private.
std::string createJournalFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return systemError(errno);
    std::string problem;
    if (::fchmod(fd, 0600) != 0) problem = systemError(errno);
    ::close(fd);
    return problem;
}

void syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

struct Probe {
    int format = 0;
    int applicationId = 0;
    bool empty = true;  // no tables at all: a new file
};

Result<std::int64_t> pragma(const sql::Connection& db, const char* sql) {
    sql::Statement st(db, sql);
    const int rc = st.step();
    if (rc != SQLITE_ROW)
        return Result<std::int64_t>::failure(Status::failure(QString::fromStdString(db.cause(rc))));
    return {st.integer(0), Status::success()};
}

// Reads what identifies the file, without changing it.
Result<Probe> probe(const sql::Connection& db) {
    Probe p;
    auto format = pragma(db, "PRAGMA user_version");
    if (!format.ok()) return Result<Probe>::failure(format.status);
    auto app = pragma(db, "PRAGMA application_id");
    if (!app.ok()) return Result<Probe>::failure(app.status);
    auto tables = pragma(db, "SELECT count(*) FROM sqlite_schema");
    if (!tables.ok()) return Result<Probe>::failure(tables.status);
    p.format = int(format.value);
    p.applicationId = int(app.value);
    p.empty = tables.value == 0;
    return {p, Status::success()};
}

// The table must have exactly our columns, in order.
std::string checkColumns(const sql::Connection& db) {
    sql::Statement st(db, "SELECT name FROM pragma_table_info('events') ORDER BY cid");
    std::size_t i = 0;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        const std::string name = st.text(0);
        const char* expected = i < kEventColumns.size()    ? kEventColumns[i].name
                               : i == kEventColumns.size() ? kHashColumn
                                                           : "";
        if (name != expected) return "unexpected column \"" + name + "\" in table events";
        ++i;
    }
    if (rc != SQLITE_DONE) return db.cause(rc);
    if (i == 0) return "it has no events table";
    if (i != kEventColumns.size() + 1) return "table events lacks columns";
    return {};
}

// A write cut off by a crash left a hot rollback journal (or a log that needs recovery), which
// only a writing connection may undo. Undoing it restores the last committed state, as any
// SQLite program does on opening the file; it changes nothing that was committed.
bool needsUndo(const sql::Connection& db) {
    const int rc = sqlite3_extended_errcode(db.get());
    return rc == SQLITE_READONLY_ROLLBACK || rc == SQLITE_READONLY_RECOVERY;
}

// `empty` tells whether the file holds no tables yet (a new journal).
Status checkFile(const QString& path, const sql::Connection& db, bool& empty) {
    auto p = probe(db);
    if (!p.ok()) {
        // A file that is not a database at all is damaged; anything else is a read error.
        const int rc = sqlite3_extended_errcode(db.get()) & 0xff;
        if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
            return journalDamaged(path, p.status.error.toStdString());
        return journalReadFailure(path, p.status.error.toStdString());
    }
    if (p.value.format > kJournalFormat)
        return Status::failure(
            JournalFileText::tr("The game journal %1 comes from a newer version of Zorbix Slots "
                                "(journal format %2; this version reads formats up to %3). It was "
                                "left unchanged.")
                .arg(shownPath(path))
                .arg(p.value.format)
                .arg(kJournalFormat));
    empty = p.value.empty;
    if (p.value.empty && p.value.format == 0) return Status::success();
    if (p.value.applicationId != kJournalApplicationId || p.value.format < 1)
        return journalDamaged(path, "it is not a Zorbix Slots journal");
    if (std::string problem = checkColumns(db); !problem.empty())
        return journalDamaged(path, problem);
    // The newest row is where the next one is chained on and what recovery reads first; a
    // damaged table usually shows here already.
    sql::Statement tail(db, "SELECT id, hash FROM events ORDER BY id DESC LIMIT 1");
    if (const int rc = tail.step(); rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const int primary = rc & 0xff;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
            return journalDamaged(path, db.cause(rc));
        return journalReadFailure(path, db.cause(rc));
    }
    return Status::success();
}

Status createSchema(const QString& path, sql::Connection& db) {
    sql::Transaction t(db);
    int rc = t.begin();
    if (rc == SQLITE_OK) rc = db.exec(kSchema);
    if (rc == SQLITE_OK) rc = db.exec(kKeptSums);
    if (rc == SQLITE_OK) rc = db.exec(kDaySums);
    if (rc == SQLITE_OK) rc = db.exec(kChainChecked);
    if (rc == SQLITE_OK) rc = db.exec(kDayRows);
    if (rc == SQLITE_OK) rc = db.exec(debtsByPosition().c_str());
    if (rc == SQLITE_OK)
        rc = db.exec(("PRAGMA application_id = " + std::to_string(kJournalApplicationId) +
                      "; PRAGMA user_version = " + std::to_string(kJournalFormat))
                         .c_str());
    if (rc == SQLITE_OK) rc = t.commit();
    if (rc != SQLITE_OK) return journalWriteFailure(path, db.cause(rc));
    return Status::success();
}

Status configure(const QString& path, sql::Connection& db, bool empty) {
    // A commit logs every page it changed whole, so a new journal takes pages of a size that
    // keeps a spin's log small; the size is fixed once the file holds its first table.
    if (empty) {
        const std::string size = "PRAGMA page_size = " + std::to_string(kJournalPageSize);
        if (int rc = db.exec(size.c_str()); rc != SQLITE_OK)
            return journalWriteFailure(path, db.cause(rc));
    }
    // WAL: a commit appends to the log and syncs it once; readers (history, reports) keep
    // reading while the game writes. FULL: the log is synced at every commit, so a committed
    // event survives a power cut, not only a crash.
    sql::Statement mode(db, "PRAGMA journal_mode = WAL");
    int rc = mode.step();
    if (rc != SQLITE_ROW) return journalWriteFailure(path, db.cause(rc));
    rc = db.exec("PRAGMA synchronous = FULL; PRAGMA busy_timeout = 2000");
    if (rc != SQLITE_OK) return journalWriteFailure(path, db.cause(rc));
    return Status::success();
}

}  // namespace

Result<int> journalFormat(const sql::Connection& db) {
    auto format = pragma(db, "PRAGMA user_version");
    if (!format.ok()) return Result<int>::failure(format.status);
    return {int(format.value), Status::success()};
}

int upgradeJournal(sql::Connection& db, int format) {
    static_assert(kJournalFormat == 6, "an upgrade step for each format");
    int rc = SQLITE_OK;
    if (format < 2) {
        rc = db.exec(kKeptSums);
        if (rc == SQLITE_OK) rc = db.exec(kKeptSumsFromRows);
    }
    if (rc == SQLITE_OK && format < 3) {
        rc = db.exec(kDaySums);
        if (rc == SQLITE_OK) rc = db.exec(kDaySumsFromRows);
    }
    // Nothing of an older journal counts as checked yet: the writer catches up.
    if (rc == SQLITE_OK && format < 4) rc = db.exec(kChainChecked);
    if (rc == SQLITE_OK && format < 5) {
        rc = db.exec(kDayRows);
        if (rc == SQLITE_OK) rc = db.exec(kDayRowsFromRows);
    }
    if (rc == SQLITE_OK && format < 6) rc = db.exec(debtsByPosition().c_str());
    if (rc == SQLITE_OK)
        rc = db.exec(("PRAGMA user_version = " + std::to_string(kJournalFormat)).c_str());
    return rc;
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

Status journalReadFailure(const QString& path, const std::string& cause) {
    return Status::failure(JournalFileText::tr("The game journal %1 cannot be read: %2.")
                               .arg(shownPath(path), QString::fromStdString(cause)));
}

Status journalWriteFailure(const QString& path, const std::string& cause) {
    return Status::failure(
        JournalFileText::tr("The game journal %1 could not be written: %2. Nothing of this change "
                            "was recorded; everything recorded before it is kept.")
            .arg(shownPath(path), QString::fromStdString(cause)));
}

Status journalDamaged(const QString& path, const std::string& cause) {
    return Status::failure(
        JournalFileText::tr(
            "The game journal %1 is damaged or is not a Zorbix Slots journal (%2). It "
            "was left unchanged.")
            .arg(shownPath(path), QString::fromStdString(cause)));
}

Status journalChangedWhileRunning(const QString& path, const std::string& what) {
    return Status::failure(
        JournalFileText::tr(
            "The game journal %1 could not be written: it was %2 while the game ran. "
            "Nothing of this change was recorded, and nothing more is recorded in it.")
            .arg(shownPath(path), QString::fromStdString(what)));
}

namespace {

// Whether SQLite's open file is still the one `path` names (SQLite compares the inodes);
// unknown to a file layer that does not say.
std::optional<bool> sqliteSaysMoved(const sql::Connection& db) {
    int moved = 0;
    if (sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return std::nullopt;
    return moved != 0;
}

}  // namespace

Result<JournalFileId> openedFileId(const sql::Connection& db, const QString& path) {
    using R = Result<JournalFileId>;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return R::failure(journalReadFailure(path, systemError(errno)));
    // Taken after SQLite opened it: the path must still name SQLite's file.
    if (sqliteSaysMoved(db).value_or(false))
        return R::failure(journalChangedWhileRunning(path, "replaced by another file"));
    return {{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::int64_t(st.st_size)},
            Status::success()};
}

std::string fileChange(const sql::Connection& db, const QString& path, JournalFileId& id) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? "deleted" : "put out of reach (" + systemError(errno) + ")";
    if (std::uint64_t(st.st_dev) != id.device || std::uint64_t(st.st_ino) != id.inode ||
        sqliteSaysMoved(db).value_or(false))
        return "replaced by another file";
    // The game never deletes rows and SQLite only shrinks a file that did, so a shorter file
    // was cut by something else.
    if (std::int64_t(st.st_size) < id.size) return "emptied";
    id.size = std::int64_t(st.st_size);
    return {};
}

Result<sql::Connection> openJournalFile(const QString& path, const JournalFileOptions& options) {
    using R = Result<sql::Connection>;
    const std::string native = QFile::encodeName(path).toStdString();
    const bool readOnly = options.access == JournalAccess::ReadOnly;
    auto cannotOpen = [&path](const std::string& cause) {
        return R::failure(
            Status::failure(JournalFileText::tr("The game journal %1 cannot be opened: %2.")
                                .arg(shownPath(path), QString::fromStdString(cause))));
    };

    // lstat, not QFileInfo::exists: a dangling link must not be taken for a missing file. A
    // link in place of the journal or of one of its companions is refused by name: SQLite
    // would follow the journal's and merely fail on a companion's ("unable to open database
    // file").
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        struct stat link {};
        if (::lstat((native + suffix).c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return cannotOpen(
                symbolicLinkRefusal(QFileInfo(path).fileName() + QLatin1String(suffix))
                    .toStdString());
    }
    struct stat st {};
    bool created = false;
    if (::lstat(native.c_str(), &st) != 0) {
        if (errno != ENOENT) return cannotOpen(systemError(errno));
        if (readOnly) return cannotOpen(systemError(ENOENT));
        if (std::string problem = createJournalFile(path); !problem.empty())
            return R::failure(
                Status::failure(JournalFileText::tr("The game journal %1 cannot be created: %2.")
                                    .arg(shownPath(path), QString::fromStdString(problem))));
        created = true;
    }

    // One connection both checks the file and, once it passes, serves the game: SQLite reads
    // a journal's schema and log once per connection. A refused file is never written: the
    // checks only read, and the connection closes without folding its log into the file.
    // (A writing connection undoes a write cut off by a crash as it first reads, as any SQLite
    // program does on opening the file; that changes nothing that was committed.)
    // NOFOLLOW: a link put in place of the file since the look above is refused too. SQLite
    // refuses a link anywhere in the name then, so the folder is named without its links.
    sql::Connection db;
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOFOLLOW;
    const QFileInfo where(path);
    const QString folder = QFileInfo(where.absolutePath()).canonicalFilePath();
    const std::string opened =
        folder.isEmpty() ? native
                         : QFile::encodeName(QDir(folder).filePath(where.fileName())).toStdString();
    if (int rc = db.open(opened, flags, options.vfs); rc != SQLITE_OK)
        return cannotOpen(db.cause(rc));
    if (!readOnly) sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (int rc = db.exec("PRAGMA busy_timeout = 2000"); rc != SQLITE_OK)
        return cannotOpen(db.cause(rc));
    bool empty = false;
    if (Status s = checkFile(path, db, empty); !s.ok()) {
        if (readOnly && needsUndo(db))
            return R::failure(journalReadFailure(
                path,
                "a write cut off by a crash is waiting to be undone; starting the game "
                "undoes it"));
        return R::failure(s);
    }
    if (readOnly) return {std::move(db), Status::success()};
    // The game's own journal: its log is folded into the file when the game closes it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (Status s = configure(path, db, empty); !s.ok()) return R::failure(s);
    if (empty) {
        if (Status s = createSchema(path, db); !s.ok()) return R::failure(s);
        if (created) syncFolder(QFileInfo(path).absolutePath());
    }
    return {std::move(db), Status::success()};
}

}  // namespace zorbix
