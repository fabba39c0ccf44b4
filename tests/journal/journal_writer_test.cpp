// Guards the worker-thread writer: events commit in the order posted, a waited-for event is on
// disk, failures reach the game once, and nothing posted is lost when the writer goes.

#include "journal/journal_writer.h"

#include <gtest/gtest.h>

#include "failing_vfs.h"
#include "journal/history.h"
#include "journal_fixture.h"

namespace zorbix::test {
namespace {

// Posts events from the test's thread to a JournalWriter and reads back what the journal then
// holds. Each post returns a ticket to wait on, while a flush covers everything posted so far and
// a failure can also be taken without waiting. Rows are counted exactly only once the writer is
// destroyed or flushed. The disk fault outlives a test, so teardown clears it even when an ASSERT
// leaves the body early.
class Writer : public JournalTest {
protected:
    void TearDown() override { setDiskFault(DiskFault::None); }
};

// A spin's two rows for the machine's $1 bet, without the machine: bank 0 throughout.
std::pair<Event, Event> spinRows(std::string_view windows) {
    const Before b{Money(), kJackpotFloor, 0};
    Event pull = pullEvent(b, 1, firstBetLevel(), test::pulledSpin(windows, firstBetLevel()));
    // The pull row already includes any win, so the settlement takes only the $1 bet and adds 10
    // cents to the jackpot. For 123 456 781, which pays nothing, the bank goes from 0 to -$1, and
    // the next pair starts at 0 again.
    GameState after{pull.bankAfter - dollars(1), kJackpotFloor + cents(10), {}, 0};
    return {pull, settleEvent({pull.bankAfter, kJackpotFloor, 0}, after, firstBetLevel())};
}

TEST_F(Writer, CommitsInTheOrderPostedAndAWaitedEventIsStored) {
    open();
    JournalWriter::Ticket last = 0;
    {
        JournalWriter writer(journal());
        writer.post(sessionStartEvent({}));
        for (int i = 0; i < 20; ++i) {
            auto [pull, settle] = spinRows("123 456 781");
            const auto p = writer.post(pull);
            last = writer.post(settle);
            EXPECT_GT(last, p);
        }
        EXPECT_TRUE(writer.wait(last).ok());
        EXPECT_TRUE(writer.finished(last));
        EXPECT_TRUE(writer.flush().ok());
        EXPECT_FALSE(writer.takeFailure());
    }
    auto rows = journal().rows().range(1, 1000);
    ASSERT_TRUE(rows.ok());
    // One session start plus 20 pairs makes 41. Index 0 is the session start, so pulls sit at odd
    // indices and i + 1 ends at 40.
    ASSERT_EQ(rows.value.size(), 41u);
    for (std::size_t i = 1; i < rows.value.size(); i += 2) {
        EXPECT_EQ(rows.value[i].kind, EventKind::Pull);
        EXPECT_EQ(rows.value[i + 1].pullId, rows.value[i].id) << "each settlement follows its pull";
    }
}

TEST_F(Writer, NothingPostedIsLostWhenTheWriterGoes) {
    open();
    {
        JournalWriter writer(journal());
        writer.post(sessionStartEvent({}));
        // No wait or flush follows, so the destructor alone has to commit what is still queued.
        for (int i = 0; i < 30; ++i) writer.post(newGameEvent({Money(), kJackpotFloor, 0}));
    }
    auto tail = journal().rows().tail();
    ASSERT_TRUE(tail.ok());
    EXPECT_EQ(tail.value.first, 31);
}

TEST_F(Writer, AFailureReachesTheWaiterAndTheGameOnce) {
    setDiskFault(DiskFault::None);
    auto opened = Journal::open(dir(), clock, kFailingVfs);
    ASSERT_TRUE(opened.status.ok()) << opened.status.error.toStdString();
    JournalWriter writer(*opened.journal);
    EXPECT_TRUE(writer.wait(writer.post(sessionStartEvent({}))).ok());

    setDiskFault(DiskFault::Full);
    const auto failed = writer.post(newGameEvent({dollars(3), kJackpotFloor, 0}));
    const Status s = writer.wait(failed);
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(QLatin1String("database or disk is full")))
        << s.error.toStdString();
    // The commit runs on the worker thread, so the fault may be lifted only after wait() returns;
    // lifted earlier, the event might be stored after all.
    setDiskFault(DiskFault::None);
    EXPECT_TRUE(writer.wait(writer.post(exitEvent({}))).ok());

    // The exit event stored in between must not erase the earlier failure.
    auto told = writer.takeFailure();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->error, s.error);
    EXPECT_FALSE(writer.takeFailure());
    // Taking the failure does not use it up for flush(), which reports it once on its own.
    EXPECT_FALSE(writer.flush().ok()) << "the failure since the last flush";
    EXPECT_TRUE(writer.flush().ok());
}

// History and reports read on their own connection while the game's writer commits.
TEST_F(Writer, AReaderReadsWhileTheWriterCommits) {
    open();
    JournalWriter writer(journal());
    ASSERT_TRUE(writer.wait(writer.post(sessionStartEvent({}))).ok());
    auto [reader, status] = JournalReader::open(dir());
    ASSERT_TRUE(status.ok());
    for (int i = 0; i < 40; ++i) {
        auto [pull, settle] = spinRows("333 124 567");
        writer.post(pull);
        writer.post(settle);
        auto page = lastGames(reader->rows(), {});
        ASSERT_TRUE(page.ok()) << page.status.error.toStdString();
        // The read does not wait for the posts, so the number of games varies and only the page's
        // upper limit is certain.
        EXPECT_LE(page.value.games.size(), 10u);
    }
    EXPECT_TRUE(writer.flush().ok());
    auto count = countGames(reader->rows());
    ASSERT_TRUE(count.ok());
    EXPECT_EQ(count.value, 40);
}

}  // namespace
}  // namespace zorbix::test
