// Guards the journal's anchor: the file reads back what was written and refuses what the game
// never wrote; the anchor check finds the anchored row cut off, deleted or changed and lets an
// untouched journal pass; a journal cut short of its anchor, or gone while its anchor is
// there, is refused before anything is restored or written; and the writer's callback, which
// renews the anchor, never holds up a thread waiting for its row.

#include "journal/anchor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <future>

#include "file_bytes.h"
#include "journal/journal_writer.h"
#include "journal_fixture.h"

namespace zorbix::test {
namespace {

ChainAnchor anchorAt(const QString& dir, std::int64_t id) {
    auto [reader, status] = JournalReader::open(dir);
    EXPECT_TRUE(status.ok()) << status.error.toStdString();
    auto row = reader->rows().byId(id);
    EXPECT_TRUE(row.ok() && row.value);
    return {id, row.value->hash};
}

TEST(AnchorFile, ReadsBackWhatWasWrittenAndStartsPrivate) {
    QTemporaryDir dir;
    const QString path = anchorPath(dir.path());
    auto none = readAnchor(path);
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none.value) << "no file is no anchor, not an error";

    ChainAnchor a{4711, {}};
    for (std::size_t i = 0; i < a.hash.size(); ++i) a.hash[i] = std::uint8_t(0xF0 + i);
    ::umask(0022);
    ASSERT_TRUE(writeAnchor(path, a).ok());
    auto back = readAnchor(path);
    ASSERT_TRUE(back.ok()) << back.status.error.toStdString();
    ASSERT_TRUE(back.value);
    EXPECT_EQ(*back.value, a);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(anchorBeside(journalPath(dir.path())), path);
}

TEST(AnchorFile, AFileTheGameNeverWroteIsRefusedNamingIt) {
    const QByteArray hash(64, 'a');
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"a hash without its row", "hash " + hash + "\n"},
        {"a row without its hash", "row 12\n"},
        {"a hash too short", "row 12\nhash " + hash.left(62) + "\n"},
        {"a hash that is not hex", "row 12\nhash " + hash.left(63) + "g\n"},
        {"a row that is not a number", "row twelve\nhash " + hash + "\n"},
        {"row 0", "row 0\nhash " + hash + "\n"},
        {"a line of something else", "row 12\nhash " + hash + "\nbank 100\n"},
        {"far too large", "row 12\nhash " + hash + "\n" + QByteArray(5000, '#')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = anchorPath(dir.path());
        ASSERT_TRUE(writeBytes(path, c.bytes));
        auto read = readAnchor(path);
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.status.error.contains(shownPath(path))) << read.status.error.toStdString();
        EXPECT_TRUE(read.status.error.contains("cannot be read"));
    }
}

TEST(AnchorCheck, FindsTheAnchoredRowCutOffDeletedOrChanged) {
    const struct {
        const char* name;
        std::int64_t anchored;
        std::string sql;  // done outside the game after the anchor was kept
        ChainVerdict verdict;
        std::int64_t reportedAt;
        const char* says;
        std::int64_t tailReportedAt;  // by the start-up check, which sees a gap at the next row
    } cases[] = {
        {"untouched", 12, "", ChainVerdict::Intact, 0, "", 0},
        {"rows written after the anchored one", 10, "", ChainVerdict::Intact, 0, "", 0},
        {"the last row cut off", 12, "DELETE FROM events WHERE id = 12", ChainVerdict::Missing, 12,
         "row 12 is missing at the end", 12},
        {"the cash-in and the Exit cut off", 12, "DELETE FROM events WHERE id >= 10",
         ChainVerdict::Missing, 10, "rows 10 to 12 are missing at the end", 10},
        {"every row deleted", 12, "DELETE FROM events", ChainVerdict::Missing, 1,
         "rows 1 to 12 are missing at the end", 1},
        {"the anchored row deleted, later ones kept", 10, "DELETE FROM events WHERE id = 10",
         ChainVerdict::Missing, 10, "row 10 is missing", 11},
        {"the anchored row replaced by another", 10,
         "UPDATE events SET hash = (SELECT hash FROM events WHERE id = 9) WHERE id = 10",
         ChainVerdict::Altered, 10, "row 10 is no longer the row that was written", 10},
        {"the anchored row's amount changed", 10, "UPDATE events SET amount = 1 WHERE id = 10",
         ChainVerdict::Altered, 10, "row 10 was altered", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JournalHarness h;
        writeTwelveRowSession(h);
        const ChainAnchor anchor = anchorAt(h.dir(), c.anchored);
        if (!c.sql.empty()) rawSql(h.path(), c.sql);
        auto [reader, status] = JournalReader::open(h.dir());
        ASSERT_TRUE(status.ok());
        auto check = verifyAnchor(reader->rows(), anchor);
        ASSERT_TRUE(check.ok()) << check.status.error.toStdString();
        EXPECT_EQ(check.value.verdict, c.verdict);
        EXPECT_EQ(check.value.firstBadId, c.reportedAt);
        EXPECT_NE(check.value.detail.find(c.says), std::string::npos) << check.value.detail;
        // The start-up check says so too; the chain of the newest rows speaks first.
        auto tail = verifyTail(reader->rows(), 1000, anchor);
        ASSERT_TRUE(tail.ok());
        EXPECT_EQ(tail.value.intact(), c.verdict == ChainVerdict::Intact);
        EXPECT_EQ(tail.value.firstBadId, c.tailReportedAt);
    }
}

// Killed after a cash-in and a spin: recovery would restore the bank of the last row still
// there, before the cash-in, as if nothing had been cut.
TEST(AnchorRecovery, AJournalCutShortOfItsAnchorIsRefusedAndLeftAsItWas) {
    JournalHarness h;
    h.open();
    JournaledGame game(h);
    game.sessionStart();                                 // 1
    game.buy(3, dollars(100));                           // 2
    game.spin("123 312 781");                            // 3, 4
    const Event cashIn = game.cashIn("Cash-In Report");  // 5
    game.spin("123 456 781");                            // 6, 7
    h.kill();
    ASSERT_TRUE(writeAnchor(anchorPath(h.dir()), {cashIn.id, cashIn.hash}).ok());

    {
        // Untouched: recovery goes on from the last row, the anchor at the cash-in.
        Journal& j = h.open();
        auto recovered = j.recover();
        ASSERT_TRUE(recovered.ok()) << recovered.status.error.toStdString();
        ASSERT_TRUE(recovered.value);
        EXPECT_EQ(recovered.value->state.bank, game.machine.bank());
        h.kill();
    }

    rawSql(h.path(), "DELETE FROM events WHERE id >= 5");
    const QByteArray before = readBytes(h.path());
    const QByteArray anchorBefore = readBytes(anchorPath(h.dir()));
    Journal& j = h.open();
    auto recovered = j.recover();
    EXPECT_FALSE(recovered.ok());
    EXPECT_FALSE(recovered.value) << "nothing is restored";
    const std::string message = recovered.status.error.toStdString();
    EXPECT_EQ(
        message.rfind("The books were altered outside the game: in the game journal " +
                          shownPath(h.path()).toStdString() + ", row 5 is missing at the end.",
                      0),
        0u)
        << message;
    EXPECT_NE(message.find("Nothing was restored from the journal"), std::string::npos);
    EXPECT_NE(message.find(shownPath(anchorPath(h.dir())).toStdString()), std::string::npos);
    h.kill();
    EXPECT_EQ(readBytes(h.path()), before);
    EXPECT_EQ(readBytes(anchorPath(h.dir())), anchorBefore);
    auto [reader, status] = JournalReader::open(h.dir());
    ASSERT_TRUE(status.ok());
    EXPECT_EQ(reader->rows().tail().value.first, 4) << "not even a settlement was written";
}

TEST(AnchorRecovery, AJournalGoneWhileItsAnchorIsThereIsNotStartedAfresh) {
    QTemporaryDir dir;
    StepClock clock;
    ChainAnchor anchor{5, {}};
    anchor.hash[0] = 7;
    ASSERT_TRUE(writeAnchor(anchorPath(dir.path()), anchor).ok());
    auto opened = Journal::open(dir.path(), clock);
    EXPECT_FALSE(opened.journal);
    EXPECT_TRUE(opened.status.error.contains(
        "The books were altered outside the game: in the game journal " +
        shownPath(journalPath(dir.path())) + ", rows 1 to 5 are missing: the file is not there."))
        << opened.status.error.toStdString();
    EXPECT_TRUE(opened.status.error.contains("No new journal was started in its place"));
    EXPECT_FALSE(QFileInfo::exists(journalPath(dir.path())));

    // An anchor the game never wrote is refused the same way, before anything is created.
    ASSERT_TRUE(writeBytes(anchorPath(dir.path()), "row 5\n"));
    opened = Journal::open(dir.path(), clock);
    EXPECT_FALSE(opened.journal);
    EXPECT_TRUE(opened.status.error.contains(shownPath(anchorPath(dir.path()))));
    EXPECT_FALSE(QFileInfo::exists(journalPath(dir.path())));
}

// The game renews the anchor in this callback; a thread waiting for the row (the window
// thread at a cash-in) must not wait for the anchor's sync too.
TEST(AnchorWriter, TheCommittedCallbackRunsOnlyAfterItsRowsWaiterIsReleased) {
    JournalHarness h;
    h.open();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<Event> seen;
    JournalWriter::Ticket ticket = 0;
    {
        JournalWriter writer(h.journal(), [&, released](const Event& stored) {
            seen.set_value(stored);
            released.wait();
        });
        ticket = writer.post(sessionStartEvent({}));
        auto waited = std::async(std::launch::async, [&] { return writer.wait(ticket); });
        const bool freed = waited.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        release.set_value();
        ASSERT_TRUE(freed) << "the waiter was held until the callback returned";
        EXPECT_TRUE(waited.get().ok());
    }
    const Event stored = seen.get_future().get();
    auto tail = h.open().rows().tail();
    ASSERT_TRUE(tail.ok());
    EXPECT_EQ(stored.id, tail.value.first);
    EXPECT_EQ(stored.hash, tail.value.second);
    EXPECT_EQ(stored.kind, EventKind::SessionStart);
}

}  // namespace
}  // namespace zorbix::test
