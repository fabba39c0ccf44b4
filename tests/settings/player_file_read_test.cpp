// Guards reading settings.ini: the fixture, the tolerated variants of older files, and that
// an unreadable file is reported by name and line and never touched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "file_mode_support.h"
#include "player_file_fixture.h"
#include "players/storable_text.h"
#include "settings/admin_passwords.h"
#include "test_support.h"

namespace zorbix {
namespace {

using test::DataDirTest;

// Passed to every ReadPlayerFile and WritePlayerFile call below, so that a test which has a
// password hashed asks for the cheapest hash and stays quick.
const PasswordCost kFast = PasswordCost::minimum();

// Replaces 1-based line `n` of a CR LF file.
QByteArray withLine(const QByteArray& bytes, int n, const QByteArray& text) {
    // `n` must lie between 1 and the number of lines, since nothing here checks it. crlfLines
    // drops the final line end and join puts CR LF only between lines, so one is added back at the
    // end.
    QList<QByteArray> lines = test::crlfLines(bytes);
    lines[n - 1] = text;
    return lines.join("\r\n") + "\r\n";
}

QByteArray firstLines(const QByteArray& bytes, int n) {
    return test::crlfLines(bytes).mid(0, n).join("\r\n") + "\r\n";
}

class PlayerFileRead : public DataDirTest {
protected:
    // Must name the same file that ReadPlayerFile looks for in dir(), because the tests plant and
    // inspect their bytes through this path.
    QString file() const { return path("settings.ini"); }
};

TEST_F(PlayerFileRead, ReadsTheFixture) {
    // The file has to be there before the read: a missing one would be created with "brix" as its
    // password. The check with the fixture's own password shows that the stored hash was used
    // instead.
    test::writeBytes(file(), test::fixture("settings.ini"));
    PlayerFile f;
    ASSERT_TRUE(ReadPlayerFile(dir(), QStringLiteral("brix"), f, kFast).ok());
    EXPECT_EQ(f, test::fixturePlayerFile());
    EXPECT_TRUE(verifyAdminPassword(f, QString::fromLatin1(test::kFixturePassword)));
}

// Works on bytes alone through decodePlayerFile, so it needs no data folder. Every variant must
// decode to the same PlayerFile as the untouched fixture.
TEST(PlayerFileDecode, AcceptsTheFormsOlderFilesAndEditorsProduce) {
    const QByteArray fixture = test::fixture("settings.ini");
    QByteArray lf = fixture;
    lf.replace("\r\n", "\n");
    QByteArray unquoted = fixture;
    // Strips every quote in the file. The name "O'Neil, Pat" must still come back whole, comma
    // included, since a value ends with its line.
    unquoted.replace("\"", "");
    QByteArray blanks = withLine(withLine(fixture, 2, " 1\t"), 5, "\t 500  ");
    blanks = withLine(withLine(blanks, 3, "  Ann Lee "), 4, " \"AB3X9QZ\" ");

    const struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"CR LF with final line end", fixture},
        {"no final line end", fixture.chopped(2)},
        {"LF only", lf},
        {"LF only, no final line end", lf.chopped(1)},
        {"strings without quotes", unquoted},
        {"blanks around values", blanks},
        {"blank lines after the last position", fixture + "\r\n  \r\n\r\n"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + fixture},
    };
    for (const Case& c : cases) {
        const PlayerFileDecode d = decodePlayerFile(c.bytes);
        // Stops the test before the next line dereferences an absent result, and prints the line
        // and reason the decoder gave.
        ASSERT_TRUE(d.file) << c.name << ": line " << d.errorLine << ": " << d.error.toStdString();
        EXPECT_EQ(*d.file, test::fixturePlayerFile()) << c.name;
    }
}

// Another tool's Argon2i hash is a hash: its password opens, the hash text typed in does not,
// and a rewrite keeps it hashed rather than hashing the text as a password.
TEST_F(PlayerFileRead, AnArgon2iHashIsCheckedAsAHashNeverAsClearText) {
    const QByteArray argon2i =
        "$argon2i$v=19$m=8,t=3,p=1$UOWqB1sxVXCZ4DIEMESsJw$Pu2mR5enOoOkiWEK+"
        "x37T7YMLx05i49KEPFvj3xtA1o";
    test::writeBytes(file(), withLine(test::fixture("settings.ini"), 1, '"' + argon2i + '"'));
    PlayerFile f;
    ASSERT_TRUE(ReadPlayerFile(dir(), QStringLiteral("brix"), f, kFast).ok());
    EXPECT_TRUE(f.adminPassword.isHashed());
    EXPECT_TRUE(verifyAdminPassword(f, QStringLiteral("Lantern 9")));
    // If the stored text were taken for a clear password, typing that same text would open it.
    EXPECT_FALSE(verifyAdminPassword(f, QString::fromLatin1(argon2i)));
    ASSERT_TRUE(WritePlayerFile(dir(), f, kFast).ok());
    // The closing quote and CR LF are part of the comparison, so the whole first line must survive
    // the rewrite with its salt and cost figures unchanged.
    EXPECT_TRUE(test::readBytes(file()).startsWith('"' + argon2i + "\"\r\n"));
}

TEST(PlayerFileDecode, ReadsAFileInAWindowsCodePage) {
    QByteArray latin1 = test::fixture("settings.ini");
    // A lone EB byte followed by a space is not valid UTF-8, so the decoder has to fall back to a
    // single-byte reading, where EB is the same letter as U+00EB.
    latin1.replace("Zo\xC3\xAB", "Zo\xEB");  // the name as an older version stored it
    const PlayerFileDecode d = decodePlayerFile(latin1);
    ASSERT_TRUE(d.file);
    EXPECT_EQ(d.file->players.entry(37).name, QString::fromUtf8("Zo\u00eb Brandt"));
}

// A file that ends early is reported at the first line it lacks: 401 lines give an error at 402. A
// bad value is reported at its own line.
TEST_F(PlayerFileRead, UnreadableFileIsReportedByLineAndLeftUntouched) {
    const QByteArray good = test::fixture("settings.ini");
    const struct Case {
        const char* name;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"empty file", "", 1},
        {"ten lines", firstLines(good, 10), 11},
        {"one line short", firstLines(good, 401), 402},
        {"mode not a number", withLine(good, 2, "yes"), 2},
        {"mode beyond 16 bits", withLine(good, 2, "70000"), 2},
        {"mode not whole", withLine(good, 2, "1.5"), 2},
        {"limit not a number", withLine(good, 5, "abc"), 5},
        {"limit with five decimals", withLine(good, 5, "1.23456"), 5},
        {"limit with a thousands separator", withLine(good, 5, "1,000"), 5},
        {"empty debt of position 37", withLine(good, 150, ""), 150},
        {"debt of the last position", withLine(good, 402, "-"), 402},
        {"name without its closing quote", withLine(good, 3, "\"Ann Lee"), 3},
        {"lone quote", withLine(good, 147, "\""), 147},
        {"quote inside an access code", withLine(good, 4, "\"AB\"3X\""), 4},
        {"text after the last position", good + "\"stray\"\r\n", 403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeBytes(file(), c.bytes);
        PlayerFile f = test::fixturePlayerFile();
        // Position 0 has no line in the file, so this name cannot come from reading one. It marks
        // `f` as the caller's own data, which a failed read must leave alone.
        f.players.entry(0).name = QStringLiteral("sentinel");
        const PlayerFile before = f;

        const Status s = ReadPlayerFile(dir(), QStringLiteral("brix"), f, kFast);

        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(s.error.contains(file())) << s.error.toStdString();
        EXPECT_TRUE(s.error.contains(QStringLiteral(", line %1:").arg(c.line)))
            << s.error.toStdString();
        EXPECT_EQ(f, before);
        EXPECT_EQ(test::readBytes(file()), c.bytes);
        // The folder listing also shows that no temporary file or backup was left beside the
        // refused file.
        EXPECT_EQ(test::folderEntries(dir()), QStringList{QStringLiteral("settings.ini")});
    }
}

// What no window could hold or show, and hashes no check should have to compute, are refused
// by line and reason before any of it reaches the game.
TEST_F(PlayerFileRead, FieldsBeyondWhatTheGameCanUseAreRefusedByLine) {
    const QByteArray good = test::fixture("settings.ini");
    // One character over the limit, 32768 against 32767; the surrounding quotes are not part of
    // the name.
    const QByteArray longName = '"' + QByteArray(kStorableTextMaxLength + 1, 'x') + '"';
    // Salt, hash and closing quote shared by the hash cases, which put their own variant and cost
    // figures in front. Argon2 counts m in KiB, so m=4194304 is 4096 MiB and m=65536 is 64 MiB.
    const QByteArray hashTail =
        "$VeaAtehQuLFkuxWVGVzKhw$uXyuXHlEaecocq1xYaOYfhiMlk2mbDedMK6GK+uhbTE\"";
    // `says` is the part of the message that gives the reason, so a refusal at the right line for
    // another reason still fails. The name with a NUL is built with an explicit length of 9,
    // because a plain C string would end at the NUL.
    const struct Case {
        const char* name;
        QByteArray bytes;
        int line;
        const char* says;
    } cases[] = {
        {"a NUL in a name", withLine(good, 3, QByteArray("\"Ann\0Lee\"", 9)), 3,
         "the name of position 1 contains a double quote, a line break or a control character"},
        {"an escape sequence in a code", withLine(good, 148, "\"\x1b[2JQ7Q7\""), 148,
         "the access code of position 37 contains"},
        {"a name longer than a text box takes", withLine(good, 255, longName), 255,
         "the name of position 64 is longer than 32767 characters"},
        {"a hash asking for 4 GiB a check",
         withLine(good, 1, "\"$argon2id$v=19$m=4194304,t=2,p=1" + hashTail), 1,
         "asks for 4096 MiB of memory per check, more than the 256 MiB allowed"},
        {"a hash asking for 200 passes",
         withLine(good, 1, "\"$argon2id$v=19$m=65536,t=200,p=1" + hashTail), 1,
         "asks for 200 passes over 64 MiB per check"},
        {"a hash with a ten-digit memory figure",
         withLine(good, 1, "\"$argon2id$v=19$m=9999999999,t=1,p=1" + hashTail), 1, "MiB of memory"},
        {"a hash with an eleven-digit figure",
         withLine(good, 1, "\"$argon2id$v=19$m=65536,t=10000000000,p=1" + hashTail), 1,
         "not an Argon2id hash"},
        {"a cut-off hash", withLine(good, 1, "\"$argon2id$v=19$m=65536,t=2\""), 1,
         "not an Argon2id hash"},
        // Never clear text, though no variant the game can check.
        {"an Argon2d hash", withLine(good, 1, "\"$argon2d$v=19$m=65536,t=2,p=1" + hashTail), 1,
         "not an Argon2id hash"},
        {"a cut-off Argon2i hash", withLine(good, 1, "\"$argon2i$v=19$m=65536\""), 1,
         "not an Argon2id hash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeBytes(file(), c.bytes);
        PlayerFile f = test::fixturePlayerFile();
        const Status s = ReadPlayerFile(dir(), QStringLiteral("brix"), f, kFast);
        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(s.error.contains(QStringLiteral(", line %1:").arg(c.line)))
            << s.error.toStdString();
        EXPECT_TRUE(s.error.contains(QString::fromLatin1(c.says))) << s.error.toStdString();
        // The good lines of each case equal the fixture, as does `f` beforehand, so a refused
        // field that got through would show up here.
        EXPECT_EQ(f, test::fixturePlayerFile());
    }
}

TEST_F(PlayerFileRead, FileLargerThanAnyPlayerFileIsRefusedUnread) {
    QFile big(file());
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(kPlayerFileMaxBytes + 1));  // sparse: no disk space taken
    big.close();
    PlayerFile f;
    // The message checked below speaks of size, not of a line, so the refusal must come from the
    // length and not from decoding the zero bytes.
    const Status s = ReadPlayerFile(dir(), QStringLiteral("brix"), f, kFast);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(QStringLiteral("larger than any player file")))
        << s.error.toStdString();
}

TEST_F(PlayerFileRead, APipeInThePlaceOfTheFileIsRefusedWithoutWaiting) {
    ::alarm(20);  // a hang ends the test rather than the suite's time
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here, so the reader must notice the file type without waiting.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
    PlayerFile f;
    const Status s = ReadPlayerFile(dir(), QStringLiteral("brix"), f, kFast);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(QStringLiteral("not a regular file"))) << s.error.toStdString();
    ::alarm(0);
}

TEST_F(PlayerFileRead, NewFileIsPrivateWhateverTheUmask) {
    for (const mode_t mask : {mode_t(0), mode_t(022)}) {
        SCOPED_TRACE(mask);
        // The previous round left a file with mode 0640; unless it is removed, the read would find
        // it and create nothing.
        QFile::remove(file());
        PlayerFile f;
        {
            test::ScopedUmask umask(mask);
            ASSERT_TRUE(ReadPlayerFile(dir(), QStringLiteral("brix"), f, kFast).ok());
        }
        // A file created with the usual 0666 would end up 0666 under mask 0 and 0644 under 022, so
        // 0600 in both rounds means the mode is set on purpose.
        EXPECT_EQ(test::modeOf(file()), 0600u);
        // A mode the administrator chose stays through the next write.
        ASSERT_TRUE(
            QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        ASSERT_TRUE(WritePlayerFile(dir(), f, kFast).ok());
        // Owner read and write plus group read make 0640. A write that swapped in a fresh private
        // file without carrying the mode over would give 0600.
        EXPECT_EQ(test::modeOf(file()), 0640u);
    }
}

TEST_F(PlayerFileRead, MissingFileIsCreatedWithTheInitialPasswordHashed) {
    // Starts from a filled PlayerFile, so the zero mode and empty table below prove that creation
    // overwrites what the caller passed in.
    PlayerFile f = test::fixturePlayerFile();
    ASSERT_TRUE(ReadPlayerFile(dir(), QStringLiteral("brix"), f, kFast).ok());

    EXPECT_EQ(f.restrictiveMode, 0);
    EXPECT_EQ(f.players, PlayerTable{});
    EXPECT_TRUE(verifyAdminPassword(f, QStringLiteral("brix")));
    const QByteArray bytes = test::readBytes(file());
    EXPECT_EQ(test::crlfLines(bytes).size(), kPlayerFileLines);
    EXPECT_TRUE(bytes.startsWith("\"$argon2id$"));
    EXPECT_FALSE(bytes.contains("brix"));

    PlayerFile again;
    // A different initial password is given on purpose: had the file been created again, the
    // stored hash would differ and the comparison would fail.
    ASSERT_TRUE(ReadPlayerFile(dir(), QStringLiteral("other"), again, kFast).ok());
    EXPECT_EQ(again, f);  // read back, not created a second time
}

TEST_F(PlayerFileRead, FailedCreationIsReported) {
    // The folder itself is never made, so the file is missing and creating it must fail too. `f`
    // then stays at its defaults, without the initial password.
    const QDir missing(dir().filePath(QStringLiteral("gone")));
    PlayerFile f;
    const Status s = ReadPlayerFile(missing, QStringLiteral("brix"), f, kFast);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(QStringLiteral("settings.ini"))) << s.error.toStdString();
    EXPECT_EQ(f, PlayerFile{});
}

TEST_F(PlayerFileRead, SomethingElseInThePlaceOfTheFileIsNotReplaced) {
    // A folder of that name cannot be read as a file, yet it must not count as a missing file,
    // which would lead to creation in its place.
    ASSERT_TRUE(dir().mkdir(QStringLiteral("settings.ini")));
    PlayerFile f;
    EXPECT_FALSE(ReadPlayerFile(dir(), QStringLiteral("brix"), f, kFast).ok());
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

}  // namespace
}  // namespace zorbix
