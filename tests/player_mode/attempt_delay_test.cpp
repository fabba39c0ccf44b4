// Guards the wait that wrong administration passwords and access codes impose: how it grows,
// that a try during it is not checked at all, that a right entry ends it, and that the clock
// (never a sleep) decides when it is over.
#include "player_mode/attempt_delay.h"

#include <gtest/gtest.h>

#include "player_mode/admin_access.h"
#include "player_mode/buy_credit.h"
#include "player_mode_fixture.h"

namespace zorbix {
namespace {

using test::FakeClock;
using test::FakeNoticeDialogs;
using test::kFastCost;
using test::usd;

// Tests the delay rule by itself, then as the password prompt and credit buying use it. A delay
// works on a failure record owned by someone else, reads the time from the clock it is given and
// reports changes of the record to an optional store. Callers ask for the remaining wait before
// looking at an entry, then record a failure or a success. A fake clock moves the time, so no test
// really waits.
TEST(AttemptWait, GrowsWithEachWrongEntryUpToTheLongest) {
    // From the third failure on, the wait is 2 to the power of (failures - 2): 3 gives 2 seconds,
    // 11 gives 512. Twelve would give 1024 and is cut to 900. The very large counts make sure that
    // the doubling cannot overflow.
    const struct {
        int failures;
        std::int64_t seconds;
    } cases[] = {{0, 0},    {1, 0},    {2, 0},    {3, 2},    {4, 4},      {5, 8},
                 {10, 256}, {11, 512}, {12, 900}, {13, 900}, {1000, 900}, {1000000, 900}};
    for (const auto& c : cases) EXPECT_EQ(waitAfterFailures(c.failures), c.seconds) << c.failures;
}

TEST(AttemptWait, SentenceRoundsUpToWholeMinutes) {
    EXPECT_EQ(waitSentence(1), "Wait 1 second before the next attempt.");
    EXPECT_EQ(waitSentence(59), "Wait 59 seconds before the next attempt.");
    // Sixty seconds is where the sentence changes to minutes. Rounding up matters at 61: "1
    // minute" would send the user back a second too early.
    EXPECT_EQ(waitSentence(60), "Wait 1 minute before the next attempt.");
    EXPECT_EQ(waitSentence(61), "Wait 2 minutes before the next attempt.");
    EXPECT_EQ(waitSentence(900), "Wait 15 minutes before the next attempt.");
}

TEST(AttemptDelayClock, RunsOutWithTheClockAndARightEntryEndsIt) {
    FakeClock clock;
    FailedAttempts record;
    std::vector<FailedAttempts> stored;
    // The delay works on the record itself, not on a copy, so the test can read count and time
    // directly after each call.
    AttemptDelay delay(record, clock, [&](const FailedAttempts& r) { stored.push_back(r); });

    // failed() counts the entry and returns the wait it causes. The first two cost nothing; the
    // third returns 2.
    EXPECT_EQ(delay.failed(), 0);
    EXPECT_EQ(delay.failed(), 0);
    EXPECT_EQ(delay.secondsToWait(), 0);
    EXPECT_EQ(delay.failed(), 2);
    EXPECT_EQ(record.count, 3);
    EXPECT_EQ(record.last, clock.now());
    EXPECT_EQ(delay.secondsToWait(), 2);
    clock.advance(1);
    EXPECT_EQ(delay.secondsToWait(), 1);
    clock.advance(1);
    EXPECT_EQ(delay.secondsToWait(), 0);
    // Sitting out a wait does not clear the count: this is the fourth failure in the run, so it
    // costs 4 seconds.
    EXPECT_EQ(delay.failed(), 4);
    ASSERT_EQ(stored.size(), 4u);  // every change reaches the store, so a restart keeps it
    EXPECT_EQ(stored.back(), record);

    delay.succeeded();
    EXPECT_EQ(record, FailedAttempts{});
    EXPECT_EQ(delay.secondsToWait(), 0);
    ASSERT_EQ(stored.size(), 5u);
    delay.succeeded();  // nothing to end: not stored again
    EXPECT_EQ(stored.size(), 5u);
}

TEST(AttemptDelayClock, AClockSetBackStillLetsTheWaitEnd) {
    FakeClock clock;
    // Five failures mean a wait of 8 seconds, and the last one is dated now.
    FailedAttempts record{5, clock.now()};
    AttemptDelay delay(record, clock);
    // The last failure now lies a day in the future. Plain subtraction would give a wait of a day
    // and 8 seconds; instead the full 8 seconds run from the set-back time.
    clock.advance(-24 * 3600);
    EXPECT_EQ(delay.secondsToWait(), 8);
    clock.advance(8);
    EXPECT_EQ(delay.secondsToWait(), 0);
}

// What a restart reads back: a count with no time lengthens the next wait but imposes none.
TEST(AttemptDelayClock, ACountWithoutATimeImposesNoWaitOfItsOwn) {
    FakeClock clock;
    FailedAttempts record{7, QDateTime()};
    AttemptDelay delay(record, clock);
    EXPECT_EQ(delay.secondsToWait(), 0);
    // The count still matters: this is the eighth failure, and 2 to the power of 6 is 64.
    EXPECT_EQ(delay.failed(), 64);
}

// Runs the whole password prompt with a delay attached, using the failure record inside the
// configuration.
class AdminAttempts : public ::testing::Test {
protected:
    AdminAttempts() : delay(config.adminPasswordFailures, clock) {
        EXPECT_TRUE(setAdminPassword(file, QStringLiteral("Till-Key 7"), kFastCost).ok());
    }
    // Clears earlier notices and prompts first, so what a test reads afterwards belongs to this
    // try alone. The failure count and the clock carry over.
    bool tryPassword(const char* entry) {
        dialogs.texts = {QString::fromUtf8(entry)};
        dialogs.shown.clear();
        dialogs.prompts.clear();
        return requestAdministration(file, config, dialogs, std::nullopt, &delay);
    }
    PlayerFile file;
    GameConfig config;
    FakeClock clock;
    // Declared after config and clock because members are initialised in that order, and the delay
    // is built from both.
    AttemptDelay delay;
    FakeNoticeDialogs dialogs;
};

TEST_F(AdminAttempts, WrongPasswordsMakeTheNextPromptWaitAndSayHowLong) {
    const QString incorrect = QString::fromLatin1(kIncorrectPasswordText);
    EXPECT_FALSE(tryPassword("guess 1"));
    EXPECT_FALSE(tryPassword("guess 2"));
    EXPECT_EQ(dialogs.shownTexts(), std::vector<QString>{incorrect});  // a slip costs nothing
    EXPECT_FALSE(tryPassword("guess 3"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, incorrect + "\n\r\n\rWait 2 seconds before the next attempt.");
    EXPECT_EQ(dialogs.shown[0].title, "System Administration");

    // During the wait no prompt opens, so not even the right password is looked at.
    clock.advance(1);
    // One of the 2 seconds is left, and the right password is turned away like any other entry.
    EXPECT_FALSE(tryPassword("Till-Key 7"));
    EXPECT_TRUE(dialogs.prompts.empty());
    EXPECT_EQ(dialogs.shownTexts(),
              std::vector<QString>{
                  "Too many wrong attempts in a row. Wait 1 second before the next attempt."});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(dialogs.shown[0].beep);
    // The blocked try was not counted, so trying too early does not lengthen the wait.
    EXPECT_EQ(config.adminPasswordFailures.count, 3);

    clock.advance(1);
    EXPECT_FALSE(tryPassword("guess 4"));
    EXPECT_EQ(dialogs.shown.at(0).text,
              incorrect + "\n\r\n\rWait 4 seconds before the next attempt.");
    clock.advance(4);
    EXPECT_TRUE(tryPassword("Till-Key 7"));
    EXPECT_EQ(config.adminPasswordFailures, FailedAttempts{});
    // The success cleared the run, so this is a first failure again and the notice carries no
    // wait.
    EXPECT_FALSE(tryPassword("guess after"));
    EXPECT_EQ(dialogs.shownTexts(), std::vector<QString>{incorrect});
}

TEST_F(AdminAttempts, CancelIsNoWrongEntry) {
    // Five tries, because counted failures would impose a wait from the third on and show up as
    // notices.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(tryPassword(""));
    EXPECT_EQ(config.adminPasswordFailures.count, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Runs credit buying with a delay on access codes. The failure record is a plain member here,
// separate from the one for the administration password.
class BuyAttempts : public test::PlayerModeTest {
protected:
    // The context gets only a pointer, so the delay is a member and lasts as long as the fixture.
    BuyAttempts() : delay(failures, clock) { ctx.setAccessCodeDelay(&delay); }
    void SetUp() override {
        PlayerModeTest::SetUp();
        addPlayer(2, "Ann", "AB3X9QZ", usd(100), Money());
        saveNow();
    }
    BuyResult buy(const char* code) {
        // Drops the notices of the previous purchase, so each check sees only its own.
        dialogs = {};
        return buyCredit(ctx, QString::fromUtf8(code), QStringLiteral("5"), dialogs);
    }
    FailedAttempts failures;
    FakeClock clock;
    AttemptDelay delay;
};

TEST_F(BuyAttempts, WrongCodesMakeTheNextTryWaitWithTheWindowOpen) {
    buy("WRONG01");
    buy("WRONG02");
    // A wrong code closes the window, even when it also starts a wait.
    EXPECT_EQ(buy("WRONG03").closeWindow, true);
    EXPECT_EQ(dialogs.shownTexts(),
              std::vector<QString>{
                  "Invalid Access Number\n\r\n\rWait 2 seconds before the next attempt."});

    // The right code during the wait buys nothing and is not even looked at.
    const BuyResult early = buy("AB3X9QZ");
    // An empty result means nothing bought and the window left open, so the player can try again
    // when the wait is over.
    EXPECT_EQ(early, BuyResult{});
    EXPECT_EQ(dialogs.shownTexts(),
              std::vector<QString>{
                  "Too many wrong attempts in a row. Wait 2 seconds before the next attempt."});
    EXPECT_EQ(bank.balance(), Money());
    EXPECT_EQ(state.activePlayer, 0);
    EXPECT_EQ(failures.count, 3);

    clock.advance(2);
    EXPECT_TRUE(buy("AB3X9QZ").bought);
    EXPECT_EQ(failures, FailedAttempts{});
}

// 5000 is over Ann's limit of 100, so nothing is bought. The code itself was right, though, and
// that alone clears the two failures.
TEST_F(BuyAttempts, ARightCodeRefusedForItsAmountStillEndsTheRun) {
    buy("WRONG01");
    buy("WRONG02");
    dialogs = {};
    EXPECT_FALSE(buyCredit(ctx, "AB3X9QZ", "5000", dialogs).bought);  // over the limit
    EXPECT_EQ(failures, FailedAttempts{});
}

}  // namespace
}  // namespace zorbix
