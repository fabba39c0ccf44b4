#pragma once
// Opening journal.db: the checks that come before any write, the schema of a new file and the
// connection settings. A file that is newer than this program, damaged or not a journal at
// all is refused with a message naming it, and is never written to: it is first opened
// read-only, and only a file that passed every check is opened for writing.

#include <QString>
#include <cstdint>
#include <string>

#include "journal/result.h"
#include "journal/sqlite.h"
#include "settings/own_files.h"  // kJournalFileName

namespace zorbix {

// The format this program writes; it reads this and every older one. Format 2 adds the sums
// kept as rows are written, format 3 those per day, format 4 how far the chain was checked,
// format 5 each day's first and last row, format 6 an index of the debt rows by position
// (`upgradeJournal`); a file of an older format is upgraded by its first write.
inline constexpr int kJournalFormat = 6;
// The page size of a new journal (an existing one keeps its own).
inline constexpr int kJournalPageSize = 1024;
// "ZRBX": marks the file as ours for tools like file(1) and for the checks at open.
inline constexpr int kJournalApplicationId = 0x5A524258;

enum class JournalAccess { ReadWrite, ReadOnly };

struct JournalFileOptions {
    JournalAccess access = JournalAccess::ReadWrite;
    // An SQLite file layer by name, for tests that make the disk fail; null for the real one.
    const char* vfs = nullptr;
};

// Opens (ReadWrite: creating, mode 0600, when missing) the journal at `path`.
Result<sql::Connection> openJournalFile(const QString& path, const JournalFileOptions& options);

// The file's format (PRAGMA user_version).
Result<int> journalFormat(const sql::Connection& db);
// Inside a write transaction: brings a journal of an older format to this one, the kept sums
// filled from the rows already there. Fails (and the transaction must roll back) on a sum
// beyond the range of amounts.
int upgradeJournal(sql::Connection& db, int format);

// What tells the journal a connection has open from a file put in its place while the game
// runs: its device and inode, and the size it has reached (a journal only grows).
struct JournalFileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
};

// The file `db` has open at `path`, as the path names it now.
Result<JournalFileId> openedFileId(const sql::Connection& db, const QString& path);
// What became of the file `id` describes, as "deleted", "replaced by another file" or
// "emptied"; empty while `path` still names it (`id` then follows its growth).
std::string fileChange(const sql::Connection& db, const QString& path, JournalFileId& id);

// The messages, each naming the file as the user would type it and the cause.
QString shownPath(const QString& path);
Status journalReadFailure(const QString& path, const std::string& cause);
Status journalWriteFailure(const QString& path, const std::string& cause);
Status journalDamaged(const QString& path, const std::string& cause);
// The file the game writes was deleted, replaced or emptied under it (`what`).
Status journalChangedWhileRunning(const QString& path, const std::string& what);

}  // namespace zorbix
