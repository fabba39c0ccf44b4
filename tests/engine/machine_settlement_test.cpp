// Guards that the machine settles a spin exactly as the spin steps the odds tool runs do.
#include <limits>

#include "machine_fixture.h"

using namespace zorbix;
using zorbix::test::MachineTest;

namespace {

const Money kMax = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
const Money kMin = Money::fromUnits(std::numeric_limits<std::int64_t>::min());

// Takes only bets that have a level, because the pointer from findBetLevel is dereferenced
// straight away.
const BetLevel& level(int dollars) { return *findBetLevel(dollars); }

// Every counter at its largest value, so that a spin shows whether it stops there.
SpinCounters fullCounters() {
    SpinCounters c;
    c.spinCount = c.cherryOneCount = c.cherryGapCount = c.cherryPairCount =
        std::numeric_limits<std::int32_t>::max();
    c.occurCount.fill(std::numeric_limits<std::int32_t>::max());
    c.match3Count.fill(std::numeric_limits<std::int32_t>::max());
    // Jackpot counts are 16-bit and so stop at a lower top than the 32-bit counts above.
    c.jackpotCount.fill(std::numeric_limits<std::int16_t>::max());
    c.totalWinnings = c.totalLosses = kMax;
    return c;
}

struct Case {
    const char* what;
    const char* windows;
    // pullBet is selected when the lever is pulled; endBet is selected mid-spin and is in force at
    // the end tick.
    int pullBet, endBet;
    Money bank, jackpot;
    bool fullCounters = false;
};

}  // namespace

TEST_F(MachineTest, SettlesEveryAccountLikeTheSpinSteps) {
    // Two cases sit on the edge of the range. Eight lines at $240 plus the $4,000 jackpot come to
    // $5,920, so a bank that far below kMax lands exactly on it when the win is credited, before
    // the $24 bet goes off. The bank of kMin plus $3 ends exactly on kMin after its $3 bet.
    const Case cases[] = {
        {"a loss", "124 567 812", 1, 1, Money(), kJackpotFloor},
        {"middle row at $1, settled at $8: reset, nothing paid", "222 222 222", 1, 8, Money(),
         kJackpotFloor},
        {"jackpot won at $16, settled at $1", "222 222 222", 16, 1, Money::dollars(25),
         Money::cents(512340)},
        {"cherries and jackpot at $8 from a debt", "333 333 333", 8, 8, Money::dollars(-50),
         Money::dollars(4100)},
        {"cherry lines at $6, settled at $24", "312 346 578", 6, 24, Money::cents(1234),
         kJackpotFloor},
        {"jackpot picture at $4, settled at $24", "666 666 666", 4, 24, Money(),
         Money::dollars(4321)},
        {"a recalled jackpot below the floor is won as it is", "555 555 555", 24, 24, Money(),
         Money::dollars(100)},
        {"counters already at their top", "312 346 578", 24, 16, Money(), kJackpotFloor, true},
        {"bank one bet above the bottom", "124 567 812", 3, 3, kMin + Money::dollars(3),
         kJackpotFloor},
        {"the largest win lands the bank on the top", "222 222 222", 24, 24,
         kMax - Money::dollars(8 * 240 + 4000), kJackpotFloor},
        {"the highest jackpot a $1 pull allows, raised at $24", "124 567 812", 1, 24, Money(),
         kMax - Money::dollars(8 * 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MachineSettings stored = quiet();
        if (c.fullCounters) stored.counters = fullCounters();
        start(stored);
        machine.setBank(c.bank);
        // The jackpot is set here and not in the stored settings, because Start would raise an
        // amount below the floor and the $100 case needs it kept.
        machine.setJackpot(c.jackpot);  // as a recalled game may bring it
        ASSERT_TRUE(machine.SelectBet(c.pullBet));

        // The same spin first runs on a plain Accounts value, with no animation: PullSpin at the
        // pull bet, then SettleSpin at the end bet. Copying the machine's counters after start
        // gives both runs the same beginning.
        Accounts steps{c.bank, c.jackpot, machine.counters()};
        test::ScriptedRandom draws;
        draws.pushAll(test::outcome(c.windows));
        const SpinOutcome spin = PullSpin(draws, level(c.pullBet), steps);
        const SpinSettlement settled = SettleSpin(spin, level(c.endBet), steps);

        ASSERT_EQ(pull(c.windows), PullResult::Accepted);
        EXPECT_EQ(machine.owedBet(), Money::dollars(c.pullBet));
        ticks(20);
        machine.SelectBet(c.endBet);
        // The bet changed at tick 20; the remaining ticks carry the spin to its end tick, where
        // settlement reads the newly selected level.
        ticks(SlotMachine::kEndTick - 20);
        ASSERT_FALSE(machine.spinning());

        EXPECT_EQ(machine.bank(), steps.bank);
        EXPECT_EQ(machine.jackpot(), steps.jackpot);
        EXPECT_EQ(machine.counters(), steps.counters);
        EXPECT_EQ(machine.spinWin(), spin.win.amount);
        EXPECT_EQ(machine.messageText(), spin.win.message());
        EXPECT_EQ(machine.positions(), spin.windows);
        EXPECT_EQ(machine.owedBet(), Money());
        EXPECT_EQ(view.bankText, formatMoney(steps.bank) + " ");
        EXPECT_EQ(view.jackpotText, formatMoney(steps.jackpot));
        // Without a reset the settlement raises the jackpot past the floor, so a jackpot exactly
        // at the floor under a bet of $8 or more means that it was reset.
        EXPECT_EQ(settled.jackpotReset, steps.jackpot == kJackpotFloor && c.endBet >= 8);
    }
}

TEST(SpinSteps, PullFixesWhatTheSettlementNeeds) {
    Accounts a;
    a.jackpot = Money::dollars(4500);
    test::ScriptedRandom draws;
    draws.pushAll(test::outcome("777 777 777"));
    const SpinOutcome spin = PullSpin(draws, level(8), a);
    EXPECT_EQ(spin.windows, test::outcome("777 777 777"));
    EXPECT_EQ(spin.bet, Money::dollars(8));
    EXPECT_TRUE(spin.jackpotWon);
    EXPECT_EQ(spin.jackpotPaid, Money::dollars(4500));
    // Three of position 7 pay tier 2, $60 a line at $8, so the lines give $480 and the win is
    // $4,980 with the jackpot.
    EXPECT_EQ(spin.linesPaid, level(8).tier(2) * 8);
    EXPECT_EQ(spin.win.amount, spin.linesPaid + spin.jackpotPaid);
    EXPECT_EQ(a.bank, spin.win.amount) << "wins are credited at the pull";
    EXPECT_EQ(a.counters.spinCount, 1);
    // The stake is counted as lost at the pull, although the bank gives it up in SettleSpin, which
    // leaves $4,972.
    EXPECT_EQ(a.counters.totalLosses, Money::dollars(8));

    // A restart settles the same spin from what the pull fixed, with no animation.
    const SpinSettlement settled = SettleSpin(spin, level(8), a);
    EXPECT_TRUE(settled.jackpotReset);
    EXPECT_EQ(a.bank, spin.win.amount - Money::dollars(8));
    EXPECT_EQ(a.jackpot, kJackpotFloor);
}

TEST_F(MachineTest, ForeseesTheTextsOfTheEndTick) {
    struct Foreseen {
        const char* what;
        const char* windows;
        int bet;
        int loseSound;  // 0: none
        Money bank;
        const char* message;  // what the line says at the end; null: a win of any amount
    };
    const Foreseen cases[] = {
        {"a loss without a losing sound leaves the line empty", "124 567 812", 1, 0, Money(), ""},
        {"a loss with a losing sound says so", "124 567 812", 2, 3, Money::dollars(10), "SORRY"},
        {"a win", "145 777 368", 1, 3, Money(), "WINNER! $7.50"},
        {"a jackpot falls back to the floor", "222 222 222", 8, 0, Money::dollars(-40), nullptr},
    };
    for (const Foreseen& c : cases) {
        SCOPED_TRACE(c.what);
        MachineSettings stored = quiet();
        stored.loseSoundChoice = c.loseSound;
        start(stored);
        machine.setBank(c.bank);
        ASSERT_TRUE(machine.SelectBet(c.bet));
        EXPECT_FALSE(machine.expectedSettlement());  // nothing to foresee between spins
        ASSERT_EQ(pull(c.windows), PullResult::Accepted);
        // Taken before the first tick, then compared with what the view shows after the last one.
        const auto foreseen = machine.expectedSettlement();
        ASSERT_TRUE(foreseen);
        ticks(SlotMachine::kEndTick);
        ASSERT_FALSE(machine.spinning());
        EXPECT_EQ(foreseen->message, view.message);
        if (c.message) {
            EXPECT_EQ(view.message, c.message);
        }
        EXPECT_EQ(foreseen->bank, view.bankText);
        const bool reset = std::string(c.windows) == "222 222 222";
        EXPECT_EQ(foreseen->jackpotAfterReset.empty(), !reset);
        // After a reset the final text is jackpotAfterReset, $4,000.00, while jackpot holds the
        // raised amount shown just before it, $4,000.17 at $8. Without a reset jackpotAfterReset
        // stays empty.
        EXPECT_EQ(reset ? foreseen->jackpotAfterReset : foreseen->jackpot, view.jackpotText);
        if (reset) {
            EXPECT_NE(foreseen->jackpot, foreseen->jackpotAfterReset);
        }
    }
}
