// Guards the row form of an event: every kind survives the journal unchanged, and the list
// columns refuse what the game never writes.

#include <gtest/gtest.h>

#include "journal/records.h"
#include "journal/row.h"
#include "journal_fixture.h"

namespace zorbix::test {
namespace {

// Puts events through their row form in both directions and compares the result with what went in.
// The first test appends one event for each kind, drops the connection and reads the rows through
// a new one, so the values must really come from the file. The others call the text codecs and
// fromRow directly, without a journal, and mostly feed them values that must be refused.
class EventRows : public JournalTest {};

// The values sit at the edges of their types, such as 2147483647 for a signed 32-bit count and
// 32767 for a 16-bit one, so narrowing on the way to text or back would show as a changed field.
SpinCounters someCounters() {
    SpinCounters c;
    c.spinCount = 2147483647;
    c.occurCount = {1, 2, 3, 4, 5, 6, 7, -8};
    c.match3Count[2] = 99;
    c.jackpotCount = {32767, 0, 0, 0, 0, 0, 0, 1};
    c.cherryOneCount = 5;
    c.cherryGapCount = 6;
    c.cherryPairCount = 7;
    c.totalWinnings = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
    c.totalLosses = Money::fromUnits(-12345);
    return c;
}

TEST_F(EventRows, EveryKindReadsBackAsWritten) {
    const Before b{cents(-1250), cents(400017), 3};
    const GameState s{dollars(7), dollars(4001), someCounters(), 4};
    std::vector<Event> events = {
        sessionStartEvent(s),
        pullEvent(b, 12, *findBetLevel(24),
                  test::pulledSpin("333 333 333", *findBetLevel(24), b.bank, b.jackpot)),
        settleEvent(b, s, *findBetLevel(16)),
        newGameEvent(b),
        recallGameEvent(b, cents(1), dollars(-3)),
        resetJackpotEvent(b),
        buyEvent(b, 100, "Zoë \"Ace\"", cents(2550), dollars(-20)),
        cashInEvent(b, CashInWay::PrintWinnings, "", dollars(3), dollars(10), Money(),
                    std::string("report\0with a NUL", 17)),
        cashInEvent(b, CashInWay::ApplyTowardDebt, "Ann", Money(), dollars(10), dollars(-2), {}),
        paymentEvent(b, 7, "Bo", cents(5), cents(10), cents(5)),
        playerDeletedEvent(b, 7, "Bo", cents(5)),
        modeChangeEvent(b, 1),
        countersResetEvent(b, SpinCounters{}),
        exitEvent(s),
    };
    ASSERT_EQ(events.size(), std::size_t(kLastEventKind));
    open();
    // append returns the event as stored, with its id, and the list must hold that form to equal
    // the rows read below. The settlement's pullId also comes from there, as settleEvent is given
    // none.
    for (Event& e : events) e = append(e);
    kill();
    open();
    auto back = journal().rows().range(1, 100);
    ASSERT_TRUE(back.ok()) << back.status.error.toStdString();
    EXPECT_EQ(back.value, events);
    EXPECT_EQ(back.value[1].wins.size(), 8u);
    EXPECT_EQ(back.value[2].pullId, back.value[1].id);
}

TEST(EventText, TheListColumnsRefuseWhatTheGameNeverWrites) {
    EXPECT_EQ(decodePositions("123456781"), test::outcome("123 456 781"));
    for (const char* bad : {"", "12345678", "1234567810", "123456789", "12345678 ", "023456781"})
        EXPECT_FALSE(decodePositions(bad)) << bad;

    // A win is written as line:pattern:units, with one blank between wins. A cent is 100 units, so
    // 30 cents becomes 3000.
    const std::vector<LineWinRecord> wins{{1, 11, cents(30)}, {8, 1, Money::fromUnits(-1)}};
    EXPECT_EQ(encodeWins(wins), "1:11:3000 8:1:-1");
    EXPECT_EQ(decodeWins(encodeWins(wins)), wins);
    EXPECT_EQ(decodeWins(""), std::vector<LineWinRecord>{});
    for (const char* bad : {"0:1:5", "9:1:5", "1:12:5", "1:1", "1:1:5 ", "1:1:5  2:2:5", "1:1:x",
                            "1:1:99999999999999999999"})
        EXPECT_FALSE(decodeWins(bad)) << bad;

    const SpinCounters c = someCounters();
    EXPECT_EQ(decodeCounters(encodeCounters(c)), c);
    EXPECT_EQ(decodeCounters(encodeCounters(SpinCounters{})), SpinCounters{});
    std::string shortened = encodeCounters(c);
    shortened.erase(shortened.rfind(' '));
    EXPECT_FALSE(decodeCounters(shortened));
    EXPECT_FALSE(decodeCounters(encodeCounters(c) + " 1"));
    EXPECT_FALSE(decodeCounters("2147483648" + encodeCounters(SpinCounters{}).substr(1)))
        << "the spin count is 32 bits";
    // Each zeroed counter takes one digit and a blank, so field n starts at offset 2 * n.
    // Seventeen fields precede the first jackpot count, which puts it at 34; 40000 is above the
    // 16-bit limit of 32767.
    std::string jackpotTooBig = encodeCounters(SpinCounters{});
    jackpotTooBig.replace(2 * 17, 1, "40000");  // the first jackpot count is 16 bits
    EXPECT_FALSE(decodeCounters(jackpotTooBig));
}

TEST(EventText, ARowWithAForeignValueIsRefusedByColumn) {
    Event e = exitEvent({});
    Row row = toRow(e);
    std::string problem;
    EXPECT_TRUE(fromRow(row, {}, problem));
    struct Bad {
        std::size_t column;
        Value value;
        const char* says;
    };
    // The kind is tried just outside both ends of its range, and 1 << 40 does not fit a 32-bit
    // player. The positions text is one that decodePositions accepts, so its refusal is due to
    // standing in an exit row, not to its form.
    const Bad cases[] = {
        {1, std::int64_t(0), "kind"},         {1, std::int64_t(kLastEventKind + 1), "kind"},
        {3, std::int64_t(1) << 40, "player"}, {12, std::string("123456781"), "positions"},
        {14, std::int64_t(2), "jackpot_won"}, {15, std::string(""), "counters"},
        {5, std::string("5"), "wrong type"},
    };
    for (const Bad& c : cases) {
        Row changed = row;
        changed[c.column] = c.value;
        EXPECT_FALSE(fromRow(changed, {}, problem)) << c.says;
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    }
}

}  // namespace
}  // namespace zorbix::test
