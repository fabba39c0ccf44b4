#pragma once
// The file-write steps with one of them made to fail, for every test of a failed save. The
// other steps, and the failing one outside its faulty calls, are the real ones.

#include <QString>

#include "settings/atomic_file.h"

namespace zorbix::test {

enum class Step { Open, Write, SyncFile, Commit, SyncDirectory };

const char* stepName(Step s);

class FailingOps : public FileWriteOps {
public:
    static constexpr int kEveryTime = -1;

    // Nothing fails until failAt().
    FailingOps() = default;
    // The step reports "injected <step> failure" without doing its work.
    explicit FailingOps(Step step, int times = kEveryTime) { failAt(step, times); }
    // Half the data reaches the temporary file, then the write fails ("injected short write"),
    // as on a disk cut off mid-write.
    static FailingOps shortWrite();
    // The real write step runs against /dev/full, so the error is the kernel's own ENOSPC.
    static FailingOps diskFull();

    // From now on `step` is skipped with "injected <step> failure" on its next `times` calls,
    // or on every call.
    void failAt(Step step, int times = kEveryTime);
    // What the failing step reports (the kernel's text for a full disk is its own).
    QString reason() const;

    QString open(QSaveFile& f) override;
    QString write(QFileDevice& f, const QByteArray& d) override;
    QString syncFile(QFileDevice& f) override;
    QString commit(QSaveFile& f) override;
    QString syncDirectory(const QString& d) override;

private:
    enum class How { Skipped, ShortWrite, DiskFull };
    bool failsNow(Step s);

    How m_how = How::Skipped;
    Step m_step = Step::Open;
    int m_remaining = 0;  // faulty calls still to come; kEveryTime for no end
};

}  // namespace zorbix::test
