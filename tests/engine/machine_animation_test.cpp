// Guards the spin animation: lever and knob timing, reel stops, highlights and the idle ticks.
#include "machine_fixture.h"

using namespace zorbix;
using zorbix::test::MachineTest;

TEST_F(MachineTest, NothingMovesBeforeTheFirstPull) {
    start();
    // Taken after the start, which has already placed the strips, so any later difference comes
    // from the ticks.
    const auto tops = view.stripTops;
    ticks(100);
    EXPECT_EQ(machine.tickCount(), 0);
    EXPECT_EQ(view.stripTops, tops);
    EXPECT_EQ(view.bankText, "$0.00 ");
    EXPECT_TRUE(sounds.events.empty());
}

TEST_F(MachineTest, LeverKnobAndSoundTimeline) {
    MachineSettings stored = quiet();
    stored.leverSoundOn = stored.wheelStopSoundOn = true;
    start(stored);
    ASSERT_EQ(pull("124 567 812"), PullResult::Accepted);
    EXPECT_TRUE(view.leverDown);
    EXPECT_FALSE(view.knobVisible);
    EXPECT_FALSE(view.knobEnabled);
    EXPECT_TRUE(view.busy);
    EXPECT_TRUE(machine.spinning());
    EXPECT_EQ(sounds.plays(Sound::SlotLever), 1);
    std::vector<int> stopTicks;
    for (int t = 1; t <= 44; ++t) {
        const int before = sounds.plays(Sound::WheelStop);
        machine.AnimationTick();
        // A reel stop is recognised by the play count rising across a single tick, so the tick
        // number is noted once even if several sounds began on it.
        if (sounds.plays(Sound::WheelStop) > before) stopTicks.push_back(t);
        // The lever is held for ticks 1 to 5 and released on tick 6. The knob reappears with it
        // but stays disabled until tick 44, when the spin ends and the busy cursor goes.
        if (t < 6) {
            EXPECT_TRUE(view.leverDown) << t;
        }
        if (t >= 6) {
            EXPECT_FALSE(view.leverDown) << t;
            EXPECT_TRUE(view.knobVisible) << t;
        }
        EXPECT_EQ(view.knobEnabled, t == 44) << t;
        EXPECT_EQ(machine.spinning(), t < 44) << t;
        EXPECT_EQ(view.busy, t < 44) << t;
    }
    // The three reels stop eleven ticks apart, the last one five ticks before the spin ends.
    EXPECT_EQ(stopTicks, (std::vector<int>{17, 28, 39}));
}

TEST_F(MachineTest, TickCountRestsAfterTheEndTick) {
    MachineSettings stored = quiet();
    stored.loseSoundChoice = 1;
    start(stored);
    spin("124 567 812");
    // Snapshots taken once the spin has settled: a settlement run a second time by the idle ticks
    // would show up as a changed bank, an extra sound or an extra message.
    const Money bank = machine.bank(), jackpot = machine.jackpot();
    const auto events = sounds.events.size();
    const auto messages = view.messages.size();
    ticks(40000);  // far more than a 16-bit count could hold
    // The count rests one past tick 44, on which the spin ends, instead of growing with the idle
    // ticks.
    EXPECT_EQ(machine.tickCount(), 45);
    EXPECT_EQ(machine.bank(), bank);
    EXPECT_EQ(machine.jackpot(), jackpot);
    EXPECT_EQ(sounds.events.size(), events);
    EXPECT_EQ(view.messages.size(), messages);
    for (int w = 1; w <= 9; ++w)
        EXPECT_EQ(view.stripTops[std::size_t(w - 1)], ReelStrips::topOf(machine.position(w)));
}

TEST_F(MachineTest, StripsStopOnTheDrawnPositionsWithinTheirPhase) {
    // Each window starts on one position and is drawn onto every other in turn.
    start();
    for (int shift = 0; shift < 8; ++shift) {
        std::string windows;
        // Shift 0 gives 123456781 and shift 7 gives 812345678, so over the eight rounds each
        // window is drawn onto all eight positions.
        for (int w = 0; w < 9; ++w) windows += char('1' + (w + shift) % 8);
        SCOPED_TRACE(windows);
        ASSERT_EQ(pull(windows), PullResult::Accepted);
        std::array<int, 9> stoppedAt{};
        std::array<int, 9> last{};
        for (int t = 1; t <= 44; ++t) {
            machine.AnimationTick();
            for (int w = 1; w <= 9; ++w) {
                const int top = view.stripTops[std::size_t(w - 1)];
                EXPECT_GE(top, ReelStrips::kLowest);
                EXPECT_LE(top, 0);
                const bool onTarget = top == ReelStrips::topOf(machine.position(w));
                auto& s = stoppedAt[std::size_t(w - 1)];
                // A scrolling strip may pass its target before its phase, so only a match at or
                // after the phase counts as the stop. Zero means not stopped yet, which works
                // because ticks count from 1.
                if (onTarget && t >= ReelStrips::stopPhase(w) && !s) s = t;
                if (s && t > s) {
                    EXPECT_EQ(top, last[std::size_t(w - 1)])
                        << "window " << w << " moved after stopping";
                }
                // Updated after the comparison above, so that one sees the top from the tick
                // before.
                last[std::size_t(w - 1)] = top;
            }
        }
        for (int w = 1; w <= 9; ++w) {
            const int s = stoppedAt[std::size_t(w - 1)];
            const int phase = ReelStrips::stopPhase(w);
            ASSERT_NE(s, 0) << "window " << w << " never stopped";
            // A full turn takes 15 ticks, so a strip that scrolls on from its phase meets its
            // target within that many.
            EXPECT_LE(s, phase + 15) << "window " << w;
            if (machine.position(w) == 8) {
                EXPECT_EQ(s, phase) << "position 8 stops at once";
            }
        }
        // Index 2 is window 3, which has to be at rest before the spin ends on tick 44.
        EXPECT_LE(stoppedAt[2], 43);
    }
}

TEST_F(MachineTest, ReelsKeepScrollingUntilTheirPhase) {
    start();  // every strip on position 1 (top 0)
    ASSERT_EQ(pull("111 111 111"), PullResult::Accepted);
    ticks(1);
    for (int w = 1; w <= 9; ++w) EXPECT_EQ(view.stripTops[std::size_t(w - 1)], -270) << w;
    // With the tick above this makes 15. Every strip is back at 0, so a stopped strip and a moving
    // one look alike here.
    ticks(14);  // tick 15: a full turn back to 0 for every strip
    EXPECT_EQ(view.stripTops[0], 0) << "a full turn brings every strip back to position 1";
    EXPECT_EQ(view.stripTops[1], 0) << "reel 2 passes its position before its phase";
    // Tick 16 tells them apart: window 1 holds its place, while windows 2 and 3 scroll on to -270.
    ticks(1);
    EXPECT_EQ(view.stripTops[0], 0);
    EXPECT_EQ(view.stripTops[1], -270);
    EXPECT_EQ(view.stripTops[2], -270);
}

TEST_F(MachineTest, WinningWindowsInvertedOnceAtTick42) {
    struct Case {
        int bet;
        const char* windows;
        // Listed in the order the windows are inverted: the middle row 4, 5, 6 first, then the top
        // row 1, 2, 3, then the bottom row 7, 8, 9. A window that belongs to several winning lines
        // appears once, as 7 does in the last case.
        std::vector<int> inverted;
    } cases[] = {
        {1, "124 356 781", {4}},     // single cherry: the lead window only
        {1, "124 336 781", {4, 5}},  // cherry pair
        {1, "124 363 781", {4, 6}},  // cherry gap
        {1, "111 124 456", {}},      // top row closed at $1
        {2, "111 222 456", {4, 5, 6, 1, 2, 3}},
        {8, "333 333 333", {4, 5, 6, 1, 2, 3, 7, 8, 9}},
        {6, "312 346 578", {4, 1}},  // leads 4, 1; the 5 in window 7 stays
        {8, "124 561 324", {7}},     // cherry in window 7: lines 3 and 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "$" << c.bet << " " << c.windows);
        start();
        machine.SelectBet(c.bet);
        ASSERT_EQ(pull(c.windows), PullResult::Accepted);
        // Foreseen from the pull on, for drawing ahead: the very windows tick 42 inverts.
        const auto foreseen = machine.expectedInversions();
        // The forecast is one flag per window and carries no order, so it is checked by
        // membership; the order is checked against the view at tick 42.
        for (int w = 1; w <= 9; ++w)
            EXPECT_EQ(foreseen[std::size_t(w - 1)],
                      std::count(c.inverted.begin(), c.inverted.end(), w) == 1)
                << "window " << w;
        // Stops one tick short, to prove that nothing is inverted early.
        ticks(41);
        EXPECT_TRUE(view.inverted.empty());
        ticks(1);
        EXPECT_EQ(view.inverted, c.inverted);
        for (int w = 1; w <= 9; ++w)
            EXPECT_EQ(machine.inverted(w),
                      std::count(c.inverted.begin(), c.inverted.end(), w) == 1);
        // Runs on to tick 44, the end of the spin, after which the forecast has to be empty again.
        ticks(2);
        EXPECT_EQ(view.inverted, c.inverted) << "no more inversions after tick 42";
        const auto settled = machine.expectedInversions();
        EXPECT_EQ(std::count(settled.begin(), settled.end(), true), 0) << "none between spins";
    }
    // The last case left window 7 inverted and no tick follows this pull, so only the pull itself
    // can have emptied the list.
    ASSERT_EQ(pull("124 567 812"), PullResult::Accepted);
    EXPECT_TRUE(view.inverted.empty()) << "the next pull repaints the strips";
}

// What a strip's top shows, as the window names it for a screen reader: the inverse of topOf on
// whole cells, nothing between two, and the first position again below the eighth.
TEST(ReelStripsTest, PositionAtReadsBackTopOf) {
    for (int p = 1; p <= kPositionCount; ++p)
        EXPECT_EQ(ReelStrips::positionAt(ReelStrips::topOf(p)), p);
    // One cell below the eighth position the strip shows the first again, so this top reads as 1
    // although topOf gives 0 for that position.
    EXPECT_EQ(ReelStrips::positionAt(ReelStrips::kLowest - ReelStrips::kCell), 1);
    // Zero is the answer for no position: one step below the first cell lies between two cells,
    // and one step above it is outside the strip.
    EXPECT_EQ(ReelStrips::positionAt(-ReelStrips::kStep), 0);
    EXPECT_EQ(ReelStrips::positionAt(ReelStrips::kStep), 0);
}
