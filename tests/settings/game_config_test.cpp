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

TEST_F(GameConfigFile, MasterVolumeRoundTripsAndBadValuesReadAsFull) {
    // A folder per case: QSettings keeps a parsed file while its size and time look the same.
    int folder = 0;
    auto fresh = [this, &folder] {
        const QString name = QString::number(++folder);
        EXPECT_TRUE(dir().mkdir(name));
        return QDir(dir().filePath(name));
    };
    for (int percent : {0, 25, 50, 75, 100}) {
        const QDir at = fresh();
        GameConfig c;
        c.masterVolume = percent;
        ASSERT_TRUE(saveGameConfig(at, c).ok());
        GameConfig back;
        ASSERT_TRUE(loadGameConfig(at, back).ok());
        EXPECT_EQ(back.masterVolume, percent);
    }
    const struct {
        const char* line;
        int volume;
    } cases[] = {
        {"MasterVolume=60", 60},    {"MasterVolume= 25 ", 25}, {"MasterVolume=loud", 100},
        {"MasterVolume=150", 100},  {"MasterVolume=-5", 100},  {"MasterVolume=", 100},
        {"MasterVolume=75.5", 100}, {"MasterVolume=1,2", 100},
    };
    for (const auto& c : cases) {
        const QDir at = fresh();
        test::writeBytes(at.filePath(QStringLiteral("zorbix.conf")),
                         QByteArray("[Sound]\n") + c.line + '\n');
        GameConfig got;
        ASSERT_TRUE(loadGameConfig(at, got).ok()) << c.line;
        EXPECT_EQ(got.masterVolume, c.volume) << c.line;
    }
}

TEST_F(GameConfigFile, StoringTheVolumeKeepsTheAdministratorsSettings) {
    GameConfig c;
    c.initialAdminPassword = QStringLiteral("Start 1");
    ASSERT_TRUE(setMasterPassword(c, QString()).ok());  // master password off
    ASSERT_TRUE(saveGameConfig(dir(), c).ok());
    ASSERT_TRUE(storeMasterVolume(dir(), 50).ok());
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    c.masterVolume = 50;
    EXPECT_EQ(back, c);
}

TEST_F(GameConfigFile, StoringTheVolumeIntoAnUnreadableFileWritesNothing) {
    ASSERT_TRUE(dir().mkdir(QStringLiteral("zorbix.conf")));
    const Status s = storeMasterVolume(dir(), 25);
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

}  // namespace
}  // namespace zorbix
