// Guards zorbix.conf: defaults, creation, values that QSettings would otherwise mangle, that
// a master password turned off stays off whatever happens to the file, its private mode, and
// the player's fair-play and display choices beside the administration keys.
#include "settings/game_config.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "file_mode_support.h"
#include "layout/zoom.h"
#include "settings/admin_passwords.h"
#include "test_master_password.h"
#include "test_support.h"

namespace zorbix {
namespace {

using test::DataDirTest;

class GameConfigFile : public DataDirTest {
protected:
    QString file() const { return path("zorbix.conf"); }
};

// A new data folder has no master password: one that opened every machine would be known to
// everyone who read one. The operator turns it on in the file.
TEST_F(GameConfigFile, MissingFileGivesTheDefaultsAndIsCreated) {
    GameConfig c = test::withTestMaster();
    c.initialAdminPassword = QStringLiteral("leftover");
    ASSERT_TRUE(loadGameConfig(dir(), c).ok());
    EXPECT_EQ(c, GameConfig{});
    EXPECT_EQ(c.initialAdminPassword, QStringLiteral("brix"));
    EXPECT_TRUE(c.masterPassword.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(file()));

    // Any INI reader sees the same values.
    QSettings s(file(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Administration/InitialAdminPassword")).toString(),
              QStringLiteral("brix"));
    EXPECT_TRUE(s.contains(QStringLiteral("Administration/MasterPasswordHash")));
    EXPECT_EQ(s.value(QStringLiteral("Administration/MasterPasswordHash")).toString(), QString());

    // An existing file keeps the choice it holds, the master password on included.
    ASSERT_TRUE(saveGameConfig(dir(), test::withTestMaster()).ok());
    GameConfig again;
    ASSERT_TRUE(loadGameConfig(dir(), again).ok());
    EXPECT_TRUE(verifyMasterPassword(again, QString::fromLatin1(test::kTestMasterPassword)));
}

// Wrong entries in a row outlast a restart; a right one written back clears them.
TEST_F(GameConfigFile, FailedAttemptsRoundTripAndOnlyTheirSectionIsRewritten) {
    ASSERT_TRUE(saveGameConfig(dir(), GameConfig{}).ok());
    test::writeBytes(file(), "; the administrator's note\n" + test::readBytes(file()));
    GameConfig c;
    ASSERT_TRUE(loadGameConfig(dir(), c).ok());
    const QDateTime when(QDate(2027, 1, 4), QTime(1, 12, 29), Qt::UTC);
    c.adminPasswordFailures = {4, when};
    c.accessCodeFailures = {12, when.addSecs(60)};
    ASSERT_TRUE(saveFailedAttempts(dir(), c).ok());
    const QByteArray text = test::readBytes(file());
    EXPECT_TRUE(text.contains("; the administrator's note\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("AdminPassword=4\nAdminPasswordLast=2027-01-04T01:12:29Z\n"));
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_EQ(back.adminPasswordFailures, c.adminPasswordFailures);
    EXPECT_EQ(back.accessCodeFailures, c.accessCodeFailures);

    c.adminPasswordFailures = {};
    ASSERT_TRUE(saveFailedAttempts(dir(), c).ok());
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_EQ(back.adminPasswordFailures, FailedAttempts{});
    EXPECT_EQ(back.accessCodeFailures.count, 12);

    // Hand-edited values: a count that is no number is none, a time that is none leaves the
    // count without a wait of its own.
    test::writeBytes(file(),
                     "[Administration]\nMasterPasswordHash=\n[FailedAttempts]\n"
                     "AdminPassword=many\nAdminPasswordLast=2027-01-04T01:12:29Z\n"
                     "AccessCode=3\nAccessCodeLast=yesterday\n");
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_EQ(back.adminPasswordFailures, FailedAttempts{});
    EXPECT_EQ(back.accessCodeFailures.count, 3);
    EXPECT_FALSE(back.accessCodeFailures.last.isValid());

    // A file the game could not take is not rewritten for them.
    const QByteArray damaged = "[Administration]\nMasterPasswordHash=\n[Notes\n";
    test::writeBytes(file(), damaged);
    EXPECT_FALSE(saveFailedAttempts(dir(), c).ok());
    EXPECT_EQ(test::readBytes(file()), damaged);
}

TEST_F(GameConfigFile, RoundTripsValuesWithIniSpecialCharacters) {
    GameConfig c;
    // Each character here has a meaning in an INI file or to QSettings: the leading @ marks a
    // typed value, the comma separates list items, the semicolon starts a comment, and the
    // backslash and quotes need escaping. The accented letter tests the encoding.
    c.initialAdminPassword = QString::fromUtf8("@start, a;b=c \\ \"q\" \u00e9");
    ASSERT_TRUE(setMasterPassword(c, QStringLiteral("m"), PasswordCost::minimum()).ok());
    ASSERT_TRUE(saveGameConfig(dir(), c).ok());

    GameConfig back;
    // A new GameConfig starts with the shipped hash, so it is cleared first: whatever is there
    // after loading came from the file.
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
    EXPECT_FALSE(verifyMasterPassword(back, QString::fromLatin1(test::kTestMasterPassword)));
}

TEST_F(GameConfigFile, ReadsHandEditedFiles) {
    // Empty values mean different things: an empty initial password falls back to the default, an
    // empty master hash stays empty and means off. An unquoted hash is taken whole, commas
    // included, and the CR of a CR LF line end is not part of the value.
    const struct Case {
        const char* name;
        const char* text;
        const char* initial;
        const char* master;  // stored text expected
    } cases[] = {
        {"hash without quotes",
         "[Administration]\nMasterPasswordHash=$argon2id$v=19$m=8,t=1,p=1$eA$eA\n", "brix",
         "$argon2id$v=19$m=8,t=1,p=1$eA$eA"},
        {"empty master", "[Administration]\nMasterPasswordHash=\n", "brix", ""},
        {"empty initial falls back",
         "[Administration]\nInitialAdminPassword=\nMasterPasswordHash=\n", "brix", ""},
        {"own initial, comments, CR LF",
         "; mine\r\n# also mine\r\n\r\n[Administration]\r\nInitialAdminPassword=Start 1\r\n"
         "MasterPasswordHash=\r\n",
         "Start 1", ""},
        {"another section after it", "[Administration]\nMasterPasswordHash=\n[Notes]\nseen=1\n",
         "brix", ""},
    };
    for (const Case& c : cases) {
        test::writeBytes(file(), c.text);
        GameConfig got;
        ASSERT_TRUE(loadGameConfig(dir(), got).ok()) << c.name;
        EXPECT_EQ(got.initialAdminPassword, QString::fromUtf8(c.initial)) << c.name;
        EXPECT_EQ(got.masterPassword.storedText(), QString::fromUtf8(c.master)) << c.name;
        // Loading must not tidy up a readable file; quotes, comments and line ends remain as the
        // administrator typed them.
        EXPECT_EQ(test::readBytes(file()), QByteArray(c.text)) << c.name;  // not rewritten
    }
}

// A zorbix.conf that exists must never switch the master password back on: whatever is wrong
// with it, the master password is off and the message names the file and the fault.
TEST_F(GameConfigFile, DamagedFileTurnsTheMasterPasswordOffAndSaysWhy) {
    const QByteArray off = "[Administration]\nInitialAdminPassword=\"brix\"\nMasterPasswordHash=\n";
    const QByteArray garbage = QByteArray::fromHex("00ff13fe7f80c3289f");
    const struct Case {
        const char* name;
        QByteArray text;   // ignored for the folder
        const char* says;  // part of the message
    } cases[] = {
        {"a folder named zorbix.conf", {}, "it is a folder"},
        {"[Notes appended", off + "[Notes\n", "line 4 opens a section"},
        {"binary garbage after it", off + garbage, "not UTF-8 text"},
        {"binary garbage before it", garbage + off, "not UTF-8 text"},
        // Damage that holds no NUL byte: a Latin-1 name in a comment, a lone continuation
        // byte, an overlong slash, a sequence cut off at the end.
        {"Latin-1 in a comment", "; Jos\xe9\n" + off, "not UTF-8 text"},
        {"a lone continuation byte", off + "; \x80\n", "not UTF-8 text"},
        {"an overlong slash", off + "; \xc0\xaf\n", "not UTF-8 text"},
        {"a sequence cut off", off + "; \xe2\x82", "not UTF-8 text"},
        {"a second [Administration] section turning it on",
         off + "[Sound]\nMasterVolume=50\n[Administration]\nMasterPasswordHash=\"" +
             QByteArray(test::kTestMasterPasswordHash) + "\"\n",
         "line 6 opens a second [Administration] section"},
        {"a second [Administration] section turning it off",
         "[Administration]\n"
         "MasterPasswordHash=\"" +
             QByteArray(test::kTestMasterPasswordHash) +
             "\"\n"
             "[ Administration ]\nMasterPasswordHash=\n",
         "line 3 opens a second [Administration] section"},
        {"a stray line", "junk\n" + off, "line 1 is neither"},
        {"an empty file", "", "no MasterPasswordHash line"},
        {"the section header lost", "MasterPasswordHash=\n", "no MasterPasswordHash line"},
        {"the switch in another section", "[Notes]\nMasterPasswordHash=\n",
         "no MasterPasswordHash line"},
        {"a hash asking for 4 GiB",
         "[Administration]\nMasterPasswordHash=\"$argon2id$v=19$m=4194304,t=2,p=1$"
         "VeaAtehQuLFkuxWVGVzKhw$uXyuXHlEaecocq1xYaOYfhiMlk2mbDedMK6GK+uhbTE\"\n",
         "4096 MiB of memory"},
        {"a hash asking for 200 passes",
         "[Administration]\nMasterPasswordHash=\"$argon2id$v=19$m=65536,t=200,p=1$"
         "VeaAtehQuLFkuxWVGVzKhw$uXyuXHlEaecocq1xYaOYfhiMlk2mbDedMK6GK+uhbTE\"\n",
         "200 passes"},
        {"a cut-off hash", "[Administration]\nMasterPasswordHash=\"$argon2id$v=19$m=65\"\n",
         "not an Argon2id hash"},
        {"far too large", off + QByteArray(kConfigMaxBytes, ';'), "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(file()).removeRecursively();
        QFile::remove(file());
        if (c.text.isNull())
            ASSERT_TRUE(dir().mkdir(QStringLiteral("zorbix.conf")));
        else
            test::writeBytes(file(), c.text);

        GameConfig got = test::withTestMaster();  // on until the file says otherwise
        got.initialAdminPassword = QStringLiteral("kept");
        const Status s = loadGameConfig(dir(), got);
        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(s.error.contains(file())) << s.error.toStdString();
        EXPECT_TRUE(s.error.contains(QString::fromLatin1(c.says))) << s.error.toStdString();
        EXPECT_TRUE(s.error.contains(QStringLiteral("master password is off")))
            << s.error.toStdString();
        EXPECT_TRUE(got.masterPassword.isEmpty());
        EXPECT_FALSE(verifyMasterPassword(got, QString::fromLatin1(test::kTestMasterPassword)));
        EXPECT_EQ(got.initialAdminPassword, QStringLiteral("kept"));
        if (!c.text.isNull()) {
            EXPECT_EQ(test::readBytes(file()), c.text);  // left for the administrator to repair
        }
    }
}

TEST_F(GameConfigFile, NewFileIsPrivateWhateverTheUmask) {
    // Under the usual rules these masks would give 0666 and 0644, both readable by others. The
    // file holds a password in clear text and a hash, so it must be 0600 from the moment loading
    // creates it.
    for (const mode_t mask : {mode_t(0), mode_t(022)}) {
        SCOPED_TRACE(mask);
        QFile::remove(file());
        GameConfig c;
        {
            test::ScopedUmask umask(mask);
            ASSERT_TRUE(loadGameConfig(dir(), c).ok());
        }
        EXPECT_EQ(test::modeOf(file()), 0600u);
    }
}

TEST_F(GameConfigFile, StrongerMasterHashReplacesOnlyItsOwnLine) {
    GameConfig weak;
    ASSERT_TRUE(setMasterPassword(weak, QStringLiteral("m"), PasswordCost::minimum()).ok());
    // The same key stands a second time under [Notes], and a search for the key alone could hit
    // the wrong line. The comment, the CR LF line ends and the quotes around the hash have to
    // survive as well.
    const QByteArray before =
        "; the administrator's note\r\n[Administration]\r\n"
        "InitialAdminPassword=Start 1\r\nMasterPasswordHash=\"" +
        weak.masterPassword.storedText().toLatin1() +
        "\"\r\n[Notes]\r\nMasterPasswordHash=not this one\r\n";
    test::writeBytes(file(), before);
    GameConfig c;
    ASSERT_TRUE(loadGameConfig(dir(), c).ok());
    // One more pass with the same memory is enough for the stored hash to count as weaker and be
    // made again.
    const PasswordCost stronger{PasswordCost::minimum().opsLimit + 1,
                                PasswordCost::minimum().memLimit};
    ASSERT_TRUE(strengthenMasterPassword(c, QStringLiteral("m"), stronger));
    ASSERT_TRUE(saveMasterPasswordHash(dir(), c).ok());

    // The expected file is the old one with just the hash text exchanged, so any other byte that
    // changes fails the comparison.
    QByteArray expected = before;
    expected.replace(weak.masterPassword.storedText().toLatin1(),
                     c.masterPassword.storedText().toLatin1());
    EXPECT_EQ(test::readBytes(file()), expected);
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_EQ(back, c);
    EXPECT_TRUE(verifyMasterPassword(back, QStringLiteral("m")));
    EXPECT_FALSE(back.masterPassword.isWeakerThan(stronger));
}

TEST_F(GameConfigFile, FairPlayChoicesRoundTrip) {
    // Each choice differs from its default, so a key that is not written or not read shows up in
    // the comparison. The loss limit of 1250 cents also needs its fraction to survive, as $12.50.
    GameConfig c;
    c.fairPlay.showSessionPanel = true;
    c.fairPlay.realityCheck = RealityCheckInterval::Minutes30;
    c.fairPlay.autoSpinLimits.spins = 1000000;
    c.fairPlay.autoSpinLimits.sessionLoss = Money::cents(1250);
    // A limit of zero is not the same as no limit, so the file must keep the two apart.
    c.fairPlay.autoSpinLimits.singleWinAbove = Money();  // $0.00: any win stops
    c.fairPlay.autoSpinLimits.stopOnJackpot = true;
    c.fairPlay.celebrateOnlyRealWins = true;
    ASSERT_TRUE(saveGameConfig(dir(), c).ok());
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_EQ(back, c);

    // A new file holds the machine's own behaviour: nothing on, no limits.
    ASSERT_TRUE(QFile::remove(file()));
    GameConfig fresh;
    ASSERT_TRUE(loadGameConfig(dir(), fresh).ok());
    EXPECT_EQ(fresh.fairPlay, FairPlayOptions{});
    // The section is written even when nothing is switched on.
    EXPECT_TRUE(test::readBytes(file()).contains("[FairPlay]"));
}

// A value edited by hand that the Options would not offer reads as its default; the others
// keep their values.
TEST_F(GameConfigFile, HandEditedFairPlayValues) {
    // Switches accept 1 and true in any case, but not yes. Minutes must be an interval on offer,
    // so 60 counts and 20 does not. Zero is no valid spin count or loss limit, amounts take no
    // currency sign, blanks around a number are ignored, and 7.5 becomes 750 cents. Loading
    // succeeds in every row: a bad choice is no reason to report the file as damaged and switch
    // the master password off.
    const struct Case {
        const char* line;
        FairPlayOptions expected;
    } cases[] = {
        {"RealityCheckMinutes=20", {}},
        {"RealityCheckMinutes=60", {false, RealityCheckInterval::Minutes60, {}, false}},
        {"RealityCheckMinutes=soon", {}},
        {"SessionPanel=yes", {}},
        {"SessionPanel=1", {true, RealityCheckInterval::Off, {}, false}},
        {"CelebrateOnlyRealWins=TRUE", {false, RealityCheckInterval::Off, {}, true}},
        {"AutoSpinStopAfterSpins=0", {}},
        {"AutoSpinStopAfterSpins=abc", {}},
        {"AutoSpinStopAfterSpins= 40 ",
         {false, RealityCheckInterval::Off, {40, {}, {}, false}, false}},
        {"AutoSpinSessionLossLimit=0", {}},
        {"AutoSpinSessionLossLimit=$5", {}},
        {"AutoSpinSessionLossLimit=7.5",
         {false, RealityCheckInterval::Off, {{}, Money::cents(750), {}, false}, false}},
        {"AutoSpinSingleWinLimit=-1", {}},
        {"AutoSpinStopOnJackpot=true",
         {false, RealityCheckInterval::Off, {{}, {}, {}, true}, false}},
    };
    for (const Case& c : cases) {
        test::writeBytes(file(), QByteArray("[Administration]\nMasterPasswordHash=\n[FairPlay]\n") +
                                     c.line + "\n");
        GameConfig got;
        ASSERT_TRUE(loadGameConfig(dir(), got).ok()) << c.line;
        EXPECT_EQ(got.fairPlay, c.expected) << c.line;
        // The same name in another section is not a fair-play choice.
        test::writeBytes(file(), QByteArray("[Administration]\nMasterPasswordHash=\n") + c.line +
                                     "\n[FairPlay]\n");
        // The object still holds the choices from the first load, so this one has to reset them;
        // leaving out keys that are not found would keep the old values.
        ASSERT_TRUE(loadGameConfig(dir(), got).ok()) << c.line;
        EXPECT_EQ(got.fairPlay, FairPlayOptions{}) << c.line;
    }
}

// A change of the player's choices rewrites their section only, which the game owns whole: the
// administrator's lines, comments and keys stay byte for byte, those after the section too.
TEST_F(GameConfigFile, SavingTheChoicesLeavesEveryOtherLine) {
    // Both kinds of line end are mixed on purpose, to show that the lines outside the section are
    // copied and not written anew in one style.
    const QByteArray before =
        "; kept by the administrator\r\n"
        "[Administration]\r\n"
        "MasterPasswordHash=\r\n"
        "[FairPlay]\n"
        "SessionPanel=true\n"
        "Unknown=1\n"
        "[Site]\n"
        "Room=12\n";
    test::writeBytes(file(), before);
    GameConfig c;
    ASSERT_TRUE(loadGameConfig(dir(), c).ok());
    EXPECT_TRUE(c.fairPlay.showSessionPanel);
    c.fairPlay.showSessionPanel = false;
    c.fairPlay.autoSpinLimits.spins = 25;
    ASSERT_TRUE(saveFairPlay(dir(), c).ok());

    const QByteArray after = test::readBytes(file());
    // The rewritten section moves to the end of the file, so [Site] now follows the administration
    // keys directly. The comparison stops at the header, and the values below it are checked by
    // loading the file again.
    EXPECT_TRUE(after.startsWith(
        "; kept by the administrator\r\n[Administration]\r\nMasterPasswordHash=\r\n"
        "[Site]\nRoom=12\n[FairPlay]\n"))
        << after.toStdString();
    // The section belongs to the game, so a key it does not know is dropped with the old lines.
    EXPECT_FALSE(after.contains("Unknown"));
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_EQ(back, c);
    // Saved again, it is the same file: the section does not pile up.
    ASSERT_TRUE(saveFairPlay(dir(), back).ok());
    EXPECT_EQ(test::readBytes(file()), after);
}

TEST_F(GameConfigFile, ChoicesAreNeverSavedOverAFileThatCannotBeRead) {
    ASSERT_TRUE(dir().mkdir(QStringLiteral("zorbix.conf")));
    GameConfig c;
    c.fairPlay.celebrateOnlyRealWins = true;
    const Status s = saveFairPlay(dir(), c);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(file())) << s.error.toStdString();
    // The folder must still be there: a failed save may not clear the way for itself.
    EXPECT_TRUE(QFileInfo(file()).isDir());
    // Missing, it is created whole, the administration keys with their defaults.
    ASSERT_TRUE(dir().rmdir(QStringLiteral("zorbix.conf")));
    // A file with the fair-play section alone would count as damaged for want of a
    // MasterPasswordHash line, and the next load would turn the master password off. That is why a
    // missing file is written with all its keys.
    ASSERT_TRUE(saveFairPlay(dir(), c).ok());
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_EQ(back, c);
}

TEST_F(GameConfigFile, MasterVolumeRoundTripsAndBadValuesReadAsFull) {
    // Zero is a real setting, silence, and must not be taken for a missing value.
    for (int percent : {0, 25, 50, 75, 100}) {
        GameConfig c;
        c.masterVolume = percent;
        ASSERT_TRUE(saveGameConfig(dir(), c).ok());
        GameConfig back;
        ASSERT_TRUE(loadGameConfig(dir(), back).ok());
        EXPECT_EQ(back.masterVolume, percent);
    }
    // Any whole number from 0 to 100 counts, so 60 is kept although the loop above uses steps of
    // 25. Values outside the range are not moved to the nearest end: -5 reads as full, not as
    // silent. Fractions and lists are refused whole, so 75.5 does not become 75.
    const struct {
        const char* line;
        int volume;
    } cases[] = {
        {"MasterVolume=60", 60},    {"MasterVolume= 25 ", 25}, {"MasterVolume=loud", 100},
        {"MasterVolume=150", 100},  {"MasterVolume=-5", 100},  {"MasterVolume=", 100},
        {"MasterVolume=75.5", 100}, {"MasterVolume=1,2", 100},
    };
    for (const auto& c : cases) {
        test::writeBytes(
            file(), QByteArray("[Administration]\nMasterPasswordHash=\n[Sound]\n") + c.line + '\n');
        GameConfig got;
        ASSERT_TRUE(loadGameConfig(dir(), got).ok()) << c.line;
        EXPECT_EQ(got.masterVolume, c.volume) << c.line;
        // The same name in another section is not the volume.
        test::writeBytes(
            file(), QByteArray("[Administration]\nMasterPasswordHash=\n") + c.line + "\n[Sound]\n");
        // Loaded into the object that already holds the first result: after the row with 60 the
        // volume has to go back to full.
        ASSERT_TRUE(loadGameConfig(dir(), got).ok()) << c.line;
        EXPECT_EQ(got.masterVolume, kFullVolume) << c.line;
    }
}

// The volume rewrites its own section only: the administrator's lines and the player's other
// choices stay byte for byte.
TEST_F(GameConfigFile, StoringTheVolumeLeavesEveryOtherLine) {
    // The volume's section stands in the middle here, so taking it out has to join the lines
    // before and after it without touching them.
    const QByteArray before =
        "; kept by the administrator\r\n"
        "[Administration]\r\n"
        "InitialAdminPassword=Start 1\r\n"
        "MasterPasswordHash=\r\n"
        "[Sound]\n"
        "MasterVolume=75\n"
        "[FairPlay]\n"
        "SessionPanel=true\n";
    test::writeBytes(file(), before);
    GameConfig c;
    ASSERT_TRUE(loadGameConfig(dir(), c).ok());
    EXPECT_EQ(c.masterVolume, 75);
    c.masterVolume = 50;
    ASSERT_TRUE(saveMasterVolume(dir(), c).ok());

    const QByteArray after = test::readBytes(file());
    // As with the fair-play choices, the section moves to the end, and the rest closes up in its
    // old order.
    EXPECT_TRUE(
        after.startsWith("; kept by the administrator\r\n[Administration]\r\n"
                         "InitialAdminPassword=Start 1\r\nMasterPasswordHash=\r\n"
                         "[FairPlay]\nSessionPanel=true\n[Sound]\n"))
        << after.toStdString();
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_EQ(back, c);
    // The master password was off in the file. Storing a volume must not write the default hash
    // back and so switch it on.
    EXPECT_TRUE(back.masterPassword.isEmpty());
    // Saved again, it is the same file: the section does not pile up.
    ASSERT_TRUE(saveMasterVolume(dir(), back).ok());
    EXPECT_EQ(test::readBytes(file()), after);
}

// The name is taken by a folder, so the old lines cannot be read and there is nothing to build the
// new file from; the save has to fail and name the path.
TEST_F(GameConfigFile, StoringTheVolumeIntoAnUnreadableFileWritesNothing) {
    ASSERT_TRUE(dir().mkdir(QStringLiteral("zorbix.conf")));
    GameConfig c;
    c.masterVolume = 25;
    const Status s = saveMasterVolume(dir(), c);
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(file())) << s.error.toStdString();
}

TEST_F(GameConfigFile, ReducedMotionIsKeptAndOffWithoutTheKey) {
    GameConfig c;
    c.reducedMotion = true;
    ASSERT_TRUE(saveGameConfig(dir(), c).ok());
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_TRUE(back.reducedMotion);
    // Read with QSettings to fix the spelling in the file as lower-case true, independent of the
    // game's own reader.
    EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value("Display/ReducedMotion").toString(),
              QStringLiteral("true"));

    // A file from before the switch existed.
    ASSERT_TRUE(test::writeBytes(file(), "[Administration]\nMasterPasswordHash=\n"));
    // Set to true so that the missing key has to reset it; a reader that skips missing keys would
    // leave it on.
    back.reducedMotion = true;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_FALSE(back.reducedMotion);
}

// Zoom is one of the menu's choices; whatever else an edit leaves there reads as 100%, so a
// typing slip never opens the machine at a size it cannot be used at.
TEST_F(GameConfigFile, ZoomReadsAsOneOfItsChoices) {
    const struct {
        const char* line;
        int percent;
    } cases[] = {
        {"Zoom=100", 100},  {"Zoom=150", 150},  {"Zoom=200", 200}, {"Zoom=Fit", 0},
        {"Zoom= fit ", 0},  {"Zoom=150 ", 150}, {"Zoom=0", 100},   {"Zoom=175", 100},
        {"Zoom=-150", 100}, {"Zoom=1.5", 100},  {"Zoom=big", 100}, {"Zoom=", 100},
        {"Other=150", 100},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(test::writeBytes(file(), QByteArray("[Administration]\nMasterPasswordHash=\n"
                                                        "[Display]\n") +
                                                 c.line + '\n'));
        GameConfig back;
        back.zoomPercent = 150;
        ASSERT_TRUE(loadGameConfig(dir(), back).ok()) << c.line;
        EXPECT_EQ(back.zoomPercent, c.percent) << c.line;
    }
}

TEST_F(GameConfigFile, ZoomIsSavedWithTheDisplaySection) {
    GameConfig c;
    ASSERT_TRUE(saveGameConfig(dir(), c).ok());
    EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value("Display/Zoom").toString(),
              QStringLiteral("100"));
    c.reducedMotion = true;
    for (int percent : {200, kZoomToFit, 150}) {
        c.zoomPercent = percent;
        ASSERT_TRUE(saveDisplay(dir(), c).ok());
        GameConfig back;
        ASSERT_TRUE(loadGameConfig(dir(), back).ok());
        EXPECT_EQ(back, c) << percent;
    }
    c.zoomPercent = kZoomToFit;
    ASSERT_TRUE(saveDisplay(dir(), c).ok());
    EXPECT_TRUE(test::readBytes(file()).contains("\nZoom=Fit\n"));
}

// Reduced Motion rewrites its [Display] section the way the fair-play choices rewrite theirs:
// every other line stays, and neither saver loses the other's section.
TEST_F(GameConfigFile, ReducedMotionRewritesOnlyItsOwnSection) {
    // The Stale line plays the part of an unknown key inside the game's own section: it goes when
    // the section is rewritten, while the lines outside stay.
    test::writeBytes(file(),
                     "; kept by the administrator\r\n"
                     "[Administration]\r\n"
                     "MasterPasswordHash=\r\n"
                     "[Display]\n"
                     "ReducedMotion=false\n"
                     "Stale=1\n"
                     "[FairPlay]\n"
                     "SessionPanel=true\n");
    GameConfig c;
    ASSERT_TRUE(loadGameConfig(dir(), c).ok());
    c.reducedMotion = true;
    ASSERT_TRUE(saveDisplay(dir(), c).ok());
    const QByteArray after = test::readBytes(file());
    // [FairPlay] now comes before [Display], because the rewritten section is put last.
    EXPECT_TRUE(after.startsWith(
        "; kept by the administrator\r\n[Administration]\r\nMasterPasswordHash=\r\n"
        "[FairPlay]\nSessionPanel=true\n[Display]\n"))
        << after.toStdString();
    EXPECT_FALSE(after.contains("Stale"));
    GameConfig back;
    ASSERT_TRUE(loadGameConfig(dir(), back).ok());
    EXPECT_EQ(back, c);
    // Saving the same value again must give the same bytes, so repeated saves neither add a second
    // section nor extra blank lines.
    ASSERT_TRUE(saveDisplay(dir(), back).ok());
    EXPECT_EQ(test::readBytes(file()), after);

    // The object was loaded from the file just saved, so it carries the new display choice. Saving
    // the fair-play section next moves that section to the end and must leave [Display] in place;
    // loading into a fresh object shows that both changes are in the file.
    back.fairPlay.showSessionPanel = false;
    ASSERT_TRUE(saveFairPlay(dir(), back).ok());
    GameConfig both;
    ASSERT_TRUE(loadGameConfig(dir(), both).ok());
    EXPECT_TRUE(both.reducedMotion);
    EXPECT_FALSE(both.fairPlay.showSessionPanel);

    // Never over a file that cannot be read.
    ASSERT_TRUE(QFile::remove(file()));
    ASSERT_TRUE(dir().mkdir(QStringLiteral("zorbix.conf")));
    // The folder in the file's place has to survive the failed save, just as it does for the
    // fair-play choices.
    const Status s = saveDisplay(dir(), c);
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

}  // namespace
}  // namespace zorbix
