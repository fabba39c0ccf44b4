// Guards the administration and master passwords: exact matching, hashing, refusals, and the
// clear-text passwords of older files.
#include "settings/admin_passwords.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "test_master_password.h"

namespace zorbix {
namespace {

// The costlier limits in OnlyAWeakerHashIsMadeAgain are derived from this one, so they stay above
// it whatever minimum() returns.
const PasswordCost kFast = PasswordCost::minimum();

TEST(AdminPassword, MatchesOnlyTheExactPassword) {
    PlayerFile f;
    ASSERT_TRUE(setAdminPassword(f, QStringLiteral("Open Sesame"), kFast).ok());
    EXPECT_TRUE(f.adminPassword.isHashed());
    // Looks for a part of the password, so a stored text that keeps only a piece of it in clear
    // fails too.
    EXPECT_FALSE(f.adminPassword.storedText().contains(QStringLiteral("Sesame")));

    // Entries are neither trimmed nor case-folded, and a missing last letter is enough to fail.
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
    // An empty administration password is refused, unlike an empty master password, which turns
    // that one off. Quotes and line breaks are refused as well. All entries work on the same
    // PlayerFile, so checking "first" after each one shows which entry damaged the stored
    // password.
    for (const char* bad : {"", "with \"quote\"", "two\nlines", "cr\r"}) {
        const Status s = setAdminPassword(f, QString::fromUtf8(bad), kFast);
        EXPECT_FALSE(s.ok()) << bad;
        EXPECT_FALSE(s.error.isEmpty()) << bad;
        EXPECT_TRUE(verifyAdminPassword(f, QStringLiteral("first"))) << bad;
    }
}

TEST(AdminPassword, NonAsciiPasswordsWork) {
    PlayerFile f;
    // The euro sign does not exist in Latin-1, so a conversion through Latin-1 on the way to the
    // hash would lose it.
    ASSERT_TRUE(setAdminPassword(f, QString::fromUtf8("Gr\u00fc\u00dfe \u20ac"), kFast).ok());
    EXPECT_TRUE(verifyAdminPassword(f, QString::fromUtf8("Gr\u00fc\u00dfe \u20ac")));
    // Only the two German letters differ here: they must not be folded to "u" and "ss".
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
        {"", "", false},  // an empty stored password opens nothing
        // Text that starts like an Argon2 hash is one, never a password in clear.
        {"$argon2i$not-ours", "$argon2i$not-ours", false},
        {"$argon2id$broken", "$argon2id$broken", false},  // a damaged hash opens nothing
    };
    for (const Case& c : cases) {
        PlayerFile f;
        // Sets the stored text directly, as if read from a file. This gets past the checks of
        // setAdminPassword, which would refuse the empty password among the cases.
        f.adminPassword = StoredPassword::fromStoredText(QString::fromUtf8(c.stored));
        EXPECT_EQ(verifyAdminPassword(f, QString::fromUtf8(c.entry)), c.opens)
            << c.stored << " / " << c.entry;
    }
}

// Tests pass the minimum cost for speed; what the game itself stores must not be that weak.
TEST(PasswordCostDefault, ProductionHashesUseTheInteractiveLimits) {
    // In an Argon2 hash m is memory in KiB, t the passes and p the lanes: 65536 KiB is 64 MiB,
    // gone over twice. Only this prefix is compared, since the salt and hash behind it differ each
    // time.
    const QString interactive = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$");
    PlayerFile f;
    // The cost argument is left out on purpose: its default is what this test checks.
    ASSERT_TRUE(setAdminPassword(f, QStringLiteral("pw")).ok());
    EXPECT_TRUE(f.adminPassword.storedText().startsWith(interactive));

    QTemporaryDir tmp;
    PlayerFile created;
    // The directory is new and empty, so the hash in the result has to be made during this call,
    // again at the default cost.
    ASSERT_TRUE(ReadPlayerFile(QDir(tmp.path()), QStringLiteral("brix"), created).ok());
    EXPECT_TRUE(created.adminPassword.storedText().startsWith(interactive));
}

// No password is built in: a new installation has no master password until the operator sets
// one.
TEST(MasterPassword, IsOffByDefault) {
    const GameConfig config;
    EXPECT_TRUE(config.masterPassword.isEmpty());
    EXPECT_FALSE(verifyMasterPassword(config, QString::fromLatin1(test::kTestMasterPassword)));
    EXPECT_FALSE(verifyMasterPassword(config, QStringLiteral("brix")));
    // With nothing stored, an empty entry would equal the stored text in a plain comparison; it
    // still has to be refused.
    EXPECT_FALSE(verifyMasterPassword(config, QString()));
}

TEST(MasterPassword, OpensWithItsOwnPasswordOnly) {
    const GameConfig config = test::withTestMaster();
    EXPECT_TRUE(verifyMasterPassword(config, QString::fromLatin1(test::kTestMasterPassword)));
    EXPECT_FALSE(verifyMasterPassword(config, QStringLiteral("kettle-moth 42")));
    EXPECT_FALSE(verifyMasterPassword(config, QStringLiteral("brix")));
    EXPECT_FALSE(verifyMasterPassword(config, QString()));
}

TEST(MasterPassword, CanBeChangedOrTurnedOff) {
    GameConfig config;
    ASSERT_TRUE(setMasterPassword(config, QStringLiteral("new master"), kFast).ok());
    EXPECT_TRUE(config.masterPassword.isHashed());
    EXPECT_TRUE(verifyMasterPassword(config, QStringLiteral("new master")));
    EXPECT_FALSE(verifyMasterPassword(config, QString::fromLatin1(test::kTestMasterPassword)));

    // An empty password is accepted here and clears the master password, after which neither the
    // former password nor an empty entry opens anything.
    ASSERT_TRUE(setMasterPassword(config, QString(), kFast).ok());
    EXPECT_TRUE(config.masterPassword.isEmpty());
    EXPECT_FALSE(verifyMasterPassword(config, QStringLiteral("new master")));
    EXPECT_FALSE(verifyMasterPassword(config, QString()));
}

TEST(MasterPassword, IsIndependentOfTheAdministrationPassword) {
    const GameConfig config = test::withTestMaster();
    PlayerFile f;
    ASSERT_TRUE(setAdminPassword(f, QStringLiteral("changed"), kFast).ok());
    // The master password does not pass as the administration password: verifyAdminPassword knows
    // only the PlayerFile. Code that accepts either one has to ask both functions.
    EXPECT_FALSE(verifyAdminPassword(f, QString::fromLatin1(test::kTestMasterPassword)));
    EXPECT_TRUE(verifyMasterPassword(config, QString::fromLatin1(test::kTestMasterPassword)));
}

// A stored hash outside the bounds is refused without being computed: 4 GiB or 200 passes
// would otherwise take gigabytes or seconds on every check.
TEST(StoredHash, CostlyOrMalformedHashesAreRefusedUnchecked) {
    // Salt and hash are the same in every case, so the parameters alone decide the outcome.
    const QString tail =
        QStringLiteral("$VeaAtehQuLFkuxWVGVzKhw$uXyuXHlEaecocq1xYaOYfhiMlk2mbDedMK6GK+uhbTE");
    // The passes allowed depend on the memory: 262144 KiB with 3 passes and 131072 KiB with 6 are
    // the same work, 786432 KiB in all, and both are accepted, while 262144 KiB with 4 passes is
    // refused. Messages round memory up to whole MiB, so 262145 KiB reads as 257 and 8 KiB as 1.
    // Argon2 needs at least 8 KiB per lane, which makes m=4 malformed, not merely cheap.
    const struct Case {
        const char* params;  // between "$argon2id$" and the salt
        const char* fault;   // empty: accepted
    } cases[] = {
        {"v=19$m=65536,t=2,p=1", ""},
        {"v=19$m=8,t=1,p=1", ""},
        {"v=19$m=262144,t=3,p=1", ""},  // libsodium's moderate limits: the most a check may cost
        {"v=19$m=131072,t=6,p=1", ""},
        {"v=19$m=262145,t=1,p=1", "asks for 257 MiB of memory"},
        {"v=19$m=4194304,t=2,p=1", "asks for 4096 MiB of memory"},
        {"v=19$m=65536,t=200,p=1", "asks for 200 passes over 64 MiB"},
        {"v=19$m=262144,t=4,p=1", "asks for 4 passes over 256 MiB"},
        {"v=19$m=8,t=9999999999,p=1", "passes over 1 MiB"},
        {"v=19$m=65536,t=2", "not an Argon2id hash"},
        {"v=19$m=65536,t=0,p=1", "not an Argon2id hash"},
        {"v=19$m=65536,t=2,p=0", "not an Argon2id hash"},
        {"v=19$m=4,t=2,p=1", "not an Argon2id hash"},
        {"v=19$m=-1,t=2,p=1", "not an Argon2id hash"},
        {"v=19$m=99999999999,t=2,p=1", "not an Argon2id hash"},
        {"v=19$m=65536,t=2,p=1,x=1", "not an Argon2id hash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        const StoredPassword p = StoredPassword::fromStoredText(
            QStringLiteral("$argon2id$") + QString::fromLatin1(c.params) + tail);
        EXPECT_TRUE(p.fault().contains(QString::fromLatin1(c.fault))) << p.fault().toStdString();
        // Needed beside the check above, because every text contains the empty string: an accepted
        // case with an unexpected fault would pass that one.
        EXPECT_EQ(p.fault().isEmpty(), *c.fault == 0) << p.fault().toStdString();
        if (*c.fault != 0) {
            // A faulty hash answers false just as a wrong password does; fault() is what tells an
            // operator's broken file from a mistyped entry.
            EXPECT_FALSE(p.matches(QString::fromLatin1(test::kTestMasterPassword)));
        }
    }
    // Clear text is no fault, since only text that starts like an Argon2 hash is held to the
    // bounds. The second text has its parameter part left empty.
    EXPECT_TRUE(StoredPassword::fromStoredText(QStringLiteral("clear text")).fault().isEmpty());
    EXPECT_FALSE(
        StoredPassword::fromStoredText(QStringLiteral("$argon2id$") + tail).fault().isEmpty());
}

TEST(StoredHash, OnlyAWeakerHashIsMadeAgain) {
    const PasswordCost fast = kFast;
    // Raises both limits, so a hash made at the minimum falls short in passes and in memory.
    const PasswordCost slower{kFast.opsLimit + 2, kFast.memLimit * 2};
    PlayerFile f;
    ASSERT_TRUE(setAdminPassword(f, QStringLiteral("Open Sesame"), fast).ok());
    const StoredPassword weak = f.adminPassword;
    // A hash at exactly the wanted cost is not weaker; otherwise each correct entry would make it
    // again.
    EXPECT_FALSE(weak.isWeakerThan(fast));
    EXPECT_TRUE(weak.isWeakerThan(slower));

    // A wrong entry never replaces the hash, a right one replaces it with a stronger hash.
    EXPECT_FALSE(strengthenAdminPassword(f, QStringLiteral("open sesame"), slower));
    EXPECT_EQ(f.adminPassword, weak);
    EXPECT_TRUE(strengthenAdminPassword(f, QStringLiteral("Open Sesame"), slower));
    EXPECT_NE(f.adminPassword, weak);
    EXPECT_FALSE(f.adminPassword.isWeakerThan(slower));
    EXPECT_TRUE(verifyAdminPassword(f, QStringLiteral("Open Sesame")));
    // The entry is right, yet the result is false: it tells whether the hash was replaced, not
    // whether the password matched, so it cannot stand in for verifyAdminPassword.
    EXPECT_FALSE(strengthenAdminPassword(f, QStringLiteral("Open Sesame"), slower));

    // A hash stronger in one limit is the administrator's choice and stays.
    const PasswordCost moreMemoryFewerPasses{kFast.opsLimit, kFast.memLimit * 4};
    // Against the slower cost this has two passes fewer but twice the memory. Making it again at
    // that cost would lower its memory.
    ASSERT_TRUE(setAdminPassword(f, QStringLiteral("Open Sesame"), moreMemoryFewerPasses).ok());
    EXPECT_FALSE(f.adminPassword.isWeakerThan(slower));

    // Clear text from an older file is always weaker.
    f.adminPassword = StoredPassword::fromStoredText(QStringLiteral("brix"));
    EXPECT_TRUE(f.adminPassword.isWeakerThan(fast));
    // A correct entry is the moment clear text can be turned into a hash, here even at the lowest
    // cost.
    EXPECT_TRUE(strengthenAdminPassword(f, QStringLiteral("brix"), fast));
    EXPECT_TRUE(f.adminPassword.isHashed());
}

}  // namespace
}  // namespace zorbix
