// Guards Accept, Print and Exit Program: re-entry, bank question, nothing changed on refusal.
#include <gtest/gtest.h>

#include "player_mode/admin_commands.h"
#include "player_mode/reports.h"
#include "player_mode_fixture.h"

namespace zorbix {
namespace {

using test::kFastCost;
using test::usd;

// Drives the accept, exit and print commands with scripted dialog answers and checks what they
// return, show and leave behind. The fixture saves a table with one player and then copies the
// file's bytes, so a test can prove that a refusal wrote nothing. Accept handles its checks in a
// fixed order: the password's characters, the re-entry, the bank question, then the write. Memory
// and bank take the new values only if the write succeeds, so tests compare the table, the bank
// and the file separately.
class Accept : public test::PlayerModeTest {
protected:
    void SetUp() override {
        PlayerModeTest::SetUp();
        addPlayer(2, "Ann", "AB3X9QZ", usd(500), usd(20));
        saveNow();
        // Must follow saveNow(): a copy taken earlier would lack Ann, and fileUntouched() would
        // then be false even when the command wrote nothing.
        m_before = fileBytes();
    }
    bool fileUntouched() const { return fileBytes() == m_before; }
    QByteArray m_before;
};

TEST_F(Accept, MatchingReentryStoresTheNewPasswordHashed) {
    // Scripted replies are used up one per prompt. This one answers the re-entry; the first entry
    // is the argument of the call below.
    dialogs.texts = {QStringLiteral("N3w Pass")};
    EXPECT_EQ(acceptAdministration(ctx, "N3w Pass", false, dialogs), (AcceptResult{true, {}}));

    ASSERT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(dialogs.prompts[0].text,
              "You have changed your password. In the event that you have accidently "
              "mistyped-it, you are required to re-eneter it again here. If it is the same then "
              "your password will be changed.\n\r\n\rPlease write down your new password");
    EXPECT_EQ(dialogs.prompts[0].title, "Zorbix Slots - PRO");
    EXPECT_TRUE(dialogs.prompts[0].beep);
    EXPECT_TRUE(dialogs.prompts[0].password) << "the re-entry is masked like the first entry";
    EXPECT_TRUE(dialogs.shown.empty());

    EXPECT_TRUE(verifyAdminPassword(file, "N3w Pass"));
    EXPECT_FALSE(verifyAdminPassword(file, "Till-Key 7"));
    // The checks above look at the table in memory; reading the file back shows that the same hash
    // was also written.
    const PlayerFile back = readBack();
    EXPECT_TRUE(back.adminPassword.isHashed());
    EXPECT_TRUE(verifyAdminPassword(back, "N3w Pass"));
    EXPECT_FALSE(fileBytes().contains("N3w Pass"));
}

TEST_F(Accept, MismatchingReentryChangesNothingEvenWithTheModeBoxChanged) {
    // With $40 in the bank and the mode box ticked, the bank question would be due. Only the
    // mismatch notice appears, so the re-entry is settled before the bank is considered.
    bank.setBalance(usd(40));
    // Three near misses: another letter case, nothing at all and a trailing space. The comparison
    // is exact, with no trimming or case folding.
    for (const char* reentry : {"N3w pass", "", "N3w Pass "}) {
        dialogs = {};
        dialogs.texts = {QString::fromUtf8(reentry)};
        const PlayerFile memBefore = file;
        EXPECT_EQ(acceptAdministration(ctx, "N3w Pass", true, dialogs), AcceptResult{});
        EXPECT_EQ(dialogs.shownTexts(),
                  std::vector<QString>{"Password does not match previously entered password. "
                                       "Neither has been accepted."});
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Stop);
        EXPECT_EQ(file, memBefore);
        EXPECT_EQ(bank.balance(), usd(40));
        EXPECT_TRUE(fileUntouched());
    }
}

TEST_F(Accept, APasswordTheFileCannotHoldIsRefusedBeforeTheReentry) {
    EXPECT_EQ(acceptAdministration(ctx, "pa\"ss", false, dialogs), AcceptResult{});
    // No prompt was opened, so the user is not asked to repeat a password that would be refused
    // anyway.
    EXPECT_TRUE(dialogs.prompts.empty());
    EXPECT_EQ(
        dialogs.shownTexts(),
        std::vector<QString>{
            "A password cannot contain a double quote, a line break or a control character."});
    EXPECT_TRUE(fileUntouched());
}

// One combination of stored flag, tick box and bank. Entering the mode asks even with an empty
// bank, while leaving it asks only if the bank is not zero, negative balances included.
struct ModeCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and made of letters
    // and digits.
    const char* what;
    std::int16_t modeBefore;
    bool checked;
    // Whole dollars, converted with usd() in the test.
    std::int64_t bank;
    bool asks;
};

// gtest would otherwise print the case's bytes, padding and pointer included, into the test's
// name.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << "mode " << c.modeBefore << (c.checked ? " checked" : " unchecked") << " bank " << c.bank;
}

class AcceptMode : public Accept, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AcceptMode, AsksBeforeResettingTheBankAndWritesTheFlag) {
    const ModeCase& c = GetParam();
    // Set in memory only, after the fixture has saved, so the flag read back at the end comes from
    // the write that Accept makes.
    file.restrictiveMode = c.modeBefore;
    bank.setBalance(usd(c.bank));
    // An empty password means "keep the present one", so no re-entry is asked for. No answer is
    // scripted either, and the fake dialogs then reply OK, which is why the cases that ask are
    // accepted as well.
    const AcceptResult r = acceptAdministration(ctx, "", c.checked, dialogs);
    EXPECT_TRUE(r.accepted);
    ASSERT_EQ(dialogs.shown.size(), c.asks ? 1u : 0u);
    if (c.asks) {
        EXPECT_EQ(dialogs.shown[0].text,
                  "Changing to/from restrictive mode will cause the bank to reset to '0'");
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::OkCancel);
        EXPECT_TRUE(dialogs.shown[0].destructive) << "Return alone keeps the bank";
        EXPECT_EQ(bank.balance(), Money());
        // The trailing space belongs to the display text. When the bank is not reset the text
        // stays empty, as the other branch checks.
        EXPECT_EQ(r.bankDisplay, "$0.00 ");
    } else {
        EXPECT_EQ(bank.balance(), usd(c.bank));
        EXPECT_EQ(r.bankDisplay, "");
    }
    // The flag is written as 0 or 1 whatever stood there before: the case that starts with 7 ends
    // with 1.
    EXPECT_EQ(file.restrictiveMode, c.checked ? 1 : 0);
    EXPECT_EQ(readBack().restrictiveMode, c.checked ? 1 : 0);
}

// Only 1 counts as restrictive. With 7 stored and the box ticked, Accept sees a switch into the
// mode, asks, and resets the $25 to zero. With 1 stored and the box ticked there is no switch, so
// the $25 stays.
INSTANTIATE_TEST_SUITE_P(Switch, AcceptMode,
                         ::testing::Values(ModeCase{"EnterWithBank", 0, true, 25, true},
                                           ModeCase{"EnterWithEmptyBank", 0, true, 0, true},
                                           ModeCase{"LeaveWithBank", 1, false, 25, true},
                                           ModeCase{"LeaveWithNegativeBank", 1, false, -5, true},
                                           ModeCase{"LeaveWithEmptyBank", 1, false, 0, false},
                                           ModeCase{"StayInMode", 1, true, 25, false},
                                           ModeCase{"StayOpenPlay", 0, false, 25, false},
                                           ModeCase{"OddFlagCountsAsOpenPlay", 7, true, 25, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Accept, CancelAtTheBankQuestionChangesNothing) {
    bank.setBalance(usd(25));
    dialogs.texts = {QStringLiteral("N3w Pass")};
    // The re-entry matches, so the password alone would have been accepted. Cancelling the bank
    // question drops both changes, not just the mode.
    dialogs.answers = {false};
    const PlayerFile memBefore = file;
    EXPECT_EQ(acceptAdministration(ctx, "N3w Pass", true, dialogs), AcceptResult{});
    EXPECT_EQ(file, memBefore);
    EXPECT_EQ(bank.balance(), usd(25));
    EXPECT_TRUE(fileUntouched());
}

TEST_F(Accept, WaitsForRunningReelsBeforeResettingTheBank) {
    bank.setBalance(usd(25));
    // A reset during a spin is refused outright, and the bank question is not even shown: the
    // notice about the reels is the only one.
    bank.setSpinInProgress(true);
    EXPECT_EQ(acceptAdministration(ctx, "", true, dialogs), AcceptResult{});
    EXPECT_EQ(dialogs.shownTexts(),
              std::vector<QString>{
                  "The reels are still turning. Please try again when they have stopped."});
    EXPECT_EQ(file.restrictiveMode, 0);
    EXPECT_EQ(bank.balance(), usd(25));
    // Without a bank reset there is nothing to wait for.
    dialogs = {};
    // The reels are still marked as turning here. The flag is 0 and the box is clear, so the bank
    // is not touched and Accept goes through.
    EXPECT_TRUE(acceptAdministration(ctx, "", false, dialogs).accepted);
}

TEST_F(Accept, AFailedWriteAppliesNothingAndReportsTheError) {
    bank.setBalance(usd(25));
    // The failure comes after the re-entry and the bank question have both been passed, the latest
    // point at which Accept can still be stopped.
    ops.failAt(test::Step::Write);
    dialogs.texts = {QStringLiteral("N3w Pass")};
    const PlayerFile memBefore = file;
    EXPECT_EQ(acceptAdministration(ctx, "N3w Pass", true, dialogs), AcceptResult{});
    ASSERT_EQ(dialogs.shown.size(), 2u);  // the bank question, then the error
    EXPECT_TRUE(dialogs.shown[1].text.contains("injected write failure"));
    EXPECT_EQ(dialogs.shown[1].icon, MessageIcon::Stop);
    EXPECT_EQ(file, memBefore);
    // The old password must still open: a new hash kept in memory after the failed write would
    // disagree with the file.
    EXPECT_TRUE(verifyAdminPassword(file, "Till-Key 7"));
    EXPECT_EQ(bank.balance(), usd(25));
    EXPECT_TRUE(fileUntouched());
}

TEST_F(Accept, AnOlderClearTextPasswordIsHashedByAccept) {
    // Puts an unhashed password into memory, the form that Accept has to convert even when neither
    // a new password nor a mode change is requested.
    file.adminPassword = StoredPassword::fromStoredText("brix");
    ASSERT_FALSE(file.adminPassword.isHashed());
    EXPECT_TRUE(acceptAdministration(ctx, "", false, dialogs).accepted);
    EXPECT_TRUE(file.adminPassword.isHashed());
    EXPECT_TRUE(verifyAdminPassword(file, "brix"));
    EXPECT_FALSE(fileBytes().contains("\"brix\""));
    EXPECT_TRUE(verifyAdminPassword(readBack(), "brix"));
}

TEST(ExitProgram, AsksWithTheExactTextAndFollowsTheAnswer) {
    test::FakeNoticeDialogs dialogs;
    // Answers are used in order, so the first call gets OK and the second Cancel.
    dialogs.answers = {true, false};
    EXPECT_TRUE(confirmExitProgram(dialogs));
    EXPECT_FALSE(confirmExitProgram(dialogs));
    const QString text = dialogs.shown[0].text;
    EXPECT_TRUE(
        text.startsWith("Exiting without 'Accepting' changes will result in any new "
                        "information not being saved. Exiting while bank is not depleted "
                        "will result in the full dept being charged against player."));
    // Takes what follows the last "\n\r", so the question can be checked with its 35 leading
    // spaces apart from the long warning.
    const QString last = text.section("\n\r", -1);
    EXPECT_EQ(last, QString(35, ' ') + "Do you really want to exit?  ");
    EXPECT_TRUE(text.contains("player.\n\r\n\r "));
    EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Exclamation);
}

TEST_F(Accept, PrintAsksFirstAndReportsAPrinterFailure) {
    test::FakePrinter printer;
    // A fixed time, because the expected report is built from clock.now() and has to equal the
    // printed one exactly.
    const test::FakeClock clock(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)));
    dialogs.answers = {false};
    EXPECT_FALSE(printPlayerList(ctx, clock, printer, dialogs));
    // Cancelling counts as "not printed" and hands nothing to the printer.
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_EQ(dialogs.shown[0].text, "\n\rWhen ready to print press 'OK'\n\r");
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::OkCancel);

    EXPECT_TRUE(printPlayerList(ctx, clock, printer, dialogs));
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0], playerListReport(file.players, clock.now()));

    // A short page moves the player line onto a second page.
    printer.height = 0.3 + 3 * kReportLineHeight;
    // The height leaves room for three lines, too few for the heading and Ann's line together. The
    // report is the second one recorded, hence index 1 below.
    EXPECT_TRUE(printPlayerList(ctx, clock, printer, dialogs));
    ASSERT_EQ(printer.printed.size(), 2u);
    EXPECT_EQ(printer.printed[1].pages.size(), 2u);

    dialogs = {};
    printer.failWith = "no printer";
    EXPECT_FALSE(printPlayerList(ctx, clock, printer, dialogs));
    // The ready question comes first, then the error with the printer's own message appended.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "The player list could not be printed: no printer");
    EXPECT_TRUE(fileUntouched());
}

}  // namespace
}  // namespace zorbix
