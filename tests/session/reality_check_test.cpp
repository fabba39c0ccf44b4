// Guards the reality check: due exactly at its interval, held back while a spin runs, shown
// once, and the next one a full interval after the answer.
#include "session/reality_check.h"

#include <gtest/gtest.h>

#include "fake_monotonic_clock.h"
#include "session_fixtures.h"

using namespace zorbix;
using namespace std::chrono_literals;
using Step = RealityCheck::Step;

namespace {

bool operator==(Step a, Step b) { return a.stopAutoSpin == b.stopAutoSpin && a.show == b.show; }

constexpr Step kNothing{false, false}, kStopOnly{true, false}, kShow{true, true};

}  // namespace

TEST(RealityCheck, DueExactlyAtEachInterval) {
    for (RealityCheckInterval interval :
         {RealityCheckInterval::Minutes15, RealityCheckInterval::Minutes30,
          RealityCheckInterval::Minutes60}) {
        SCOPED_TRACE(minutes(interval));
        test::FakeMonotonicClock clock;
        RealityCheck check(clock, interval);
        const auto period = std::chrono::minutes(minutes(interval));
        clock.advance(period - 1ms);
        EXPECT_TRUE(check.poll(false) == kNothing);
        EXPECT_FALSE(check.holdsPlay());
        clock.advance(1ms);
        EXPECT_TRUE(check.poll(false) == kShow);
        EXPECT_TRUE(check.holdsPlay());
        // Open until answered: shown once, auto-spin kept stopped.
        clock.advance(10min);
        EXPECT_TRUE(check.poll(false) == kStopOnly);
        check.answered();
        EXPECT_FALSE(check.holdsPlay());
        // The next one is a full interval after the answer, not after the first was due.
        clock.advance(period - 1ms);
        EXPECT_TRUE(check.poll(false) == kNothing);
        clock.advance(1ms);
        EXPECT_TRUE(check.poll(false) == kShow);
    }
}

TEST(RealityCheck, NeverShownWhileASpinRuns) {
    test::FakeMonotonicClock clock;
    RealityCheck check(clock, RealityCheckInterval::Minutes15);
    clock.advance(15min);
    // Due in the middle of a spin: auto-spin stops at once, the check waits for the settlement.
    for (int tick = 0; tick < 44; ++tick) {
        EXPECT_TRUE(check.poll(true) == kStopOnly) << "tick " << tick;
        EXPECT_TRUE(check.holdsPlay());
        clock.advance(60ms);
    }
    EXPECT_TRUE(check.poll(false) == kShow);
    EXPECT_TRUE(check.poll(false) == kStopOnly);
}

TEST(RealityCheck, OffNeverComesAndANewIntervalCountsFromNow) {
    test::FakeMonotonicClock clock;
    RealityCheck off(clock);
    EXPECT_EQ(off.interval(), RealityCheckInterval::Off);
    clock.advance(1000h);
    EXPECT_TRUE(off.poll(false) == kNothing);

    RealityCheck check(clock, RealityCheckInterval::Minutes60);
    clock.advance(50min);
    check.setInterval(RealityCheckInterval::Minutes15);  // not due at once after 50 minutes
    EXPECT_TRUE(check.poll(false) == kNothing);
    clock.advance(15min);
    EXPECT_TRUE(check.poll(true) == kStopOnly);
    // Switched off while waiting for the spin: the waiting check goes with it.
    check.setInterval(RealityCheckInterval::Off);
    EXPECT_FALSE(check.holdsPlay());
    EXPECT_TRUE(check.poll(false) == kNothing);

    // A check on screen stays there until answered, whatever the new interval.
    check.setInterval(RealityCheckInterval::Minutes30);
    clock.advance(30min);
    EXPECT_TRUE(check.poll(false) == kShow);
    check.setInterval(RealityCheckInterval::Off);
    EXPECT_TRUE(check.holdsPlay());
    check.answered();
    clock.advance(1000h);
    EXPECT_TRUE(check.poll(false) == kNothing);
}

TEST(RealityCheck, StoredMinutes) {
    for (RealityCheckInterval i : kRealityCheckIntervals)
        EXPECT_EQ(realityCheckFromMinutes(minutes(i)), i);
    for (int bad : {-15, 1, 14, 16, 45, 90, 1000})
        EXPECT_FALSE(realityCheckFromMinutes(bad)) << bad;
}

TEST(RealityCheck, TextGivesTimeAndNetResult) {
    test::FakeMonotonicClock clock;
    SessionRecord s(clock);
    EXPECT_EQ(realityCheckText(s), "You have played for 0:00:00.\nNet result this session: $0.00.");
    s.add(test::lostAt(8));
    s.add(test::spinAt(8, Money::cents(100)));
    s.add(test::lostAt(8));
    clock.advance(15min + 7s);
    EXPECT_EQ(realityCheckText(s),
              "You have played for 0:15:07.\nNet result this session: ($23.00).");
    s.add(test::spinAt(24, Money::dollars(2000)));
    EXPECT_EQ(realityCheckText(s),
              "You have played for 0:15:07.\nNet result this session: $1,953.00.");
}
