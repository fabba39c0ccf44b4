// Guards that killing the game at any moment of a save leaves each file either as it was or
// as the complete next version, never torn, that a leftover temporary file is never read, and
// that the start-up clean-up recognises every one left.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <cstdlib>
#include <random>

#include "test_support.h"
#include "versioned_files.h"

namespace zorbix::test {
namespace {

// Fifty kills per format keep ./test quick; tools/check-crash-safety.sh asks for thousands.
int killRounds() {
    const char* env = std::getenv("ZORBIX_KILL_ROUNDS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 50;
}

struct Child {
    pid_t pid = -1;
    bool ready = false;
    int output = -1;  // the writer's progress marks
};

// What the writer's marks say after the kill: how many writes it finished, and whether it
// was inside one more.
struct Progress {
    int finished = 0;
    bool inside = false;
};

Progress readProgress(int output) {
    Progress p;
    char buf[4096];
    for (ssize_t n; (n = ::read(output, buf, sizeof buf)) > 0;) {
        for (ssize_t i = 0; i < n; ++i) p.finished += buf[i] == '>';
        p.inside = buf[n - 1] == '<';
    }
    ::close(output);
    return p;
}

// Starts the writer and waits until it is about to write its first version.
Child startWriter(Format format, const QString& dir) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        const QByteArray folder = QFile::encodeName(dir);
        ::execl(ZORBIX_WRITE_LOOP_CHILD, ZORBIX_WRITE_LOOP_CHILD, formatName(format),
                folder.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char c = 0;
    const bool ready = pid > 0 && ::read(fds[0], &c, 1) == 1 && c == 'R';
    return {pid, ready, fds[0]};
}

class KillDuringWrite : public ::testing::TestWithParam<Format> {};

TEST_P(KillDuringWrite, FileIsAlwaysOneWholeVersion) {
    const Format format = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    // Fixed seed: the same spread of kill moments on every run. Up to 25 ms covers many
    // writes of each file, so kills land before, inside and between them.
    std::mt19937 rng(20261222u + unsigned(format));
    std::uniform_int_distribution<int> delayMicroseconds(0, 25000);

    const int rounds = killRounds();
    int lastVersion = 0, roundsThatAdvanced = 0, insideAWrite = 0, afterRename = 0;
    for (int round = 0; round < rounds; ++round) {
        const Child child = startWriter(format, tmp.path());
        ASSERT_GT(child.pid, 0);
        if (child.ready) ::usleep(useconds_t(delayMicroseconds(rng)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        ASSERT_TRUE(child.ready && WIFSIGNALED(status))
            << "round " << round << ": the writer stopped by itself, status " << status;
        const Progress progress = readProgress(child.output);
        insideAWrite += progress.inside;

        const VersionRead r = readVersion(format, dir);
        if (r.missing) {
            ASSERT_EQ(lastVersion + progress.finished, 0)
                << "round " << round << ": a saved file is missing";
            continue;
        }
        ASSERT_TRUE(r.version) << "round " << round << ": " << r.problem.toStdString();
        // The last finished version, or the one being written if the kill came after its
        // rename; nothing older, nothing skipped.
        const int finished = lastVersion + progress.finished;
        ASSERT_TRUE(*r.version == finished || (progress.inside && *r.version == finished + 1))
            << "round " << round << ": found version " << *r.version << ", expected " << finished
            << (progress.inside ? " or the next" : "");
        afterRename += *r.version == finished + 1;
        if (*r.version > lastVersion) ++roundsThatAdvanced;
        lastVersion = *r.version;
    }

    // Some kills leave a temporary file behind (Qt links its unnamed one only at commit, so
    // few cut writes do); none of them was read above.
    const int leftovers = int(folderEntries(dir).size()) - 1;
    std::printf(
        "[ figures  ] %s: %d kills, %d inside a write (%d after its rename), %d versions "
        "written, %d rounds advanced, %d temporary files left\n",
        formatName(format), rounds, insideAWrite, afterRename, lastVersion, roundsThatAdvanced,
        leftovers);
    RecordProperty("kills", rounds);
    RecordProperty("kills_inside_a_write", insideAWrite);
    // Without cut writes and progress the test would have proven nothing.
    EXPECT_GT(insideAWrite, 0);
    EXPECT_GT(roundsThatAdvanced, 0);

    // Every leftover has the writer's own temporary name, and the start-up clean-up takes
    // exactly those.
    const QString name = fileNameOf(format);
    for (const QString& entry : folderEntries(dir))
        EXPECT_TRUE(entry == name || isTemporaryFileOf(entry, name)) << entry.toStdString();
    EXPECT_EQ(removeStaleTemporaryFiles(dir, {name}, QDateTime::currentDateTime().addSecs(1)),
              leftovers);
    EXPECT_EQ(folderEntries(dir), QStringList{name});
}

INSTANTIATE_TEST_SUITE_P(Formats, KillDuringWrite,
                         ::testing::Values(Format::Machine, Format::Player, Format::SavedGame,
                                           Format::Generic),
                         [](const auto& info) { return std::string(formatName(info.param)); });

}  // namespace
}  // namespace zorbix::test
