#include "settings/own_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

#include "settings/game_config.h"
#include "settings/machine_file.h"
#include "settings/player_file.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct OwnFilesText {
    Q_DECLARE_TR_FUNCTIONS(OwnFiles)
};

QString shown(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QStringList ownNames() {
    const QString journal = QString::fromLatin1(kJournalFileName);
    return {QString::fromLatin1(kMachineFileName),
            QString::fromLatin1(kPlayerFileName),
            QString::fromLatin1(kConfigFileName),
            QString::fromLatin1(kLockFileName),
            journal,
            journal + QStringLiteral("-wal"),
            journal + QStringLiteral("-shm"),
            journal + QStringLiteral("-journal"),
            QString::fromLatin1(kAnchorFileName),
            QString::fromLatin1(kVenueMovementsFileName)};
}

// A file or folder as the file system knows it, whatever name reached it.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> idOf(const QByteArray& path) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

std::optional<FileId> idOf(const QString& path) { return idOf(QFile::encodeName(path)); }

// Where writing `path` ends up, as the kernel will resolve it: a final link, even one that
// leads nowhere yet, is followed as the writer would follow it. Nothing is cleaned by
// spelling, since ".." after a linked folder leads out of the folder it links to.
QByteArray whereItLeads(const QString& path) {
    QByteArray at = QFile::encodeName(
        QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        QByteArray link(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(at.constData(), link.data(), std::size_t(link.size()));
        if (n <= 0 || n >= link.size()) break;
        link.truncate(n);
        at = link.startsWith('/') ? link : at.first(at.lastIndexOf('/') + 1) + link;
    }
    return at;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isReportCopy(const QString& name) {
    return name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

// The writer's steps with one more look at the name right after the temporary file is open.
class GuardedOps : public FileWriteOps {
public:
    GuardedOps(FileWriteOps& inner, std::function<Status()> check)
        : m_inner(inner), m_check(std::move(check)) {}
    QString open(QSaveFile& file) override {
        if (QString e = m_inner.open(file); !e.isEmpty()) return e;
        m_refusal = m_check();
        if (m_refusal.ok()) return {};
        file.cancelWriting();
        return m_refusal.error;
    }
    QString write(QFileDevice& file, const QByteArray& data) override {
        return m_inner.write(file, data);
    }
    QString syncFile(QFileDevice& file) override { return m_inner.syncFile(file); }
    QString commit(QSaveFile& file) override { return m_inner.commit(file); }
    QString syncDirectory(const QString& dirPath) override {
        return m_inner.syncDirectory(dirPath);
    }
    const Status& refusal() const { return m_refusal; }

private:
    FileWriteOps& m_inner;
    std::function<Status()> m_check;
    Status m_refusal;
};

}  // namespace

OwnFiles::OwnFiles(const QDir& dataDir) : m_dataDir(dataDir.absolutePath()) {}

bool OwnFiles::holds(const QString& path) const {
    if (m_dataDir.isEmpty()) return false;
    const QByteArray target = whereItLeads(path);
    const qsizetype slash = target.lastIndexOf('/');
    const QString name = QFile::decodeName(target.sliced(slash + 1));
    const QDir data(m_dataDir);
    const QStringList names = ownNames();

    // The same file under another name: a hard link, or a spelling the file system takes
    // for the same.
    if (const std::optional<FileId> file = idOf(target)) {
        for (const QString& own : names)
            if (idOf(data.filePath(own)) == file) return true;
    }

    // A name in the data folder itself, reached however: a file the game may create later
    // (the journal's companions come and go) is as much its own as one that is there now.
    const std::optional<FileId> folder = idOf(slash == 0 ? QByteArray("/") : target.first(slash));
    if (!folder) return false;
    if (folder == idOf(m_dataDir)) {
        return std::any_of(names.begin(), names.end(), [&](const QString& own) {
            return sameName(name, own) || isTemporaryFileOf(name, own);
        });
    }
    const std::optional<FileId> reports =
        idOf(data.filePath(QString::fromLatin1(kReportsFolderName)));
    return reports && folder == reports && isReportCopy(name);
}

Status checkChosenFile(const QString& path, const OwnFiles& own, const ChosenFileWords& words) {
    if (own.holds(path)) return Status::failure(OwnFilesText::tr(words.ownFile).arg(shown(path)));
    if (QFileInfo(path).isSymLink())
        return Status::failure(OwnFilesText::tr(words.symbolicLink).arg(shown(path)));
    return Status::success();
}

Status writeChosenFile(const QString& path, const QByteArray& data, const OwnFiles& own,
                       const ChosenFileWords& words, NewFileAccess access, FileWriteOps& ops) {
    auto check = [&] { return checkChosenFile(path, own, words); };
    if (Status refused = check(); !refused.ok()) return refused;
    GuardedOps guarded(ops, check);
    const Status written = writeFileAtomically(path, data, guarded, access);
    return guarded.refusal().ok() ? written : guarded.refusal();
}

QDir exportFolder(const QDir& dataDir) {
    const QDir reports(dataDir.filePath(QString::fromLatin1(kReportsFolderName)));
    return reports.exists() ? reports : QDir::home();
}

}  // namespace zorbix
