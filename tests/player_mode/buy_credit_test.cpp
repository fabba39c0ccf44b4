// Guards buying credit: code lookup, the limit edge, refused amounts, the all-or-nothing write.
#include "player_mode/buy_credit.h"

#include <gtest/gtest.h>

#include <limits>

#include "player_mode/admin_grid.h"
#include "player_mode_fixture.h"

namespace zorbix {
namespace {

using test::usd;

class Buy : public test::PlayerModeTest {
protected:
    void SetUp() override {
        PlayerModeTest::SetUp();
        addPlayer(2, "Ann", "AB3X9QZ", usd(100), usd(40));
        addPlayer(5, "Bo", "k2m9p4r", usd(100), usd(-20));
        addPlayer(9, "Twin", "Zq7Wd3e", usd(1000), Money());
        bank.setBalance(usd(10));
        state.activePlayer = 2;  // the bank's $10 are Ann's
        saveNow();
        m_before = fileBytes();
    }
    // The purchase was refused: table, bank, active player and file are as they were.
    void expectNothingChanged(const PlayerFile& memBefore, int activeBefore) {
        EXPECT_EQ(file, memBefore);
        EXPECT_EQ(bank.balance(), usd(10));
        EXPECT_EQ(state.activePlayer, activeBefore);
        EXPECT_EQ(fileBytes(), m_before);
    }
    QByteArray m_before;
};

TEST_F(Buy, UpToExactlyTheLimitIsBoughtAndSaved) {
    const BuyResult r = buyCredit(ctx, "AB3X9QZ", "60", dialogs);
    EXPECT_EQ(r, (BuyResult{true, true, "$70.00 ", "Bought $60"}));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(file.players.entry(2).debt, usd(100));
    EXPECT_EQ(file.players.entry(9).debt, Money());
    EXPECT_EQ(bank.balance(), usd(70));
    EXPECT_EQ(state.activePlayer, 2);
    EXPECT_EQ(readBack().players.entry(2).debt, usd(100));
}

TEST_F(Buy, OneCentOverTheLimitIsRefusedAndTheWindowStaysOpen) {
    const PlayerFile memBefore = file;
    EXPECT_EQ(buyCredit(ctx, "AB3X9QZ", "60.01", dialogs), BuyResult{});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Over credit limit....Lower amount");
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs.shown[0].title, "Zorbix Slots - PRO");
    expectNothingChanged(memBefore, 2);
}

TEST_F(Buy, ACreditLetsThePlayerBuyBeyondTheLimitByThatCredit) {
    bank.setBalance(Money());
    EXPECT_TRUE(buyCredit(ctx, "k2m9p4r", "120", dialogs).bought);
    EXPECT_EQ(file.players.entry(5).debt, usd(100));
    EXPECT_EQ(state.activePlayer, 5);
}

// Only money paid in is a purchase: a negative amount would cancel the buyer's own debt, and a
// fraction of a cent is no money a player can hand over.
TEST_F(Buy, OnlyAPositiveWholeNumberOfCentsIsBought) {
    const Money bottom = Money::fromUnits(std::numeric_limits<std::int64_t>::min());
    const struct {
        std::string amount;
        const char* message;
    } refused[] = {
        {"0", "The amount must be more than $0.00."},
        {"-0", "The amount must be more than $0.00."},
        {"0.00", "The amount must be more than $0.00."},
        {"-10", "The amount must be more than $0.00."},
        {"-0.01", "The amount must be more than $0.00."},
        {formatPlain(bottom), "The amount can have at most two decimal places."},
        {formatPlain(bottom + Money::fromUnits(5808)), "The amount must be more than $0.00."},
        {"0.001", "The amount can have at most two decimal places."},
        {"12.3456", "The amount can have at most two decimal places."},
        {"-0.0001", "The amount can have at most two decimal places."},
    };
    const PlayerFile memBefore = file;
    for (const auto& c : refused) {
        dialogs = {};
        // The window stays open for a correction.
        EXPECT_EQ(buyCredit(ctx, "AB3X9QZ", QString::fromStdString(c.amount), dialogs), BuyResult{})
            << c.amount;
        EXPECT_EQ(dialogs.shownTexts(), std::vector<QString>{c.message}) << c.amount;
        EXPECT_EQ(dialogs.shown.at(0).icon, MessageIcon::Stop);
    }
    expectNothingChanged(memBefore, 2);

    dialogs = {};
    EXPECT_EQ(buyCredit(ctx, "AB3X9QZ", "0.01", dialogs).messageLine, "Bought $0.01");
    EXPECT_EQ(buyCredit(ctx, "AB3X9QZ", "12.5", dialogs).messageLine, "Bought $12.5");
    EXPECT_EQ(file.players.entry(2).debt, Money::cents(5251));
    EXPECT_EQ(bank.balance(), Money::cents(2251));
}

// A player never becomes active over credit that someone else bought: the bank would then be
// cashed in by the wrong player.
TEST_F(Buy, NoPlayerBuysWhileTheBankHoldsAnotherPlayersCredit) {
    const PlayerFile memBefore = file;
    BuyResult closed;
    closed.closeWindow = true;
    EXPECT_EQ(buyCredit(ctx, "k2m9p4r", "5", dialogs), closed);
    EXPECT_EQ(dialogs.shownTexts(),
              std::vector<QString>{"The bank holds $10.00 bought by Ann (position 2). It must be "
                                   "cashed in before another player can buy."});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Stop);
    expectNothingChanged(memBefore, 2);

    // Ann deleted with her bank unsettled: the money is still nobody's to take over.
    dialogs = {};
    state.activePlayer = 0;
    EXPECT_EQ(buyCredit(ctx, "k2m9p4r", "5", dialogs), closed);
    EXPECT_EQ(dialogs.shownTexts(),
              std::vector<QString>{"The bank holds $10.00 that has not been cashed in. It must "
                                   "be cashed in before another player can buy."});
    EXPECT_EQ(bank.balance(), usd(10));
    EXPECT_EQ(state.activePlayer, 0);

    // Ann herself may add to her bank; once it is empty anyone may buy.
    state.activePlayer = 2;
    EXPECT_TRUE(buyCredit(ctx, "AB3X9QZ", "5", dialogs).bought);
    bank.setBalance(Money());
    EXPECT_TRUE(buyCredit(ctx, "k2m9p4r", "5", dialogs).bought);
    EXPECT_EQ(state.activePlayer, 5);
}

// The game never gives two players one code; a file edited by hand can, and then the code
// cannot say whose debt a purchase raises.
TEST_F(Buy, ACodeThatTwoPlayersShareBuysNothing) {
    bank.setBalance(Money());
    state.activePlayer = 0;
    file.players.entry(9).accessCode = "AB3X9QZ";
    const PlayerFile memBefore = file;
    BuyResult closed;
    closed.closeWindow = true;
    EXPECT_EQ(buyCredit(ctx, "AB3X9QZ", "5", dialogs), closed);
    EXPECT_EQ(dialogs.shownTexts(), std::vector<QString>{QString::fromLatin1(kSharedCodeText)});
    EXPECT_EQ(file, memBefore);
    EXPECT_EQ(bank.balance(), Money());
    EXPECT_EQ(state.activePlayer, 0);
    EXPECT_EQ(fileBytes(), m_before);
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
    bank.setBalance(Money());
    ASSERT_TRUE(buyCredit(ctx, "k2m9p4r", "5", dialogs).bought);
    const PlayerFile memBefore = file;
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
    const Case cases[] = {
        {"", "Please enter the amount as a number, for example 25 or 12.50."},
        {"ten", "Please enter the amount as a number, for example 25 or 12.50."},
        {"$5", "Please enter the amount as a number, for example 25 or 12.50."},
        {"1,000", "Please enter the amount as a number, for example 25 or 12.50."},
        {"5.00001", "The amount can have at most two decimal places."},
        {"99999999999999999999", "The amount is too large."},
        {"5.5.5", "Please enter the amount as a number, for example 25 or 12.50."},
    };
    const PlayerFile memBefore = file;
    for (const Case& c : cases) {
        dialogs = {};
        EXPECT_EQ(buyCredit(ctx, "AB3X9QZ", c.amount, dialogs), BuyResult{}) << c.amount;
        EXPECT_EQ(dialogs.shownTexts(), std::vector<QString>{c.message}) << c.amount;
    }
    expectNothingChanged(memBefore, 2);
}

TEST_F(Buy, EarlierTableEditsReachTheFileWithThePurchase) {
    // Delete changes only memory; the next write of the file carries it along.
    dialogs.answers = {true};
    ASSERT_EQ(deleteAtRow(ctx, 9, dialogs).action, GridAction::Deleted);
    EXPECT_EQ(readBack().players.entry(9).name, "Twin");
    bank.setBalance(Money());
    ASSERT_TRUE(buyCredit(ctx, "k2m9p4r", "5", dialogs).bought);
    const PlayerFile back = readBack();
    EXPECT_FALSE(back.players.isUsed(9));
    EXPECT_EQ(back.players.entry(5).debt, usd(-15));
}

TEST_F(Buy, AFailedWriteUndoesThePurchaseAndReportsIt) {
    ops.failAt(test::Step::Write);
    const PlayerFile memBefore = file;
    EXPECT_EQ(buyCredit(ctx, "AB3X9QZ", "25", dialogs), BuyResult{});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains("injected write failure"));
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Stop);
    expectNothingChanged(memBefore, 2);
}

}  // namespace
}  // namespace zorbix
