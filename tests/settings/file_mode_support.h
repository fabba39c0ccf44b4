#pragma once
// Helpers for the tests of file modes: the permission bits of a path and a umask for one scope.
// Both work as root too: nothing here relies on a permission being denied.

#include <sys/stat.h>

#include <QFile>
#include <QString>

namespace zorbix::test {

// The permission bits as the file system holds them (0600, 0644, ...); 0 when missing.
inline unsigned modeOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return unsigned(st.st_mode & 07777);
}

// Tests in one process run one at a time, so a scoped umask affects only the test that set it.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_before(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_before); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_before;
};

}  // namespace zorbix::test
