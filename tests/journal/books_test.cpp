// Guards the operator's books: the meters of a scripted session with known totals, a player's
// statement balancing over a random session, a cash-in reprinted byte for byte, and periods.

#include <gtest/gtest.h>

#include <random>

#include "journal/book_sums.h"
#include "journal_fixture.h"

namespace zorbix::test {
namespace {

class Books : public JournalTest {};

// Runs from time 0 to the largest 64-bit value, so whatever time the test clock gives falls
// inside. Tests that need an open end take toMs from here and set their own start.
const Period kAllTime{0, std::numeric_limits<std::int64_t>::max()};

// The totals can be added up by hand. Bets: 1 + 2 + 8 + 1 = $12. Wins: 0 + 20 + (8 x 40 + 5000) +
// 0.30 = $5340.30, so the jackpot is part of the total won as well as being listed by itself. The
// hold is bets less wins, 12 - 5340.30 = -$5328.30, negative because the machine paid out more
// than it took.
TEST_F(Books, MachineMetersOfAScriptedSession) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.spin("123 456 781");  // $1, nothing
    game.bet(2);
    game.spin("333 124 567");  // $2, three cherries on the top row: $20
    // The recall, the mode change and the purchase stand between the spins on purpose: the
    // expected figures hold only if none of them counts as a game, a bet or a win.
    game.recall(dollars(10), dollars(5000));
    game.modeChange(1);
    game.buy(1, dollars(100));
    clock.skip(3600);
    // Boundary for the partial period below. The $8 and $1 spins come after it, hence two games
    // and $9 bet there.
    const std::int64_t later = clock.next();
    game.bet(8);
    game.spin("444 444 444");  // $8, eight lines of $40 and the $5000 jackpot
    game.bet(1);
    game.spin("111 356 222");  // $1, a lone cherry: $0.30

    auto all = machineMeters(journal().rows(), kAllTime);
    ASSERT_TRUE(all.ok()) << all.status.error.toStdString();
    const MachineMeters& m = all.value;
    EXPECT_EQ(m.games, 4);
    EXPECT_EQ(m.totalBet, dollars(12));
    EXPECT_EQ(m.totalWon, dollars(5340) + cents(30));
    EXPECT_EQ(m.hold(), -(dollars(5328) + cents(30)));
    EXPECT_EQ(m.jackpots, 1);
    EXPECT_EQ(m.jackpotAmount, dollars(5000));
    // One entry per bet size, smallest first. The two $1 spins share an entry with 30 cents won
    // between them.
    EXPECT_EQ(m.perBet, (std::vector<BetLevelGames>{{dollars(1), 2, cents(30)},
                                                    {dollars(2), 1, dollars(20)},
                                                    {dollars(8), 1, dollars(5320)}}));
    // The meters agree with the statistics counters the machine kept.
    EXPECT_EQ(m.totalBet, game.machine.counters().totalLosses);
    EXPECT_EQ(m.totalWon, game.machine.counters().totalWinnings);

    auto part = machineMeters(journal().rows(), {later, kAllTime.toMs});
    ASSERT_TRUE(part.ok());
    EXPECT_EQ(part.value.games, 2);
    EXPECT_EQ(part.value.totalBet, dollars(9));

    // A period that ends where the test clock starts holds no games. That is a success with
    // default meters, not an error.
    auto none = machineMeters(journal().rows(), {0, StepClock::kStart});
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value.empty());
    EXPECT_EQ(none.value, MachineMeters{});
}

TEST(Period, AnEndBeforeTheStartIsRefused) {
    const QDateTime from(QDate(2024, 3, 2), QTime(18, 0));
    const QDateTime to(QDate(2024, 3, 1), QTime(9, 30));
    auto bad = periodBetween(from, to);
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.status.error,
              QStringLiteral("The end of the period (2024-03-01 09:30) lies before its start "
                             "(2024-03-02 18:00)."));
    auto good = periodBetween(to, from);
    ASSERT_TRUE(good.ok());
    // From 1 March 09:30 to 2 March 18:00 is 32 hours and 30 minutes: 32 x 3,600,000 + 1,800,000 =
    // 117,000,000 ms.
    EXPECT_EQ(good.value.toMs - good.value.fromMs, (24 + 8) * 3600000LL + 30 * 60000LL);
}

// Three players buy, play, cash in both ways, pay and get deleted at random; every statement,
// for the whole journal and for slices of it, balances and ends on the table's debt.
TEST_F(Books, EveryStatementBalancesOverARandomSession) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    // The seed is fixed so that a failing session can be run again. Adding or removing a pick
    // shifts all the choices after it.
    std::mt19937 rng(20240301);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    std::vector<std::int64_t> cuts;
    for (int step = 0; step < 120; ++step) {
        // Cuts fall before steps 0, 30, 60 and 90. With the one taken after the loop there are
        // five, which bound four adjoining slices.
        if (step % 30 == 0) cuts.push_back(clock.next());
        switch (pick(7)) {
            case 0:
            case 1:
                game.buy(1 + pick(3), cents(100 * (1 + pick(50))));
                break;
            case 2:
            case 3: {
                std::string windows;
                for (int w = 0; w < 9; ++w) windows += char('1' + pick(8));
                game.spin(windows);
                break;
            }
            case 4:
                // With an empty bank there is nothing to cash in, so the step does nothing.
                // Otherwise half the cash-ins are printed and half go toward the debt.
                if (game.machine.bank().units() > 0) {
                    if (pick(2))
                        game.cashIn("ticket " + std::to_string(step));
                    else
                        game.applyTowardDebt();
                }
                break;
            case 5:
                // pick(20) may give 0, so payments run from $0 to $9.50 and a payment of nothing
                // is allowed.
                game.payment(1 + pick(3), cents(50 * pick(20)));
                break;
            case 6:
                // Deletes on one in four of these steps, about 1 in 28 overall, which leaves debts
                // time to build up in between.
                if (pick(4) == 0) game.deletePlayer(1 + pick(3));
                break;
        }
    }
    cuts.push_back(clock.next());

    for (int position = 1; position <= 3; ++position) {
        SCOPED_TRACE(position);
        auto whole = playerStatement(journal().rows(), position, kAllTime);
        ASSERT_TRUE(whole.ok()) << whole.status.error.toStdString();
        EXPECT_TRUE(whole.value.balances) << "breaks at row " << whole.value.breakAt;
        ASSERT_TRUE(whole.value.debtAtEnd);
        // The statement works from the journal's rows, while game.debts is the running debt the
        // test helper keeps, so the two are compared as separate accounts.
        EXPECT_EQ(*whole.value.debtAtEnd, game.debts[position]);
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            auto s = playerStatement(journal().rows(), position, {cuts[i], cuts[i + 1]});
            ASSERT_TRUE(s.ok());
            const PlayerStatement& st = s.value;
            EXPECT_TRUE(st.balances) << "slice " << i;
            ASSERT_TRUE(st.debtAtStart && st.debtAtEnd);
            // Purchases raise the debt; payments, cash-ins applied to it and debt dropped lower
            // it. For example, $20 at the start, $30 bought, $5 paid and $15 applied must end at
            // $30.
            EXPECT_EQ(*st.debtAtStart + st.purchases - st.payments - st.cashInApplied - st.dropped,
                      *st.debtAtEnd)
                << "slice " << i;
        }
    }
    // Nobody ever played at position 42. The statement still succeeds, with no movements and no
    // starting debt rather than a debt of zero.
    auto stranger = playerStatement(journal().rows(), 42, kAllTime);
    ASSERT_TRUE(stranger.ok());
    EXPECT_TRUE(stranger.value.movements.empty());
    EXPECT_FALSE(stranger.value.debtAtStart);
}

TEST_F(Books, AStatementNamesTheRowWhereTheDebtStopsFollowing) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.buy(2, dollars(30));
    game.spin("123 456 781");
    // The first purchase left the debt at $30. This raises the helper's figure to $35 without a
    // row, so the next purchase starts from a debt that no earlier row explains.
    game.debts[2] += dollars(5);  // a change the journal never heard of
    game.buy(2, dollars(10));
    // The second purchase is the newest row at this point, and it is the row where the statement
    // must report the break.
    const std::int64_t gap = journal().rows().tail().value.first;
    auto s = playerStatement(journal().rows(), 2, kAllTime);
    ASSERT_TRUE(s.ok());
    EXPECT_FALSE(s.value.balances);
    EXPECT_EQ(s.value.breakAt, gap);
    EXPECT_EQ(s.value.games, 1);
    EXPECT_EQ(s.value.totalBet, dollars(1));
}

// The NUL is appended as a single char because a string built from a literal would end at it. A
// reader or writer that treats the report as a C string would lose the text after it.
TEST_F(Books, ACashInReprintsByteForByte) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.buy(9, dollars(80));
    game.spin("333 333 124");
    // Whatever the report holds comes back unchanged: line ends, tabs, accents, a NUL.
    const std::string printed =
        std::string("Zorbix Slots - PRO\r\n\r\n\tCash-In Report\n 9 Zoë\t$") + '\0' +
        "87.5\t$0\r\n";
    const Event original = game.cashIn(printed);
    game.buy(9, dollars(5));
    game.applyTowardDebt();

    auto list = cashIns(journal().rows(), kAllTime, 9);
    ASSERT_TRUE(list.ok());
    // The list is in journal order, the printed cash-in before the applied one. Both kinds belong
    // in it, but only the printed one carries a report.
    ASSERT_EQ(list.value.size(), 2u);
    EXPECT_EQ(list.value[0].id, original.id);
    EXPECT_EQ(list.value[0].kind, EventKind::CashInPrinted);
    EXPECT_EQ(list.value[0].report, printed);
    EXPECT_EQ(list.value[0].report.size(), printed.size());
    EXPECT_EQ(list.value[1].kind, EventKind::CashInApplied);
    EXPECT_TRUE(list.value[1].report.empty());
    auto byId = journal().rows().byId(original.id);
    ASSERT_TRUE(byId.ok() && byId.value);
    EXPECT_EQ(byId.value->report, printed);
}

TEST_F(Books, ThePeriodsChainIsCheckedOverItsOwnRows) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.spin("123 456 781");
    clock.skip(100);
    const std::int64_t from = clock.next();
    game.spin("333 124 567");
    game.exit();
    auto intact = verifyPeriod(journal().rows(), {from, kAllTime.toMs});
    ASSERT_TRUE(intact.ok());
    EXPECT_TRUE(intact.value.intact());
    // The session start is row 1 and the first spin rows 2 and 3. The period then holds the second
    // spin, rows 4 and 5, and the exit, row 6.
    EXPECT_EQ(intact.value.checked, 3);
    auto ids = periodIds(journal().rows(), {from, kAllTime.toMs});
    ASSERT_TRUE(ids.ok() && ids.value);
    EXPECT_EQ(*ids.value, (std::pair<std::int64_t, std::int64_t>{4, 6}));
    // A period without rows counts as intact with nothing checked, so callers must look at the
    // count to tell it from a verified one.
    auto empty = verifyPeriod(journal().rows(), {0, 1});
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty.value.intact());
    EXPECT_EQ(empty.value.checked, 0);
}

}  // namespace
}  // namespace zorbix::test
