// Guards the 134-byte Slots.ini layout: offsets, byte order, short, long and missing files.
#include "settings/machine_file.h"

#include <gtest/gtest.h>

#include <limits>

#include "test_support.h"

namespace zorbix {
namespace {

using test::DataDirTest;

// The values tests/data/Slots.ini was built from, offset by offset.
MachineSettings fixtureValues() {
    // Neighbouring fields get different values, so two fields swapped or shifted in the layout
    // cannot compare equal by chance.
    MachineSettings m;
    m.jackpot = Money::fromUnits(41234567);
    m.counters.spinCount = 123456;
    // Each array element carries its own index: match3Count runs 1001 to 1008 and occurCount
    // 200001 to 200008, which exposes an array stored in reverse or off by one.
    for (int k = 0; k < 8; ++k) {
        m.counters.match3Count[k] = 1001 + k;
        m.counters.occurCount[k] = 200001 + k;
    }
    // Ends on 32767, the largest signed 16-bit value, in the last slot of an array stored with two
    // bytes per element.
    m.counters.jackpotCount = {7, 0, 1, 2, 3, 4, 5, 32767};
    m.counters.totalWinnings = Money::fromUnits(987654321);
    // A negative amount, so the sign has to survive the eight stored bytes.
    m.counters.totalLosses = Money::fromUnits(-123456789);
    m.counters.cherryOneCount = 301;
    m.counters.cherryGapCount = 302;
    m.counters.cherryPairCount = 303;
    m.wheelDesign = 13;
    m.winSoundChoice = 4;
    m.loseSoundChoice = 2;
    // The three switches read 1, 0, 1, so the middle one trading places with either neighbour
    // shows.
    m.jackpotSoundOn = 1;
    m.leverSoundOn = 0;
    m.wheelStopSoundOn = 1;
    m.betAmount = 24;
    return m;
}

TEST(MachineFileLayout, MatchesTheHandBuiltFixtureByteForByte) {
    const QByteArray bytes = test::fixture("Slots.ini");
    // Checked first and fatally: with a fixture of another length, the two comparisons below would
    // say nothing about the layout.
    ASSERT_EQ(bytes.size(), kMachineFileSize);
    // Decoding and encoding are each compared with the fixture rather than with each other. A
    // mistake made the same way in both directions would cancel out in a round trip, but not here.
    EXPECT_EQ(decodeMachineFile(bytes), fixtureValues());
    EXPECT_EQ(encodeMachineFile(fixtureValues()), bytes);
}

TEST(MachineFileLayout, EachFieldSitsAtItsOffset) {
    MachineSettings m;
    const QByteArray zeros = encodeMachineFile(m);
    // Default settings must encode to 134 zero bytes, because every case below takes this array as
    // its background and expects a single patch of it to change.
    ASSERT_EQ(zeros, QByteArray(kMachineFileSize, '\0'));

    // Set one field at a time to an all-ones pattern of its width and look where it lands.
    struct Case {
        // Only labels a failure; offset and size are what the check uses.
        const char* field;
        int offset;
        int size;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*set)(MachineSettings&);
    } cases[] = {
        {"Jackpot", 0, 8, [](MachineSettings& s) { s.jackpot = Money::fromUnits(-1); }},
        {"SpinCount", 8, 4, [](MachineSettings& s) { s.counters.spinCount = -1; }},
        {"Match3Count(1)", 12, 4, [](MachineSettings& s) { s.counters.match3Count[0] = -1; }},
        {"Match3Count(8)", 40, 4, [](MachineSettings& s) { s.counters.match3Count[7] = -1; }},
        {"JackpotCount(1)", 44, 2, [](MachineSettings& s) { s.counters.jackpotCount[0] = -1; }},
        {"JackpotCount(8)", 58, 2, [](MachineSettings& s) { s.counters.jackpotCount[7] = -1; }},
        {"TotalWinnings", 60, 8,
         [](MachineSettings& s) { s.counters.totalWinnings = Money::fromUnits(-1); }},
        {"TotalLosses", 68, 8,
         [](MachineSettings& s) { s.counters.totalLosses = Money::fromUnits(-1); }},
        {"OccurCount(1)", 76, 4, [](MachineSettings& s) { s.counters.occurCount[0] = -1; }},
        {"OccurCount(8)", 104, 4, [](MachineSettings& s) { s.counters.occurCount[7] = -1; }},
        {"CherryOneCount", 108, 4, [](MachineSettings& s) { s.counters.cherryOneCount = -1; }},
        {"CherryGapCount", 112, 4, [](MachineSettings& s) { s.counters.cherryGapCount = -1; }},
        {"CherryPairCount", 116, 4, [](MachineSettings& s) { s.counters.cherryPairCount = -1; }},
        {"WheelDesign", 120, 2, [](MachineSettings& s) { s.wheelDesign = -1; }},
        {"WinSoundChoice", 122, 2, [](MachineSettings& s) { s.winSoundChoice = -1; }},
        {"LoseSoundChoice", 124, 2, [](MachineSettings& s) { s.loseSoundChoice = -1; }},
        {"JackpotSoundOn", 126, 2, [](MachineSettings& s) { s.jackpotSoundOn = -1; }},
        {"LeverSoundOn", 128, 2, [](MachineSettings& s) { s.leverSoundOn = -1; }},
        {"WheelStopSoundOn", 130, 2, [](MachineSettings& s) { s.wheelStopSoundOn = -1; }},
        {"BetAmount", 132, 2, [](MachineSettings& s) { s.betAmount = -1; }},
    };
    // Each case runs on fresh settings, so only one field at a time differs from zero. As -1 is
    // all one bits at any width, the bytes that turn to 0xFF show both where the field starts and
    // how wide it is.
    for (const Case& c : cases) {
        MachineSettings one;
        c.set(one);
        QByteArray expected = zeros;
        // The replacement is as long as what it replaces, so the total stays 134. For SpinCount,
        // offset 8 and size 4 turn bytes 8 to 11 into 0xFF and leave the rest zero.
        expected.replace(c.offset, c.size, QByteArray(c.size, '\xff'));
        EXPECT_EQ(encodeMachineFile(one), expected) << c.field;
        // The way back must set this field alone; a decoder reading too wide or from a wrong
        // offset would disturb a neighbour.
        EXPECT_EQ(decodeMachineFile(expected), one) << c.field;
    }
}

TEST(MachineFileLayout, StoresLittleEndianWhateverTheHost) {
    MachineSettings m;
    // All eight bytes differ, so any reordering is visible. The lowest, 0x08, has to come first in
    // the file.
    m.jackpot = Money::fromUnits(0x0102030405060708);
    m.betAmount = 0x1618;
    const QByteArray b = encodeMachineFile(m);
    EXPECT_EQ(b.left(8), QByteArray("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
    // The bet is the last field, at offsets 132 and 133, so 0x1618 ends the file as 0x18, 0x16.
    EXPECT_EQ(b.right(2), QByteArray("\x18\x16", 2));
}

TEST(MachineFileLayout, ShortFilesReadTheMissingFieldsAsZero) {
    const MachineSettings all = fixtureValues();
    MachineSettings firstThree;  // Jackpot, SpinCount and Match3Count end at offset 44
    firstThree.jackpot = all.jackpot;
    firstThree.counters.spinCount = all.counters.spinCount;
    firstThree.counters.match3Count = all.counters.match3Count;
    // A cut at 132 bytes ends just before the bet, which is then the one field to fall back to
    // zero.
    MachineSettings allButBet = all;
    allButBet.betAmount = 0;

    // The cuts fall on field boundaries: 44 is 8 for the jackpot, 4 for the spin count and 8 times
    // 4 for match3Count. Length 0 leaves nothing to read and must give default settings.
    const struct Case {
        int length;
        MachineSettings expected;
    } cases[] = {{0, MachineSettings{}}, {44, firstThree}, {132, allButBet}};
    for (const Case& c : cases)
        EXPECT_EQ(decodeMachineFile(test::fixture("Slots.ini").left(c.length)), c.expected)
            << c.length;
}

class MachineFile : public DataDirTest {};

TEST_F(MachineFile, RoundTripsEveryFieldIncludingExtremes) {
    // Starts from the fixture so that the fields not set to an extreme still hold something other
    // than their defaults, apart from the lever switch, which is 0.
    MachineSettings m = fixtureValues();
    m.jackpot = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
    m.counters.totalLosses = Money::fromUnits(std::numeric_limits<std::int64_t>::min());
    m.counters.spinCount = std::numeric_limits<std::int32_t>::max();
    m.counters.jackpotCount[3] = std::numeric_limits<std::int16_t>::min();
    m.betAmount = 16;
    ASSERT_TRUE(WriteMachineFile(dir(), m).ok());
    // The size is taken from the disk, so padding or a line end added while writing would show up
    // here.
    EXPECT_EQ(QFileInfo(path("Slots.ini")).size(), kMachineFileSize);

    MachineSettings back;
    ASSERT_TRUE(ReadMachineFile(dir(), back).ok());
    EXPECT_EQ(back, m);
    EXPECT_EQ(back.betAmount, 16);
}

TEST_F(MachineFile, MissingFileReadsAsTheFirstStartAndIsCreatedHoldingIt) {
    MachineSettings m = fixtureValues();  // whatever was there before must be replaced
    ASSERT_TRUE(ReadMachineFile(dir(), m).ok());
    // Zeros but for the sounds: Coins and Loser chosen (offsets 122 and 124), the jackpot,
    // lever and wheel-stop switches on (126, 128, 130).
    QByteArray expected(kMachineFileSize, '\0');
    // Sets the low byte only. In little-endian order 1 followed by the untouched zero is the
    // 16-bit value 1.
    for (int offset : {122, 124, 126, 128, 130}) expected[offset] = 1;
    EXPECT_EQ(test::readBytes(path("Slots.ini")), expected);
    // The caller must end up with the same settings the new file holds, so the first run and the
    // next one agree.
    EXPECT_EQ(m, decodeMachineFile(expected));
    EXPECT_EQ(m, firstStartMachineSettings());

    // From then on the file is what it holds: the next start reads it back unchanged.
    MachineSettings again;
    ASSERT_TRUE(ReadMachineFile(dir(), again).ok());
    EXPECT_EQ(again, m);
}

TEST_F(MachineFile, ExistingFileOfZerosOrNothingStaysSilent) {
    // First-start values belong to a missing file only. One that exists, whether 134 zeros or
    // empty, is taken at its word and leaves every sound off.
    for (const QByteArray& bytes : {QByteArray(kMachineFileSize, '\0'), QByteArray()}) {
        test::writeBytes(path("Slots.ini"), bytes);
        // Filled beforehand, so a field the read failed to reset would show.
        MachineSettings m = fixtureValues();
        ASSERT_TRUE(ReadMachineFile(dir(), m).ok()) << bytes.size();
        EXPECT_EQ(m, MachineSettings{}) << bytes.size();
        // The empty file must stay at 0 bytes and not be padded out to 134.
        EXPECT_EQ(test::readBytes(path("Slots.ini")), bytes) << "the file was rewritten";
    }
}

TEST_F(MachineFile, LongerFileReadsItsFirst134Bytes) {
    // Makes 134 + 66 = 200 bytes. The filler is not zero, so reading fields from the end of the
    // file instead of the start would give wrong values.
    test::writeBytes(path("Slots.ini"), test::fixture("Slots.ini") + QByteArray(66, '\x7f'));
    MachineSettings m;
    ASSERT_TRUE(ReadMachineFile(dir(), m).ok());
    EXPECT_EQ(m, fixtureValues());
}

TEST_F(MachineFile, ShortFileOnDiskReads) {
    // Eight bytes hold exactly the jackpot; every later field has to come out as zero, even though
    // m held fixture values before the read.
    test::writeBytes(path("Slots.ini"), test::fixture("Slots.ini").left(8));
    MachineSettings m = fixtureValues();
    ASSERT_TRUE(ReadMachineFile(dir(), m).ok());
    MachineSettings expected;
    expected.jackpot = fixtureValues().jackpot;
    EXPECT_EQ(m, expected);
}

TEST_F(MachineFile, UnopenableFileIsReportedByName) {
    // The name exists, so this is not the missing-file case that creates a new one; the read has
    // to fail and say which path it was.
    ASSERT_TRUE(dir().mkdir(QStringLiteral("Slots.ini")));  // a folder in the file's place
    MachineSettings m;
    const Status s = ReadMachineFile(dir(), m);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(path("Slots.ini"))) << s.error.toStdString();
}

TEST_F(MachineFile, FailedWriteKeepsTheOldFile) {
    test::writeBytes(path("Slots.ini"), test::fixture("Slots.ini"));
    MachineSettings m;
    // Differs from the fixture, so a write that got through in spite of the failure would change
    // the bytes compared below.
    m.betAmount = 3;
    // The write is made to fail at two different steps, the second being the commit, when the new
    // contents have already been handed over. The old file has to survive both.
    for (test::Step step : {test::Step::Write, test::Step::Commit}) {
        test::FailingOps ops(step);
        EXPECT_FALSE(WriteMachineFile(dir(), m, ops).ok()) << test::stepName(step);
        EXPECT_EQ(test::readBytes(path("Slots.ini")), test::fixture("Slots.ini"));
    }
    // A full disk must end the same way: an error for the caller and the previous settings still
    // in place.
    test::FailingOps full = test::FailingOps::diskFull();
    EXPECT_FALSE(WriteMachineFile(dir(), m, full).ok());
    EXPECT_EQ(test::readBytes(path("Slots.ini")), test::fixture("Slots.ini"));
}

}  // namespace
}  // namespace zorbix
