// Guards recovery after an unclean stop: the state restored after each kind of last event,
// the interrupted spin settled as tick 44 would have, and what the history then shows.

#include "journal/recovery.h"

#include <gtest/gtest.h>

#include <functional>

#include "journal/audit.h"
#include "journal/history.h"
#include "journal_fixture.h"

namespace zorbix::test {
namespace {

// Plays a JournaledGame into a journal, stops it with kill(), reopens the file and compares what
// recover() returns with the state the game model reaches by itself. Recovery yields nothing for
// an empty journal or after a clean Exit; otherwise it yields a state, plus a settlement if a pull
// was still open. The order matters: open, session start, play, kill, open again, recover. The
// later tests turn to the rules on the rows themselves, partly enforced when a settlement is
// appended and partly found by the money audit.
class Recovery : public JournalTest {};

struct RecoveryCase {
    const char* name;
    std::function<void(JournaledGame&)> script;  // runs after the session start
    bool restores;                               // false: a clean Exit, nothing to restore
    // True where the script leaves a pull without its settlement, even if another row follows that
    // pull.
    bool settlesASpin;
};

TEST_F(Recovery, RestoresTheStateOfTheLastCommittedEvent) {
    const RecoveryCase cases[] = {
        {"killed after a pull",
         [](JournaledGame& g) {
             g.spin("123 456 781");
             g.pull("333 123 456");
         },
         true, true},
        {"killed after a settlement",
         [](JournaledGame& g) {
             g.spin("333 333 124");
             g.spin("123 456 781");
         },
         true, false},
        {"killed after a buy",
         [](JournaledGame& g) {
             g.buy(4, dollars(100));
             g.spin("333 124 567");
         },
         true, false},
        {"killed after a buy while the reels turned",
         [](JournaledGame& g) {
             g.buy(4, dollars(20));
             g.pull("312 345 678");
             // The newest row is now a buy, not the pull, so recovery has to find the open pull
             // behind it and still keep these $30 in the restored bank.
             g.buy(4, dollars(30));
         },
         true, true},
        {"killed after a cash-in",
         [](JournaledGame& g) {
             g.buy(7, dollars(50));
             g.spin("333 333 333");
             g.cashIn("report");
         },
         true, false},
        {"killed after a jackpot pull at $8",
         [](JournaledGame& g) {
             g.bet(8);
             // Puts $10 and $5,123.45 into play before the pull, so falling back to start-up
             // amounts would not match the expected state.
             g.recall(dollars(10), cents(512345));
             g.pull("555 555 555");
         },
         true, true},
        {"killed after resetting the counters",
         [](JournaledGame& g) {
             g.spin("123 123 123");
             // The restored counters have to be those after the reset, not the ones the settled
             // spin left.
             g.resetCounters();
         },
         true, false},
        {"killed during Exit, before its row",
         [](JournaledGame& g) {
             g.spin("821 821 821");
             // Without an exit row after it, the stop still counts as unclean and the state is
             // restored.
             g.newGame();
         },
         true, false},
        {"a clean Exit",
         [](JournaledGame& g) {
             g.spin("123 456 781");
             g.exit();
         },
         false, false},
    };
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        JournalHarness h;  // each case starts from an empty journal
        h.open();
        JournaledGame game(h);
        game.sessionStart();
        c.script(game);
        // Killed before the reels finish below, so the end of the spin happens only in the game
        // model and the journal keeps its open pull.
        h.kill();

        // What the machine shows once its spin (if one is turning) has ended.
        if (game.machine.spinning()) game.finishReels();
        const GameState expected = game.state();

        h.open();
        auto recovered = h.journal().recover();
        ASSERT_TRUE(recovered.ok()) << recovered.status.error.toStdString();
        // An ASSERT, because the lines below dereference the value.
        ASSERT_EQ(recovered.value.has_value(), c.restores);
        if (!c.restores) continue;
        EXPECT_EQ(recovered.value->state, expected);
        EXPECT_EQ(recovered.value->settlement.has_value(), c.settlesASpin);
    }
}

TEST_F(Recovery, AnEmptyJournalRestoresNothing) {
    open();
    auto r = journal().recover();
    // Having no rows is a success without a value, not an error.
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.value.has_value());
}

// The interrupted spin is settled once: a second start (say, killed again before any play)
// restores the same state and writes no second settlement.
TEST_F(Recovery, SettlesTheInterruptedSpinOnceAndHistoryShowsIt) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.bet(3);
    game.spin("111 222 333");
    const Event pull = game.pull("333 312 555");
    kill();

    open();
    auto first = journal().recover();
    ASSERT_TRUE(first.ok() && first.value && first.value->settlement);
    const Event settled = *first.value->settlement;
    EXPECT_EQ(settled.pullId, pull.id);
    EXPECT_EQ(settled.flags, kSettledByRecovery);
    // The win was credited at the pull, so settling takes off just the $3 bet.
    EXPECT_EQ(settled.bankAfter, pull.bankAfter - dollars(3));
    EXPECT_EQ(settled.jackpotAfter, pull.jackpotAfter + cents(12));  // the $3 increment
    // Continues as a real start does: take over the recovered state, then write a session start.
    // The second recovery therefore meets a journal whose newest row is no longer the settlement.
    game.restore(first.value->state);
    game.sessionStart();
    kill();

    open();
    auto second = journal().recover();
    // There is still a state to restore, since no exit row was written, but the pull already has
    // its settlement from the first recovery.
    ASSERT_TRUE(second.ok() && second.value);
    EXPECT_FALSE(second.value->settlement.has_value());
    EXPECT_EQ(second.value->state, first.value->state);

    auto page = lastGames(journal().rows(), {});
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.value.games.size(), 2u);
    // The page lists the newest game first: front is the interrupted spin, back is the one settled
    // in normal play.
    const GameRecord& g = page.value.games.front();
    EXPECT_EQ(g.pull, pull);
    ASSERT_TRUE(g.settlement);
    EXPECT_EQ(*g.settlement, settled);
    EXPECT_TRUE(g.settledByRecovery());
    EXPECT_FALSE(page.value.games.back().settledByRecovery());
}

// A pull whose recorded bank does not follow from its positions is not settled blindly.
TEST_F(Recovery, RefusesAPullThatDoesNotReplay) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    const Before b = game.before();
    Event forged = pullEvent(b, 1, *findBetLevel(1),
                             test::pulledSpin("123 456 781", *findBetLevel(1), b.bank, b.jackpot));
    // 123 456 781 pays nothing at $1, so replaying the positions cannot lead to $500. The append
    // takes the row all the same; the mismatch comes out only when recovery replays the open pull.
    forged.bankAfter = dollars(500);
    append(forged);
    auto r = journal().recover();
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.status.error.contains("does not add up")) << r.status.error.toStdString();
    // The message has to name the journal file, in the platform's own path style.
    EXPECT_TRUE(r.status.error.contains(QDir::toNativeSeparators(path())));
}

// A scripted evening of play with every kind of event: every row keeps its rule, and the
// money adds up at the end.
TEST_F(Recovery, MoneyBalancesOverAScriptedSession) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.buy(2, dollars(60));
    game.spin("333 124 567");
    game.bet(8);
    game.spin("666 666 666");  // the jackpot
    game.pull("123 456 781");
    game.buy(2, dollars(15));  // while the reels turn
    game.settle();
    game.cashIn("first ticket");
    game.buy(5, cents(2550));
    game.bet(2);
    game.spin("313 131 313");
    game.applyTowardDebt();
    game.payment(2, dollars(10));
    // Player 5 has bought $25.50 by now; deleting the player has to bring that debt to zero, as
    // both checks at the end expect.
    game.deletePlayer(5);
    game.modeChange(0);
    game.spin("222 123 333");
    game.recall(cents(-1250), dollars(3900));
    game.spin("444 444 121");
    game.newGame();
    game.resetJackpot();
    game.exit();
    game.sessionStart();
    game.spin("777 777 777");

    auto audit = auditMoney(journal().rows());
    ASSERT_TRUE(audit.ok()) << audit.status.error.toStdString();
    const MoneyAudit& a = audit.value;
    EXPECT_TRUE(a.balances) << a.problem;
    EXPECT_EQ(a.bank, game.machine.bank());
    // $60 + $15 + $25.50 = $100.50. Only buys count here; the payment and the recalled amounts
    // stay out of this sum.
    EXPECT_EQ(a.bought, dollars(60) + dollars(15) + cents(2550));
    EXPECT_EQ(a.debts.at(2), game.debts[2]);
    EXPECT_EQ(a.debts.at(5), Money());
    // The script contains no resetCounters, so the machine's totals still cover the whole evening
    // and can be held against the audit's sums.
    EXPECT_EQ(a.bet, game.machine.counters().totalLosses);
    EXPECT_EQ(a.won, game.machine.counters().totalWinnings);

    auto debts = lastDebts(journal().rows());
    ASSERT_TRUE(debts.ok());
    // The comparison includes the keys: the deleted player 5 stays in the map with a zero debt
    // instead of dropping out.
    EXPECT_EQ(debts.value, (std::map<int, Money>{{2, game.debts[2]}, {5, Money()}}));
}

TEST_F(Recovery, ASettlementWithoutASpinIsRefused) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    // A settlement needs an open pull. Here there has been none yet; the second attempt below
    // comes after a spin that is already settled.
    auto none = journal().append(settleEvent(game.before(), game.state(), firstBetLevel()));
    EXPECT_FALSE(none.ok());
    game.spin("123 456 781");
    auto twice = journal().append(settleEvent(game.before(), game.state(), firstBetLevel()));
    EXPECT_FALSE(twice.ok());
    EXPECT_TRUE(twice.status.error.contains(QLatin1String("there is no spin to settle")))
        << twice.status.error.toStdString();
}

TEST_F(Recovery, TheAuditFindsTheRowThatBreaksARule) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.buy(1, dollars(20));
    // A settlement that takes less than the bet of its pull.
    game.pull("123 456 781");
    // Ends the spin in the machine without writing its settlement, which leaves the pull open for
    // the altered one below.
    game.finishReels();
    GameState wrong = game.state();
    // Leaves 50 cents too much in the bank, so the row takes 50 cents for a $1 bet. The append
    // accepts it, as the pull is open; finding the wrong amount is left to the audit.
    wrong.bank += cents(50);
    const Event bad = append(settleEvent(game.before(), wrong, game.machine.selectedBet()));
    // Adds a row after the bad one, so the audit has to name the row where the rule broke and not
    // simply the newest.
    game.buy(1, dollars(5));

    auto audit = auditMoney(journal().rows());
    ASSERT_TRUE(audit.ok());
    EXPECT_FALSE(audit.value.balances);
    EXPECT_EQ(audit.value.breakAt, bad.id);
}

}  // namespace
}  // namespace zorbix::test
