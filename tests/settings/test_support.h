#pragma once
// Shared helpers for the settings tests: a private data folder, byte access to files and
// write operations that fail at a chosen step.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

#include "settings/atomic_file.h"

namespace zorbix::test {

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray fixture(const char* name) {
    return readBytes(QStringLiteral(ZORBIX_TEST_DATA_DIR "/") + QString::fromLatin1(name));
}

// Everything in the folder, hidden files included, so a left-behind temporary file shows.
inline QStringList folderEntries(const QDir& dir) {
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }
    QDir dir() const { return QDir(m_tmp.path()); }
    QString path(const char* name) const { return dir().filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir m_tmp;
};

enum class Step { Open, Write, SyncFile, Commit, SyncDirectory };

inline const char* stepName(Step s) {
    switch (s) {
        case Step::Open:
            return "open";
        case Step::Write:
            return "write";
        case Step::SyncFile:
            return "sync file";
        case Step::Commit:
            return "commit";
        case Step::SyncDirectory:
            return "sync directory";
    }
    return "?";
}

// Runs the real steps except one, which reports "injected <step> failure" without doing it.
class FailingOps : public FileWriteOps {
public:
    explicit FailingOps(Step failing) : m_failing(failing) {}

    QString open(QSaveFile& f) override {
        return fails(Step::Open) ? reason() : FileWriteOps::open(f);
    }
    QString write(QFileDevice& f, const QByteArray& d) override {
        return fails(Step::Write) ? reason() : FileWriteOps::write(f, d);
    }
    QString syncFile(QFileDevice& f) override {
        return fails(Step::SyncFile) ? reason() : FileWriteOps::syncFile(f);
    }
    QString commit(QSaveFile& f) override {
        return fails(Step::Commit) ? reason() : FileWriteOps::commit(f);
    }
    QString syncDirectory(const QString& d) override {
        return fails(Step::SyncDirectory) ? reason() : FileWriteOps::syncDirectory(d);
    }
    QString reason() const {
        return QStringLiteral("injected %1 failure").arg(stepName(m_failing));
    }

private:
    bool fails(Step s) const { return s == m_failing; }
    Step m_failing;
};

// The disk fills up: the real write step runs, but against /dev/full instead of the
// temporary file, so the error is the kernel's own ENOSPC.
class DiskFullOps : public FileWriteOps {
public:
    QString write(QFileDevice&, const QByteArray& data) override {
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly)) return QStringLiteral("cannot open /dev/full");
        return FileWriteOps::write(full, data);
    }
};

}  // namespace zorbix::test
