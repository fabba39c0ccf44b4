#pragma once
// The real zorbix-slots as a child process driven by its test driver (ZORBIX_TEST_DRIVER=script):
// commands on its standard input, its report lines read back with a deadline, and SIGKILL at
// any moment. For the tests that kill real games or run several at once.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorbix::test {

class GameProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // `exe` on `dataDir`, offscreen, with `environment` added; its standard error goes to
    // `errors` (a file it creates) or nowhere.
    GameProcess(const char* exe, const QString& dataDir, const Environment& environment = {},
                const std::string& errors = {}) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            const int err = errors.empty()
                                ? ::open("/dev/null", O_WRONLY)
                                : ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(err, STDERR_FILENO);
            for (int fd : {in[0], in[1], out[0], out[1], err}) ::close(fd);
            ::setenv("ZORBIX_TEST_DRIVER", "script", 1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
            const QByteArray dir = QFile::encodeName(dataDir);
            ::execl(exe, exe, "--data-dir", dir.constData(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        m_in = in[1];
        m_out = out[0];
        ::signal(SIGPIPE, SIG_IGN);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        kill();
        if (m_in >= 0) ::close(m_in);
        if (m_out >= 0) ::close(m_out);
    }

    bool started() const { return m_pid > 0; }
    void send(const std::string& text) {
        if (::write(m_in, text.data(), text.size()) < 0) {
            // A game that has left by itself reads no more; what it said still counts.
        }
    }
    // The next whole line, or nothing by the deadline or at the end of the output.
    std::optional<std::string> line(std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            if (const std::size_t nl = m_buffer.find('\n'); nl != std::string::npos) {
                std::string l = m_buffer.substr(0, nl);
                m_buffer.erase(0, nl + 1);
                return l;
            }
            if (m_eof) return std::nullopt;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, int(left.count())) <= 0) continue;
            char buf[4096];
            const ssize_t n = ::read(m_out, buf, sizeof buf);
            if (n <= 0)
                m_eof = true;
            else
                m_buffer.append(buf, std::size_t(n));
        }
    }
    // Reads lines until one equals `want`; whether it came by the deadline.
    bool until(const std::string& want, std::chrono::steady_clock::time_point deadline) {
        for (std::optional<std::string> l; (l = line(deadline));)
            if (*l == want) return true;
        return false;
    }
    // SIGKILL unless it has ended by itself; true when it had.
    bool kill() {
        if (m_pid <= 0) return true;
        int status = 0;
        const bool exited = ::waitpid(m_pid, &status, WNOHANG) == m_pid;
        if (!exited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
        }
        m_pid = 0;
        return exited;
    }

private:
    pid_t m_pid = 0;
    int m_in = -1, m_out = -1;
    std::string m_buffer;
    bool m_eof = false;
};

}  // namespace zorbix::test
