// Guards crash-safe replacement: a failed write at any step keeps the old file byte for byte,
// leaves no temporary file behind and says why, naming the file; new files are private; the
// start-up clean-up takes only the writer's own stale temporary files.
#include "settings/atomic_file.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSaveFile>
#include <QTemporaryDir>

#include "file_mode_support.h"
#include "test_support.h"

namespace zorbix {
namespace {

using test::DataDirTest;
using test::FailingOps;
using test::Step;

// Drives writeFileAtomically and removeStaleTemporaryFiles against real files in a scratch folder
// and judges them by what is left on disk: bytes, folder entries, mode and the error text.
// Failures are injected through the FileWriteOps argument, which either breaks one named step or
// swaps in a link midway, while calls without it take the default steps. Most checks compare the
// whole folder listing, so a leftover temporary file fails them as surely as wrong content does.
class AtomicFile : public DataDirTest {};

TEST_F(AtomicFile, CreatesAndReplacesWholeFiles) {
    const QString file = path("game.gam");
    ASSERT_TRUE(writeFileAtomically(file, "first version, rather long\r\n").ok());
    EXPECT_EQ(test::readBytes(file), "first version, rather long\r\n");

    // The second text is 5 bytes against 28, so a writer that overwrote in place without
    // truncating would leave a visible tail.
    ASSERT_TRUE(writeFileAtomically(file, "short").ok());
    EXPECT_EQ(test::readBytes(file), "short");  // nothing of the longer old content remains
    EXPECT_EQ(test::folderEntries(dir()), QStringList{QStringLiteral("game.gam")});
}

TEST_F(AtomicFile, FailureAtAnyStepBeforeTheRenameKeepsTheOldFile) {
    const QString file = path("settings.ini");
    // The explicit length is needed: built from the literal alone, the array would end at the zero
    // byte after 13 bytes instead of holding all 30.
    const QByteArray old("old content\r\n\0with a zero byte", 30);
    // Step::SyncDirectory is left out because it runs after the rename, when the old file is
    // already gone; it has a test of its own below.
    for (Step step : {Step::Open, Step::Write, Step::SyncFile, Step::Commit}) {
        SCOPED_TRACE(test::stepName(step));
        test::writeBytes(file, old);
        FailingOps ops(step);

        const Status s = writeFileAtomically(file, "new content", ops);

        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(s.error.contains(file)) << s.error.toStdString();
        EXPECT_TRUE(s.error.contains(ops.reason())) << s.error.toStdString();
        EXPECT_TRUE(s.error.contains(QStringLiteral("previous file was kept")));
        EXPECT_EQ(test::readBytes(file), old);
        EXPECT_EQ(test::folderEntries(dir()), QStringList{QStringLiteral("settings.ini")});
    }
}

// Nothing is cleaned up between rounds, so each step relies on the one before having left the
// folder empty.
TEST_F(AtomicFile, FailedFirstWriteLeavesNoFileAtAll) {
    for (Step step : {Step::Open, Step::Write, Step::SyncFile, Step::Commit}) {
        SCOPED_TRACE(test::stepName(step));
        FailingOps ops(step);
        const Status s = writeFileAtomically(path("Slots.ini"), "data", ops);
        ASSERT_FALSE(s.ok());
        // With no earlier file, the message must not claim that one was kept.
        EXPECT_FALSE(s.error.contains(QStringLiteral("previous"))) << s.error.toStdString();
        EXPECT_TRUE(test::folderEntries(dir()).isEmpty());
    }
}

TEST_F(AtomicFile, DiskFullIsReportedAndTheOldFileSurvives) {
    const QString file = path("Slots.ini");
    // Old and new content are both 134 bytes long, so only the byte values can tell which one
    // survived.
    test::writeBytes(file, QByteArray(134, '\x5a'));
    test::FailingOps ops = test::FailingOps::diskFull();

    const Status s = writeFileAtomically(file, QByteArray(134, '\0'), ops);

    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(QStringLiteral("No space left on device")))
        << s.error.toStdString();
    EXPECT_EQ(test::readBytes(file), QByteArray(134, '\x5a'));
    EXPECT_EQ(test::folderEntries(dir()).size(), 1);
}

// Qt buffers writes, so a full disk often surfaces only when the buffer is flushed; the write
// step must look at that result too.
TEST(AtomicFileSteps, WriteStepReportsAFullDeviceEvenForSmallBufferedWrites) {
    // The two small sizes fit in QFile's buffer, so the write call alone would accept them; 1 <<
    // 20 is 1 MiB, more than the buffer holds.
    for (qsizetype size : {qsizetype(1), qsizetype(134), qsizetype(1 << 20)}) {
        // On Linux /dev/full opens normally but fails every write with ENOSPC, which gives a real
        // full device without filling a disk.
        QFile full(QStringLiteral("/dev/full"));
        ASSERT_TRUE(full.open(QIODevice::WriteOnly));
        // The step is called directly and returns its error as text, with an empty string meaning
        // success.
        const QString e = defaultFileWriteOps().write(full, QByteArray(size, 'x'));
        EXPECT_FALSE(e.isEmpty()) << size;
    }
}

TEST_F(AtomicFile, MissingFolderIsReportedNotCreated) {
    const QString file = dir().filePath(QStringLiteral("no-such-folder/Slots.ini"));
    const Status s = writeFileAtomically(file, "data");
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(file)) << s.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir().filePath(QStringLiteral("no-such-folder"))));
}

// A failed status therefore does not always mean the old content is still there: after this step
// fails the new file is in place, but its directory entry may not survive a crash.
TEST_F(AtomicFile, FolderSyncFailureAfterTheRenameIsStillReported) {
    const QString file = path("settings.ini");
    test::writeBytes(file, "old");
    FailingOps ops(Step::SyncDirectory);

    const Status s = writeFileAtomically(file, "new", ops);

    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(ops.reason())) << s.error.toStdString();
    EXPECT_EQ(test::readBytes(file), "new");  // the rename itself had happened
}

TEST_F(AtomicFile, KeepsTheOldFilesPermissions) {
    const QString file = path("settings.ini");
    test::writeBytes(file, "old");
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(writeFileAtomically(file, "new").ok());
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(file) & others);
}

TEST_F(AtomicFile, NewFilesArePrivateUnlessAskedToFollowTheUmask) {
    // FollowUmask gives 0666 with the umask bits cleared, so 022 leaves 0644; OwnerOnly stays 0600
    // even under umask 0.
    const struct {
        mode_t umask;
        NewFileAccess access;
        unsigned mode;
    } cases[] = {
        {0, NewFileAccess::OwnerOnly, 0600},     {022, NewFileAccess::OwnerOnly, 0600},
        {077, NewFileAccess::OwnerOnly, 0600},   {0, NewFileAccess::FollowUmask, 0666},
        {022, NewFileAccess::FollowUmask, 0644},
    };
    for (const auto& c : cases) {
        // The trace prints these numbers in decimal: umask 022 shows as 18 and mode 0600 as 384.
        SCOPED_TRACE(testing::Message() << "umask " << c.umask << " mode " << c.mode);
        const QString file = path("settings.ini");
        // A file left by the previous case would pass on its mode, so each case has to start
        // without one.
        QFile::remove(file);
        {
            // The scope closes before the second write, so the replacement runs under the
            // process's usual umask and must take its mode from the existing file.
            test::ScopedUmask umask(c.umask);
            ASSERT_TRUE(writeFileAtomically(file, "new", defaultFileWriteOps(), c.access).ok());
        }
        EXPECT_EQ(test::modeOf(file), c.mode);
        // Replacing it changes nothing about its mode.
        ASSERT_TRUE(writeFileAtomically(file, "newer", defaultFileWriteOps(), c.access).ok());
        EXPECT_EQ(test::modeOf(file), c.mode);
    }
}

TEST_F(AtomicFile, OnlyTheWritersOwnStaleTemporaryFilesAreRemoved) {
    const QDateTime lock = QDateTime::currentDateTime();
    // A minute on either side of the lock time keeps coarse file system timestamps from blurring
    // old and new.
    const QDateTime earlier = lock.addSecs(-60);
    // A name matches only as a listed file name, a dot and exactly six letters: AbCdEf2 has seven
    // characters, AbCdE five, and AbC1Ef contains a digit.
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {"Slots.ini.AbCdEf", true, true},   {"settings.ini.qWeRtY", true, true},
        {"Slots.ini.AbCdEf2", true, false}, {"Slots.ini.AbC1Ef", true, false},
        {"Slots.ini.AbCdE", true, false},   {"Slots.ini-AbCdEf", true, false},
        {"notes.txt.AbCdEf", true, false},  {"Slots.ini", true, false},
        {"Slots.ini.ZyXwVu", false, false},  // written after the lock was taken
    };
    for (const auto& c : cases) {
        const QString file = path(c.name);
        test::writeBytes(file, "x");
        QFile f(file);
        // ReadWrite opens the file without truncating it; the time can only be set through an open
        // file.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(c.old ? earlier : lock.addSecs(60), QFileDevice::FileModificationTime));
    }
    // A folder and a link with a matching name are never ours to delete.
    ASSERT_TRUE(dir().mkdir(QStringLiteral("settings.ini.FoLdEr")));
    // The link's target is a regular file dated before the lock, so a check that looked through
    // the link would take it for a stale one.
    ASSERT_TRUE(QFile::link(path("notes.txt.AbCdEf"), path("Slots.ini.LiNkEd")));

    const int removed = removeStaleTemporaryFiles(
        dir(), {QStringLiteral("Slots.ini"), QStringLiteral("settings.ini")}, lock);

    EXPECT_EQ(removed, 2);
    for (const auto& c : cases) EXPECT_EQ(QFileInfo::exists(path(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(path("settings.ini.FoLdEr")).isDir());
    // isSymLink looks at the link itself, whereas exists would answer for its target.
    EXPECT_TRUE(QFileInfo(path("Slots.ini.LiNkEd")).isSymLink());
}

// A link in place of the file, planted before the first look or while the replacement is on
// its way (as the writer opens its temporary file, which resolves the name, or just before the
// rename): the writer never replaces, nor creates, what the link points at.
class PlantLinkOps : public FileWriteOps {
public:
    // Before is not acted on by the overrides; the test calls plant() itself for that case.
    enum class When { Before, AtOpen, BeforeRename };
    PlantLinkOps(When when, QString at, QString to)
        : m_when(when), m_at(std::move(at)), m_to(std::move(to)) {}
    QString open(QSaveFile& file) override {
        if (m_when == When::AtOpen) plant();
        return FileWriteOps::open(file);
    }
    // Syncing the file is the last step before the commit, so a link planted here appears after
    // the content is written and any check made at open has passed.
    QString syncFile(QFileDevice& file) override {
        if (m_when == When::BeforeRename) plant();
        return FileWriteOps::syncFile(file);
    }
    // The old file has to go first, because QFile::link does not replace an existing name.
    void plant() {
        QFile::remove(m_at);
        QFile::link(m_to, m_at);
    }

private:
    When m_when;
    QString m_at, m_to;
};

TEST_F(AtomicFile, NeverWritesThroughALink) {
    using When = PlantLinkOps::When;
    // The link's target lives in its own folder, so a temporary file created beside the target,
    // not beside the link, is noticed too.
    QTemporaryDir elsewhere;
    const QString victim = QDir(elsewhere.path()).filePath("notes.txt");
    const QString file = path("Slots.ini");
    for (When when : {When::Before, When::AtOpen, When::BeforeRename}) {
        // A dangling link looks like a missing file to checks that follow it, and writing through
        // it would create the target.
        for (bool dangling : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(when) << (dangling ? " dangling" : ""));
            QFile::remove(victim);
            if (!dangling) test::writeBytes(victim, "someone's notes");
            // This must start as a regular file; the removal at the end of each round ensures it
            // is not written through the last round's link.
            test::writeBytes(file, "old machine file");
            PlantLinkOps ops(when, file, victim);
            if (when == When::Before) ops.plant();

            const Status s = writeFileAtomically(file, "new machine file", ops);

            ASSERT_FALSE(s.ok());
            EXPECT_EQ(s.error, "Could not save " + file +
                                   ": it is a symbolic link, which the game never follows for "
                                   "its own files; remove the link, or put the file itself in "
                                   "its place. Nothing was written.");
            EXPECT_TRUE(QFileInfo(file).isSymLink());
            if (dangling)
                EXPECT_FALSE(QFileInfo::exists(victim));
            else
                EXPECT_EQ(test::readBytes(victim), "someone's notes");
            // The temporary file went with the refusal, wherever the writer had made it.
            auto everything = [](const QDir& d) {
                // QDir::System is what makes Qt list dangling links; without it the folder would
                // look empty in those rounds.
                return d.entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                   QDir::NoDotAndDotDot);
            };
            EXPECT_EQ(everything(dir()), QStringList{"Slots.ini"});
            EXPECT_EQ(everything(QDir(elsewhere.path())),
                      dangling ? QStringList() : QStringList{"notes.txt"});
            // Removing a link deletes the link only and leaves its target alone.
            QFile::remove(file);
        }
    }
}

}  // namespace
}  // namespace zorbix
