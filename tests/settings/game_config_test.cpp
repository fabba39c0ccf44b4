// Guards zorbix.conf: defaults, creation, values that QSettings would otherwise mangle, and
// that a master password turned off stays off.
#include "settings/game_config.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "settings/admin_passwords.h"
#include "test_support.h"

namespace zorbix {
namespace {

using test::DataDirTest;

class GameConfigFile : public DataDirTest {
protected:
    QString file() const { return path("zorbix.conf"); }
};

TEST_F(GameConfigFile, MissingFileGivesTheDefaultsAndIsCreated) {
    GameConfig c;
    c.initialAdminPassword = QStringLiteral("leftover");
    ASSERT_TRUE(loadGameConfig(dir(), c).ok());
    EXPECT_EQ(c, GameConfig{});
    EXPECT_EQ(c.initialAdminPassword, QStringLiteral("brix"));
    ASSERT_TRUE(QFileInfo::exists(file()));

    // Any INI reader sees the same values.
    QSettings s(file(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Administration/InitialAdminPassword")).toString(),
              QStringLiteral("brix"));
    EXPECT_EQ(s.value(QStringLiteral("Administration/MasterPasswordHash")).toString(),
              QString::fromLatin1(kDefaultMasterPasswordHash));
}

TEST_F(GameConfigFile, RoundTripsValuesWithIniSpecialCharacters) {
    GameConfig c;
    c.initialAdminPassword = QString::fromUtf8("@start, a;b=c \\ \"q\" \u00e9");
    ASSERT_TRUE(setMasterPassword(c, QStringLiteral("m"), PasswordCost::minimum()).ok());
    ASSERT_TRUE(saveGameConfig(dir(), c).ok());

    GameConfig back;
    back.masterPassword = StoredPassword();
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_EQ(back, c);
    EXPECT_TRUE(verifyMasterPassword(back, QStringLiteral("m")));
}

TEST_F(GameConfigFile, MasterPasswordTurnedOffStaysOff) {
    GameConfig c;
    ASSERT_TRUE(setMasterPassword(c, QString()).ok());
    ASSERT_TRUE(saveGameConfig(dir(), c).ok());
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_TRUE(back.masterPassword.isEmpty());
    EXPECT_FALSE(verifyMasterPassword(back, QStringLiteral("quorvanex")));
}

TEST_F(GameConfigFile, ReadsHandEditedFiles) {
    const struct Case {
        const char* name;
        const char* text;
        const char* initial;
        const char* master;  // stored text expected
    } cases[] = {
        {"empty file: all defaults", "", "brix", kDefaultMasterPasswordHash},
        {"hash without quotes",
         "[Administration]\nMasterPasswordHash=$argon2id$v=19$m=8,t=1,p=1$x\n", "brix",
         "$argon2id$v=19$m=8,t=1,p=1$x"},
        {"empty master", "[Administration]\nMasterPasswordHash=\n", "brix", ""},
        {"empty initial falls back", "[Administration]\nInitialAdminPassword=\n", "brix",
         kDefaultMasterPasswordHash},
        {"own initial", "[Administration]\r\nInitialAdminPassword=Start 1\r\n", "Start 1",
         kDefaultMasterPasswordHash},
    };
    for (const Case& c : cases) {
        test::writeBytes(file(), c.text);
        GameConfig got;
        ASSERT_TRUE(loadGameConfig(dir(), got).ok()) << c.name;
        EXPECT_EQ(got.initialAdminPassword, QString::fromUtf8(c.initial)) << c.name;
        EXPECT_EQ(got.masterPassword.storedText(), QString::fromUtf8(c.master)) << c.name;
        EXPECT_EQ(test::readBytes(file()), QByteArray(c.text)) << c.name;  // not rewritten
    }
}

TEST_F(GameConfigFile, UnreadableFileIsReportedAndChangesNothing) {
    ASSERT_TRUE(dir().mkdir(QStringLiteral("zorbix.conf")));
    GameConfig c;
    ASSERT_TRUE(setMasterPassword(c, QString()).ok());
    const GameConfig before = c;
    const Status s = loadGameConfig(dir(), c);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(file())) << s.error.toStdString();
    EXPECT_EQ(c, before);
}

TEST_F(GameConfigFile, ReducedMotionIsKeptAndOffWithoutTheKey) {
    GameConfig c;
    c.reducedMotion = true;
    ASSERT_TRUE(saveGameConfig(dir(), c).ok());
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_TRUE(back.reducedMotion);
    EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value("Display/ReducedMotion").toString(),
              QStringLiteral("true"));

    // A file from before the switch existed.
    ASSERT_TRUE(test::writeBytes(file(), "[Administration]\nInitialAdminPassword=brix\n"));
    back.reducedMotion = true;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_FALSE(back.reducedMotion);
}

}  // namespace
}  // namespace zorbix
