// Guards the administration password prompt: what opens, what is ignored, the refusal text.
#include "player_mode/admin_access.h"

#include <gtest/gtest.h>

#include "player_mode_fixture.h"
#include "test_master_password.h"

namespace zorbix {
namespace {

using test::FakeNoticeDialogs;
using test::kFastCost;

// Checks which entries open administration, first through the bare password check and then through
// the prompt that calls for one. An entry is ignored when empty, opened when it matches the stored
// or the master password exactly, and refused with a notice otherwise. The last test adds a
// refresh, which replaces a weak hash only after its password has opened. Hashes are made at a low
// cost to keep the tests quick.
struct EntryCase {
    const char* entry;
    // When false, the test removes the master password before trying the entry.
    bool masterOn;
    AdminEntry expected;
};

// Named by what is typed: gtest would otherwise print the case's bytes, padding and pointer
// included, into the test's name.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << "entry '" << c.entry << "' master " << (c.masterOn ? "on" : "off");
}

// Gives each case a fresh file, whose password is "Till-Key 7", and a configuration with the
// master password set.
class AdminEntryCheck : public ::testing::TestWithParam<EntryCase> {
protected:
    AdminEntryCheck() {
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(setAdminPassword(file, QStringLiteral("Till-Key 7"), kFastCost).ok());
        config = test::withTestMaster();
    }
    PlayerFile file;
    GameConfig config;
    FakeNoticeDialogs dialogs;
};

TEST_P(AdminEntryCheck, OpensOnlyOnAnExactPassword) {
    const EntryCase& c = GetParam();
    if (!c.masterOn) {
        // Setting an empty password switches the master password off, so that the same entry which
        // opened before is now refused.
        ASSERT_TRUE(setMasterPassword(config, QString(), kFastCost).ok());
    }
    EXPECT_EQ(checkAdminEntry(QString::fromUtf8(c.entry), file, config, dialogs), c.expected)
        << c.entry;
    if (c.expected == AdminEntry::Refused) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        const Notice& n = dialogs.shown[0];
        EXPECT_EQ(n.text,
                  "Incorrect Password\n\r\n\rIf this is your first attempt, the initial password "
                  "is set to 'brix' You should change it once you have gained access.");
        EXPECT_EQ(n.title, "System Administration");
        EXPECT_EQ(n.icon, MessageIcon::Stop);
        EXPECT_EQ(n.buttons, MessageButtons::Ok);
        EXPECT_TRUE(n.beep);
    } else {
        // Opened and Ignored are both silent; only the returned value tells them apart.
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// Case and trailing spaces count, as "till-key 7" and "Till-Key 7 " show. "brix" is refused
// although the notice names it as the initial password, because the file now holds another one.
INSTANTIATE_TEST_SUITE_P(
    Entries, AdminEntryCheck,
    ::testing::Values(EntryCase{"", true, AdminEntry::Ignored},
                      EntryCase{"", false, AdminEntry::Ignored},
                      EntryCase{"Till-Key 7", true, AdminEntry::Opened},
                      EntryCase{"Till-Key 7", false, AdminEntry::Opened},
                      EntryCase{"till-key 7", true, AdminEntry::Refused},
                      EntryCase{"Till-Key 7 ", true, AdminEntry::Refused},
                      EntryCase{test::kTestMasterPassword, true, AdminEntry::Opened},
                      EntryCase{"KETTLE-MOTH 42", true, AdminEntry::Refused},
                      EntryCase{test::kTestMasterPassword, false, AdminEntry::Refused},
                      EntryCase{"brix", true, AdminEntry::Refused}));

TEST(AdminPrompt, AsksWithTheWarningTextAndCancelOpensNothing) {
    PlayerFile file;
    GameConfig config;
    FakeNoticeDialogs dialogs;  // no scripted text: the prompt is cancelled
    // A cancelled prompt gives false without a notice, just as an empty entry does.
    EXPECT_FALSE(requestAdministration(file, config, dialogs));
    ASSERT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(dialogs.prompts[0].text,
              "        WARNING\n\r\n\rThis Funtion is for Authorized Personnel Only!"
              "\n\r\n\r\n\r\n\rEnter Password");
    EXPECT_EQ(dialogs.prompts[0].title, "System Administration");
    EXPECT_TRUE(dialogs.prompts[0].password) << "a password is never readable on screen";
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(AdminPrompt, MasterPasswordStillOpensAfterTheStoredOneChanged) {
    PlayerFile file;
    ASSERT_TRUE(setAdminPassword(file, QStringLiteral("changed"), kFastCost).ok());
    GameConfig config = test::withTestMaster();
    FakeNoticeDialogs dialogs;
    // One reply for each of the three calls below: the master password, the changed password and
    // the initial one, which no longer opens.
    dialogs.texts = {QString::fromLatin1(test::kTestMasterPassword), QStringLiteral("changed"),
                     QStringLiteral("brix")};
    EXPECT_TRUE(requestAdministration(file, config, dialogs));
    EXPECT_TRUE(requestAdministration(file, config, dialogs));
    EXPECT_FALSE(requestAdministration(file, config, dialogs));
    // The dialogs are not reset between the calls, so this total shows that only the third one was
    // refused.
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// A weak hash is made again from the password that just opened: the administration
// password's in memory only (the next save of settings.ini stores it), the master password's
// through the store it is handed, at once.
TEST(AdminPrompt, AWeakHashOfThePasswordThatOpenedIsRenewed) {
    PlayerFile file;
    GameConfig config;
    ASSERT_TRUE(setAdminPassword(file, QStringLiteral("Till-Key 7"), kFastCost).ok());
    ASSERT_TRUE(
        setMasterPassword(config, QString::fromLatin1(test::kTestMasterPassword), kFastCost).ok());
    // Copies from before any attempt, to show that a refused entry leaves both hashes alone and
    // that an accepted one replaces its own.
    const PlayerFile weakFile = file;
    const GameConfig weakConfig = config;
    // Raising the operations limit by one is enough to make the existing hashes count as weaker;
    // the memory limit stays equal.
    const PasswordCost stronger{kFastCost.opsLimit + 1, kFastCost.memLimit};
    std::vector<GameConfig> stored;
    Status storeResult = Status::success();
    // The callback captures by reference, so assigning storeResult later in the test makes the
    // next store fail.
    const PasswordRefresh refresh{stronger, [&](const GameConfig& c) {
                                      stored.push_back(c);
                                      return storeResult;
                                  }};
    FakeNoticeDialogs dialogs;

    // A wrong entry must not be hashed into the file, or a mistyped password would replace the
    // real one.
    EXPECT_EQ(checkAdminEntry(QStringLiteral("till-key 7"), file, config, dialogs, refresh),
              AdminEntry::Refused);
    EXPECT_EQ(file, weakFile);
    EXPECT_EQ(config, weakConfig);

    EXPECT_EQ(checkAdminEntry(QStringLiteral("Till-Key 7"), file, config, dialogs, refresh),
              AdminEntry::Opened);
    EXPECT_NE(file.adminPassword, weakFile.adminPassword);
    EXPECT_FALSE(file.adminPassword.isWeakerThan(stronger));
    EXPECT_TRUE(verifyAdminPassword(file, QStringLiteral("Till-Key 7")));
    // Renewing the administration password does not go through this store, which receives only the
    // configuration.
    EXPECT_TRUE(stored.empty());
    const PlayerFile renewed = file;
    EXPECT_EQ(checkAdminEntry(QStringLiteral("Till-Key 7"), file, config, dialogs, refresh),
              AdminEntry::Opened);
    EXPECT_EQ(file, renewed);  // strong enough now: not made again

    // The store will now fail. The entry still opens, since the password was right, and the
    // failure is only reported.
    storeResult = Status::failure(QStringLiteral("Could not save zorbix.conf: disk full."));
    EXPECT_EQ(checkAdminEntry(QString::fromLatin1(test::kTestMasterPassword), file, config, dialogs,
                              refresh),
              AdminEntry::Opened);
    ASSERT_EQ(stored.size(), 1u);
    // The store was handed the configuration with the renewed hash already in it, and memory keeps
    // that hash despite the failure.
    EXPECT_EQ(stored[0], config);
    EXPECT_FALSE(config.masterPassword.isWeakerThan(stronger));
    EXPECT_TRUE(verifyMasterPassword(config, QString::fromLatin1(test::kTestMasterPassword)));
    ASSERT_EQ(dialogs.shown.size(), 2u);  // the refusal above, then the failed store
    EXPECT_EQ(dialogs.shown[1].text, storeResult.error);
}

}  // namespace
}  // namespace zorbix
