// Guards what the settings tests leave out of a failed save: the steps and faults they do not
// inject per file (a half-written temporary, the machine file's open and sync, every file's
// folder sync), and that the next save after any failure works and is read correctly.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "test_support.h"
#include "versioned_files.h"

namespace zorbix::test {
namespace {

enum class Fault { Open, HalfWritten, SyncFile, SyncDirectory };

struct Case {
    Format format;
    Fault fault;
};

void PrintTo(const Case& c, std::ostream* os) { *os << formatName(c.format) << int(c.fault); }

std::unique_ptr<FileWriteOps> opsFor(Fault f) {
    switch (f) {
        case Fault::Open:
            return std::make_unique<FailingOps>(Step::Open);
        case Fault::HalfWritten:
            return std::make_unique<FailingOps>(FailingOps::shortWrite());
        case Fault::SyncFile:
            return std::make_unique<FailingOps>(Step::SyncFile);
        case Fault::SyncDirectory:
            return std::make_unique<FailingOps>(Step::SyncDirectory);
    }
    return nullptr;
}

QString reasonFor(Fault f) {
    switch (f) {
        case Fault::Open:
            return FailingOps(Step::Open).reason();
        case Fault::HalfWritten:
            return FailingOps::shortWrite().reason();
        case Fault::SyncFile:
            return FailingOps(Step::SyncFile).reason();
        case Fault::SyncDirectory:
            return FailingOps(Step::SyncDirectory).reason();
    }
    return {};
}

class FailedSave : public DataDirTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FailedSave, KeepsTheOldFileOrTheWholeNewOneAndTheNextSaveWorks) {
    const auto [format, fault] = GetParam();
    const QString file = dir().filePath(fileNameOf(format));
    VersionWriter writer(format, dir());
    ASSERT_TRUE(writer.write(1).ok());
    const QByteArray before = readBytes(file);

    const Status s = writer.write(2, *opsFor(fault));

    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(file)) << s.error.toStdString();
    EXPECT_TRUE(s.error.contains(reasonFor(fault))) << s.error.toStdString();
    EXPECT_EQ(folderEntries(dir()), QStringList{fileNameOf(format)});
    if (fault == Fault::SyncDirectory) {
        // The rename had happened: the new version is in place, only its durability is not
        // known, and the message must not claim the old file was kept.
        EXPECT_EQ(readVersion(format, dir()).version, 2);
        EXPECT_FALSE(s.error.contains(QStringLiteral("previous file was kept")));
    } else {
        EXPECT_EQ(readBytes(file), before);
        EXPECT_TRUE(s.error.contains(QStringLiteral("previous file was kept")));
    }

    ASSERT_TRUE(writer.write(3).ok());
    EXPECT_EQ(readVersion(format, dir()).version, 3);
    EXPECT_EQ(folderEntries(dir()), QStringList{fileNameOf(format)});
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    static const char* const faults[] = {"Open", "HalfWritten", "SyncFile", "SyncDirectory"};
    return std::string(formatName(info.param.format)) + faults[int(info.param.fault)];
}

// Generic open, sync and folder-sync failures, the player file's open and sync ones and the
// saved game's failed write are already covered where those writers are tested.
INSTANTIATE_TEST_SUITE_P(Steps, FailedSave,
                         ::testing::Values(Case{Format::Machine, Fault::Open},
                                           Case{Format::Machine, Fault::SyncFile},
                                           Case{Format::Machine, Fault::SyncDirectory},
                                           Case{Format::Machine, Fault::HalfWritten},
                                           Case{Format::Player, Fault::SyncDirectory},
                                           Case{Format::Player, Fault::HalfWritten},
                                           Case{Format::SavedGame, Fault::Open},
                                           Case{Format::SavedGame, Fault::HalfWritten},
                                           Case{Format::SavedGame, Fault::SyncFile},
                                           Case{Format::SavedGame, Fault::SyncDirectory},
                                           Case{Format::Generic, Fault::HalfWritten}),
                         caseName);

}  // namespace
}  // namespace zorbix::test
