// Runs one program once and reports how long it took from the fork to its first painted frame
// (the "first_frame_ns" line the benchmark switch prints), to its exit, and its peak resident
// memory. Plain POSIX, no Qt, so the probe itself adds next to nothing to what it measures.
//
//   zorbix_start_probe TIMEOUT_SECONDS PROGRAM [ARG...]
//   -> "first_frame_ms 123.4 exit_ms 130.2 peak_rss_kb 81234"; exit code 1 when the program
//      failed, timed out or printed no first frame.

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

long long monotonicNanos() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TIMEOUT_SECONDS PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    const long long timeoutNs = std::atoll(argv[1]) * 1000000000LL;
    int out[2];
    if (pipe(out) != 0) return 1;

    const long long start = monotonicNanos();
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "cannot run %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }
    close(out[1]);

    std::string text;
    bool timedOut = false;
    for (;;) {
        const long long left = start + timeoutNs - monotonicNanos();
        if (left <= 0) {
            timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, int(left / 1000000) + 1) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the program closed its output: it has ended
        text.append(buf, std::size_t(n));
    }
    int status = 0;
    rusage use{};
    while (wait4(child, &status, 0, &use) < 0 && errno == EINTR) {
    }
    const long long end = monotonicNanos();
    close(out[0]);

    const std::size_t at = text.find("first_frame_ns ");
    if (timedOut || at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[2],
                     timedOut ? "timed out" : "ended without a first frame");
        return 1;
    }
    const long long frame = std::atoll(text.c_str() + at + std::strlen("first_frame_ns "));
    std::printf("first_frame_ms %.2f exit_ms %.2f peak_rss_kb %ld\n", double(frame - start) / 1e6,
                double(end - start) / 1e6, use.ru_maxrss);
    return 0;
}
