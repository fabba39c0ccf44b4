// Guards opening journal.db: a new file is private, a file that is newer, damaged or not a
// journal is refused with a message naming it and stays byte for byte as it was, and a disk
// that fails mid-write loses nothing that was committed before.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <functional>

#include "failing_vfs.h"
#include "file_bytes.h"
#include "journal/journal_file.h"
#include "journal/verify.h"
#include "journal_fixture.h"

namespace zorbix::test {
namespace {

class JournalOpen : public JournalTest {};

unsigned fileMode(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

// Runs SQL on a file the way another program would, outside the journal.
TEST_F(JournalOpen, ANewJournalAndItsLogFilesArePrivateWhateverTheUmask) {
    for (mode_t mask : {mode_t(0), mode_t(022)}) {
        SCOPED_TRACE(mask);
        JournalHarness h;
        const mode_t old = ::umask(mask);
        h.open();
        JournaledGame game(h);
        game.sessionStart();
        ::umask(old);
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(fileMode(h.path() + QLatin1String(suffix)), 0600u) << suffix;
    }
}

TEST_F(JournalOpen, AReopenedJournalContinuesItsChain) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.spin("123 456 781");
    kill();
    open();
    game.spin("333 333 124");
    game.exit();
    auto rows = journal().rows().range(1, 100);
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value.size(), 6u);
    for (std::size_t i = 0; i < rows.value.size(); ++i)
        EXPECT_EQ(rows.value[i].id, std::int64_t(i + 1));
    auto check = verifyChain(journal().rows(), 1, 6);
    ASSERT_TRUE(check.ok());
    EXPECT_TRUE(check.value.intact()) << check.value.detail;
    EXPECT_EQ(check.value.checked, 6);
}

// The next start reads the file alone, not a log that grows with every session.
TEST_F(JournalOpen, AJournalClosedByTheGameLeavesNoLogBehind) {
    for (int session = 1; session <= 2; ++session) {
        SCOPED_TRACE(session);
        open();
        JournaledGame game(*this);
        game.sessionStart();
        game.spin("123 456 781");
        game.exit();
        kill();
        EXPECT_FALSE(QFileInfo::exists(path() + QStringLiteral("-wal")));
    }
    open();
    auto rows = journal().rows().range(1, 100);
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value.size(), 8u);
}

// A journal with a few games, closed so that everything is in the main file.
void writeSmallJournal(JournalHarness& h, int spins = 3) {
    h.open();
    JournaledGame game(h);
    game.sessionStart();
    for (int i = 0; i < spins; ++i) game.spin("123 456 781");
    h.kill();
}

struct RefusalCase {
    const char* name;
    std::function<void(JournalHarness&)> make;
    std::vector<const char*> says;
};

TEST_F(JournalOpen, RefusesANewerDamagedOrForeignFileAndLeavesItUnchanged) {
    const RefusalCase cases[] = {
        {"a newer journal format",
         [](JournalHarness& h) {
             writeSmallJournal(h);
             rawSql(h.path(), "PRAGMA user_version = 7");
         },
         {"newer version of Zorbix Slots", "journal format 7", "up to 6", "left unchanged"}},
        {"a newer journal whose last change is still in its log",
         [](JournalHarness& h) {
             writeSmallJournal(h);
             // Another program that leaves its change in the log, as a stop would.
             sql::Connection db;
             ASSERT_EQ(db.open(QFile::encodeName(h.path()).toStdString(), SQLITE_OPEN_READWRITE),
                       SQLITE_OK);
             sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
             ASSERT_EQ(db.exec("PRAGMA journal_mode = WAL; PRAGMA user_version = 7"), SQLITE_OK);
         },
         {"newer version of Zorbix Slots", "journal format 7", "left unchanged"}},
        {"text that is no database",
         [](JournalHarness& h) {
             QFile f(h.path());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray("Bank 125.5\r\nJackpot 4000\r\n").repeated(40));
         },
         {"damaged", "file is not a database", "left unchanged"}},
        {"another program's database",
         [](JournalHarness& h) { rawSql(h.path(), "CREATE TABLE notes (text TEXT)", true); },
         {"damaged", "not a Zorbix Slots journal"}},
        {"a journal without its columns",
         [](JournalHarness& h) {
             rawSql(h.path(),
                    "CREATE TABLE events (id INTEGER PRIMARY KEY, kind INTEGER); "
                    "PRAGMA application_id = 1515340376; PRAGMA user_version = 1",
                    true);
         },
         {"damaged", "lacks columns"}},
        {"a journal whose pages after the first are overwritten",
         [](JournalHarness& h) {
             writeSmallJournal(h, 40);
             QFile f(h.path());
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             const qint64 size = f.size();
             ASSERT_GT(size, 8192);
             f.seek(4096);
             f.write(QByteArray(int(size - 4096), '\xA5'));
         },
         {"damaged", "malformed"}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        JournalHarness h;
        c.make(h);
        const QByteArray before = readBytes(h.path());
        ASSERT_FALSE(before.isEmpty());
        const QString log = h.path() + QStringLiteral("-wal");
        const QByteArray logBefore = readBytes(log);

        auto opened = Journal::open(h.dir(), h.clock);
        EXPECT_FALSE(opened.journal);
        const QString message = opened.status.error;
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(h.path()))) << message.toStdString();
        for (const char* words : c.says)
            EXPECT_TRUE(message.contains(QLatin1String(words))) << message.toStdString();
        auto reader = JournalReader::open(h.dir());
        EXPECT_FALSE(reader.reader);
        EXPECT_FALSE(reader.status.ok());
        EXPECT_EQ(readBytes(h.path()), before) << "the refused file was changed";
        EXPECT_EQ(readBytes(log), logBefore) << "the refused file's log was changed";
    }
}

// A crash in the middle of a write in rollback-journal mode (the file's first moments, before
// it turns to WAL) leaves a hot journal that a read-only check cannot undo.
TEST_F(JournalOpen, AWriteCutOffByACrashIsUndoneAtTheNextOpen) {
    writeSmallJournal(*this);
    rawSql(path(), "PRAGMA journal_mode = DELETE");
    const QByteArray committed = readBytes(path());
    const pid_t pid = ::fork();
    if (pid == 0) {
        sql::Connection db;
        db.open(QFile::encodeName(path()).toStdString(), SQLITE_OPEN_READWRITE);
        // A tiny cache makes SQLite write changed pages into the file before the commit.
        db.exec("PRAGMA cache_size = 2; BEGIN; UPDATE events SET name = hex(randomblob(3000))");
        ::_exit(0);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(QFileInfo::exists(path() + QStringLiteral("-journal")));
    ASSERT_NE(readBytes(path()), committed) << "the cut-off write reached the file";

    auto reader = JournalReader::open(dir());
    EXPECT_FALSE(reader.reader);
    EXPECT_TRUE(reader.status.error.contains(QLatin1String("waiting to be undone")))
        << reader.status.error.toStdString();

    open();
    auto rows = journal().rows().range(1, 100);
    ASSERT_TRUE(rows.ok()) << rows.status.error.toStdString();
    ASSERT_EQ(rows.value.size(), 7u);
    for (const Event& e : rows.value) EXPECT_EQ(e.name.size(), 0u) << "row " << e.id;
    auto check = verifyChain(journal().rows(), 1, 7);
    ASSERT_TRUE(check.ok());
    EXPECT_TRUE(check.value.intact()) << check.value.detail;
}

TEST_F(JournalOpen, AFolderThatCannotHoldTheFileIsNamedWithTheCause) {
    // The data folder is a regular file: no user, root included, can create anything in it.
    const QString notAFolder = dir() + QStringLiteral("/settings.ini");
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a folder");
    f.close();

    auto opened = Journal::open(notAFolder, clock);
    EXPECT_FALSE(opened.journal);
    EXPECT_EQ(opened.status.error,
              QStringLiteral("The game journal %1 cannot be opened: Not a directory.")
                  .arg(QDir::toNativeSeparators(notAFolder + QStringLiteral("/journal.db"))));
    EXPECT_EQ(readBytes(notAFolder), QByteArray("not a folder"));

    auto reader = JournalReader::open(dir());
    EXPECT_EQ(reader.status.error,
              QStringLiteral("The game journal %1 cannot be opened: No such file or directory.")
                  .arg(QDir::toNativeSeparators(path())));
    EXPECT_FALSE(QFileInfo::exists(path())) << "a reader never creates the journal";
}

class FailingDisk : public JournalTest {
protected:
    void TearDown() override { setDiskFault(DiskFault::None); }

    Journal& openFailing() {
        setDiskFault(DiskFault::None);
        auto opened = Journal::open(dir(), clock, kFailingVfs);
        EXPECT_TRUE(opened.status.ok()) << opened.status.error.toStdString();
        m_failing = std::move(opened.journal);
        return *m_failing;
    }
    std::unique_ptr<Journal> m_failing;
};

TEST_F(FailingDisk, AFullDiskRefusesTheEventAndKeepsEverythingBefore) {
    struct FaultCase {
        DiskFault fault;
        const char* cause;
    };
    for (const FaultCase& c : {FaultCase{DiskFault::Full, "database or disk is full"},
                               FaultCase{DiskFault::SyncFails, "disk I/O error"}}) {
        SCOPED_TRACE(c.cause);
        Journal& j = openFailing();
        GameState start;
        auto first = j.append(sessionStartEvent(start));
        ASSERT_TRUE(first.ok());

        setDiskFault(c.fault);
        auto failed = j.append(newGameEvent({dollars(5), kJackpotFloor, 0}));
        EXPECT_FALSE(failed.ok());
        EXPECT_TRUE(failed.status.error.startsWith(
            QStringLiteral("The game journal %1 could not be written: ")
                .arg(QDir::toNativeSeparators(path()))))
            << failed.status.error.toStdString();
        EXPECT_TRUE(failed.status.error.contains(QLatin1String(c.cause)))
            << failed.status.error.toStdString();

        // The disk has room again: the journal goes on where it stood.
        setDiskFault(DiskFault::None);
        auto next = j.append(exitEvent(start));
        ASSERT_TRUE(next.ok()) << next.status.error.toStdString();
        EXPECT_EQ(next.value.id, first.value.id + 1);
        auto check = verifyChain(j.rows(), 1, next.value.id);
        ASSERT_TRUE(check.ok());
        EXPECT_TRUE(check.value.intact()) << check.value.detail;
        m_failing.reset();
    }
}

TEST_F(FailingDisk, AFullDiskWhileCreatingLeavesNoHalfJournal) {
    setDiskFault(DiskFault::Full);
    auto opened = Journal::open(dir(), clock, kFailingVfs);
    EXPECT_FALSE(opened.journal);
    EXPECT_TRUE(opened.status.error.contains(QLatin1String("database or disk is full")))
        << opened.status.error.toStdString();
    setDiskFault(DiskFault::None);
    // The empty file left behind is taken for a new journal next time.
    open();
    append(sessionStartEvent({}));
}

TEST_F(JournalOpen, AReaderSeesCommittedRowsWhileTheGameWrites) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.spin("123 456 781");
    auto [reader, status] = JournalReader::open(dir());
    ASSERT_TRUE(status.ok()) << status.error.toStdString();
    auto before = reader->rows().last();
    ASSERT_TRUE(before.ok() && before.value);
    game.spin("333 333 124");
    auto after = reader->rows().last();
    ASSERT_TRUE(after.ok() && after.value);
    EXPECT_EQ(after.value->id, before.value->id + 2);
}

}  // namespace
}  // namespace zorbix::test
