// Guards cashing in: settlement (equal case included), the report, entry 0, failed writes.
#include "player_mode/cash_in.h"

#include <gtest/gtest.h>

#include <cmath>

#include "player_mode/reports.h"
#include "player_mode_fixture.h"

namespace zorbix {
namespace {

using test::usd;

// Amounts are whole dollars: funds is what is paid out, debtAfter what is still owed. A negative
// debt is a credit. Bank 30 against debt 100 pays out nothing and leaves 100 - 30 = 70 owed.
struct SettleCase {
    std::int64_t bank, debt, funds, debtAfter;
};

class Settle : public ::testing::TestWithParam<SettleCase> {};

TEST_P(Settle, PaysOutWhatIsLeftAfterAPositiveDebt) {
    const SettleCase& c = GetParam();
    EXPECT_EQ(settle(usd(c.bank), usd(c.debt)), (Settlement{usd(c.funds), usd(c.debtAfter)}))
        << c.bank << " against " << c.debt;
}

// The last rows step one dollar to either side of the equal case, so a slip in the comparison of
// bank and debt shows up at its boundary.
INSTANTIATE_TEST_SUITE_P(Cases, Settle,
                         ::testing::Values(SettleCase{100, 30, 70, 0},    // debt paid off
                                           SettleCase{30, 100, 0, 70},    // bank swallowed
                                           SettleCase{50, -20, 50, -20},  // a credit stays
                                           SettleCase{50, 0, 50, 0},
                                           SettleCase{60, 60, 0, 0},  // equal: settled too
                                           SettleCase{60, 61, 0, 1}, SettleCase{61, 60, 1, 0}));

class CashIn : public test::PlayerModeTest {
protected:
    void SetUp() override {
        PlayerModeTest::SetUp();
        addPlayer(4, "Cy", "CY2345Z", usd(500), usd(30));
        state.activePlayer = 4;
        bank.setBalance(usd(100));
        saveNow();
        // Read after the save, so these bytes hold the $30 debt. A later fileBytes() equal to them
        // means the file's content did not change.
        m_before = fileBytes();
    }
    // Finds an item by its place on the first page. The y of a line is a product of the line
    // height, hence the tolerance. The result points into r, so r must outlive it. A miss is a
    // non-fatal failure, and the static empty item gives the caller something valid to compare.
    const TextItem& item(const Report& r, double x, double y) {
        for (const TextItem& i : r.pages.at(0).items)
            if (i.x == x && std::abs(i.y - y) < 1e-9) return i;
        ADD_FAILURE() << "no item at " << x << ", " << y;
        static const TextItem none;
        return none;
    }
    test::FakePrinter printer;
    test::FakeClock clock;
    QByteArray m_before;
};

TEST_F(CashIn, PrintWinningsSavesThenPrintsTheSettledFigures) {
    const CashInResult r = printWinnings(ctx, printer, dialogs, clock);
    EXPECT_EQ(r, (CashInResult{CashInOutcome::Done, "$0.00 ", "Cashed-In"}));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(bank.balance(), Money());
    // Checked in memory and again through readBack(), because a settlement that never reached the
    // file would pass the first check alone.
    EXPECT_EQ(file.players.entry(4).debt, Money());
    EXPECT_EQ(readBack().players.entry(4).debt, Money());
    EXPECT_EQ(state.activePlayer, 4);  // still the same player, now with an empty bank
    ASSERT_EQ(printer.printed.size(), 1u);
    // The $100 bank covers the $30 debt, which leaves $70 to pay out, no debt and $30 applied. The
    // last 0 is the journal number expected here, where the test attaches no money log.
    EXPECT_EQ(printer.printed[0],
              cashInReport({4, "Cy", usd(70), Money(), usd(30), clock.now(), 0}));
    // The expected report above comes from cashInReport() itself, so this line pins one figure to
    // a literal text and place.
    EXPECT_EQ(item(printer.printed[0], 4.5, 6 * kReportLineHeight).text, "$70");
}

TEST_F(CashIn, PrintWinningsWithABiggerDebtOrACredit) {
    struct Case {
        Money debt, funds, debtAfter;
    };
    for (const Case& c : {Case{usd(130), Money(), usd(30)}, Case{usd(-20), usd(100), usd(-20)},
                          Case{usd(100), Money(), Money()}}) {
        printer.printed.clear();
        // Each pass sets debt and bank again, since the cash-in before it changed both.
        file.players.entry(4).debt = c.debt;
        bank.setBalance(usd(100));
        ASSERT_EQ(printWinnings(ctx, printer, dialogs, clock).outcome, CashInOutcome::Done);
        EXPECT_EQ(file.players.entry(4).debt, c.debtAfter);
        ASSERT_EQ(printer.printed.size(), 1u);
        // The fifth value is the part of the bank that went to the debt: 100 - 0 = 100 for the
        // debts of $130 and $100, and 100 - 100 = 0 for the credit.
        EXPECT_EQ(printer.printed[0], cashInReport({4, "Cy", c.funds, c.debtAfter,
                                                    usd(100) - c.funds, clock.now(), 0}));
    }
}

// Unlike printing, this way pays nothing out: what exceeds the debt becomes a credit, 30 - 100 =
// -70.
TEST_F(CashIn, ApplyTowardDeptPutsTheWholeBankAgainstTheDebt) {
    EXPECT_EQ(applyTowardDebt(ctx, dialogs),
              (CashInResult{CashInOutcome::Done, "$0.00 ", "Cashed-In"}));
    EXPECT_EQ(file.players.entry(4).debt, usd(-70));
    EXPECT_EQ(readBack().players.entry(4).debt, usd(-70));
    EXPECT_EQ(bank.balance(), Money());
    EXPECT_TRUE(printer.printed.empty());
}

TEST_F(CashIn, WithNoActivePlayerEntryZeroSettlesAndIsNeverStored) {
    state.activePlayer = 0;
    EXPECT_EQ(playerSummary(ctx, 0), (PlayerSummary{"", "$100.00", "$0.00", "$0.00"}));
    ASSERT_EQ(printWinnings(ctx, printer, dialogs, clock).outcome, CashInOutcome::Done);
    EXPECT_EQ(printer.printed.at(0),
              cashInReport({0, "", usd(100), Money(), Money(), clock.now(), 0}));
    // The printed cash-in emptied the bank, so the second way needs money of its own. Entry 0 then
    // goes from 0 to -15.
    bank.setBalance(usd(15));
    ASSERT_EQ(applyTowardDebt(ctx, dialogs).outcome, CashInOutcome::Done);
    EXPECT_EQ(file.players.entry(0).debt, usd(-15));
    EXPECT_EQ(fileBytes(), m_before);  // only entry 0 changed, and it is not in the file
}

TEST_F(CashIn, AFailedWriteUndoesTheSettlementAndPrintsNothing) {
    ops.failAt(test::Step::Write);
    const PlayerFile memBefore = file;
    // The second way starts from the same state only because the first was undone, so a partial
    // undo would also upset the next pass.
    for (int way = 0; way < 2; ++way) {
        dialogs = {};
        const CashInResult r =
            way == 0 ? printWinnings(ctx, printer, dialogs, clock) : applyTowardDebt(ctx, dialogs);
        EXPECT_EQ(r.outcome, CashInOutcome::Refused);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_TRUE(dialogs.shown[0].text.contains("injected write failure"));
        EXPECT_EQ(file, memBefore);
        EXPECT_EQ(bank.balance(), usd(100));
    }
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_EQ(fileBytes(), m_before);
}

// Printing comes after the settlement is stored, so a printer error cannot take it back. The
// outcome stays Done, and the box repeats the figures that the missing paper would have shown.
TEST_F(CashIn, AFailedPrintIsReportedButTheSettlementStands) {
    printer.failWith = "no printer";
    EXPECT_EQ(printWinnings(ctx, printer, dialogs, clock).outcome, CashInOutcome::Done);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "The cash-in report could not be printed: no printer\n\rThe cash-in has been "
              "recorded. Funds: $70, Dept: $0");
    EXPECT_EQ(bank.balance(), Money());
    EXPECT_EQ(readBack().players.entry(4).debt, Money());
}

TEST_F(CashIn, RunningReelsOrAnEmptyBankStopBothWays) {
    bank.setSpinInProgress(true);
    EXPECT_EQ(printWinnings(ctx, printer, dialogs, clock).outcome, CashInOutcome::Busy);
    EXPECT_EQ(applyTowardDebt(ctx, dialogs).outcome, CashInOutcome::Busy);
    bank.setSpinInProgress(false);
    bank.setBalance(Money());
    EXPECT_EQ(applyTowardDebt(ctx, dialogs).outcome, CashInOutcome::Refused);
    // The dialogs are not cleared between the calls, so this list also proves that each stopped
    // call shows exactly one box, in call order.
    EXPECT_EQ(dialogs.shownTexts(),
              (std::vector<QString>{
                  "The reels are still turning. Please try again when they have stopped.",
                  "The reels are still turning. Please try again when they have stopped.",
                  "Insufficient funds to cash-in."}));
    EXPECT_EQ(file.players.entry(4).debt, usd(30));
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_EQ(fileBytes(), m_before);
}

TEST_F(CashIn, TheButtonOpensTheWindowOnlyWithMoneyInTheBank) {
    EXPECT_TRUE(cashInPressed(ctx, dialogs));
    EXPECT_TRUE(dialogs.shown.empty());
    // A negative balance is refused just like an empty one.
    for (Money b : {Money(), usd(-5)}) {
        dialogs = {};
        bank.setBalance(b);
        EXPECT_FALSE(cashInPressed(ctx, dialogs));
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "Insufficient funds to cash-in.");
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Exclamation);
    }
}

TEST_F(CashIn, TheWindowShowsTheFourValuesInTheMoneyFormat) {
    // A negative debt is shown as a credit in parentheses, and amounts from a thousand up get a
    // comma. The limit of $500.00 comes from SetUp().
    file.players.entry(4).debt = Money::cents(-123456);
    bank.setBalance(Money::cents(100050));
    EXPECT_EQ(playerSummary(ctx, 4), (PlayerSummary{"Cy", "$1,000.50", "($1,234.56)", "$500.00"}));
}

}  // namespace
}  // namespace zorbix
