#pragma once
// The game's journal: journal.db in the data folder, one SQLite transaction per event, each
// row chained to the one before by its hash. `Journal` writes (and can read); `JournalReader`
// is a second, read-only connection for a history window or a report on another thread, which
// WAL lets read while the game writes.
//
//   auto opened = Journal::open(dataDir, clock);
//   if (!opened.status.ok()) tell the player, go on without a journal;
//   auto recovered = opened.journal->recover();     // before anything else is written
//   ... apply recovered.value if it is set ...
//   journal.append(sessionStartEvent(state));
//   at each event: journal.append(pullEvent(...)), ... (or through JournalWriter)
//   at Exit: write Slots.ini, then journal.append(exitEvent(state)); close every reader,
//   then journal.foldLog() before the journal itself closes.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "journal/event.h"
#include "journal/journal_file.h"
#include "journal/journal_rows.h"
#include "journal/recovery.h"
#include "journal/result.h"
#include "journal/verify.h"
#include "settings/wall_clock.h"

namespace zorbix {

// What a start after an unclean stop restores.
struct Recovered {
    GameState state;  // as after the last committed event (and the settlement below)
    // The spin whose pull was committed but not its settlement, now settled and written back
    // as an ordinary settlement (flagged kSettledByRecovery).
    std::optional<Event> settledPull;
    std::optional<Event> settlement;
    Event lastEvent;  // the last event of the stopped session, before any settlement here
};

class Journal {
public:
    struct Opened;
    // Refused, and nothing created, when the anchor cannot be read or names rows of a
    // journal.db that is not there.
    static Opened open(const QString& dataDir, Clock& clock, const char* vfs = nullptr);

    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const QString& path() const { return m_path; }
    const JournalRows& rows() const { return m_rows; }
    // The journal's clock, in the rows' milliseconds since 1970 UTC.
    std::int64_t now() const { return m_clock.now().toMSecsSinceEpoch(); }

    // Commits one event in its own transaction and returns it as stored (id, time, hash,
    // and for a settlement the pull it settles). On failure nothing of it is stored; a file
    // deleted, replaced, emptied or changed by another program since it was opened fails too.
    Result<Event> append(Event event);
    // Commits all of them in one transaction, or none.
    Status appendAll(std::span<Event> events);
    // Commits every event `next` hands out (until it returns false) in one transaction, or
    // none: for imports and test journals too large to hold in memory at once.
    Status appendStream(const std::function<bool(Event& next)>& next);

    // When the last session ended without Exit: the state to restore. An interrupted spin is
    // settled exactly as tick 44 would have settled it, and that settlement is written first.
    // Empty after a clean Exit and for an empty journal. A journal that no longer holds the
    // row its anchor (journal.anchor) names as it was written, or whose rows from there (and
    // from the row of the counters restored) to the end do not fit the chain, is refused,
    // whatever its end says, and left as it was.
    Result<std::optional<Recovered>> recover();
    // The reading half of `recover`: the anchor's check and the plan, which write nothing and
    // read no clock. It may run on the thread that opened the journal, before the journal is
    // handed to the thread that calls `recover`, which then only writes what was planned
    // (nothing may be appended in between).
    void checkAhead();
    // The full check, for the administrator: the chain, every row from the first (an edit
    // behind the record of the chain checked shows only here), and the kept sums against the
    // rows. When the chain fits, the record moves to the newest row checked, so later checks
    // read only the rows after it. Long on a long journal: run it off the window's thread,
    // through the thread that writes.
    struct FullCheck {
        ChainCheck chain;
        std::string keptSums;  // empty when they agree with the rows, else what does not
        bool intact() const { return chain.intact() && keptSums.empty(); }
    };
    Result<FullCheck> checkWholeJournal();
    // Closed later without folding its log into the file: a journal opened and then not used
    // stays as it was found.
    void keepAsFound();
    // Folds the log into journal.db and empties it, for the clean Exit: afterwards journal.db
    // alone is the whole journal, to be copied or backed up without its -wal file. A reader
    // still reading keeps the part it reads in the log (SQLITE_BUSY).
    Status foldLog();

private:
    Journal(sql::Connection db, QString path, Clock& clock);
    Status appendLocked(Event& event, std::int64_t& lastId, RowHash& lastHash);
    Status advanceChecked(std::int64_t lastId);
    Result<std::optional<RecoveryPlan>> plan() const;

    sql::Connection m_db;
    QString m_path;
    Clock& m_clock;
    JournalRows m_rows;
    std::unique_ptr<sql::Statement> m_insert;
    std::unique_ptr<sql::Statement> m_openPull;
    // The file as opened, and the newest row this connection committed or found at open: a
    // commit refuses a file deleted, replaced or emptied under it, or rows changed by another
    // program, rather than go on recording where nobody will find it.
    JournalFileId m_file;
    ChainAnchor m_newest;
    std::optional<ChainAnchor> m_anchor;  // as found at open
    // An older format is brought up to date by the first write, in its transaction: opening
    // alone never changes a file (a journal refused by recovery stays as it was found).
    int m_format = kJournalFormat;
    std::optional<Result<std::optional<RecoveryPlan>>> m_checked;  // by checkAhead
};

struct Journal::Opened {
    std::unique_ptr<Journal> journal;
    Status status;
};

class JournalReader {
public:
    struct Opened;
    static Opened open(const QString& dataDir, const char* vfs = nullptr);
    const JournalRows& rows() const { return m_rows; }
    // The full check's reading (Journal::checkWholeJournal) in one read transaction, so the
    // rows and the kept sums are those of one commit while the game goes on writing, and the
    // writer never waits for it. It only reads: the record of the chain checked stays where
    // the writer moves it.
    Result<Journal::FullCheck> checkWholeJournal();

private:
    JournalReader(sql::Connection db, QString path)
        : m_db(std::move(db)), m_rows(m_db, std::move(path)) {}
    sql::Connection m_db;
    JournalRows m_rows;
};

struct JournalReader::Opened {
    std::unique_ptr<JournalReader> reader;
    Status status;
};

// The file's place in the data folder.
QString journalPath(const QString& dataDir);

// The full check in words for the administrator, naming the file: that the whole journal holds,
// or what does not and from which row.
struct FullCheckWords {
    bool intact = false;
    QString text;
};
FullCheckWords fullCheckWords(const Result<Journal::FullCheck>& check, const QString& journalFile);

}  // namespace zorbix
