// Guards the saved-game file: its exact bytes, what reading accepts and refuses, that a failed
// read or write changes nothing, and that neither a planted link nor a pipe is used.

#include "settings/saved_game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_mode_support.h"
#include "test_support.h"

namespace zorbix {
namespace {

using test::DataDirTest;
using test::FailingOps;
using test::readBytes;
using test::Step;
using test::writeBytes;

Money units(std::int64_t u) { return Money::fromUnits(u); }

struct EncodeCase {
    const char* name;
    SavedGame game;
    const char* bytes;
};

// A suffix is whatever follows a dot in the last part of the path, so the dot in games.d does not
// count, while .hidden keeps its name. A lone dot at the end is completed, not doubled: "mygame."
// becomes "mygame.gam".
TEST(SavedGameSuffix, AddedOnlyWhereTheNameHasNone) {
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"/games/mygame", "/games/mygame.gam"},
        {"/games/mygame.", "/games/mygame.gam"},
        {"/games/mygame.gam", "/games/mygame.gam"},
        {"/games/my.game", "/games/my.game"},        // a suffix of the player's own
        {"/games.d/mygame", "/games.d/mygame.gam"},  // a dot in the folder is no suffix
        {"/games/.hidden", "/games/.hidden"},
        {"mygame", "mygame.gam"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withSavedGameSuffix(QString::fromLatin1(c.typed)), QString::fromLatin1(c.saved))
            << c.typed;
}

TEST(SavedGameEncode, PlainDecimalLinesEndedByCrLf) {
    // The bank comes first, then the jackpot. Trailing zeros are dropped and nothing groups the
    // digits: -1250 cents become -12.5, and 12345678900001 units become 1234567890.0001.
    const EncodeCase cases[] = {
        {"negative bank, jackpot with cents",
         {Money::cents(-1250), Money::cents(400010)},
         "-12.5\r\n4000.1\r\n"},
        {"whole amounts", {Money(), Money::dollars(4000)}, "0\r\n4000\r\n"},
        {"four decimals, no grouping",
         {units(1), units(12345678900001)},
         "0.0001\r\n1234567890.0001\r\n"},
    };
    for (const EncodeCase& c : cases)
        EXPECT_EQ(encodeSavedGame(c.game), QByteArray(c.bytes)) << c.name;
}

struct DecodeCase {
    const char* name;
    const char* bytes;
    std::optional<SavedGame> game;
    const char* problem;  // part of the reason, when refused
};

TEST(SavedGameDecode, TakesTheFirstTwoFieldsWhenBothAreAmounts) {
    const SavedGame g{Money::cents(-1250), Money::dollars(1000)};
    // Line ends and commas both separate fields, so "$4,000.00" splits and the jackpot field is
    // just "$4". 5.00001 has a fifth decimal, which ten-thousandths cannot hold. 99999999999999999
    // would need about 10^21 units, far above the 64-bit limit of about 9.2 * 10^18.
    const DecodeCase cases[] = {
        {"CR LF lines", "-12.5\r\n1000\r\n", g, ""},
        {"LF lines, no final line end", "-12.5\n1000", g, ""},
        {"one line, comma", "-12.5,1000\r\n", g, ""},
        {"blanks round the fields", "  -12.5 , 1000 \r\n", g, ""},
        {"blank lines skipped", "\r\n\r\n-12.5\r\n\r\n1000\r\n", g, ""},
        {"fields after the second ignored", "-12.5\r\n1000\r\nnot read\r\n", g, ""},
        {"empty file", "", std::nullopt, "no amounts"},
        {"only line ends", "\r\n\r\n", std::nullopt, "no amounts"},
        {"one line", "-12.5\r\n", std::nullopt, "only one amount"},
        {"bank not a number", "lots\r\n1000\r\n", std::nullopt,
         "bank value \"lots\" is not a number"},
        {"jackpot not a number", "5\r\n$4,000.00\r\n", std::nullopt, "jackpot value"},
        {"too many decimals", "5.00001\r\n1000\r\n", std::nullopt, "more than four decimals"},
        {"out of range", "5\r\n99999999999999999\r\n", std::nullopt, "out of range"},
    };
    for (const DecodeCase& c : cases) {
        const SavedGameDecode d = decodeSavedGame(QByteArrayView(c.bytes));
        EXPECT_EQ(d.game, c.game) << c.name;
        EXPECT_TRUE(d.problem.contains(QString::fromUtf8(c.problem)))
            << c.name << ": " << d.problem.toStdString();
        // Reason and result must agree, so neither a refusal without a reason nor a reason beside
        // an accepted game gets through.
        EXPECT_EQ(d.problem.isEmpty(), c.game.has_value()) << c.name;
    }
}

class SavedGameFile : public DataDirTest {};

TEST_F(SavedGameFile, WrittenGameReadsBack) {
    const SavedGame game{Money::cents(-1250), Money::cents(400010)};
    ASSERT_TRUE(writeSavedGame(path("game.gam"), game).ok());
    // The bytes are checked as well as the values read back, since a writer and a reader that
    // share a mistake would still agree with each other.
    EXPECT_EQ(readBytes(path("game.gam")), QByteArray("-12.5\r\n4000.1\r\n"));
    SavedGame back;
    ASSERT_TRUE(readSavedGame(path("game.gam"), back).ok());
    EXPECT_EQ(back, game);
}

TEST_F(SavedGameFile, FailedWriteKeepsTheOldFileAndSaysWhich) {
    writeBytes(path("game.gam"), "1\r\n5000\r\n");
    // The open step runs for real before the write step fails, so a temporary file already exists
    // and has to be gone at the end.
    FailingOps ops(Step::Write);
    const Status s = writeSavedGame(path("game.gam"), {Money(), Money::dollars(4000)}, ops);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains("game.gam")) << s.error.toStdString();
    EXPECT_EQ(readBytes(path("game.gam")), QByteArray("1\r\n5000\r\n"));
    EXPECT_EQ(test::folderEntries(dir()), QStringList{"game.gam"});
}

TEST_F(SavedGameFile, RefusedReadNamesTheFileAndLeavesTheGameAlone) {
    writeBytes(path("one.gam"), "7\r\n");
    writeBytes(path("words.gam"), "seven\r\neight\r\n");
    // One byte over the limit and nothing but digits, so the expected reason has to come from the
    // size, not from an unreadable character.
    writeBytes(path("big.gam"), QByteArray(kSavedGameMaxBytes + 1, '1'));
    ASSERT_TRUE(dir().mkdir("folder.gam"));
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"missing.gam", "Could not read"}, {"folder.gam", "folder"}, {"one.gam", "only one amount"},
        {"words.gam", "not a number"},     {"big.gam", "too large"},
    };
    for (const auto& c : cases) {
        // Values unlike an empty game, so a read that clears or half fills it before failing is
        // caught.
        SavedGame game{Money::dollars(3), Money::dollars(9000)};
        const Status s = readSavedGame(path(c.file), game);
        ASSERT_FALSE(s.ok()) << c.file;
        EXPECT_TRUE(s.error.contains(QString::fromLatin1(c.file))) << s.error.toStdString();
        EXPECT_TRUE(s.error.contains(QString::fromLatin1(c.reason))) << s.error.toStdString();
        EXPECT_EQ(game, (SavedGame{Money::dollars(3), Money::dollars(9000)})) << c.file;
    }
}

// In a shared folder another user can plant a link where the player saves: the save must not
// replace the file the link points at.
TEST_F(SavedGameFile, SaveOntoASymbolicLinkIsRefusedAndTheTargetKept) {
    writeBytes(path("victim.txt"), "someone else's file\n");
    ASSERT_TRUE(QFile::link(path("victim.txt"), path("planted.gam")));
    // This link points at nothing. An existence check follows links and would call the name free,
    // so the save has to look at the link itself.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling.gam")));
    for (const char* name : {"planted.gam", "dangling.gam"}) {
        SCOPED_TRACE(name);
        const Status s = writeSavedGame(path(name), {Money::dollars(5), Money::dollars(4000)});
        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(s.error.contains(QString::fromLatin1(name))) << s.error.toStdString();
        EXPECT_TRUE(s.error.contains("symbolic link")) << s.error.toStdString();
        // A commit by rename would put a plain file in the link's place and leave the target
        // alone, so the target's bytes by themselves do not prove a refusal.
        EXPECT_TRUE(QFileInfo(path(name)).isSymLink());
    }
    EXPECT_EQ(readBytes(path("victim.txt")), QByteArray("someone else's file\n"));
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
}

// A saved game is the player's document, in a folder of their choice: it follows the umask
// like any other document they save.
TEST_F(SavedGameFile, NewSavedGameFollowsTheUmask) {
    // The umask belongs to the whole process, so the test sets its own instead of depending on the
    // shell that runs it.
    test::ScopedUmask umask(022);
    ASSERT_TRUE(writeSavedGame(path("game.gam"), {Money(), Money::dollars(4000)}).ok());
    // A new document asks for 0666 and the umask takes the write bits from group and others: 0666
    // & ~022 = 0644. The 0600 of a private temporary file must not survive the save.
    EXPECT_EQ(test::modeOf(path("game.gam")), 0644u);
}

// Opening a pipe for reading blocks until a writer comes, which would freeze the window.
TEST_F(SavedGameFile, RecallFromAPipeIsRefusedAtOnce) {
    // Should the guard ever go, the test ends with SIGALRM instead of hanging the suite.
    ::alarm(20);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.gam")).constData(), 0600), 0);
    // The check has to judge what the path leads to, since the link itself is no pipe. Unlike a
    // save, a recall names the kind of file as its reason, not the link.
    ASSERT_TRUE(QFile::link(path("pipe.gam"), path("link-to-pipe.gam")));
    for (const char* name : {"pipe.gam", "link-to-pipe.gam"}) {
        SavedGame game{Money::dollars(3), Money::dollars(9000)};
        const Status s = readSavedGame(path(name), game);
        ASSERT_FALSE(s.ok()) << name;
        EXPECT_TRUE(s.error.contains("not a regular file")) << s.error.toStdString();
        EXPECT_EQ(game, (SavedGame{Money::dollars(3), Money::dollars(9000)}));
    }
    ::alarm(0);
}

}  // namespace
}  // namespace zorbix
