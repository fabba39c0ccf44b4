// Guards the administration password prompt: what opens, what is ignored, the refusal text.
#include "player_mode/admin_access.h"

#include <gtest/gtest.h>

#include "player_mode_fixture.h"

namespace zorbix {
namespace {

using test::FakeNoticeDialogs;
using test::kFastCost;

struct EntryCase {
    const char* entry;
    bool masterOn;
    AdminEntry expected;
};

class AdminEntryCheck : public ::testing::TestWithParam<EntryCase> {
protected:
    AdminEntryCheck() {
        EXPECT_TRUE(setAdminPassword(file, QStringLiteral("Till-Key 7"), kFastCost).ok());
        EXPECT_TRUE(setMasterPassword(config, QStringLiteral("quorvanex"), kFastCost).ok());
    }
    PlayerFile file;
    GameConfig config;
    FakeNoticeDialogs dialogs;
};

TEST_P(AdminEntryCheck, OpensOnlyOnAnExactPassword) {
    const EntryCase& c = GetParam();
    if (!c.masterOn) {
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
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, AdminEntryCheck,
                         ::testing::Values(EntryCase{"", true, AdminEntry::Ignored},
                                           EntryCase{"", false, AdminEntry::Ignored},
                                           EntryCase{"Till-Key 7", true, AdminEntry::Opened},
                                           EntryCase{"Till-Key 7", false, AdminEntry::Opened},
                                           EntryCase{"till-key 7", true, AdminEntry::Refused},
                                           EntryCase{"Till-Key 7 ", true, AdminEntry::Refused},
                                           EntryCase{"quorvanex", true, AdminEntry::Opened},
                                           EntryCase{"QUORVANEX", true, AdminEntry::Refused},
                                           EntryCase{"quorvanex", false, AdminEntry::Refused},
                                           EntryCase{"brix", true, AdminEntry::Refused}));

TEST(AdminPrompt, AsksWithTheWarningTextAndCancelOpensNothing) {
    PlayerFile file;
    GameConfig config;
    FakeNoticeDialogs dialogs;  // no scripted text: the prompt is cancelled
    EXPECT_FALSE(requestAdministration(file, config, dialogs));
    ASSERT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(dialogs.prompts[0].text,
              "        WARNING\n\r\n\rThis Funtion is for Authorized Personnel Only!"
              "\n\r\n\r\n\r\n\rEnter Password");
    EXPECT_EQ(dialogs.prompts[0].title, "System Administration");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(AdminPrompt, MasterPasswordStillOpensAfterTheStoredOneChanged) {
    PlayerFile file;
    ASSERT_TRUE(setAdminPassword(file, QStringLiteral("changed"), kFastCost).ok());
    GameConfig config;  // ships with the master password on
    FakeNoticeDialogs dialogs;
    dialogs.texts = {QStringLiteral("quorvanex"), QStringLiteral("changed"),
                     QStringLiteral("brix")};
    EXPECT_TRUE(requestAdministration(file, config, dialogs));
    EXPECT_TRUE(requestAdministration(file, config, dialogs));
    EXPECT_FALSE(requestAdministration(file, config, dialogs));
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace zorbix
