// Guards the verdict the statistics window gives on observed play: none without spins, none
// below the spins a normal interval needs, then within or outside the range of the lines.
#include "session/observed_source.h"

#include <gtest/gtest.h>

#include "fake_monotonic_clock.h"
#include "session_fixtures.h"

using namespace zorbix;

namespace {

// The expected return of 0.95 and its range of 0.90 to 1.00 are fixed, so only the spin count and
// the observed return can change the verdict.
std::optional<ObservedAgainstExact> compared(std::uint64_t spins, double observedReturn) {
    ObservedAgainstExact c;
    c.spins = spins;
    c.lineReturn = {observedReturn, 0.95, {0.90, 1.00}};
    return c;
}

}  // namespace

// The spin count is judged before the return: one spin short of kSpinsToJudge gives TooFewSpins
// even at 0.95, the middle of the range. Both edges belong to the range, so 0.90 is within and
// 0.8999 outside. A missing comparison and one with zero spins give the same verdict.
TEST(ObservedSource, VerdictOnTheReturnFromTheLines) {
    const struct {
        const char* name;
        std::optional<ObservedAgainstExact> comparison;
        DesignVerdict verdict;
    } cases[] = {
        {"nothing played", std::nullopt, DesignVerdict::NoSpins},
        {"no spin counted", compared(0, 0), DesignVerdict::NoSpins},
        {"one short of judging", compared(kSpinsToJudge - 1, 0.95), DesignVerdict::TooFewSpins},
        {"inside", compared(kSpinsToJudge, 0.95), DesignVerdict::Within},
        {"on the low edge", compared(kSpinsToJudge, 0.90), DesignVerdict::Within},
        {"on the high edge", compared(kSpinsToJudge, 1.00), DesignVerdict::Within},
        {"below", compared(kSpinsToJudge, 0.8999), DesignVerdict::Outside},
        {"above", compared(100000, 1.2), DesignVerdict::Outside},
    };
    for (const auto& c : cases) EXPECT_EQ(judgeReturn(c.comparison), c.verdict) << c.name;
}

TEST(ObservedSource, TheSessionSourceIsTheRecordsPlay) {
    test::FakeMonotonicClock clock;
    SessionRecord record(clock);
    // The source is built while the record is still empty, yet must report the spins added later.
    // It therefore reads the record when asked, and the record has to outlive it.
    const SessionPlaySource source(record);
    EXPECT_EQ(source.period(), "this session");
    record.add(test::spinAt(8, Money::cents(400)));
    record.add(test::lostAt(1));
    const ObservedPlay play = source.observedPlay();
    EXPECT_EQ(play.spinCount(), 2u);
    // Spins are counted per bet level, so only the $8 spin appears here, while the total above is
    // two.
    EXPECT_EQ(play.spins[levelIndex(*findBetLevel(8))], 1u);
    EXPECT_EQ(play.totalBet, Money::dollars(9));
    EXPECT_EQ(play.totalWon, Money::dollars(4));
    // The $4.00 win counts as a hit although it is below its $8 bet; the lost spin does not.
    // Comparing with a filled optional also fails if no hit count is given.
    EXPECT_EQ(play.hits, std::optional<std::uint64_t>(1));
}
