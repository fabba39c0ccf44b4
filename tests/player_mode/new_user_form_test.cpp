// Guards the add/modify logic: code drawn and dropped, OK's refusals, storing and payments.
#include "player_mode/new_user_form.h"

#include <gtest/gtest.h>

#include "player_mode/access_code.h"
#include "player_mode_fixture.h"

namespace zorbix {
namespace {

using test::usd;

class NewUser : public test::PlayerModeTest {
protected:
    // The form learns its position and mode from the shared state, so both must be set before it
    // is constructed. The return builds the form directly in the caller's variable; no temporary
    // is destroyed on the way, which would count as a cancel.
    NewUserForm openAdd(int p) {
        state.currentPosition = std::int16_t(p);
        state.modifyMode = 0;
        return NewUserForm(ctx, random);
    }
    NewUserForm openModify(int p) {
        state.currentPosition = std::int16_t(p);
        state.modifyMode = 1;
        return NewUserForm(ctx, random);
    }
    // The fixed seed gives every test the same sequence of codes, and assigning a new
    // SeededRandom{7} replays it from the start.
    SeededRandom random{7};
};

TEST_F(NewUser, AddDrawsAndStoresTheCodeAtOnceAndCancelDropsIt) {
    NewUserForm form = openAdd(5);
    EXPECT_EQ(form.caption(), "Add New User - Position 5");
    const QString code = form.accessCode();
    EXPECT_EQ(code.size(), 7);
    // The drawn code sits in the table while the window is open, yet the position does not count
    // as used and a lookup by code does not find it.
    EXPECT_EQ(file.players.entry(5).accessCode, code);
    EXPECT_FALSE(file.players.isUsed(5));
    EXPECT_FALSE(file.players.findByAccessCode(code));  // not usable before OK
    EXPECT_FALSE(form.showsPayment());
    EXPECT_EQ(form.initialName(), "");
    EXPECT_EQ(form.initialLimit(), "");

    form.cancel();
    EXPECT_EQ(file.players.entry(5), PlayerEntry{});
    EXPECT_EQ(state.modifyMode, 0);
}

// Two players with one code could not be told apart at Buy: a drawn code that another
// position holds, or that another add window drew just now, is drawn again.
TEST_F(NewUser, ACodeAnotherPositionHoldsIsDrawnAgain) {
    const QString first = GenerateAccessCode(random);
    random = SeededRandom{7};
    addPlayer(9, "Di", "unused1", usd(400), Money());
    file.players.entry(9).accessCode = first;
    file.players.entry(12).accessCode = GenerateAccessCode(random);  // an add still open there
    const QString second = file.players.entry(12).accessCode;
    // Rewinding the generator makes the window's first draw repeat a code that is already held, so
    // it has to draw again.
    random = SeededRandom{7};
    NewUserForm form = openAdd(5);
    EXPECT_NE(form.accessCode(), first);
    EXPECT_NE(form.accessCode(), second);
    EXPECT_EQ(form.accessCode().size(), 7);
    EXPECT_EQ(file.players.entry(5).accessCode, form.accessCode());
}

TEST_F(NewUser, ClosingTheWindowAnyOtherWayCountsAsCancel) {
    {
        NewUserForm form = openAdd(5);
        ASSERT_FALSE(form.accessCode().isEmpty());
    }
    // Leaving the block destroyed the form without ok() or cancel(), and its destructor had to
    // drop the drawn code.
    EXPECT_EQ(file.players.entry(5), PlayerEntry{});
    // In modify mode the code belongs to a stored player, so closing the window resets the mode
    // but must leave the code alone.
    addPlayer(8, "Di", "ABC2345", usd(400), usd(100));
    { NewUserForm form = openModify(8); }
    EXPECT_EQ(state.modifyMode, 0);  // the next Add opens in add mode
    EXPECT_EQ(file.players.entry(8).accessCode, "ABC2345");
}

TEST_F(NewUser, TwoAddWindowsOnOnePositionKeepTheCodeOfTheOneThatSaves) {
    NewUserForm first = openAdd(5);
    // Opening a second window on the same position replaces the first one's code in the entry. A
    // cancel may therefore clear the entry only while it still holds that window's own code.
    NewUserForm second = openAdd(5);
    ASSERT_NE(first.accessCode(), second.accessCode());
    first.cancel();  // must not drop the code the second window shows
    EXPECT_EQ(file.players.entry(5).accessCode, second.accessCode());
    // The third window has now overwritten the second one's code, so the second's ok() must put
    // back the code it shows. The third's cancel then finds a code that is not its own and leaves
    // it.
    NewUserForm third = openAdd(5);
    ASSERT_EQ(second.ok("Eve", "50", "", dialogs), FormClose::Close);
    EXPECT_EQ(file.players.entry(5).accessCode, second.accessCode());
    third.cancel();
    EXPECT_EQ(file.players.entry(5).accessCode, second.accessCode());
    EXPECT_EQ(file.players.findByAccessCode(second.accessCode()), 5);
}

TEST_F(NewUser, AddThenOkKeepsTheCodeDrawnAtOpening) {
    NewUserForm form = openAdd(5);
    const QString code = form.accessCode();
    // The limit is kept in cents, so 250.5 becomes 25050, and a new player starts with no debt.
    EXPECT_EQ(form.ok("Cy Dee", "250.5", "", dialogs), FormClose::Close);
    EXPECT_EQ(file.players.entry(5), (PlayerEntry{"Cy Dee", code, Money::cents(25050), Money()}));
    EXPECT_EQ(file.players.findByAccessCode(code), 5);
    EXPECT_TRUE(dialogs.shown.empty());
    form.cancel();  // a late close after OK must not take the code back
    EXPECT_EQ(file.players.entry(5).accessCode, code);
}

TEST_F(NewUser, RefusalsKeepTheWindowOpenAndChangeNothing) {
    struct Case {
        const char* name;
        const char* limit;
        const char* message;
    };
    const Case cases[] = {
        {"", "100", "Name must be filled-in"},
        {"Say \"Hi\"", "100",
         "A name cannot contain a double quote, a line break or a control character."},
        {"Two\nLines", "100",
         "A name cannot contain a double quote, a line break or a control character."},
        {"Cr\rName", "100",
         "A name cannot contain a double quote, a line break or a control character."},
        {"Al", "0.5", "Credit limit must be greater than 0"},
        {"Al", "0", "Credit limit must be greater than 0"},
        {"Al", "-20", "Credit limit must be greater than 0"},
        // Unreadable limits: the player would exist with limit 0 and could never buy.
        {"Al", "abc", "Error occurred....invalid entry"},
        {"Al", "12abc", "Error occurred....invalid entry"},
        {"Al", "", "Error occurred....invalid entry"},
    };
    for (const Case& c : cases) {
        dialogs = {};
        NewUserForm form = openAdd(9);
        // Taken after the window opens, because opening already stores a drawn code at position 9.
        // A copy made earlier would differ even when ok() changed nothing.
        const PlayerTable before = file.players;
        EXPECT_EQ(form.ok(QString::fromUtf8(c.name), c.limit, "", dialogs), FormClose::StayOpen)
            << c.name << " " << c.limit;
        EXPECT_EQ(file.players, before) << c.name;
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.shown[0].text, c.message);
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Stop);
        EXPECT_EQ(state.modifyMode, 0);
        // Drops the code drawn for this case, so the next one opens on an empty position.
        form.cancel();
    }
}

TEST_F(NewUser, AQuotedNameNeverShiftsTheFile) {
    saveNow();
    const QByteArray before = fileBytes();
    NewUserForm form = openAdd(1);
    ASSERT_EQ(form.ok("Ed \"Fast\" Gray", "100", "", dialogs), FormClose::StayOpen);
    // The refused window still has its drawn code in the table. Cancelling removes it, so the
    // second save starts from the same table as the first and must give the same bytes.
    form.cancel();
    saveNow();
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(NewUser, AnUnreadableEntryInModifyKeepsThePlayerAsHeWas) {
    addPlayer(4, "Old Name", "QQQ2222", usd(300), usd(50));
    const PlayerTable before = file.players;
    // One entry is bad in each pair: first the limit, then the payment, whose second character is
    // the letter O and not a zero. The good half must not be applied on its own.
    for (const auto& [limit, payment] : {std::pair{"lots", "20"}, std::pair{"300", "5O"}}) {
        dialogs = {};
        NewUserForm form = openModify(4);
        EXPECT_EQ(form.ok("New Name", limit, payment, dialogs), FormClose::StayOpen) << limit;
        EXPECT_EQ(dialogs.shownTexts(), std::vector<QString>{"Error occurred....invalid entry"});
        EXPECT_EQ(file.players, before) << limit << " " << payment;
        // Corrected, the same window stores it.
        EXPECT_EQ(form.ok("New Name", "300", "20", dialogs), FormClose::Close);
        // The corrected payment counts once, 50 - 20 = 30, and the code stays as it was.
        EXPECT_EQ(file.players.entry(4), (PlayerEntry{"New Name", "QQQ2222", usd(300), usd(30)}));
        // The successful ok() stored the new values, so the table is put back for the next pair.
        file.players = before;
    }
}

TEST_F(NewUser, ModifyShowsThePositionAndAppliesThePaymentTheBoxShows) {
    struct Case {
        const char* payment;
        Money debtAfter;
    };
    // Each payment is rounded to cents first and then taken from a debt of $100: 12.345 becomes
    // 12.35 and leaves 87.65, while -10.005 becomes -10.01 and raises the debt to 110.01.
    const Case cases[] = {
        {"30", usd(70)},
        {"150", usd(-50)},  // paid beyond zero: a credit
        {"-20", usd(120)},  // a negative payment raises the debt
        {"", usd(100)},     // an empty box is no payment
        {"  ", usd(100)},
        {"12.345", Money::cents(8765)},  // rounded to cents ...
        {"10.005", Money::cents(8999)},  // ... half away from zero
        {"-10.005", Money::cents(11001)},
    };
    for (const Case& c : cases) {
        dialogs = {};
        // Refills the entry for each case, so payments do not add up from one case to the next.
        addPlayer(8, "Di", "ABC2345", usd(400), usd(100));
        NewUserForm form = openModify(8);
        EXPECT_EQ(form.caption(), "Modify User Info - Position 8");
        EXPECT_EQ(form.accessCode(), "ABC2345");
        EXPECT_EQ(form.initialName(), "Di");
        EXPECT_EQ(form.initialLimit(), "400");
        EXPECT_TRUE(form.showsPayment());

        EXPECT_EQ(form.ok("Di", "400", c.payment, dialogs), FormClose::Close) << c.payment;
        EXPECT_EQ(file.players.entry(8).debt, c.debtAfter) << c.payment;
        EXPECT_EQ(file.players.entry(8).accessCode, "ABC2345") << "never drawn again";
        EXPECT_TRUE(dialogs.shownTexts().empty()) << c.payment;
        EXPECT_EQ(state.modifyMode, 0);
    }
}

TEST_F(NewUser, ModifyCancelChangesNothingButTheMode) {
    addPlayer(8, "Di", "ABC2345", usd(400), usd(100));
    const PlayerTable before = file.players;
    // Opening in modify mode must not draw a code or touch the entry, and the comparison of the
    // whole table below would show either.
    NewUserForm form = openModify(8);
    form.cancel();
    EXPECT_EQ(file.players, before);
    EXPECT_EQ(state.modifyMode, 0);
}

// An empty text is a payment of zero, but an unreadable one gives nullopt, so the caller can
// refuse it instead of taking it as no payment.
TEST_F(NewUser, PaymentFollowsTheBoxsTwoDecimalForm) {
    EXPECT_EQ(NewUserForm::paymentOf("50"), usd(50));
    EXPECT_EQ(NewUserForm::paymentOf("0.004"), Money());
    EXPECT_EQ(NewUserForm::paymentOf("0.005"), Money::cents(1));
    EXPECT_EQ(NewUserForm::paymentOf("-0.005"), Money::cents(-1));
    EXPECT_EQ(NewUserForm::paymentOf(""), Money());
    EXPECT_EQ(NewUserForm::paymentOf("abc"), std::nullopt);
    // Beyond Money's precision, but still a number to round to cents.
    EXPECT_EQ(NewUserForm::paymentOf("1.23456"), Money::cents(123));
    // Spaces around the number are accepted. The digits after the half cent do not matter:
    // -1.23500001 rounds away from zero to -1.24.
    EXPECT_EQ(NewUserForm::paymentOf(" -1.23500001 "), Money::cents(-124));
}

}  // namespace
}  // namespace zorbix
