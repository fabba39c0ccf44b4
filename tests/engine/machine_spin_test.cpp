// Guards the lever pull and its settlement on the machine: funds, money, messages and sounds.
#include <numeric>

#include "engine/seeded_random.h"
#include "machine_fixture.h"

using namespace zorbix;
using zorbix::test::MachineTest;
using Event = zorbix::test::RecordingSoundBank::Event;

TEST_F(MachineTest, LosingSpinFromAnEmptyBank) {
    start();
    spin("124 567 812");
    // Outside player mode a bank may go into debt: $0 less the $1 bet gives -$1, shown in
    // parentheses.
    EXPECT_EQ(machine.bank(), Money::dollars(-1));
    EXPECT_EQ(view.bankText, "($1.00) ");
    EXPECT_EQ(machine.jackpot(), kJackpotFloor + Money::cents(10));
    EXPECT_EQ(view.jackpotText, "$4,000.10");
    EXPECT_EQ(view.message, "") << "no losing sound selected, so no SORRY";
    EXPECT_TRUE(sounds.events.empty());
    EXPECT_EQ(machine.counters().spinCount, 1);
    EXPECT_EQ(machine.counters().totalLosses, Money::dollars(1));
}

TEST_F(MachineTest, EndOfSpinMessageAndSounds) {
    // Messages and sounds depend on different choices. SORRY needs a losing sound to be chosen,
    // but the winner text appears with no winning sound. A win with only a losing sound chosen
    // stays silent instead of playing it. The $0.30 case is a lone 3 in window 4, the first window
    // of the middle row.
    struct Case {
        const char* windows;
        int winItem, loseItem;  // 0 = none chosen
        const char* message;
        std::vector<Event> played;
    } cases[] = {
        {"124 567 812", 0, 2, "SORRY", {{Event::Play, Sound::Bong, 1}}},
        {"124 567 812", 3, 0, "", {}},
        {"124 222 812", 0, 2, "WINNER! $10.00", {}},
        {"124 222 812", 5, 1, "WINNER! $10.00", {{Event::Play, Sound::Laser, 1}}},
        {"124 356 812", 1, 1, "WINNER! $0.30", {{Event::Play, Sound::Coins, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.windows << " win " << c.winItem << " lose " << c.loseItem);
        MachineSettings stored = quiet();
        stored.winSoundChoice = c.winItem;
        stored.loseSoundChoice = c.loseItem;
        start(stored);
        sounds.events.clear();
        spin(c.windows);
        EXPECT_EQ(view.message, c.message);
        EXPECT_EQ(machine.messageText(), c.message);
        EXPECT_EQ(sounds.events, c.played);
    }
}

TEST_F(MachineTest, AllOnLosesWithSorryAndTheLoser) {
    start();
    machine.SoundsOnMenu();
    spin("124 567 812");
    EXPECT_EQ(view.message, "SORRY");
    EXPECT_EQ(sounds.plays(Sound::Loser), 1);
    EXPECT_EQ(sounds.plays(Sound::SlotLever), 1);
    EXPECT_EQ(sounds.plays(Sound::WheelStop), 3);
}

TEST_F(MachineTest, TransientBankShowsBankLessBetBeforeTheWins) {
    start();
    machine.setBank(Money::cents(1250));
    machine.SelectBet(2);
    ASSERT_EQ(pull("222 222 222"), PullResult::Accepted);
    // While the wheels turn, the text is the old bank less the bet, $12.50 - $2, in a shorter form
    // without the padded cents or the trailing space. The $40 from two lines at $20 is already in
    // the machine's bank, so the text must leave it out or the win would show before the end tick.
    EXPECT_EQ(view.bankText, "$10.5");
    EXPECT_EQ(machine.bank(), Money::cents(1250) + Money::dollars(40)) << "wins credited at once";
    ticks(44);
    EXPECT_EQ(machine.bank(), Money::cents(1250 + 4000 - 200));
    EXPECT_EQ(view.bankText, "$50.50 ");

    machine.setBank(Money());
    machine.SelectBet(1);
    pull("124 567 812");
    EXPECT_EQ(view.bankText, "$-1");
}

TEST_F(MachineTest, FullScreenOfCherriesAtEightWinsTheJackpot) {
    MachineSettings stored = quiet();
    stored.jackpotSoundOn = true;
    stored.betAmount = 8;
    start(stored);
    spin("333 333 333");
    // Three of position 3 pay $80 a line at $8, so eight lines give $640; the jackpot adds $4,000
    // and the bet takes $8. The message names the win before the bet comes off.
    EXPECT_EQ(machine.bank(), Money::dollars(640 + 4000 - 8));
    EXPECT_EQ(view.message, "WINNER! $4640.00");
    EXPECT_EQ(machine.jackpot(), kJackpotFloor);
    EXPECT_EQ(view.jackpotText, "$4,000.00");
    EXPECT_EQ(sounds.events, (std::vector<Event>{{Event::Play, Sound::Jackpot, 3},
                                                 {Event::Stop, Sound::Jackpot, 0}}));
    EXPECT_EQ(machine.counters().jackpotCount[2], 1);
    EXPECT_EQ(machine.counters().totalWinnings, Money::dollars(4640));
}

TEST_F(MachineTest, SilencedFanfareStillPays) {
    MachineSettings stored = quiet();
    stored.betAmount = 16;
    start(stored);
    machine.setJackpot(Money::dollars(5000));
    spin("222 222 222");
    EXPECT_EQ(machine.bank(), Money::dollars(5000 + 1280 - 16));
    EXPECT_EQ(view.message, "WINNER! $6280.00");
    EXPECT_EQ(machine.jackpot(), kJackpotFloor);
    EXPECT_EQ(sounds.plays(Sound::Jackpot), 0);
}

TEST_F(MachineTest, JackpotPictureBelowEightPaysLinesOnly) {
    MachineSettings stored = quiet();
    stored.jackpotSoundOn = true;
    stored.betAmount = 4;
    start(stored);
    spin("666 666 666");
    EXPECT_EQ(machine.bank(), Money::dollars(4 * 10 - 4));  // four lines of T4 = $10
    // Below $8 nine alike neither wins nor resets the jackpot; it grows by the $4 increment of 13
    // cents as after a loss.
    EXPECT_EQ(machine.jackpot(), kJackpotFloor + Money::cents(13));
    EXPECT_EQ(sounds.plays(Sound::Jackpot), 0);
}

// The lever fixes the lines paid, the jackpot won and the bet owed. The level selected at the end
// tick decides the increment, the reset, the fanfare and which windows are inverted. The first
// half moves from $1 up to $8, the second from $16 down to $1.
TEST_F(MachineTest, BetChangedMidSpinMovesIncrementResetAndInversionsNotTheDeduction) {
    MachineSettings stored = quiet();
    stored.jackpotSoundOn = true;
    start(stored);
    ASSERT_EQ(pull("222 222 222"), PullResult::Accepted);  // $1: middle row pays $10
    ticks(20);
    machine.SelectBet(8);
    ticks(24);
    EXPECT_EQ(machine.bank(), Money::dollars(10 - 1)) << "the $1 of the pull is deducted";
    EXPECT_EQ(machine.jackpot(), kJackpotFloor) << "eligible now and all alike: reset";
    EXPECT_EQ(sounds.plays(Sound::Jackpot), 1);
    EXPECT_EQ(view.inverted.size(), 9u) << "all eight lines of $8 light up";
    EXPECT_EQ(machine.counters().jackpotCount[1], 0) << "no jackpot was won at the pull";

    machine.SelectBet(16);
    machine.setBank(Money());
    ASSERT_EQ(pull("222 222 222"), PullResult::Accepted);  // $16: lines and jackpot won
    ticks(30);
    machine.SelectBet(1);
    ticks(14);
    EXPECT_EQ(machine.bank(), Money::dollars(4000 + 1280 - 16));
    // The pull at $16 already put the jackpot back to the floor, and the settlement at $1 adds ten
    // cents to it without a second reset.
    EXPECT_EQ(machine.jackpot(), kJackpotFloor + Money::cents(10));
    EXPECT_EQ(view.inverted, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(sounds.plays(Sound::Jackpot), 1) << "no second fanfare at $1";
}

TEST_F(MachineTest, FundsCheckInPlayerMode) {
    // Player mode asks for a bank of at least the bet: $8 covers an $8 bet, $5 does not. Without
    // it even a $100 debt may grow.
    struct Case {
        bool playerMode;
        std::int64_t bankDollars;
        int bet;
        bool accepted;
    } cases[] = {{true, 5, 8, false},  {true, 8, 8, true},   {true, 0, 1, false},
                 {true, -3, 1, false}, {false, 0, 24, true}, {false, -100, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.playerMode << " bank " << c.bankDollars << " $" << c.bet);
        start();
        machine.setRestrictiveMode(c.playerMode);
        machine.setBank(Money::dollars(c.bankDollars));
        machine.SelectBet(c.bet);
        const SpinCounters before = machine.counters();
        const Outcome positions = machine.positions();
        const int refusals = view.fundsRefusals;
        if (c.accepted) {
            spin("124 567 812");
            EXPECT_EQ(machine.bank(), Money::dollars(c.bankDollars - c.bet));
        } else {
            EXPECT_EQ(machine.PullLever(), PullResult::InsufficientFunds);
            EXPECT_EQ(view.fundsRefusals, refusals + 1);
            EXPECT_EQ(machine.counters(), before);
            EXPECT_EQ(machine.positions(), positions);
            EXPECT_EQ(machine.bank(), Money::dollars(c.bankDollars));
            EXPECT_TRUE(view.knobEnabled);
            EXPECT_FALSE(machine.spinning());
            // With no Randomize item chosen, a refused pull draws nothing beyond the nine values
            // of start-up.
            EXPECT_EQ(random.draws(), 9 * 1) << "nothing drawn after start-up";
        }
        // The draw count runs on from case to case, so it is cleared here for the check of nine to
        // hold again.
        random = {};
    }
}

TEST_F(MachineTest, SpinThatCouldOverflowIsRefused) {
    start();
    // The bank is 1000 raw units below the top, too close for a possible win. The check comes
    // before the spin is counted or anything is credited, so a refusal has nothing to undo.
    const Money nearTop = Money::fromUnits(std::numeric_limits<std::int64_t>::max() - 1000);
    machine.setBank(nearTop);
    EXPECT_EQ(machine.PullLever(), PullResult::OutOfRange);
    EXPECT_EQ(view.rangeRefusals, 1);
    EXPECT_EQ(machine.bank(), nearTop);
    EXPECT_EQ(machine.counters().spinCount, 0);
    EXPECT_TRUE(view.knobEnabled);
}

TEST_F(MachineTest, PullDuringASpinIsIgnoredSoTheSpinStillSettles) {
    start();
    ASSERT_EQ(pull("124 567 812"), PullResult::Accepted);
    ticks(30);
    EXPECT_EQ(machine.PullLever(), PullResult::AlreadySpinning);
    // The refused pull must not restart the animation: 30 ticks are done and 14 more reach the end
    // at 44.
    EXPECT_EQ(machine.tickCount(), 30);
    ticks(14);
    EXPECT_EQ(machine.bank(), Money::dollars(-1));
    EXPECT_EQ(machine.counters().spinCount, 1);
    EXPECT_FALSE(machine.spinning());
}

TEST(MachineCounters, NinePerSpinAndEveryStakeCounted) {
    test::RecordingView view;
    test::RecordingSoundBank sounds;
    SeededRandom random(314);
    SlotMachine machine(view, sounds, random);
    machine.Start({});
    Money staked;
    const int bets[] = {1, 3, 8, 24, 16, 5};
    for (int spin = 0; spin < 600; ++spin) {
        const int bet = bets[spin % 6];
        machine.SelectBet(bet);
        staked += Money::dollars(bet);
        ASSERT_EQ(machine.PullLever(), PullResult::Accepted);
        for (int t = 0; t < 44; ++t) machine.AnimationTick();
    }
    const SpinCounters& c = machine.counters();
    // Start's own nine windows are left out of the count, so the total is exactly 5,400.
    EXPECT_EQ(std::accumulate(c.occurCount.begin(), c.occurCount.end(), 0), 9 * 600);
    EXPECT_EQ(c.spinCount, 600);
    EXPECT_EQ(c.totalLosses, staked);
    EXPECT_EQ(machine.bank(), c.totalWinnings - c.totalLosses);
}

TEST_F(MachineTest, LossWithoutLosingSoundClearsTheLineEvenAfterABetChange) {
    start();
    ASSERT_EQ(pull("124 567 812"), PullResult::Accepted);
    ticks(10);
    // Selecting a bet writes to the message line during the spin, so the end tick has to write the
    // empty loss text over it rather than skip it.
    machine.SelectBet(8);
    EXPECT_EQ(view.message, "Jackpot Eligible");
    ticks(34);
    EXPECT_EQ(view.message, "");
}

TEST_F(MachineTest, EndTickShowsBankThenMessageThenJackpot) {
    // With nine of position 7 at $8, eight lines at $60 and the $4,000 jackpot make $4,480, and
    // the bank shows $4,472 after the bet. The jackpot is first shown raised by 17 cents, and it
    // falls to the floor after the fanfare.
    struct Case {
        int bet, loseItem, winItem;
        const char* windows;
        test::Log expected;
    } cases[] = {
        {1,
         1,
         0,
         "124 567 812",
         {"bank ($1.00) ", "message SORRY", "play loser.wav x1", "jackpot $4,000.10"}},
        {8,
         0,
         2,
         "777 777 777",
         {"bank $4,472.00 ", "message WINNER! $4480.00", "play 2.wav x1", "jackpot $4,000.17",
          "play jackpot.wav x3", "stop jackpot.wav", "jackpot $4,000.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windows);
        MachineSettings stored = quiet();
        stored.loseSoundChoice = c.loseItem;
        stored.winSoundChoice = c.winItem;
        stored.jackpotSoundOn = true;
        stored.betAmount = c.bet;
        start(stored);
        machine.setBank(Money());
        ASSERT_EQ(pull(c.windows), PullResult::Accepted);
        ticks(43);
        test::Log log;
        // View and sound bank write to one log, which is what lets the test see their order
        // against each other.
        view.log = sounds.log = &log;
        ticks(1);
        // The log lives for one pass of the loop, so both pointers are cleared before it goes
        // away.
        view.log = sounds.log = nullptr;
        EXPECT_EQ(log, c.expected);
    }
}

namespace {

// Notes each call with what the machine showed at that moment.
struct RecordingObserver : SpinObserver {
    // Refers to the live view, so each callback reads the message shown at the moment of the call.
    const zorbix::test::RecordingView& view;
    std::vector<std::string> calls;
    SpinOutcome spin;
    explicit RecordingObserver(const zorbix::test::RecordingView& v) : view(v) {}
    void pulled(const Accounts& before, const SpinOutcome& s, const BetLevel& level, int) override {
        spin = s;
        calls.push_back("pulled $" + std::to_string(level.dollars) + " from " +
                        formatMoney(before.bank));
    }
    void settled(const Accounts& before, const Accounts& after, const BetLevel&) override {
        calls.push_back("settled " + formatMoney(before.bank) + " to " + formatMoney(after.bank) +
                        " showing '" + view.message + "'");
    }
    void settledShown() override { calls.push_back("shown '" + view.message + "'"); }
};

}  // namespace

// Every part of the game learns of a spin from these three calls alone: each must come once,
// to every observer, the settlement before the machine shows it and the last one after.
TEST_F(MachineTest, EveryObserverIsToldOfEachSpinOnce) {
    RecordingObserver first(view), second(view), removed(view);
    machine.addSpinObserver(first);
    machine.addSpinObserver(removed);
    machine.addSpinObserver(second);
    // Removing the middle registration must leave the ones before and after it working.
    machine.removeSpinObserver(removed);
    MachineSettings stored = quiet();
    stored.winSoundChoice = 1;
    start(stored);
    ASSERT_EQ(pull("124 222 812"), PullResult::Accepted);
    EXPECT_EQ(pull("124 567 812"), PullResult::AlreadySpinning);
    // The three ticks past the end must not settle the spin or notify the observers again.
    ticks(SlotMachine::kEndTick + 3);
    // The $10 win is already in the bank when settled is called, and settlement takes the $1 bet.
    // The message is still empty at that point and is filled by the time settledShown runs.
    const std::vector<std::string> expected = {
        "pulled $1 from $0.00",
        "settled $10.00 to $9.00 showing ''",
        "shown 'WINNER! $10.00'",
    };
    EXPECT_EQ(first.calls, expected);
    EXPECT_EQ(second.calls, expected);
    EXPECT_TRUE(removed.calls.empty());
    EXPECT_EQ(first.spin.windows, machine.lastSpin().windows);
    EXPECT_EQ(first.spin.win.amount, Money::dollars(10));
}
