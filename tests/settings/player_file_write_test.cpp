// Guards writing settings.ini: line positions, value forms, round trips, refusal of text the
// format cannot hold, hashing of older clear-text passwords, and failed writes.
#include <gtest/gtest.h>

#include "player_file_fixture.h"
#include "settings/admin_passwords.h"
#include "test_support.h"

namespace zorbix {
namespace {

using test::DataDirTest;

// Hashing is slow by design, so the calls that take a cost get the lowest one; what the tests
// check does not depend on it.
const PasswordCost kFast = PasswordCost::minimum();

class PlayerFileWrite : public DataDirTest {
protected:
    QString file() const { return path("settings.ini"); }
    static PlayerFile emptyTable() {
        PlayerFile f;
        f.adminPassword = StoredPassword::fromStoredText(QString::fromLatin1(test::kFixtureHash));
        return f;
    }
};

TEST(PlayerFileEncode, MatchesTheFixtureByteForByte) {
    EXPECT_EQ(encodePlayerFile(test::fixturePlayerFile()), test::fixture("settings.ini"));
}

TEST_F(PlayerFileWrite, FreshTableHas402LinesAndPositionsKeepTheirLines) {
    PlayerFile f = emptyTable();
    // Money counts ten-thousandths: 1234567 units are written as 123.4567, and -50000 as -5 with
    // no trailing zeros.
    f.players.entry(37) = {QStringLiteral("Pos Thirtyseven"), QStringLiteral("P37CODE"),
                           Money::fromUnits(1234567), Money::fromUnits(-50000)};
    ASSERT_TRUE(WritePlayerFile(dir(), f, kFast).ok());

    const QByteArray bytes = test::readBytes(file());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), kPlayerFileLines);  // every line ends in CR LF, no bare LF
    EXPECT_EQ(bytes.count('\r'), kPlayerFileLines);
    const QList<QByteArray> lines = test::crlfLines(bytes);
    ASSERT_EQ(lines.size(), kPlayerFileLines);
    EXPECT_EQ(lines[1], "0");
    EXPECT_EQ(playerFileLineOf(37), 147);
    EXPECT_EQ(lines.mid(146, 4),
              (QList<QByteArray>{"\"Pos Thirtyseven\"", "\"P37CODE\"", "123.4567", "-5"}));
    // Both neighbours of 37 and both ends of the table must still be empty, which shows that no
    // entry slipped by a line.
    for (int p : {1, 36, 38, 100}) {
        const int first = playerFileLineOf(p) - 1;
        EXPECT_EQ(lines.mid(first, 4), (QList<QByteArray>{"\"\"", "\"\"", "0", "0"})) << p;
    }
}

TEST_F(PlayerFileWrite, EntryZeroIsNeverStored) {
    PlayerFile f = emptyTable();
    f.players.entry(0) = {QStringLiteral("scratch"), QStringLiteral("ZERO000"), Money::dollars(9),
                          Money::dollars(9)};
    ASSERT_TRUE(WritePlayerFile(dir(), f, kFast).ok());
    const QByteArray bytes = test::readBytes(file());
    EXPECT_FALSE(bytes.contains("scratch"));
    // Leaving the slot out must neither add nor cost a line, or the positions after it would move.
    EXPECT_EQ(test::crlfLines(bytes).size(), kPlayerFileLines);
}

TEST_F(PlayerFileWrite, RoundTripsEveryField) {
    PlayerFile f = emptyTable();
    ASSERT_TRUE(setAdminPassword(f, QStringLiteral("R0und, Trip!"), kFast).ok());
    for (std::int16_t mode : {std::int16_t(1), std::int16_t(0), std::int16_t(7)}) {
        f.restrictiveMode = mode;  // kept as stored; the start-up turns 7 into 0
        // Every third name is null and must come back equal; the others carry outer blanks, a
        // comma and non-ASCII characters that quoting and encoding have to keep. The last amount
        // falls from 49 * 10001 units at position 1 through zero at 50 to -50 * 10001 at 100.
        for (int p = 1; p <= 100; ++p)
            f.players.entry(p) = {
                p % 3 ? QStringLiteral("  Player %1, \u00e9\u20ac ").arg(p) : QString(),
                QStringLiteral("C%1xyz").arg(p, 3, 10, QLatin1Char('0')),
                Money::fromUnits(p * 12345), Money::fromUnits((50 - p) * 10001)};
        f.players.entry(99).limit = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
        // The lowest 64-bit value has no positive twin, so signed code that handles the digits
        // first and applies the sign afterwards would overflow here.
        f.players.entry(98).debt = Money::fromUnits(std::numeric_limits<std::int64_t>::min());

        ASSERT_TRUE(WritePlayerFile(dir(), f, kFast).ok());
        PlayerFile back;
        // The password in the file must win over the text passed in, as the check with the other
        // password shows.
        ASSERT_TRUE(ReadPlayerFile(dir(), QStringLiteral("brix"), back, kFast).ok());
        EXPECT_EQ(back, f) << mode;
        EXPECT_TRUE(verifyAdminPassword(back, QStringLiteral("R0und, Trip!")));
    }
}

TEST_F(PlayerFileWrite, RefusesTextTheFormatCannotHoldAndWritesNothing) {
    test::writeBytes(file(), test::fixture("settings.ini"));
    const struct Case {
        const char* name;
        QString PlayerEntry::*field;
        const char* text;
    } cases[] = {
        {"quote in a name", &PlayerEntry::name, "Ann \"the Fox\" Lee"},
        {"line feed in a name", &PlayerEntry::name, "Ann\nLee"},
        {"carriage return in a name", &PlayerEntry::name, "Ann\rLee"},
        {"quote in an access code", &PlayerEntry::accessCode, "AB\"X9QZ"},
        {"line break in an access code", &PlayerEntry::accessCode, "AB3\r\nX9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerFile f = test::fixturePlayerFile();
        // Gives the access code cases a valid name, so that the code alone can cause the refusal;
        // the name cases overwrite it on the next line.
        f.players.entry(55).name = QStringLiteral("Fine");
        f.players.entry(55).*c.field = QString::fromUtf8(c.text);

        const Status s = WritePlayerFile(dir(), f, kFast);

        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(s.error.contains(QStringLiteral("position 55"))) << s.error.toStdString();
        EXPECT_TRUE(s.error.contains(file())) << s.error.toStdString();
        EXPECT_EQ(test::readBytes(file()), test::fixture("settings.ini"));
        EXPECT_EQ(test::folderEntries(dir()), QStringList{QStringLiteral("settings.ini")});
    }
}

TEST_F(PlayerFileWrite, ClearTextPasswordOfAnOlderFileIsHashedAtTheNextWrite) {
    QByteArray old = test::fixture("settings.ini");
    // Swaps the first line, the stored hash, for a clear password in quotes. replace() changes
    // every match, so this relies on that line's text occurring once.
    old.replace(old.left(old.indexOf("\r\n")), "\"brix\"");
    test::writeBytes(file(), old);
    PlayerFile f;
    ASSERT_TRUE(ReadPlayerFile(dir(), QStringLiteral("unused"), f, kFast).ok());
    EXPECT_FALSE(f.adminPassword.isHashed());
    EXPECT_TRUE(verifyAdminPassword(f, QStringLiteral("brix")));
    EXPECT_FALSE(verifyAdminPassword(f, QStringLiteral("Brix")));

    ASSERT_TRUE(WritePlayerFile(dir(), f, kFast).ok());

    // WritePlayerFile() changes the caller's table too: after a good write it holds the hash, not
    // the clear text.
    EXPECT_TRUE(f.adminPassword.isHashed());
    const QByteArray bytes = test::readBytes(file());
    EXPECT_TRUE(bytes.startsWith("\"$argon2id$"));
    EXPECT_FALSE(bytes.contains("brix"));
    EXPECT_EQ(test::crlfLines(bytes).mid(1), test::crlfLines(old).mid(1));  // the rest as was
    PlayerFile back;
    ASSERT_TRUE(ReadPlayerFile(dir(), QStringLiteral("unused"), back, kFast).ok());
    EXPECT_TRUE(verifyAdminPassword(back, QStringLiteral("brix")));
}

// Encoding takes no cost and so has nothing to hash with; it must refuse a clear password and
// leave the hashing to WritePlayerFile().
TEST(PlayerFileEncode, NeverWritesAPasswordInClear) {
    PlayerFile f = test::fixturePlayerFile();
    f.adminPassword = StoredPassword::fromStoredText(QStringLiteral("brix"));
    QString why;
    EXPECT_FALSE(encodePlayerFile(f, &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST_F(PlayerFileWrite, FailedWriteKeepsTheOldFileAndSaysSo) {
    test::writeBytes(file(), test::fixture("settings.ini"));
    PlayerFile f = test::fixturePlayerFile();
    // Makes the new contents differ from the fixture; otherwise an overwritten file would still
    // compare equal.
    f.players.entry(1).debt = Money::dollars(-999);
    // These are the steps up to the commit, where QSaveFile puts the new file in place of the old;
    // a failure at any of them must leave the old bytes.
    for (test::Step step :
         {test::Step::Open, test::Step::Write, test::Step::SyncFile, test::Step::Commit}) {
        test::FailingOps ops(step);
        const Status s = WritePlayerFile(dir(), f, kFast, ops);
        EXPECT_FALSE(s.ok()) << test::stepName(step);
        EXPECT_TRUE(s.error.contains(ops.reason())) << s.error.toStdString();
        EXPECT_EQ(test::readBytes(file()), test::fixture("settings.ini"));
    }
    test::FailingOps full = test::FailingOps::diskFull();
    EXPECT_FALSE(WritePlayerFile(dir(), f, kFast, full).ok());
    EXPECT_EQ(test::readBytes(file()), test::fixture("settings.ini"));
    EXPECT_EQ(test::folderEntries(dir()), QStringList{QStringLiteral("settings.ini")});
}

}  // namespace
}  // namespace zorbix
