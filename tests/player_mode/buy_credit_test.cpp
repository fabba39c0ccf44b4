// Guards buying credit: code lookup, the limit edge, refused amounts, the all-or-nothing write.
#include "player_mode/buy_credit.h"

#include <gtest/gtest.h>

#include <limits>

#include "player_mode/admin_grid.h"
#include "player_mode_fixture.h"

namespace zorbix {
namespace {

using test::usd;

// Checks the purchase of credit from a typed access code and amount. The code picks a player, the
// amount is added to that player's debt and to the bank, the player becomes active, and the player
// file is written. If any check or the write fails, none of this may remain, so the refusal tests
// compare memory, bank, active player and file bytes together. A default BuyResult means refused
// with the window still open, whereas an unknown code closes it.
class Buy : public test::PlayerModeTest {
protected:
    void SetUp() override {
        PlayerModeTest::SetUp();
        // Ann can still buy $60 up to her limit of $100. Bo has a credit of $20 and can therefore
        // buy $120.
        addPlayer(2, "Ann", "AB3X9QZ", usd(100), usd(40));
        addPlayer(5, "Bo", "k2m9p4r", usd(100), usd(-20));
        addPlayer(9, "Twin", "AB3X9QZ", usd(1000), Money());  // same code, higher position
        bank.setBalance(usd(10));
        saveNow();
        m_before = fileBytes();
    }
    // The purchase was refused: table, bank, active player and file are as they were.
    void expectNothingChanged(const PlayerFile& memBefore, int activeBefore) {
        EXPECT_EQ(file, memBefore);
        // Expects the $10 from SetUp, so a test that buys something first has to put the bank back
        // before the refusal it checks.
        EXPECT_EQ(bank.balance(), usd(10));
        EXPECT_EQ(state.activePlayer, activeBefore);
        EXPECT_EQ(fileBytes(), m_before);
    }
    QByteArray m_before;
};

TEST_F(Buy, UpToExactlyTheLimitIsBoughtAndSaved) {
    // $40 of debt plus $60 is exactly the $100 limit, which is still allowed. The bank goes from
    // $10 to $70.
    const BuyResult r = buyCredit(ctx, "AB3X9QZ", "60", dialogs);
    EXPECT_EQ(r, (BuyResult{true, true, "$70.00 ", "Bought $60"}));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(file.players.entry(2).debt, usd(100));
    EXPECT_EQ(file.players.entry(9).debt, Money());  // the lower position takes the code
    EXPECT_EQ(bank.balance(), usd(70));
    EXPECT_EQ(state.activePlayer, 2);
    EXPECT_EQ(readBack().players.entry(2).debt, usd(100));
}

TEST_F(Buy, OneCentOverTheLimitIsRefusedAndTheWindowStaysOpen) {
    const PlayerFile memBefore = file;
    // $40 plus $60.01 comes to $100.01, one cent too much. The player can correct the amount
    // because the window stays open.
    EXPECT_EQ(buyCredit(ctx, "AB3X9QZ", "60.01", dialogs), BuyResult{});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Over credit limit....Lower amount");
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs.shown[0].title, "Zorbix Slots - PRO");
    expectNothingChanged(memBefore, 0);
}

TEST_F(Buy, ACreditLetsThePlayerBuyBeyondTheLimitByThatCredit) {
    // The limit applies to the resulting debt, not to the amount: -20 + 120 = 100.
    EXPECT_TRUE(buyCredit(ctx, "k2m9p4r", "120", dialogs).bought);
    EXPECT_EQ(file.players.entry(5).debt, usd(100));
    EXPECT_EQ(state.activePlayer, 5);
}

TEST_F(Buy, ANegativeAmountLowersDebtAndBank) {
    // A negative amount is a repayment: the debt falls from $40 to $30 and the bank from $10 to
    // $0.
    const BuyResult r = buyCredit(ctx, "AB3X9QZ", "-10", dialogs);
    EXPECT_EQ(r.messageLine, "Bought $-10");
    EXPECT_EQ(r.bankDisplay, "$0.00 ");
    EXPECT_EQ(file.players.entry(2).debt, usd(30));
    // The message line drops trailing zeros, unlike the bank display with its two decimals and
    // trailing space.
    EXPECT_EQ(buyCredit(ctx, "AB3X9QZ", "12.5", dialogs).messageLine, "Bought $12.5");
}

TEST_F(Buy, APurchaseLeavesRoomForTheBetOfTheRunningSpin) {
    // The reels still owe $24; a purchase that would leave the bank unable to pay it is refused
    // as out of range, since the spin could not settle otherwise.
    const Money bottom = Money::fromUnits(std::numeric_limits<std::int64_t>::min());
    // Starting with no debt keeps the debt itself within range, so the bank is what decides both
    // purchases below.
    addPlayer(7, "Low", "LOW2345", usd(0), Money());
    bank.setBalance(usd(10));
    bank.setSpinInProgress(true, usd(24));
    // Added to the $10 in the bank, this leaves $23 above the lowest value, too little for a $24
    // bet. The $23 is added before the $10 is taken off, since going below the lowest value would
    // overflow.
    const Money tooLow = bottom + usd(23) - usd(10);
    EXPECT_FALSE(
        buyCredit(ctx, "LOW2345", QString::fromStdString(formatPlain(tooLow)), dialogs).bought);
    EXPECT_EQ(dialogs.shownTexts(), std::vector<QString>{"The amount is too large."});
    EXPECT_EQ(bank.balance(), usd(10));
    EXPECT_EQ(file.players.entry(7).debt, Money());

    dialogs = {};
    // One dollar more leaves exactly $24 above the lowest value, which is just enough.
    const Money lowest = bottom + usd(24) - usd(10);
    EXPECT_TRUE(
        buyCredit(ctx, "LOW2345", QString::fromStdString(formatPlain(lowest)), dialogs).bought);
    EXPECT_EQ(bank.balance(), bottom + usd(24));
}

TEST_F(Buy, UnknownCodesCloseTheWindowWithTheMessageAndChangeNothing) {
    // Someone is already active, so the final check can show that an unknown code does not reset
    // this to nobody.
    state.activePlayer = 5;
    const PlayerFile memBefore = file;
    // "" would be the code of every unused position; "ab3x9qz" differs only in case.
    for (const char* code : {"", "ab3x9qz", "AB3X9Q", "AB3X9QZ "}) {
        dialogs = {};
        BuyResult closed;
        // Differs from a default result in this one field: nothing bought, no texts, but the
        // window closes.
        closed.closeWindow = true;
        EXPECT_EQ(buyCredit(ctx, code, "5", dialogs), closed) << code;
        EXPECT_EQ(dialogs.shownTexts(), std::vector<QString>{"Invalid Access Number"});
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Stop);
    }
    expectNothingChanged(memBefore, 5);
}

TEST_F(Buy, ACodeDrawnForAnUnsavedAddBuysNothing) {
    file.players.entry(30).accessCode = "NEW2345";  // add window still open, no name yet
    // A matching code alone is not enough; the position must also be in use, and this one has no
    // name.
    EXPECT_EQ(buyCredit(ctx, "NEW2345", "5", dialogs).bought, false);
    EXPECT_EQ(dialogs.shownTexts(), std::vector<QString>{"Invalid Access Number"});
}

TEST_F(Buy, ARefusedPurchaseWithAnotherCodeLeavesTheActivePlayer) {
    ASSERT_TRUE(buyCredit(ctx, "k2m9p4r", "5", dialogs).bought);
    const PlayerFile memBefore = file;
    // The purchase above rewrote the file and raised the bank, so both reference values are set
    // again before the refusal is tested.
    m_before = fileBytes();
    bank.setBalance(usd(10));
    EXPECT_FALSE(buyCredit(ctx, "AB3X9QZ", "500", dialogs).bought);
    expectNothingChanged(memBefore, 5);
}

TEST_F(Buy, AmountsThatAreNoNumberAreRefusedWithTheWindowOpen) {
    struct Case {
        const char* amount;
        const char* message;
    };
    // Currency signs and thousands separators are not accepted. Money holds four decimals, so the
    // fifth in 5.00001 is refused rather than rounded, and the twenty nines exceed its 64-bit
    // range.
    const Case cases[] = {
        {"", "Please enter the amount as a number, for example 25 or 12.50."},
        {"ten", "Please enter the amount as a number, for example 25 or 12.50."},
        {"$5", "Please enter the amount as a number, for example 25 or 12.50."},
        {"1,000", "Please enter the amount as a number, for example 25 or 12.50."},
        {"5.00001", "The amount can have at most four decimal places."},
        {"99999999999999999999", "The amount is too large."},
        {"5.5.5", "Please enter the amount as a number, for example 25 or 12.50."},
    };
    const PlayerFile memBefore = file;
    for (const Case& c : cases) {
        dialogs = {};
        EXPECT_EQ(buyCredit(ctx, "AB3X9QZ", c.amount, dialogs), BuyResult{}) << c.amount;
        EXPECT_EQ(dialogs.shownTexts(), std::vector<QString>{c.message}) << c.amount;
    }
    expectNothingChanged(memBefore, 0);
}

TEST_F(Buy, EarlierTableEditsReachTheFileWithThePurchase) {
    // Delete changes only memory; the next write of the file carries it along.
    dialogs.answers = {true};
    ASSERT_EQ(deleteAtRow(ctx, 9, dialogs).action, GridAction::Deleted);
    // The deleted player is still on disk, which shows that Delete itself wrote nothing.
    EXPECT_EQ(readBack().players.entry(9).name, "Twin");
    ASSERT_TRUE(buyCredit(ctx, "k2m9p4r", "5", dialogs).bought);
    const PlayerFile back = readBack();
    EXPECT_FALSE(back.players.isUsed(9));
    // The purchase writes the whole table, so the file now lacks position 9 and also holds the new
    // debt: -20 + 5 = -15.
    EXPECT_EQ(back.players.entry(5).debt, usd(-15));
}

TEST_F(Buy, AFailedWriteUndoesThePurchaseAndReportsIt) {
    ops.failAt(test::Step::Write);
    const PlayerFile memBefore = file;
    // $40 plus $25 is well below the limit, so the injected write failure is the sole reason for
    // the refusal.
    EXPECT_EQ(buyCredit(ctx, "AB3X9QZ", "25", dialogs), BuyResult{});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains("injected write failure"));
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Stop);
    expectNothingChanged(memBefore, 0);
}

}  // namespace
}  // namespace zorbix
