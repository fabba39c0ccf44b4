// Guards the tamper evidence: a row edited, deleted or inserted outside the game is reported
// at that row, a cut-off tail is caught through the anchor, and an untouched journal is intact.

#include "journal/chain.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "journal/verify.h"
#include "journal_fixture.h"

namespace zorbix::test {
namespace {

// Copies every column of row `from` into a new row `id`, hash included.
std::string copyRow(std::int64_t from, std::int64_t id) {
    // The INSERT names no columns, so the SELECT must list them all in table order; a column added
    // to the table has to be added here. The copied hash was made for the row's old place in the
    // chain and does not fit the new one.
    return "INSERT INTO events SELECT " + std::to_string(id) +
           ", kind, time_ms, player, bank_before, bank_after, jackpot_before, jackpot_after, "
           "pull_id, design, bet, lines, positions, wins, jackpot_won, counters, position, name, "
           "amount, debt_before, debt_after, mode, report, flags, hash FROM events WHERE id = " +
           std::to_string(from);
}

// One way of tampering and what the check must say about it. The row reported for a deletion is
// the next one still there: with row 6 gone it is 7, while the text names row 6.
struct TamperCase {
    const char* name;
    std::string sql;
    ChainVerdict verdict;
    std::int64_t reportedAt;
    const char* says;
};

TEST(Chain, ReportsTheFirstRowThatWasEditedDeletedOrInserted) {
    // The insertion in the middle moves rows 8 to 12 up by one in two steps, through 108 to 112
    // and down to 9 to 13, so that no id collides with one still in use. After the renumbering,
    // old row 5 is row 4 and follows row 3, but its hash was chained to the deleted row, so
    // closing the gap in the ids does not hide the deletion.
    const TamperCase cases[] = {
        {"an amount changed", "UPDATE events SET amount = amount + 10000 WHERE id = 7",
         ChainVerdict::Altered, 7, "row 7 was altered"},
        {"a time moved", "UPDATE events SET time_ms = time_ms - 3600000 WHERE id = 5",
         ChainVerdict::Altered, 5, "row 5 was altered"},
        {"a kind the game never writes", "UPDATE events SET kind = 99 WHERE id = 9",
         ChainVerdict::Altered, 9, "row 9"},
        {"a row deleted", "DELETE FROM events WHERE id = 6", ChainVerdict::Missing, 7,
         "row 6 is missing before row 7"},
        {"two rows deleted", "DELETE FROM events WHERE id IN (3, 4)", ChainVerdict::Missing, 5,
         "rows 3 to 4 are missing before row 5"},
        {"a row inserted in the middle",
         "UPDATE events SET id = id + 100 WHERE id >= 8; UPDATE events SET id = id - 99 WHERE "
         "id >= 108; " +
             copyRow(2, 8),
         ChainVerdict::Altered, 8, "row 8 was altered"},
        {"a row inserted at the end", copyRow(7, 13), ChainVerdict::Altered, 13, "row 13"},
        {"a row inserted before the first", copyRow(1, 0), ChainVerdict::Altered, 0, "row 0"},
        {"rows renumbered after a deletion",
         "DELETE FROM events WHERE id = 4; UPDATE events SET id = id - 1 WHERE id > 4",
         ChainVerdict::Altered, 4, "row 4 was altered"},
    };
    for (const TamperCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh journal, so one edit cannot affect the next case.
        JournalHarness h;
        const std::int64_t last = writeTwelveRowSession(h);
        rawSql(h.path(), c.sql);
        auto [reader, status] = JournalReader::open(h.dir());
        ASSERT_TRUE(status.ok()) << status.error.toStdString();
        // The range ends one past the last written row so that an appended row 13 is inside it.
        // The planted row 0 lies below the range's start and must be reported all the same.
        auto check = verifyChain(reader->rows(), 1, last + 1);
        ASSERT_TRUE(check.ok()) << check.status.error.toStdString();
        EXPECT_EQ(check.value.verdict, c.verdict);
        EXPECT_EQ(check.value.firstBadId, c.reportedAt);
        EXPECT_NE(check.value.detail.find(c.says), std::string::npos) << check.value.detail;
    }
}

TEST(Chain, AnUntouchedJournalIsIntactWholeAndInPart) {
    JournalHarness h;
    const std::int64_t last = writeTwelveRowSession(h);
    auto [reader, status] = JournalReader::open(h.dir());
    ASSERT_TRUE(status.ok());
    auto whole = verifyChain(reader->rows(), 1, last);
    ASSERT_TRUE(whole.ok());
    EXPECT_TRUE(whole.value.intact());
    EXPECT_EQ(whole.value.checked, last);
    // Both ends of the range are included: 4 to 9 is six rows.
    auto part = verifyChain(reader->rows(), 4, 9);
    ASSERT_TRUE(part.ok());
    EXPECT_TRUE(part.value.intact());
    EXPECT_EQ(part.value.checked, 6);
}

// A row is checked against the hash stored in the row before it, which is not worked out again.
// The edit leaves row 2's stored hash alone, so row 3 still fits, and the change shows only when
// row 2 itself is in the range.
TEST(Chain, AnEditOutsideTheRangeIsNotTheRangesConcern) {
    JournalHarness h;
    writeTwelveRowSession(h);
    rawSql(h.path(), "UPDATE events SET amount = 1 WHERE id = 2");
    auto [reader, status] = JournalReader::open(h.dir());
    ASSERT_TRUE(status.ok());
    auto later = verifyChain(reader->rows(), 5, 12);
    ASSERT_TRUE(later.ok());
    EXPECT_TRUE(later.value.intact());
    auto from3 = verifyChain(reader->rows(), 3, 12);
    ASSERT_TRUE(from3.ok());
    EXPECT_TRUE(from3.value.intact()) << "row 3 is checked against the hash row 2 stores";
    auto from2 = verifyChain(reader->rows(), 2, 12);
    ASSERT_TRUE(from2.ok());
    EXPECT_EQ(from2.value.firstBadId, 2);
}

// Cutting rows off the end leaves a chain that fits; the anchor kept elsewhere catches it.
TEST(Chain, TheTailCheckCatchesACutOffEndThroughTheAnchor) {
    JournalHarness h;
    writeTwelveRowSession(h);
    // The anchor outlives the block, while the reader is closed at its end, before the rows are
    // deleted.
    ChainAnchor anchor;
    {
        auto [reader, status] = JournalReader::open(h.dir());
        ASSERT_TRUE(status.ok());
        auto a = chainAnchor(reader->rows());
        ASSERT_TRUE(a.ok());
        anchor = a.value;
        EXPECT_EQ(anchor.id, 12);
        // The tail of four is rows 9 to 12, with the anchor at the last of them.
        auto tail = verifyTail(reader->rows(), 4, anchor);
        ASSERT_TRUE(tail.ok());
        EXPECT_TRUE(tail.value.intact());
        EXPECT_EQ(tail.value.checked, 4);
    }
    // Rows 1 to 10 remain and still follow one another, so the last four fit. Only the anchor's
    // id, 12, shows that rows 11 and 12 existed, and the first missing one is reported.
    rawSql(h.path(), "DELETE FROM events WHERE id >= 11");
    auto [reader, status] = JournalReader::open(h.dir());
    ASSERT_TRUE(status.ok());
    auto without = verifyTail(reader->rows(), 4);
    ASSERT_TRUE(without.ok());
    EXPECT_TRUE(without.value.intact()) << "without an anchor a cut-off end goes unseen";
    auto with = verifyTail(reader->rows(), 4, anchor);
    ASSERT_TRUE(with.ok());
    EXPECT_EQ(with.value.verdict, ChainVerdict::Missing);
    EXPECT_EQ(with.value.firstBadId, 11);
}

// The hash covers each value with its type and length, so moving text between neighbouring
// columns changes it.
TEST(Chain, TheHashSeesTextMovedBetweenColumns) {
    // Both events hold the same letters, split as "Ann" and "Lee" in one and "AnnLee" and nothing
    // in the other, and differ in no other field.
    Event e;
    e.kind = EventKind::Buy;
    e.name = "Ann";
    e.report = "Lee";
    Event moved = e;
    moved.name = "AnnLee";
    moved.report = "";
    EXPECT_NE(chainHash(toRow(e), kChainStart), chainHash(toRow(moved), kChainStart));
    EXPECT_EQ(chainHash(toRow(e), kChainStart), chainHash(toRow(e), kChainStart));
    // The previous hash goes into the next one: changing a single byte of it changes the result
    // for the same row. This is what ties a row to its place in the chain.
    RowHash other = kChainStart;
    other[0] = 1;
    EXPECT_NE(chainHash(toRow(e), kChainStart), chainHash(toRow(e), other));
}

// The writer records how far the chain was read back and found intact, and a check reads only
// the rows after that record; the record itself must still name its row as it was written.
class ChainChecked : public JournalTest {
protected:
    // A session of `spins` spins, each row in its own transaction as the game writes them.
    std::int64_t play(int spins) {
        // Returns the id of the newest row. Ids start at 1 without gaps, so this is also the
        // number of rows, and the tests compare it with the counts of rows checked.
        open();
        JournaledGame game(*this);
        game.sessionStart();
        for (int i = 0; i < spins; ++i) game.spin(i % 3 ? "123 456 781" : "333 124 567");
        auto tail = journal().rows().tail();
        EXPECT_TRUE(tail.ok());
        return tail.value.first;
    }
    // Checks from row 1 with no upper limit, going by the record. A range that ends beyond the
    // last row is allowed.
    Result<ChainCheck> checkAll() {
        return verifyChainSinceChecked(journal().rows(), 1,
                                       std::numeric_limits<std::int64_t>::max());
    }
};

TEST_F(ChainChecked, FollowsTheWritesAndCountsTheRowsBehindIt) {
    // A spin writes two rows, so 400 spins and the session start make 801, well past the point
    // where the writer makes its first record.
    const std::int64_t last = play(400);
    auto mark = chainChecked(journal().rows());
    ASSERT_TRUE(mark.ok());
    ASSERT_TRUE(mark.value);
    // The record may trail the newest row by at most 255 rows: with 801 rows it must lie between
    // 546 and 801.
    EXPECT_GT(mark.value->id, last - 256);
    EXPECT_LE(mark.value->id, last);
    auto check = checkAll();
    ASSERT_TRUE(check.ok());
    EXPECT_TRUE(check.value.intact());
    // The reports print how many rows of the period fit: those behind the record count too.
    EXPECT_EQ(check.value.checked, last);
    // This range lies wholly behind the record. Its rows still count, 300 - 100 + 1 = 201,
    // although the check has no need to read them again.
    auto part = verifyChainSinceChecked(journal().rows(), 100, 300);
    ASSERT_TRUE(part.ok());
    EXPECT_EQ(part.value.checked, 201);
}

TEST_F(ChainChecked, TheFullCheckReadsEveryRowAndMovesTheRecordOnlyOverAFittingChain) {
    // At two rows a spin this is 201 rows.
    const std::int64_t last = play(100);
    // Fewer rows than the writer waits for: nothing recorded yet.
    auto mark = chainChecked(journal().rows());
    ASSERT_TRUE(mark.ok());
    EXPECT_FALSE(mark.value);
    // The edit goes in from outside while the journal stays open, and leaves the row's stored hash
    // as it was.
    rawSql(path(), "UPDATE events SET amount = amount + 1 WHERE id = 40");
    auto broken = journal().checkWholeJournal();
    ASSERT_TRUE(broken.ok());
    EXPECT_EQ(broken.value.chain.firstBadId, 40);
    mark = chainChecked(journal().rows());
    ASSERT_TRUE(mark.ok());
    EXPECT_FALSE(mark.value) << "a chain that does not fit is never recorded as checked";
    // The wording for the operator must name both the bad row and the journal file, and its intact
    // flag must agree with the check.
    const FullCheckWords brokenWords = fullCheckWords(broken, path());
    EXPECT_FALSE(brokenWords.intact);
    EXPECT_TRUE(brokenWords.text.contains(QStringLiteral("row 40")))
        << brokenWords.text.toStdString();
    EXPECT_TRUE(brokenWords.text.contains(QFileInfo(path()).fileName()));

    // Takes the edit back exactly, so row 40 fits its stored hash again and the same journal can
    // now pass.
    rawSql(path(), "UPDATE events SET amount = amount - 1 WHERE id = 40");
    auto whole = journal().checkWholeJournal();
    ASSERT_TRUE(whole.ok());
    // The whole-journal result covers the kept sums as well as the chain, so a failure prints what
    // it says about them.
    EXPECT_TRUE(whole.value.intact()) << whole.value.keptSums;
    EXPECT_EQ(whole.value.chain.checked, last);
    const FullCheckWords wholeWords = fullCheckWords(whole, path());
    EXPECT_TRUE(wholeWords.intact);
    EXPECT_TRUE(wholeWords.text.contains(QStringLiteral("rows checked: ") + QString::number(last)))
        << wholeWords.text.toStdString();
    // The full check moves the record to the last row itself, without waiting for as many rows as
    // the writer does.
    mark = chainChecked(journal().rows());
    ASSERT_TRUE(mark.ok() && mark.value);
    EXPECT_EQ(mark.value->id, last);
}

// The record trades coverage for speed: an edit behind it goes unseen by the quick check, and only
// a check that reads the rows again finds it. The third case pins down that limit, so it is
// expected behavior here.
TEST_F(ChainChecked, AnEditAfterTheRecordOrOfItsRowIsFoundAndOneBehindItByTheFullCheck) {
    struct Case {
        const char* name;
        std::int64_t row;  // counted back from the record: + after it, 0 its own row
        bool seenSinceRecord;
    };
    for (const Case& c : {Case{"after the record", +3, true}, Case{"the record's row", 0, true},
                          Case{"behind the record", -50, false}}) {
        SCOPED_TRACE(c.name);
        JournalHarness h;
        h.open();
        JournaledGame game(h);
        game.sessionStart();
        // The session must be long enough for the writer to have made a record, with at least
        // three rows after it and more than fifty before it. Otherwise the UPDATE below would hit
        // no row and the case would test nothing.
        for (int i = 0; i < 300; ++i) game.spin("123 456 781");
        auto mark = chainChecked(h.journal().rows());
        ASSERT_TRUE(mark.ok() && mark.value);
        const std::int64_t row = mark.value->id + c.row;
        rawSql(h.path(), "UPDATE events SET bank_after = bank_after + 10000 WHERE id = " +
                             std::to_string(row));
        // The record's own row is still compared with what was recorded, so editing that row is
        // noticed even though rows behind it are skipped.
        auto since = verifyChainSinceChecked(h.journal().rows(), 1,
                                             std::numeric_limits<std::int64_t>::max());
        ASSERT_TRUE(since.ok());
        EXPECT_EQ(!since.value.intact(), c.seenSinceRecord);
        if (c.seenSinceRecord) {
            EXPECT_EQ(since.value.firstBadId, row);
        }
        // Reading the chain from row 1 ignores the record and must find the edit in all three
        // cases, at the edited row itself.
        auto full = verifyChain(h.journal().rows(), 1, std::numeric_limits<std::int64_t>::max());
        ASSERT_TRUE(full.ok());
        EXPECT_EQ(full.value.firstBadId, row);
    }
}

}  // namespace
}  // namespace zorbix::test
