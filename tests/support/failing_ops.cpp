/*
 * Passes the steps of a file save to the real ones, except for the one chosen to fail. The
 * overrides ask failsNow() first, then return a reason or call the base class; an empty string
 * means success. shortWrite() and diskFull() set m_how after the constructor, because failAt()
 * resets it to a plain skip.
 */
#include "failing_ops.h"

#include <QFile>

namespace zorbix::test {

const char* stepName(Step s) {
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

FailingOps FailingOps::shortWrite() {
    FailingOps ops(Step::Write);
    ops.m_how = How::ShortWrite;
    return ops;
}

FailingOps FailingOps::diskFull() {
    FailingOps ops(Step::Write);
    ops.m_how = How::DiskFull;
    return ops;
}

void FailingOps::failAt(Step step, int times) {
    m_how = How::Skipped;
    m_step = step;
    m_remaining = times;
}

QString FailingOps::reason() const {
    if (m_how == How::ShortWrite) return QStringLiteral("injected short write");
    return QStringLiteral("injected %1 failure").arg(stepName(m_step));
}

// Uses up one faulty call when the step matches. With times = 2 the count goes 2, 1, 0 and the
// third call is real; kEveryTime is negative and never counts down.
bool FailingOps::failsNow(Step s) {
    if (s != m_step || m_remaining == 0) return false;
    if (m_remaining > 0) --m_remaining;
    return true;
}

QString FailingOps::open(QSaveFile& f) {
    return failsNow(Step::Open) ? reason() : FileWriteOps::open(f);
}

QString FailingOps::write(QFileDevice& f, const QByteArray& d) {
    if (!failsNow(Step::Write)) return FileWriteOps::write(f, d);
    switch (m_how) {
        case How::Skipped:
            break;
        case How::ShortWrite: {
            // A real error while writing the half wins over the injected one, so a test does not
            // mistake it for its own.
            const QString e = FileWriteOps::write(f, d.left(d.size() / 2));
            return e.isEmpty() ? reason() : e;
        }
        case How::DiskFull: {
            QFile full(QStringLiteral("/dev/full"));
            if (!full.open(QIODevice::WriteOnly)) return QStringLiteral("cannot open /dev/full");
            return FileWriteOps::write(full, d);
        }
    }
    return reason();
}

QString FailingOps::syncFile(QFileDevice& f) {
    return failsNow(Step::SyncFile) ? reason() : FileWriteOps::syncFile(f);
}

QString FailingOps::commit(QSaveFile& f) {
    return failsNow(Step::Commit) ? reason() : FileWriteOps::commit(f);
}

QString FailingOps::syncDirectory(const QString& d) {
    return failsNow(Step::SyncDirectory) ? reason() : FileWriteOps::syncDirectory(d);
}

}  // namespace zorbix::test
