// Guards the administration and master passwords: exact matching, hashing, refusals, and the
// clear-text passwords of older files.
#include "settings/admin_passwords.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace zorbix {
namespace {

const PasswordCost kFast = PasswordCost::minimum();

TEST(AdminPassword, MatchesOnlyTheExactPassword) {
    PlayerFile f;
    ASSERT_TRUE(setAdminPassword(f, QStringLiteral("Open Sesame"), kFast).ok());
    EXPECT_TRUE(f.adminPassword.isHashed());
    EXPECT_FALSE(f.adminPassword.storedText().contains(QStringLiteral("Sesame")));

    const struct Case {
        const char* entry;
        bool opens;
    } cases[] = {
        {"Open Sesame", true},   {"open sesame", false}, {"OPEN SESAME", false},
        {"Open Sesame ", false}, {"Open Sesam", false},  {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verifyAdminPassword(f, QString::fromUtf8(c.entry)), c.opens) << c.entry;
}

TEST(AdminPassword, RefusedChangesKeepTheOldPassword) {
    PlayerFile f;
    ASSERT_TRUE(setAdminPassword(f, QStringLiteral("first"), kFast).ok());
    for (const char* bad : {"", "with \"quote\"", "two\nlines", "cr\r"}) {
        const Status s = setAdminPassword(f, QString::fromUtf8(bad), kFast);
        EXPECT_FALSE(s.ok()) << bad;
        EXPECT_FALSE(s.error.isEmpty()) << bad;
        EXPECT_TRUE(verifyAdminPassword(f, QStringLiteral("first"))) << bad;
    }
}

TEST(AdminPassword, NonAsciiPasswordsWork) {
    PlayerFile f;
    ASSERT_TRUE(setAdminPassword(f, QString::fromUtf8("Gr\u00fc\u00dfe \u20ac"), kFast).ok());
    EXPECT_TRUE(verifyAdminPassword(f, QString::fromUtf8("Gr\u00fc\u00dfe \u20ac")));
    EXPECT_FALSE(verifyAdminPassword(f, QString::fromUtf8("Grusse \u20ac")));
}

TEST(AdminPassword, ClearTextFromAnOlderFileMatchesExactly) {
    const struct Case {
        const char* stored;
        const char* entry;
        bool opens;
    } cases[] = {
        {"brix", "brix", true},
        {"brix", "Brix", false},
        {"brix", "brixx", false},
        {"brix", "bri", false},
        {"", "", false},                                   // an empty stored password opens nothing
        {"$argon2i$not-ours", "$argon2i$not-ours", true},  // only Argon2id counts as a hash
        {"$argon2id$broken", "$argon2id$broken", false},   // a damaged hash opens nothing
    };
    for (const Case& c : cases) {
        PlayerFile f;
        f.adminPassword = StoredPassword::fromStoredText(QString::fromUtf8(c.stored));
        EXPECT_EQ(verifyAdminPassword(f, QString::fromUtf8(c.entry)), c.opens)
            << c.stored << " / " << c.entry;
    }
}

// Tests pass the minimum cost for speed; what the game itself stores must not be that weak.
TEST(PasswordCostDefault, ProductionHashesUseTheInteractiveLimits) {
    const QString interactive = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$");
    PlayerFile f;
    ASSERT_TRUE(setAdminPassword(f, QStringLiteral("pw")).ok());
    EXPECT_TRUE(f.adminPassword.storedText().startsWith(interactive));

    QTemporaryDir tmp;
    PlayerFile created;
    ASSERT_TRUE(ReadPlayerFile(QDir(tmp.path()), QStringLiteral("brix"), created).ok());
    EXPECT_TRUE(created.adminPassword.storedText().startsWith(interactive));
}

TEST(MasterPassword, DefaultOpensWithTheShippedPasswordOnly) {
    const GameConfig config;
    EXPECT_TRUE(verifyMasterPassword(config, QStringLiteral("quorvanex")));
    EXPECT_FALSE(verifyMasterPassword(config, QStringLiteral("Quorvanex")));
    EXPECT_FALSE(verifyMasterPassword(config, QStringLiteral("brix")));
    EXPECT_FALSE(verifyMasterPassword(config, QString()));
}

TEST(MasterPassword, CanBeChangedOrTurnedOff) {
    GameConfig config;
    ASSERT_TRUE(setMasterPassword(config, QStringLiteral("new master"), kFast).ok());
    EXPECT_TRUE(config.masterPassword.isHashed());
    EXPECT_TRUE(verifyMasterPassword(config, QStringLiteral("new master")));
    EXPECT_FALSE(verifyMasterPassword(config, QStringLiteral("quorvanex")));

    ASSERT_TRUE(setMasterPassword(config, QString(), kFast).ok());
    EXPECT_TRUE(config.masterPassword.isEmpty());
    EXPECT_FALSE(verifyMasterPassword(config, QStringLiteral("new master")));
    EXPECT_FALSE(verifyMasterPassword(config, QString()));
}

TEST(MasterPassword, IsIndependentOfTheAdministrationPassword) {
    const GameConfig config;
    PlayerFile f;
    ASSERT_TRUE(setAdminPassword(f, QStringLiteral("changed"), kFast).ok());
    EXPECT_FALSE(verifyAdminPassword(f, QStringLiteral("quorvanex")));
    EXPECT_TRUE(verifyMasterPassword(config, QStringLiteral("quorvanex")));
}

}  // namespace
}  // namespace zorbix
