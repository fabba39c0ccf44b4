// Guards the auto-spin limits: each stops exactly at its threshold, judged at a settlement;
// limits that are not set never stop anything.
#include "session/auto_spin_limits.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_monotonic_clock.h"
#include "session_fixtures.h"

using namespace zorbix;
using test::lostAt;
using test::spinAt;

namespace {

// Plays `spins` through a run with `limits`; returns the 1-based spin that stopped it (0 for
// none) and why.
std::pair<int, AutoSpinStop> runUntilStopped(const AutoSpinLimits& limits,
                                             const std::vector<SettledSpin>& spins) {
    // The clock and the record are new for each call, so no case inherits losses or spin counts
    // from the one before it.
    test::FakeMonotonicClock clock;
    SessionRecord session(clock);
    AutoSpinRun run(limits);
    for (std::size_t i = 0; i < spins.size(); ++i) {
        // The record takes the spin before the limits are judged, so the loss they see includes
        // it. The other way round, forty $1 losses would show only $39 at the 40th settlement and
        // the stop would come one spin late.
        session.add(spins[i]);
        if (AutoSpinStop stop = run.settled(spins[i], session); stop != AutoSpinStop::None)
            return {int(i + 1), stop};
    }
    // Zero cannot be mistaken for a stop, since the first spin is reported as 1.
    return {0, AutoSpinStop::None};
}

// `n` must not be negative: the cast to an unsigned size would turn -1 into an enormous length.
std::vector<SettledSpin> repeat(const SettledSpin& spin, int n) {
    return std::vector<SettledSpin>(std::size_t(n), spin);
}

}  // namespace

TEST(AutoSpinLimits, EachStopsExactlyAtItsThreshold) {
    // Each of these four sets a single limit and leaves the rest unset, so a stop can have only
    // one cause and the expected reason is unambiguous.
    AutoSpinLimits spins;
    spins.spins = 25;
    AutoSpinLimits loss;
    loss.sessionLoss = Money::dollars(40);
    AutoSpinLimits win;
    win.singleWinAbove = Money::dollars(20);
    AutoSpinLimits jackpot;
    jackpot.stopOnJackpot = true;

    // A win equal to the limit is not above it; a cent more is.
    std::vector<SettledSpin> wins = {spinAt(8, Money::dollars(4)), spinAt(8, Money::dollars(20)),
                                     spinAt(8, Money::cents(2001))};
    // $1 spins: a loss of exactly $40 stops on the 40th; with $0.30 won on the way the loss is
    // $39.70 after the 40th and $40.70 after the 41st.
    std::vector<SettledSpin> losses = repeat(lostAt(1), 39);
    // The sixth spin stakes $1 and wins $0.30, losing $0.70. With the 39 full losses around it,
    // that makes $39.70 after 40 spins.
    losses.insert(losses.begin() + 5, spinAt(1, Money::cents(30)));
    losses.push_back(lostAt(1));
    // A 42nd spin, beyond the expected stop at 41. With it the list does not simply end at the
    // stop.
    losses.push_back(lostAt(1));

    struct Case {
        const char* name;
        AutoSpinLimits limits;
        std::vector<SettledSpin> spins;
        int stoppedAt;
        AutoSpinStop why;
    };
    // The lists for the count and loss limits run on past the expected stop (30 spins for a limit
    // of 25, 45 for a loss of $40), so a late stop would show as a higher number. In "loss never
    // reached" every spin wins back its $8 stake, so the loss stays at zero. In "jackpot" the $80
    // win on the second spin must not stop the run; only the third carries a jackpot, $4,000 of
    // its $5,280.
    const Case cases[] = {
        {"25 spins", spins, repeat(lostAt(2), 30), 25, AutoSpinStop::SpinCount},
        {"25 spins of wins", spins, repeat(spinAt(2, Money::dollars(20)), 30), 25,
         AutoSpinStop::SpinCount},
        {"loss of exactly $40", loss, repeat(lostAt(1), 45), 40, AutoSpinStop::SessionLoss},
        {"loss of $40 passed", loss, losses, 41, AutoSpinStop::SessionLoss},
        {"loss never reached", loss, repeat(spinAt(8, Money::dollars(8)), 100), 0,
         AutoSpinStop::None},
        {"win above $20", win, wins, 3, AutoSpinStop::SingleWin},
        {"jackpot",
         jackpot,
         {lostAt(8), spinAt(8, Money::dollars(80)),
          spinAt(16, Money::dollars(4000) + Money::dollars(1280), Money::dollars(4000))},
         3,
         AutoSpinStop::Jackpot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [at, why] = runUntilStopped(c.limits, c.spins);
        EXPECT_EQ(at, c.stoppedAt);
        EXPECT_EQ(why, c.why);
    }
}

TEST(AutoSpinLimits, UnsetLimitsNeverStop) {
    // These 5,000 spins lose $120,000, and the two after them add a jackpot and a large plain win.
    // Each kind of limit thus gets something that would trip it if unset were read as zero or as a
    // default.
    std::vector<SettledSpin> spins = repeat(lostAt(24), 5000);
    spins.push_back(spinAt(8, Money::dollars(10000), Money::dollars(9000)));
    spins.push_back(spinAt(24, Money::dollars(240)));
    EXPECT_EQ(runUntilStopped({}, spins).first, 0);
}

TEST(AutoSpinLimits, OneSpinReachingSeveralLimitsNamesTheMostNotable) {
    // The limits are so low that one spin can reach several, and the count of 1 is met by any
    // settlement. The checks go down the order of precedence: jackpot, single win, session loss,
    // spin count. Each one uses a spin that no longer reaches the reasons above it.
    AutoSpinLimits all;
    all.spins = 1;
    all.sessionLoss = Money::cents(1);
    all.singleWinAbove = Money::dollars(1);
    all.stopOnJackpot = true;
    EXPECT_EQ(runUntilStopped(all, {spinAt(8, Money::dollars(4000), Money::dollars(4000))}).second,
              AutoSpinStop::Jackpot);
    // $2.00 won on $24 staked: a win above $1 and a loss of $22 on the first spin.
    EXPECT_EQ(runUntilStopped(all, {spinAt(24, Money::dollars(2))}).second,
              AutoSpinStop::SingleWin);
    EXPECT_EQ(runUntilStopped(all, {lostAt(24)}).second, AutoSpinStop::SessionLoss);
    // The same losing spin named the loss limit just above. With that limit cleared, only the spin
    // count is left to name.
    all.sessionLoss.reset();
    EXPECT_EQ(runUntilStopped(all, {lostAt(24)}).second, AutoSpinStop::SpinCount);
}

TEST(AutoSpinLimits, StartRefusedOnceTheLossLimitIsReached) {
    test::FakeMonotonicClock clock;
    SessionRecord session(clock);
    AutoSpinLimits limits;
    limits.sessionLoss = Money::dollars(16);
    // Two $7 losses make $14, under the $16 limit. The $2 loss that follows brings the total to
    // exactly $16, which is enough to refuse a start, just as equality is enough to stop a run.
    for (int i = 0; i < 2; ++i) session.add(lostAt(7));
    EXPECT_EQ(AutoSpinRun(limits).atStart(session), AutoSpinStop::None);  // $14 lost
    session.add(lostAt(2));
    // The run is newly built here, so the refusal can come only from the loss already in the
    // session, not from spins this run has seen.
    EXPECT_EQ(AutoSpinRun(limits).atStart(session), AutoSpinStop::SessionLoss);
    // The same $16 loss does not matter when no limit is set.
    EXPECT_EQ(AutoSpinRun({}).atStart(session), AutoSpinStop::None);
}

TEST(AutoSpinLimits, StopTexts) {
    AutoSpinLimits l;
    // The texts quote the limits, not what was actually lost or won, so these values must reappear
    // in them: 1,250 cents as $12.50, and $1,500 with its thousands comma.
    l.spins = 100;
    l.sessionLoss = Money::dollars(1500);
    l.singleWinAbove = Money::cents(1250);
    EXPECT_EQ(autoSpinStopText(AutoSpinStop::None, l), "");
    EXPECT_EQ(autoSpinStopText(AutoSpinStop::SpinCount, l), "Auto-spin stopped after 100 spins.");
    EXPECT_EQ(autoSpinStopText(AutoSpinStop::SessionLoss, l),
              "Auto-spin stopped: the session's loss has reached $1,500.00.");
    EXPECT_EQ(autoSpinStopText(AutoSpinStop::SingleWin, l),
              "Auto-spin stopped: a single win above $12.50.");
    EXPECT_EQ(autoSpinStopText(AutoSpinStop::Jackpot, l), "Auto-spin stopped: jackpot won.");
    // A count of one needs the singular "spin". The loss limit stays at $1,500 for the refusal
    // text below.
    l.spins = 1;
    EXPECT_EQ(autoSpinStopText(AutoSpinStop::SpinCount, l), "Auto-spin stopped after 1 spin.");
    // A start refused says what to do about it.
    EXPECT_EQ(autoSpinRefusalText(AutoSpinStop::SessionLoss, l),
              "Auto-spin cannot start: the session's loss has already reached $1,500.00. Raise or "
              "clear the loss limit in Options, Auto-Spin Limits... to play on.");
}
