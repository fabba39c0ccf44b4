// Helper process for the kill test: writes one file over and over, each time the next
// version, until it is killed. Usage: write_loop_child <machine|player|generic> <folder>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "versioned_files.h"

using namespace zorbix::test;

int main(int argc, char** argv) {
    // Never outlive a test that died between starting and killing us.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <machine|player|generic> <folder>\n", argv[0]);
        return 2;
    }
    const auto format = formatFromName(QString::fromLocal8Bit(argv[1]));
    if (!format) return 2;
    const QDir dir(QString::fromLocal8Bit(argv[2]));

    // Carry on from what the last run left, so versions only grow across kills.
    const VersionRead current = readVersion(*format, dir);
    if (!current.version && !current.missing) {
        std::fprintf(stderr, "found a broken file: %s\n", qPrintable(current.problem));
        return 3;
    }
    int v = current.version.value_or(0);
    VersionWriter writer(*format, dir);

    // Start the parent's clock only once the slow set-up (loading, hashing) is over.
    if (::write(STDOUT_FILENO, "R", 1) != 1) return 4;
    // '<' and '>' around each write tell the parent whether its kill landed inside one.
    for (;;) {
        if (::write(STDOUT_FILENO, "<", 1) != 1) return 4;
        const zorbix::Status s = writer.write(++v);
        if (::write(STDOUT_FILENO, ">", 1) != 1) return 4;
        if (!s.ok()) {
            std::fprintf(stderr, "write failed: %s\n", qPrintable(s.error));
            return 5;
        }
    }
}
