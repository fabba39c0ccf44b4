// Guards the confirmed mark inside journal.db: kept per venue and machine, and a journal that
// holds it still opens, recovers and reads as before (the game's own checks ignore the table).

#include <gtest/gtest.h>

#include "journal/shipping.h"
#include "journal_fixture.h"

namespace zorbix::test {
namespace {

TEST(ShippingLog, TheMarkIsKeptPerVenueAndTheJournalStillOpens) {
    JournalHarness h;
    const std::int64_t rows = writeTwelveRowSession(h);
    {
        auto log = ShippingLog::open(h.dir());
        ASSERT_TRUE(log.log) << log.status.error.toStdString();
        auto none = log.log->mark("venue-a", "bar-1");
        ASSERT_TRUE(none.ok());
        EXPECT_FALSE(none.value);  // no table yet: nothing was written to find out
        auto batch = log.log->rowsAfter(4, 5);
        ASSERT_TRUE(batch.ok());
        ASSERT_EQ(batch.value.size(), 5u);
        EXPECT_EQ(batch.value.front().id(), 5);
        EXPECT_EQ(batch.value.back().id(), 9);
        ASSERT_TRUE(log.log->setMark("venue-a", "bar-1", {9, batch.value.back().hash, 77}).ok());
        ASSERT_TRUE(log.log->setMark("venue-b", "bar-1", {3, {}, 78}).ok());
        ASSERT_TRUE(log.log->setMark("venue-a", "bar-1", {12, {}, 79}).ok());
        auto a = log.log->mark("venue-a", "bar-1");
        ASSERT_TRUE(a.ok() && a.value);
        EXPECT_EQ(a.value->rowId, 12);
        auto b = log.log->mark("venue-b", "bar-1");
        ASSERT_TRUE(b.ok() && b.value);
        EXPECT_EQ(b.value->rowId, 3);
    }
    Journal& j = h.open();
    auto recovered = j.recover();
    ASSERT_TRUE(recovered.ok()) << recovered.status.error.toStdString();
    EXPECT_FALSE(recovered.value);  // the session ended with Exit
    auto tail = j.rows().tail();
    ASSERT_TRUE(tail.ok());
    EXPECT_EQ(tail.value.first, rows);
    auto reader = JournalReader::open(h.dir());
    EXPECT_TRUE(reader.reader) << reader.status.error.toStdString();
}

TEST(ShippingLog, NoJournalYetIsSaidAndNothingIsCreated) {
    QTemporaryDir dir;
    auto log = ShippingLog::open(dir.path());
    EXPECT_FALSE(log.log);
    EXPECT_TRUE(log.status.error.endsWith(QStringLiteral("journal.db is not there yet.")))
        << log.status.error.toStdString();
    EXPECT_FALSE(QFile::exists(journalPath(dir.path())));
}

}  // namespace
}  // namespace zorbix::test
