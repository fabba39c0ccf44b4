// Guards the session record: time played on a monotonic clock, totals, net result and biggest
// win, and the bets per level handed to the comparison with the exact odds.
#include "session/session_record.h"

#include <gtest/gtest.h>

#include <limits>

#include "fake_monotonic_clock.h"
#include "session_fixtures.h"

using namespace zorbix;
using namespace std::chrono_literals;
using test::lostAt;
using test::spinAt;

// Five spins worked through: bets 8 + 8 + 24 + 1 + 8 = $49, wins 0 + 1 + 60 + 0.30 + 7200 =
// $7261.30, so the net is 726130 - 4900 = 721230 cents. The $4000 jackpot is already part of the
// last spin's $7200 and must not be added a second time.
TEST(SessionRecord, TotalsNetAndBiggestWin) {
    test::FakeMonotonicClock clock;
    SessionRecord s(clock);
    EXPECT_EQ(s.spins(), 0u);
    EXPECT_EQ(s.net(), Money());
    EXPECT_EQ(s.loss(), Money());

    s.add(lostAt(8));
    s.add(spinAt(8, Money::dollars(1)));
    s.add(spinAt(24, Money::dollars(60)));
    s.add(spinAt(1, Money::cents(30)));
    s.add(spinAt(8, Money::dollars(4000) + Money::dollars(3200), Money::dollars(4000)));

    EXPECT_EQ(s.spins(), 5u);
    EXPECT_EQ(s.totalBet(), Money::dollars(8 + 8 + 24 + 1 + 8));
    EXPECT_EQ(s.totalWon(), Money::cents(726130));
    EXPECT_EQ(s.net(), Money::cents(726130 - 4900));
    // A session that is ahead has a loss of zero, not a negative one.
    EXPECT_EQ(s.loss(), Money());
    EXPECT_EQ(s.biggestWin(), Money::dollars(7200));

    const ObservedPlay& o = s.observed();
    EXPECT_EQ(o.spins[levelIndex(*findBetLevel(8))], 3u);
    EXPECT_EQ(o.spins[levelIndex(*findBetLevel(24))], 1u);
    EXPECT_EQ(o.spins[levelIndex(*findBetLevel(1))], 1u);
    EXPECT_EQ(o.spinCount(), 5u);
    EXPECT_EQ(o.totalBet, s.totalBet());
    EXPECT_EQ(o.totalWon, s.totalWon());
    EXPECT_EQ(o.jackpotsWon, Money::dollars(4000));
    // Four of the five spins paid something; the $8 spin that paid nothing is a bet but no hit.
    EXPECT_EQ(o.hits, 4u);
}

// Four $5 bets make $20 and $2.80 came back: the net is -$17.20, while loss() gives the same
// amount as a positive number.
TEST(SessionRecord, ALosingSession) {
    test::FakeMonotonicClock clock;
    SessionRecord s(clock);
    for (int i = 0; i < 3; ++i) s.add(lostAt(5));
    s.add(spinAt(5, Money::cents(280)));
    EXPECT_EQ(s.net(), -Money::cents(1720));
    EXPECT_EQ(s.loss(), Money::cents(1720));
    EXPECT_EQ(s.biggestWin(), Money::cents(280));
}

TEST(SessionRecord, TimePlayedAndRestart) {
    test::FakeMonotonicClock clock;
    SessionRecord s(clock);
    // One millisecond short of an hour, so that the next step of 1 ms crosses the boundary
    // exactly.
    clock.advance(59min + 59s + 999ms);
    EXPECT_EQ(s.timePlayed(), 3599s) << "whole seconds, never rounded up";
    clock.advance(1ms);
    EXPECT_EQ(formatPlayTime(s.timePlayed()), "1:00:00");

    s.add(spinAt(2, Money::dollars(20)));
    s.restart();
    EXPECT_EQ(s.timePlayed(), 0s);
    EXPECT_EQ(s.spins(), 0u);
    EXPECT_EQ(s.totalWon(), Money());
    EXPECT_EQ(s.biggestWin(), Money());
    EXPECT_EQ(s.observed().spinCount(), 0u);
    EXPECT_EQ(s.observed().hits, 0u);
}

TEST(SessionRecord, PlayTimeText) {
    // Hours are neither padded nor wrapped into days, so 125 hours stay 125, and a negative time
    // reads as zero.
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {0s, "0:00:00"},   {5s, "0:00:05"},           {59s, "0:00:59"},
        {60s, "0:01:00"},  {15min, "0:15:00"},        {1h + 2min + 3s, "1:02:03"},
        {10h, "10:00:00"}, {125h + 59s, "125:00:59"}, {-3s, "0:00:00"},
    };
    for (const auto& [played, text] : cases) EXPECT_EQ(formatPlayTime(played), text);
}

TEST(SessionRecord, TotalsStopAtTheMoneyLimits) {
    test::FakeMonotonicClock clock;
    SessionRecord s(clock);
    // The first win already fills the 64-bit range, so the second has to leave the total at the
    // maximum; a plain addition would overflow.
    const Money most = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
    s.add(spinAt(24, most));
    s.add(spinAt(24, most));
    EXPECT_EQ(s.totalWon(), most);
    EXPECT_EQ(s.biggestWin(), most);
    EXPECT_EQ(s.spins(), 2u);
}
