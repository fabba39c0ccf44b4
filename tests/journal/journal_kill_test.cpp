// Guards the journal against SIGKILL at any moment: of a commit, of recovery, of start-up.
// After every kill each event the writer saw committed is still there, the chain is intact,
// the money audit balances and the next start recovers without complaint.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <random>

#include "journal/audit.h"
#include "journal/journal.h"
#include "journal/recovery.h"
#include "journal/verify.h"
#include "settings/wall_clock.h"

namespace zorbix {
namespace {

// Forty kills keep ./test quick; ZORBIX_JOURNAL_KILLS asks for more.
int killRounds() {
    const char* env = std::getenv("ZORBIX_JOURNAL_KILLS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 40;
}

// The newest row the child reported committed, or `known` when it reported none.
std::int64_t lastReported(int output, std::int64_t known) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(output, buf, sizeof buf)) > 0;) text.append(buf, std::size_t(n));
    ::close(output);
    // Only whole lines count: a kill may cut the last one.
    for (std::size_t end = text.size(); end > 0;) {
        const std::size_t nl = text.rfind('\n', end - 1);
        if (nl == std::string::npos) break;
        const std::size_t start = text.rfind('T', nl);
        if (start != std::string::npos)
            return std::max<std::int64_t>(known, std::atoll(text.c_str() + start + 1));
        end = nl;
    }
    return known;
}

TEST(JournalKill, EveryReportedCommitSurvivesAndTheJournalStaysWhole) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    std::mt19937 rng(20240301u);
    std::uniform_int_distribution<int> delayMicroseconds(0, 120000);
    const int rounds = killRounds();
    std::int64_t known = 0;
    int advanced = 0;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            const QByteArray folder = QFile::encodeName(tmp.path());
            const std::string seed = std::to_string(round);
            ::execl(ZORBIX_JOURNAL_KILL_CHILD, ZORBIX_JOURNAL_KILL_CHILD, folder.constData(),
                    seed.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(pid, 0);
        ::close(fds[1]);
        // The random moment counts from the child's first report, so a slow start (a loaded or
        // sanitized build) does not turn the kills into kills before any play.
        pollfd first{fds[0], POLLIN, 0};
        ::poll(&first, 1, 10000);
        ::usleep(useconds_t(delayMicroseconds(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child stopped by itself, "
                                         << "status " << WEXITSTATUS(status);
        const std::int64_t reported = lastReported(fds[0], known);

        SystemClock clock;
        auto opened = Journal::open(tmp.path(), clock);
        ASSERT_TRUE(opened.journal)
            << "round " << round << ": " << opened.status.error.toStdString();
        const JournalRows& rows = opened.journal->rows();
        auto tail = rows.tail();
        ASSERT_TRUE(tail.ok());
        // Everything reported is there; at most the one commit in flight besides.
        ASSERT_GE(tail.value.first, reported) << "round " << round << ": a committed row is lost";
        ASSERT_LE(tail.value.first, reported + 1) << "round " << round;
        advanced += tail.value.first > known;
        known = tail.value.first;

        auto chain = verifyChain(rows, 1, known);
        ASSERT_TRUE(chain.ok());
        ASSERT_TRUE(chain.value.intact()) << "round " << round << ": " << chain.value.detail;
        auto audit = auditMoney(rows);
        ASSERT_TRUE(audit.ok()) << audit.status.error.toStdString();
        ASSERT_TRUE(audit.value.balances) << "round " << round << ": " << audit.value.problem;
        auto plan = planRecovery(rows);
        ASSERT_TRUE(plan.ok()) << "round " << round << ": " << plan.status.error.toStdString();
    }
    std::printf("[ figures  ] %d kills, %d advanced the journal, %lld rows\n", rounds, advanced,
                static_cast<long long>(known));
    EXPECT_GT(advanced, rounds / 2) << "most kills should land after some play";
}

}  // namespace
}  // namespace zorbix
