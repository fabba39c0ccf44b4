// Guards the data folder check: a folder that another user could write, or that they could
// swap for one of their own through a folder above it, is refused with the folder, the reason
// and the command that mends it; a private folder, also under a shared folder with the sticky
// bit (/tmp), is taken.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cctype>
#include <string>

#include "settings/file_guards.h"

namespace zorbix {
namespace {

constexpr uid_t kNobody = 65534;

struct FolderCase {
    const char* name;
    mode_t parentMode;
    mode_t folderMode;
    bool parentOwnedByOther = false;
    bool folderOwnedByOther = false;
    // Empty: taken. Otherwise words the refusal must hold; "PARENT" and "FOLDER" stand for
    // the paths.
    const char* says = "";
    const char* mend = "";
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

const FolderCase kCases[] = {
    {"private", 0700, 0700},
    {"readable by others as an owner may choose", 0755, 0755},
    {"under a shared folder with the sticky bit", 01777, 0700},
    {"group may write it", 0700, 0770, false, false, "it may be written by its group",
     "chmod go-w FOLDER"},
    {"everyone may write it", 0700, 0777, false, false, "it may be written by every user",
     "chmod go-w FOLDER"},
    {"sticky bit does not make the folder itself safe", 0700, 01777, false, false,
     "it may be written by every user", "chmod go-w FOLDER"},
    {"everyone may write the folder above", 0777, 0700, false, false,
     "the folder PARENT above it may be written by every user", "chmod go-w PARENT"},
    {"group may write the folder above", 0770, 0700, false, false,
     "the folder PARENT above it may be written by its group", "chmod go-w PARENT"},
    {"folder of another user", 0700, 0700, false, true, "it belongs to another user",
     "Use a folder of your own"},
    {"folder above of another user", 0755, 0700, true, false,
     "the folder PARENT above it belongs to another user",
     "Keep the data folder in folders of your own"},
};

class PrivateFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PrivateFolder, IsTakenOrRefusedWithItsMend) {
    const FolderCase& c = GetParam();
    // Another user's folders can only be made by root.
    if ((c.parentOwnedByOther || c.folderOwnedByOther) && ::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString parent = QFileInfo(tmp.path()).canonicalFilePath() + "/parent";
    const QString folder = parent + "/data";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray p = QFile::encodeName(parent), f = QFile::encodeName(folder);
    ASSERT_EQ(::chmod(f.constData(), c.folderMode), 0);
    ASSERT_EQ(::chmod(p.constData(), c.parentMode), 0);
    if (c.folderOwnedByOther) {
        ASSERT_EQ(::chown(f.constData(), kNobody, kNobody), 0);
    }
    if (c.parentOwnedByOther) {
        ASSERT_EQ(::chown(p.constData(), kNobody, kNobody), 0);
    }

    const Status s = checkPrivateFolder(folder);

    // The temporary folder goes whatever its parts' owners and modes.
    ::chmod(p.constData(), 0700);
    if (c.parentOwnedByOther) {
        ASSERT_EQ(::chown(p.constData(), ::geteuid(), ::getegid()), 0);
    }
    auto expand = [&](const char* words) {
        return QString::fromLatin1(words).replace("PARENT", parent).replace("FOLDER", folder);
    };
    if (*c.says == '\0') {
        EXPECT_TRUE(s.ok()) << s.error.toStdString();
        return;
    }
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error.startsWith("The data folder " + folder + " cannot be used: "))
        << s.error.toStdString();
    EXPECT_TRUE(s.error.contains(expand(c.says))) << s.error.toStdString();
    EXPECT_TRUE(s.error.contains(expand(c.mend))) << s.error.toStdString();
    EXPECT_TRUE(s.error.contains("--data-dir")) << s.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, PrivateFolder, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(PrivateFolderPath, AFileOrNothingInItsPlaceIsRefused) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString file = QDir(tmp.path()).filePath("file");
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    const Status notFolder = checkPrivateFolder(file);
    EXPECT_TRUE(notFolder.error.contains("it is not a folder")) << notFolder.error.toStdString();
    const Status gone = checkPrivateFolder(QDir(tmp.path()).filePath("gone"));
    EXPECT_TRUE(gone.error.contains("No such file")) << gone.error.toStdString();
}

}  // namespace
}  // namespace zorbix
