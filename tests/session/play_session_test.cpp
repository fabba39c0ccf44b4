// Guards the fair-play rules as the game drives them: a 60 ms timer, auto-spin pulls, spins that
// settle on their 44th tick. Reality checks and limits act exactly at their thresholds and
// only between spins.
#include "session/play_session.h"

#include <gtest/gtest.h>

#include "engine/seeded_random.h"
#include "fake_monotonic_clock.h"
#include "tests/odds/spin_steps.h"

using namespace zorbix;
using namespace std::chrono_literals;

namespace {

// The game's side, cut down to what the session sees. Every spin is drawn through the engine's
// pull steps at the lever and handed to the session when it settles.
class GameLoop {
public:
    GameLoop(PlaySession& session, test::FakeMonotonicClock& clock, int dollars)
        : m_session(session), m_clock(clock), m_level(*findBetLevel(dollars)) {}

    AutoSpinStop switchAutoSpinOn() {
        const AutoSpinStop refused = m_session.startAutoSpin();
        m_autoSpin = refused == AutoSpinStop::None;
        return refused;
    }
    void pull() {
        ASSERT_FALSE(m_spinning);
        const test::PlayedSpin s = test::playSpin(m_random, m_level, m_accounts);
        m_current = {s.level, s.won, s.jackpot};
        m_spinning = true;
        m_ticks = 0;
        ++pulls;
    }
    void tick() {
        m_clock.advance(60ms);
        if (m_spinning && ++m_ticks == 44) {
            m_spinning = false;
            ++settled;
            const auto after = m_session.settled(m_current);
            if (after.autoSpinStop != AutoSpinStop::None) {
                m_autoSpin = false;
                stopped = after.autoSpinStop;
            }
        }
        const auto step = m_session.poll(m_spinning);
        if (step.show) {
            EXPECT_FALSE(m_spinning) << "a reality check in the middle of a spin";
            EXPECT_FALSE(checkOnScreen) << "a second check over the first";
            checkOnScreen = true;
            ++checksShown;
            settledAtCheck = settled;
        }
        if (!m_spinning && m_autoSpin && m_session.mayAutoSpin()) pull();
    }
    // Ticks until `done` holds, at most `limit` ticks; returns whether it came.
    template <typename Done>
    bool tickUntil(Done done, int limit = 1000000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            tick();
        }
        return done();
    }
    void answer(bool continuePlaying) {
        ASSERT_TRUE(checkOnScreen);
        checkOnScreen = false;
        if (!m_session.answerRealityCheck(continuePlaying)) m_autoSpin = false;
    }
    bool autoSpin() const { return m_autoSpin; }
    bool spinning() const { return m_spinning; }

    int pulls = 0, settled = 0, checksShown = 0, settledAtCheck = -1;
    bool checkOnScreen = false;
    AutoSpinStop stopped = AutoSpinStop::None;

private:
    PlaySession& m_session;
    test::FakeMonotonicClock& m_clock;
    const BetLevel& m_level;
    SeededRandom m_random{42};
    Accounts m_accounts;
    SettledSpin m_current{};
    bool m_spinning = false, m_autoSpin = false;
    int m_ticks = 0;
};

}  // namespace

TEST(PlaySession, RealityCheckWaitsForTheRunningSpinAndHoldsAutoSpin) {
    test::FakeMonotonicClock clock;
    FairPlayOptions options;
    options.realityCheck = RealityCheckInterval::Minutes15;
    PlaySession session(clock, options);
    GameLoop game(session, clock, 8);
    ASSERT_EQ(game.switchAutoSpinOn(), AutoSpinStop::None);

    // Each spin takes 44 ticks and auto-spin pulls the next on the tick that settles the last,
    // so 15 minutes (tick 15000) fall in the middle of spin 341; the check comes on its 44th
    // tick (15005), once it has settled.
    ASSERT_TRUE(game.tickUntil([&] { return game.checkOnScreen; }));
    EXPECT_EQ(game.settledAtCheck, 341);
    EXPECT_EQ(game.pulls, 341);
    EXPECT_GE(session.record().timePlayed(), 15min);
    EXPECT_LT(session.record().timePlayed(), 15min + 3s);
    EXPECT_EQ(session.record().spins(), 341u);

    // No pull while the check is on screen, however long the player takes.
    for (int i = 0; i < 5000; ++i) game.tick();
    EXPECT_EQ(game.pulls, 341);
    EXPECT_EQ(game.checksShown, 1);

    game.answer(true);
    EXPECT_TRUE(game.autoSpin());
    game.tick();
    EXPECT_EQ(game.pulls, 342) << "Continue resumes auto-spin at once";

    // The next check comes 15 minutes after the answer, again between spins.
    ASSERT_TRUE(game.tickUntil([&] { return game.checkOnScreen; }));
    EXPECT_EQ(game.checksShown, 2);
    game.answer(false);
    EXPECT_FALSE(game.autoSpin()) << "Stop playing ends auto-spin";
    for (int i = 0; i < 1000; ++i) game.tick();
    EXPECT_EQ(game.pulls, game.settled);
    EXPECT_FALSE(game.spinning());

    // The game goes on: a spin pulled by hand is counted as before.
    const auto before = session.record().spins();
    game.pull();
    for (int i = 0; i < 44; ++i) game.tick();
    EXPECT_EQ(session.record().spins(), before + 1);
}

TEST(PlaySession, ACheckDueWhileIdleShowsOnTheNextTick) {
    test::FakeMonotonicClock clock;
    FairPlayOptions options;
    options.realityCheck = RealityCheckInterval::Minutes30;
    PlaySession session(clock, options);
    GameLoop game(session, clock, 1);
    clock.advance(30min - 60ms);
    game.tick();
    EXPECT_EQ(game.checksShown, 1);
    EXPECT_EQ(session.realityCheckText(),
              "You have played for 0:30:00.\nNet result this session: $0.00.");
    EXPECT_FALSE(session.mayAutoSpin());
    EXPECT_EQ(game.switchAutoSpinOn(), AutoSpinStop::None);
    game.tick();
    EXPECT_EQ(game.pulls, 0) << "auto-spin switched on under an open check waits for the answer";
    game.answer(true);
    game.tick();
    EXPECT_EQ(game.pulls, 1);
}

TEST(PlaySession, LimitsStopAutoSpinAtTheSettlementThatReachesThem) {
    struct Case {
        const char* name;
        std::function<void(AutoSpinLimits&)> set;
        int dollars;
    };
    const Case cases[] = {
        {"after 50 spins", [](AutoSpinLimits& l) { l.spins = 50; }, 1},
        {"loss of $100", [](AutoSpinLimits& l) { l.sessionLoss = Money::dollars(100); }, 8},
        {"win above $20", [](AutoSpinLimits& l) { l.singleWinAbove = Money::dollars(20); }, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeMonotonicClock clock;
        FairPlayOptions options;
        c.set(options.autoSpinLimits);
        PlaySession session(clock, options);
        GameLoop game(session, clock, c.dollars);
        ASSERT_EQ(game.switchAutoSpinOn(), AutoSpinStop::None);
        ASSERT_TRUE(game.tickUntil([&] { return !game.autoSpin(); }));
        const SessionRecord& r = session.record();
        EXPECT_FALSE(game.spinning());
        EXPECT_EQ(game.pulls, game.settled) << "nothing pulled after the stop";
        EXPECT_FALSE(session.autoSpinRunning());
        switch (game.stopped) {
            case AutoSpinStop::SpinCount:
                EXPECT_EQ(r.spins(), 50u);
                break;
            case AutoSpinStop::SessionLoss:
                EXPECT_GE(r.loss(), Money::dollars(100));
                EXPECT_LT(r.loss(), Money::dollars(108)) << "one spin past the limit at most";
                break;
            case AutoSpinStop::SingleWin:
                EXPECT_GT(r.biggestWin(), Money::dollars(20));
                break;
            default:
                ADD_FAILURE() << "stopped for no limit";
        }
    }
}

TEST(PlaySession, OptionsOffChangeNothing) {
    test::FakeMonotonicClock clock;
    PlaySession session(clock);
    EXPECT_EQ(session.options(), FairPlayOptions{});
    GameLoop game(session, clock, 8);
    ASSERT_EQ(game.switchAutoSpinOn(), AutoSpinStop::None);
    for (int i = 0; i < 44 * 2000; ++i) game.tick();
    EXPECT_TRUE(game.autoSpin());
    EXPECT_EQ(game.checksShown, 0);
    EXPECT_EQ(game.settled, 2000 - 1);
    // A win below the bet still celebrates.
    const auto after = session.settled({findBetLevel(8), Money::dollars(1), Money()});
    EXPECT_EQ(after.presentation.celebration, WinCelebration::Celebrate);
    EXPECT_EQ(after.presentation.message, "WINNER! $1.00");
}

TEST(PlaySession, NewOptionsTakeEffectWhilePlaying) {
    test::FakeMonotonicClock clock;
    PlaySession session(clock);
    GameLoop game(session, clock, 2);
    ASSERT_EQ(game.switchAutoSpinOn(), AutoSpinStop::None);
    ASSERT_TRUE(game.tickUntil([&] { return game.settled == 10; }));

    FairPlayOptions options;
    options.autoSpinLimits.spins = 12;  // the ten spins so far count
    options.celebrateOnlyRealWins = true;
    session.setOptions(options);
    ASSERT_TRUE(game.tickUntil([&] { return !game.autoSpin(); }));
    EXPECT_EQ(game.settled, 12);
    EXPECT_EQ(session.settled({findBetLevel(2), Money::cents(40), Money()}).presentation.message,
              "Won $0.40, net ($1.60)");

    // The loss limit already passed: auto-spin is refused and says why.
    options.autoSpinLimits.sessionLoss = session.record().loss();
    session.setOptions(options);
    EXPECT_EQ(game.switchAutoSpinOn(), AutoSpinStop::SessionLoss);
    EXPECT_FALSE(session.autoSpinRunning());
}
