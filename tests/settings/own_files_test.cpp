// Guards the refusal every save and export goes through: no name, however it is spelled or
// wherever a link sends it, replaces one of the game's own files, no symbolic link is written
// through, and everything else is written as asked.

#include "settings/own_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDirIterator>
#include <QMap>
#include <QSaveFile>

#include "test_support.h"

namespace zorbix {
namespace {

using test::readBytes;
using test::writeBytes;

// Every file under `root` (links not followed) with its bytes, one line each.
std::string snapshot(const QString& root) {
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out[QDir(root).relativeFilePath(path)] =
            it.fileInfo().isSymLink() ? "-> " + it.fileInfo().symLinkTarget().toUtf8()
                                      : readBytes(path);
    }
    std::string text;
    for (auto it = out.cbegin(); it != out.cend(); ++it)
        text += it.key().toStdString() + ": " + it.value().toStdString() + "\n";
    return text;
}

enum class Expect { Own, Link, Written };

// A data folder with every file the game keeps, a report copy and an earlier export in its
// reports folder, and a folder of the player's own beside it.
class OwnFilesTest : public test::DataDirTest {
protected:
    void SetUp() override {
        DataDirTest::SetUp();
        ASSERT_TRUE(dir().mkpath("data/reports"));
        ASSERT_TRUE(dir().mkpath("data/sub"));
        ASSERT_TRUE(dir().mkpath("mine/inner"));
        for (const char* name : {"Slots.ini", "settings.ini", "zorbix.conf", "zorbix-slots.lock",
                                 "journal.db", "journal.db-wal", "journal.db-shm",
                                 "reports/cash-in-2026-12-22-17-05-09.pdf", "reports/meters.csv"})
            ASSERT_TRUE(writeBytes(data(name), QByteArray("own ") + name));
        ASSERT_TRUE(writeBytes(path("mine/victim.txt"), "someone else's file"));
        ASSERT_TRUE(QFile::link(data(""), path("linked-data")));
        ASSERT_TRUE(QFile::link(data("sub"), path("mine/into-sub")));
        ASSERT_TRUE(QFile::link(data("settings.ini"), path("mine/to-settings.csv")));
        ASSERT_TRUE(QFile::link(path("mine/to-settings.csv"), path("mine/to-link.csv")));
        ASSERT_TRUE(QFile::link(data("journal.db-journal"), path("mine/to-absent.csv")));
        ASSERT_TRUE(QFile::link(path("mine/victim.txt"), path("mine/to-victim.csv")));
        ASSERT_TRUE(QFile::link(path("mine/nowhere.csv"), path("mine/dangling.csv")));
        ASSERT_EQ(::link(QFile::encodeName(data("settings.ini")).constData(),
                         QFile::encodeName(path("mine/hard.csv")).constData()),
                  0);
    }
    QString data(const char* name) const { return path("data/") + QString::fromLatin1(name); }
    OwnFiles own() const { return OwnFiles(QDir(path("data"))); }
};

TEST_F(OwnFilesTest, RefusesTheGamesFilesAndLinksWritesTheRest) {
    const struct {
        const char* name;  // under the test's folder
        Expect expect;
    } cases[] = {
        // Each of the game's files, whether it is there now or comes later.
        {"data/Slots.ini", Expect::Own},
        {"data/settings.ini", Expect::Own},
        {"data/zorbix.conf", Expect::Own},
        {"data/zorbix-slots.lock", Expect::Own},
        {"data/journal.db", Expect::Own},
        {"data/journal.db-wal", Expect::Own},
        {"data/journal.db-shm", Expect::Own},
        {"data/journal.db-journal", Expect::Own},
        {"data/journal.anchor", Expect::Own},
        {"data/Slots.ini.AbCdEf", Expect::Own},  // the writer's temporary file
        {"data/reports/cash-in-2026-12-22-17-05-09.pdf", Expect::Own},
        {"data/reports/cash-in-2026-12-22-17-05-09-2.pdf", Expect::Own},
        // Other spellings of the same names.
        {"data/SETTINGS.INI", Expect::Own},
        {"data/reports/Meters.PDF", Expect::Own},
        {"mine/../data/settings.ini", Expect::Own},
        {"data/sub/../journal.db", Expect::Own},
        {"linked-data/settings.ini", Expect::Own},
        {"linked-data/reports/cash-in-2026-12-22-17-05-09.pdf", Expect::Own},
        {"mine/into-sub/../zorbix.conf", Expect::Own},  // ".." out of the linked folder
        {"mine/to-settings.csv", Expect::Own},
        {"mine/to-link.csv", Expect::Own},
        {"mine/to-absent.csv", Expect::Own},
        {"mine/hard.csv", Expect::Own},
        // Links that lead elsewhere are still not written through.
        {"mine/to-victim.csv", Expect::Link},
        {"mine/dangling.csv", Expect::Link},
        // Files of the player's: beside the game's, in its reports folder, or names like its.
        {"mine/games.csv", Expect::Written},
        {"mine/inner/../settings.ini", Expect::Written},
        {"data/games.csv", Expect::Written},
        {"data/settings.ini.bak", Expect::Written},
        {"data/sub/settings.ini", Expect::Written},
        {"data/reports/meters.csv", Expect::Written},
        {"data/reports/statement-1-2026-12-22.csv", Expect::Written},
    };
    const QByteArray csv = "Report,Machine Meters\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = path(c.name);
        const QString shown = QFileInfo(target).absoluteFilePath();
        const std::string before = snapshot(dir().path());
        const Status s =
            writeChosenFile(target, csv, own(), kExportWords, NewFileAccess::OwnerOnly);
        switch (c.expect) {
            case Expect::Own:
                EXPECT_EQ(s.error, shown +
                                       " is one of the game's own files; an export cannot "
                                       "replace it.");
                EXPECT_EQ(snapshot(dir().path()), before);
                break;
            case Expect::Link:
                EXPECT_EQ(s.error.toStdString(), ("Could not export to " + shown +
                                                  ": it is a symbolic link. Choose another name.")
                                                     .toStdString());
                EXPECT_EQ(snapshot(dir().path()), before);
                break;
            case Expect::Written:
                EXPECT_TRUE(s.ok()) << s.error.toStdString();
                EXPECT_EQ(readBytes(target), csv);
                break;
        }
    }
}

// Relative names are taken from the working folder, as the writer takes them.
TEST_F(OwnFilesTest, ARelativeNameLeadsWhereTheWriterWouldWrite) {
    const QString was = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path("mine/inner")));
    const bool refused = own().holds("../../data/settings.ini");
    const bool freeName = own().holds("../../data/games.csv");
    ASSERT_TRUE(QDir::setCurrent(was));
    EXPECT_TRUE(refused);
    EXPECT_FALSE(freeName);
}

TEST_F(OwnFilesTest, WithoutADataFolderOnlyLinksAreRefused) {
    EXPECT_FALSE(OwnFiles().holds(data("settings.ini")));
    EXPECT_TRUE(checkChosenFile(data("settings.ini"), OwnFiles(), kSavedGameWords).ok());
    EXPECT_EQ(checkChosenFile(path("mine/to-victim.csv"), OwnFiles(), kSavedGameWords).error,
              "Could not save " + path("mine/to-victim.csv") +
                  ": it is a symbolic link. Choose another name.");
}

// Another user may plant the link after the name was checked; the writer would follow it
// once its temporary file is open, so the name is looked at again then.
class PlantingOps : public FileWriteOps {
public:
    PlantingOps(QString at, QString to) : m_at(std::move(at)), m_to(std::move(to)) {}
    QString open(QSaveFile& file) override {
        QFile::link(m_to, m_at);
        return FileWriteOps::open(file);
    }

private:
    QString m_at, m_to;
};

TEST_F(OwnFilesTest, ALinkPlantedWhileWritingIsRefusedToo) {
    for (const char* target : {"data/settings.ini", "mine/victim.txt"}) {
        SCOPED_TRACE(target);
        const QString name = path("mine/late.csv");
        QFile::remove(name);
        const std::string before = snapshot(path("data"));
        PlantingOps ops(name, path(target));
        const Status s =
            writeChosenFile(name, "a,b\r\n", own(), kExportWords, NewFileAccess::OwnerOnly, ops);
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(snapshot(path("data")), before);
        EXPECT_EQ(readBytes(path("mine/victim.txt")).toStdString(), "someone else's file");
        EXPECT_TRUE(QFileInfo(name).isSymLink());
        // The writer's temporary file went with the refusal.
        EXPECT_EQ(QDir(path("mine")).entryList({"late.csv.*"}, QDir::Files | QDir::Hidden),
                  QStringList());
    }
}

}  // namespace
}  // namespace zorbix
