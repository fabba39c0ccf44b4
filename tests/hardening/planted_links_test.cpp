// Guards every file the game keeps in its data folder against a symbolic link planted in its
// place: each reader and each writer refuses the link, naming the file, and what the link
// points at (a file of someone else's, a name not there yet, a device node) is neither quoted,
// replaced, created nor written; the link itself stays for the administrator to see.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "file_bytes.h"
#include "journal/anchor.h"
#include "journal/journal_file.h"
#include "settings/game_config.h"
#include "settings/machine_file.h"
#include "settings/player_file.h"

namespace zorbix {
namespace {

using Step = std::function<Status(const QDir&)>;

// One of the game's files with the ways the game reads and writes it.
struct OwnFile {
    const char* name;
    Step read;
    Step write;
};

void PrintTo(const OwnFile& f, std::ostream* os) { *os << f.name; }

Status journalOpen(const QDir& dir, JournalAccess access) {
    return openJournalFile(dir.filePath(kJournalFileName), {access, nullptr}).status;
}

// A journal whose companion is planted needs the journal itself first.
Status makeJournal(const QDir& dir) { return journalOpen(dir, JournalAccess::ReadWrite); }

Step journalStep(JournalAccess access) {
    return [access](const QDir& dir) { return journalOpen(dir, access); };
}

const OwnFile kOwnFiles[] = {
    {kMachineFileName,
     [](const QDir& d) {
         MachineSettings s;
         return ReadMachineFile(d, s);
     },
     [](const QDir& d) { return WriteMachineFile(d, firstStartMachineSettings()); }},
    {kPlayerFileName,
     [](const QDir& d) {
         PlayerFile f;
         return ReadPlayerFile(d, QStringLiteral("brix"), f, PasswordCost::minimum());
     },
     [](const QDir& d) {
         PlayerFile f;
         f.adminPassword = *StoredPassword::hash(QStringLiteral("brix"), PasswordCost::minimum());
         return WritePlayerFile(d, f, PasswordCost::minimum());
     }},
    {kConfigFileName,
     [](const QDir& d) {
         GameConfig c;
         return loadGameConfig(d, c);
     },
     // The options rewrite one section of the file they first read.
     [](const QDir& d) {
         GameConfig c;
         c.masterVolume = 40;
         return saveMasterVolume(d, c);
     }},
    {kAnchorFileName, [](const QDir& d) { return readAnchor(anchorPath(d.path())).status; },
     [](const QDir& d) {
         return writeAnchor(anchorPath(d.path()), ChainAnchor{7, {}});
     }},
    {kJournalFileName, journalStep(JournalAccess::ReadOnly), journalStep(JournalAccess::ReadWrite)},
    {"journal.db-wal", journalStep(JournalAccess::ReadOnly), journalStep(JournalAccess::ReadWrite)},
    {"journal.db-shm", journalStep(JournalAccess::ReadOnly), journalStep(JournalAccess::ReadWrite)},
    {"journal.db-journal", journalStep(JournalAccess::ReadOnly),
     journalStep(JournalAccess::ReadWrite)},
};

bool isCompanion(const OwnFile& f) { return QByteArray(f.name).startsWith("journal.db-"); }

enum class Target { SomeonesFile, NotThereYet, Device };

const char* targetName(Target t) {
    switch (t) {
        case Target::SomeonesFile:
            return "a file of someone else's";
        case Target::NotThereYet:
            return "a name not there yet";
        case Target::Device:
            return "a device node";
    }
    return "";
}

// Every writer names the file it refuses; which words around the name depends on the file.
void expectRefused(const Status& s, const OwnFile& file, const QString& target) {
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(QLatin1String(file.name))) << s.error.toStdString();
    EXPECT_TRUE(s.error.contains(QStringLiteral("symbolic link"))) << s.error.toStdString();
    // Nothing of the target's content, nor its name, is shown.
    EXPECT_FALSE(s.error.contains(QStringLiteral("notes"))) << s.error.toStdString();
    EXPECT_FALSE(s.error.contains(target)) << s.error.toStdString();
}

class PlantedLink : public ::testing::TestWithParam<OwnFile> {};

TEST_P(PlantedLink, IsRefusedAndWhatItPointsAtIsLeftAlone) {
    const OwnFile& file = GetParam();
    for (Target kind : {Target::SomeonesFile, Target::NotThereYet, Target::Device}) {
        SCOPED_TRACE(targetName(kind));
        QTemporaryDir data, elsewhere;
        ASSERT_TRUE(data.isValid() && elsewhere.isValid());
        const QDir dir(data.path());
        const QString target = QDir(elsewhere.path()).filePath("victim");
        if (kind == Target::SomeonesFile) test::writeBytes(target, "notes: keep me\n");
        // As root the writer would have replaced the node itself; one of our own stands in
        // for /dev/zero.
        if (kind == Target::Device &&
            ::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            continue;  // not root, or no device nodes here
        if (isCompanion(file)) {
            ASSERT_TRUE(makeJournal(dir).ok());
        }
        const QString at = dir.filePath(QLatin1String(file.name));
        ASSERT_TRUE(QFile::link(target, at));

        expectRefused(file.read(dir), file, target);
        expectRefused(file.write(dir), file, target);

        EXPECT_EQ(QFileInfo(at).symLinkTarget(), target);
        struct stat st {};
        const bool there = ::lstat(QFile::encodeName(target).constData(), &st) == 0;
        switch (kind) {
            case Target::SomeonesFile:
                EXPECT_TRUE(there && S_ISREG(st.st_mode));
                EXPECT_EQ(test::readBytes(target), "notes: keep me\n");
                break;
            case Target::NotThereYet:
                EXPECT_FALSE(there);
                break;
            case Target::Device:
                EXPECT_TRUE(there && S_ISCHR(st.st_mode));
                break;
        }
        EXPECT_EQ(
            QDir(elsewhere.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
            kind == Target::NotThereYet ? QStringList() : QStringList{"victim"});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOwnFile, PlantedLink, ::testing::ValuesIn(kOwnFiles),
                         [](const auto& info) {
                             QByteArray name(info.param.name);
                             name.replace('.', '_').replace('-', '_');
                             return name.toStdString();
                         });

}  // namespace
}  // namespace zorbix
