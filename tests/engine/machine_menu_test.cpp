// Guards the machine's start-up state, bet buttons, Sounds menu and Wheels menu.
#include "machine_fixture.h"

using namespace zorbix;
using zorbix::test::MachineTest;

namespace {
// Lists the ticked items as 1-based menu numbers in ascending order, so a test can compare the
// whole list at once. Two numbers come back when Randomize and the sound it drew are both ticked,
// for example {6, 7}.
std::vector<int> checkedWinning(const SoundMarks& m) {
    std::vector<int> items;
    for (int i = 1; i <= kWinningItems; ++i)
        if (m.winning(i)) items.push_back(i);
    return items;
}
std::vector<int> checkedLosing(const SoundMarks& m) {
    std::vector<int> items;
    for (int i = 1; i <= kLosingItems; ++i)
        if (m.losing(i)) items.push_back(i);
    return items;
}
std::vector<int> checkedDesigns(const DesignChoice& d) {
    std::vector<int> items;
    for (int i = 1; i <= kRandomizeDesign; ++i)
        if (d.checked(i)) items.push_back(i);
    return items;
}
}  // namespace

TEST_F(MachineTest, StartPlacesWindowsWithoutCountingAndShowsTheStoredState) {
    MachineSettings stored = quiet();
    stored.counters.spinCount = 77;
    stored.jackpot = Money::cents(512340);
    // Start draws one position for each of the nine windows, in window order, so these nine values
    // must read back as the outcome 813 274 653.
    random.push({8, 1, 3, 2, 7, 4, 6, 5, 3});
    machine.Start(stored);
    EXPECT_EQ(machine.positions(), test::outcome("813 274 653"));
    // A position p puts the strip at -(p - 1) * 540: position 8 gives -3780, position 1 gives 0
    // and position 3 gives -1080.
    EXPECT_EQ(view.stripTops,
              (std::array<int, 9>{-3780, 0, -1080, -540, -3240, -1620, -2700, -2160, -1080}));
    EXPECT_EQ(machine.counters().spinCount, 77);
    // The start-up draw must leave the occurrence counts alone; otherwise each start would shift
    // the statistics by nine windows.
    EXPECT_EQ(machine.counters().occurCount, (std::array<std::int32_t, 8>{}));
    EXPECT_EQ(view.jackpotText, "$5,123.40");
    EXPECT_EQ(view.bankText, "$0.00 ");
    EXPECT_EQ(view.message, "Jackpot Ineligible");
    EXPECT_EQ(view.designs, (std::vector<int>{1}));
}

TEST_F(MachineTest, StartRepairsStoredValuesOutsideTheirRanges) {
    // A jackpot below 400000 cents is raised to that floor, while 400001 is kept. Design 13 and
    // the out-of-range 0 and 14 show design 1, with 13 keeping its own tick as well. Winning
    // choices end at 7 and losing ones at 8, so a winning 8 or -1 and a losing 9 leave their list
    // unticked. Bets without a level, 9 and 0, become $1.
    struct Case {
        std::int64_t jackpotCents;
        int design, win, lose, bet;
        std::int64_t shownJackpotCents;
        int appliedDesign;
        std::vector<int> designMarks, winMarks, loseMarks;
        int selectedBet;
    } cases[] = {
        {0, 4, 0, 0, 16, 400000, 4, {4}, {}, {}, 16},
        {-500, 13, 7, 8, 9, 400000, 1, {1, 13}, {7}, {8}, 1},
        {400001, 0, 8, 9, 24, 400001, 1, {1}, {}, {}, 24},
        {123456789, 14, -1, 3, 0, 123456789, 1, {1}, {}, {3}, 1},
        {500000, 12, 6, 7, 8, 500000, 12, {12}, {6}, {7}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "design " << c.design << " bet " << c.bet);
        // The view records designs by appending, so it is emptied for the single-design check
        // below to see just this start.
        view = {};
        MachineSettings stored;
        stored.jackpotSoundOn = stored.leverSoundOn = stored.wheelStopSoundOn = 1;
        stored.jackpot = Money::cents(c.jackpotCents);
        stored.wheelDesign = c.design;
        stored.winSoundChoice = c.win;
        stored.loseSoundChoice = c.lose;
        stored.betAmount = c.bet;
        start(stored);
        EXPECT_EQ(machine.jackpot(), Money::cents(c.shownJackpotCents));
        EXPECT_EQ(view.designs, (std::vector<int>{c.appliedDesign}));
        EXPECT_EQ(checkedDesigns(machine.designs()), c.designMarks);
        EXPECT_EQ(checkedWinning(machine.soundMarks()), c.winMarks);
        EXPECT_EQ(checkedLosing(machine.soundMarks()), c.loseMarks);
        EXPECT_EQ(machine.selectedBet().dollars, c.selectedBet);
        EXPECT_EQ(view.payLabels, payLabels(*findBetLevel(c.selectedBet)));
        EXPECT_EQ(view.activeLines, std::min(c.selectedBet, 8));
    }
}

TEST_F(MachineTest, SelectBetShowsItsLevel) {
    start();
    EXPECT_TRUE(machine.SelectBet(16));
    EXPECT_EQ(view.activeLines, 8);
    EXPECT_EQ(view.payLabels[0], "$160.00");
    EXPECT_EQ(view.message, "Jackpot Eligible");
    EXPECT_EQ(machine.selectedBet().increment, Money::cents(34));
    EXPECT_TRUE(machine.SelectBet(3));
    EXPECT_EQ(view.activeLines, 3);
    EXPECT_EQ(view.message, "Jackpot Ineligible");
    EXPECT_FALSE(machine.SelectBet(9));
    EXPECT_EQ(machine.selectedBet().dollars, 3);
}

TEST_F(MachineTest, SoundsMenu) {
    start();
    const SoundMarks& m = machine.soundMarks();
    machine.WinningSoundsChoice(4);
    // A new pick replaces the earlier one in its list, so 4 loses its tick to 2.
    machine.WinningSoundsChoice(2);
    machine.LosingSoundsChoice(8);
    EXPECT_EQ(checkedWinning(m), (std::vector<int>{2}));
    EXPECT_EQ(checkedLosing(m), (std::vector<int>{8}));
    EXPECT_EQ(m.winChoice(), 2);
    EXPECT_EQ(m.loseChoice(), 8);
    machine.WinningSoundsChoice(0);
    machine.LosingSoundsChoice(9);
    EXPECT_EQ(checkedWinning(m), (std::vector<int>{2})) << "items outside the lists ignored";

    machine.SoundsOnMenu();
    EXPECT_EQ(checkedWinning(m), (std::vector<int>{1}));
    EXPECT_EQ(checkedLosing(m), (std::vector<int>{1}));
    EXPECT_TRUE(m.jackpot() && m.slotLever() && m.wheelStop());
    machine.WhlStopMenu();
    EXPECT_FALSE(m.wheelStop());
    EXPECT_TRUE(m.jackpot() && m.slotLever());
    // Each of these items is a toggle: the second wheel stop call switches it back on, while the
    // jackpot and lever calls switch theirs off.
    machine.WhlStopMenu();
    machine.JackpotSoundMenu();
    machine.SlotLeverMenu();
    EXPECT_TRUE(m.wheelStop() && !m.jackpot() && !m.slotLever());

    machine.SoundsOffMenu();
    EXPECT_TRUE(checkedWinning(m).empty());
    EXPECT_TRUE(checkedLosing(m).empty());
    EXPECT_EQ(m.winChoice(), 0);
    EXPECT_EQ(m.loseChoice(), 0);
    EXPECT_FALSE(m.jackpot() || m.slotLever() || m.wheelStop());
    spin("124 567 812");
    EXPECT_EQ(view.message, "");
    EXPECT_TRUE(sounds.events.empty()) << "All Off is silent";
}

TEST_F(MachineTest, RandomizeDrawsOneSoundOfEachListEveryPull) {
    start();
    machine.WinningSoundsChoice(7);
    machine.LosingSoundsChoice(8);
    // Each row holds the winning sound, then the losing one. The first row takes the highest
    // drawable items, 6 and 7, because 7 and 8 are the Randomize items themselves.
    const int draws[][2] = {{6, 7}, {1, 1}, {3, 5}};
    for (const auto& d : draws) {
        random.push({d[0], d[1]});
        spin("124 567 812");
        // The tick of the previous draw has to go: the second pull shows {1, 7}, not {1, 6, 7}.
        EXPECT_EQ(checkedWinning(machine.soundMarks()), (std::vector<int>{d[0], 7}));
        EXPECT_EQ(checkedLosing(machine.soundMarks()), (std::vector<int>{d[1], 8}));
        EXPECT_EQ(sounds.events.back().sound, losingSound(d[1]));
        // The stored choice stays on Randomize; if the drawn item replaced it, the next pull would
        // draw nothing new.
        EXPECT_EQ(machine.soundMarks().winChoice(), 7);
        EXPECT_EQ(machine.soundMarks().loseChoice(), 8);
    }
    // A win plays the drawn winning sound.
    random.push({5, 2});
    spin("124 222 812");
    EXPECT_EQ(sounds.events.back().sound, Sound::Laser);
}

TEST_F(MachineTest, WheelsMenu) {
    start();
    const DesignChoice& d = machine.designs();
    machine.WheelChangeMenuChoice(4);
    EXPECT_EQ(view.designs.back(), 4);
    EXPECT_EQ(checkedDesigns(d), (std::vector<int>{4}));
    EXPECT_EQ(machine.wheelDesign(), 4);
    EXPECT_EQ(view.machineRepaints, 1);
    machine.WheelChangeMenuChoice(4);
    EXPECT_EQ(view.designs, (std::vector<int>{1, 4, 4})) << "the same choice re-applies it";

    const Outcome before = machine.positions();
    machine.WheelChangeMenuChoice(13);
    // Until a pull draws a design, Randomize shows design 1 and ticks only item 13, unlike a start
    // with a stored 13, which ticks 1 as well.
    EXPECT_EQ(view.designs.back(), 1);
    EXPECT_EQ(checkedDesigns(d), (std::vector<int>{13}));
    EXPECT_EQ(machine.wheelDesign(), 13);
    EXPECT_EQ(machine.positions(), before) << "a design changes pictures only";

    random.push({9});
    spin("124 567 812");
    EXPECT_EQ(view.designs.back(), 9);
    EXPECT_EQ(checkedDesigns(d), (std::vector<int>{9, 13}));
    EXPECT_EQ(machine.drawnDesign(), 9);
    EXPECT_EQ(machine.wheelDesign(), 13);

    machine.WheelChangeMenuChoice(0);
    machine.WheelChangeMenuChoice(14);
    EXPECT_EQ(view.designs.back(), 9) << "items outside the menu ignored";
}

TEST_F(MachineTest, RandomDesignChangesEvenOnARefusedPull) {
    start();
    machine.WheelChangeMenuChoice(13);
    machine.setRestrictiveMode(true);
    const Outcome before = machine.positions();
    // The design is drawn before the funds check, so the refused pull consumes this value;
    // pending() at zero below confirms it.
    random.push({11});
    EXPECT_EQ(machine.PullLever(), PullResult::InsufficientFunds);
    EXPECT_EQ(view.designs.back(), 11);
    EXPECT_EQ(checkedDesigns(machine.designs()), (std::vector<int>{11, 13}));
    EXPECT_EQ(machine.positions(), before);
    EXPECT_EQ(machine.counters().spinCount, 0);
    EXPECT_EQ(random.pending(), 0u);
    EXPECT_EQ(view.fundsRefusals, 1);
}
