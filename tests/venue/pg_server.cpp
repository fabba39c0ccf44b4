/*
 * Starts and stops a private PostgreSQL server in a folder of its own. The constructor makes sure
 * a shared template cluster exists, clears folders of dead processes, copies the template and
 * starts postgres on a free port. m_pid is the state that decides everything later: above zero
 * means a child that start() forked and stop() must reap. Changing the configuration means stop,
 * append, start, because the files are edited while no server reads them. Helpers report failure
 * by throwing std::runtime_error, while superuser() and sql() report it as a test failure.
 */
#include "pg_server.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace zorbix::test {

namespace {

const std::string kBin = ZORBIX_PG_BINDIR;
const std::string kTemplate = ZORBIX_PG_TEMPLATE;
constexpr const char* kTmpPrefix = "zorbix-venue-pg-";

// The user the server runs as: ourselves, or "postgres" when we are root.
struct RunAs {
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    bool change = false;
};

RunAs runAs() {
    RunAs r;
    // Without root no switch of user is possible, so the defaults stand and change stays false.
    if (::geteuid() != 0) return r;
    const passwd* pw = ::getpwnam("postgres");
    if (!pw) throw std::runtime_error("running as root needs the user \"postgres\"");
    r.uid = pw->pw_uid;
    r.gid = pw->pw_gid;
    r.change = true;
    return r;
}

// Runs `argv` as the server's user, its output to `log`; with `detach` returns the pid at
// once, else waits and returns the exit status.
int spawn(const std::vector<std::string>& argv, const std::string& log, bool detach) {
    const RunAs as = runAs();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (as.change) {
            // Groups go first and the uid last: once setuid has given up root, the process may no
            // longer change its groups.
            if (::setgroups(0, nullptr) != 0 || ::setgid(as.gid) != 0 || ::setuid(as.uid) != 0)
                ::_exit(126);
        }
        // After the change of user: a change of credentials clears it.
        ::prctl(PR_SET_PDEATHSIG, SIGQUIT);
        // Opened after the change of user, so a new log belongs to the server's user. O_APPEND
        // keeps the output of earlier starts, and O_CLOEXEC closes only this descriptor at exec,
        // not its copies on 1 and 2.
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    // The caller now owns the child and has to reap it with waitpid.
    if (detach) return pid;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal has no exit status; 128 stands in, so callers can treat nonzero
    // as failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

void giveTo(const fs::path& p) {
    const RunAs as = runAs();
    if (as.change && ::chown(p.c_str(), as.uid, as.gid) != 0)
        throw std::runtime_error("cannot hand " + p.string() + " to the server's user");
}

// With -a the copy keeps owner and modes, which matters because postgres refuses a data directory
// that another user owns or that is open too widely.
void copyTree(const fs::path& from, const fs::path& to) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/cp", "cp", "-a", from.c_str(), to.c_str(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("cannot copy the cluster " + from.string());
}

// The cluster every test copies, made by initdb once per build tree.
void ensureTemplate() {
    const fs::path ready = fs::path(kTemplate) / "data" / "PG_VERSION";
    const fs::path lockPath = kTemplate + ".lock";
    fs::create_directories(fs::path(kTemplate).parent_path());
    // Test processes running in parallel queue here; those that waited find the template ready and
    // skip initdb.
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ::flock(lock, LOCK_EX);
    if (!fs::exists(ready)) {
        // Leftovers of an interrupted run go first, as initdb and the rename below both need their
        // target absent or empty.
        fs::remove_all(kTemplate);
        const fs::path work = kTemplate + ".new";
        fs::remove_all(work);
        fs::create_directories(work);
        fs::permissions(work, fs::perms::owner_all);
        giveTo(work);
        const std::string pwfile = (work / "password").string();
        std::ofstream(pwfile) << PgServer::kPassword << "\n";
        giveTo(pwfile);
        const int rc = spawn({kBin + "/initdb", "--no-sync", "-D", (work / "data").string(), "-U",
                              PgServer::kSuperuser, "--pwfile=" + pwfile, "--auth-local=trust",
                              "--auth-host=scram-sha-256", "-E", "UTF8", "--locale=C.UTF-8"},
                             (work / "initdb.log").string(), false);
        if (rc != 0) {
            ::close(lock);
            throw std::runtime_error("initdb failed, see " + (work / "initdb.log").string());
        }
        // A throw-away server: durability off, small, TCP on the loopback address only.
        std::ofstream(work / "data" / "postgresql.conf", std::ios::app)
            << "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n"
               "listen_addresses = '127.0.0.1'\nmax_connections = 40\nshared_buffers = 16MB\n"
               "log_min_messages = warning\n";
        // The rename comes last, so PG_VERSION appears under the template's name only when the
        // cluster and its configuration are complete.
        fs::rename(work, kTemplate);
    }
    ::close(lock);
}

// Folders of test processes that are gone: their servers died with them.
void removeStale() {
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kTmpPrefix, 0) != 0) continue;
        std::ifstream owner(entry.path() / "owner");
        long pid = 0;
        // A folder with no readable pid is left alone: its process may be between mkdtemp and
        // writing the owner file.
        if (!(owner >> pid) || pid <= 0) continue;
        // Signal 0 only probes. ESRCH alone proves the process gone; EPERM would mean it lives
        // under another user.
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ec;
            fs::remove_all(entry.path(), ec);
        }
    }
}

// Binding to port 0 lets the kernel choose. The port is free again once the socket closes, so
// another process can take it before postgres does; start() then tries a new one.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

}  // namespace

PgServer::PgServer() {
    ensureTemplate();
    removeStale();
    std::string pattern = (fs::temp_directory_path() / (std::string(kTmpPrefix) + "XXXXXX"));
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_dir = pattern;
    std::ofstream(fs::path(m_dir) / "owner") << ::getpid() << "\n";
    // The server's user creates its log and socket in this folder, which mkdtemp opened to its
    // creator alone.
    giveTo(m_dir);
    copyTree(fs::path(kTemplate) / "data", fs::path(m_dir) / "data");
    m_port = freePort();
    start();
}

PgServer::~PgServer() {
    if (running()) stop(true);
    std::error_code ec;
    fs::remove_all(m_dir, ec);
}

// Tries up to five times, each with 1500 pauses of 20 ms, about 30 seconds plus the pings. The
// parent-death signal fires when the forking thread ends, so call this from a thread that outlives
// the server.
void PgServer::start() {
    if (running()) return;
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_pid = spawn({kBin + "/postgres", "-D", m_dir + "/data", "-p", std::to_string(m_port),
                       "-c", "unix_socket_directories=" + m_dir},
                      m_dir + "/server.log", true);
        const std::string ping =
            "host=127.0.0.1 port=" + std::to_string(m_port) + " dbname=postgres connect_timeout=2";
        for (int i = 0; i < 1500; ++i) {
            // A server still recovering after an immediate stop answers PQPING_REJECT, so the loop
            // waits until connections are accepted.
            if (PQping(ping.c_str()) == PQPING_OK) return;
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) break;  // the port was taken
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // True only if the wait ran out with the server still alive; a child that exited was
        // already reaped above.
        if (::kill(m_pid, 0) == 0) {
            ::kill(m_pid, SIGQUIT);
            ::waitpid(m_pid, nullptr, 0);
        }
        m_pid = 0;
        // The port can therefore change across a restart; ask port() or conninfo() again after
        // start().
        m_port = freePort();
    }
    throw std::runtime_error("the test server did not start, see " + m_dir + "/server.log");
}

void PgServer::stop(bool immediate) {
    if (!running()) return;
    ::kill(m_pid, immediate ? SIGQUIT : SIGINT);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = 0;
}

void PgServer::configure(const std::string& lines) {
    stop();
    // PostgreSQL takes the last setting of a name, so appended lines override the earlier ones.
    std::ofstream(fs::path(m_dir) / "data" / "postgresql.conf", std::ios::app) << lines;
    start();
}

void PgServer::listenAlso(const std::string& address, const std::string& network) {
    stop();
    std::ofstream(fs::path(m_dir) / "data" / "postgresql.conf", std::ios::app)
        << "listen_addresses = '127.0.0.1," << address << "'\n";
    std::ofstream(fs::path(m_dir) / "data" / "pg_hba.conf", std::ios::app)
        << "host all all " << network << " scram-sha-256\n";
    start();
}

std::string PgServer::conninfo(const std::string& user, const std::string& password) const {
    // The values go in unquoted, so they must not be empty or contain spaces.
    return "host=127.0.0.1 port=" + std::to_string(m_port) + " dbname=postgres user=" + user +
           " password=" + password + " sslmode=disable";
}

pq::Connection PgServer::superuser() const {
    pq::Connection c = pq::Connection::open(superConninfo(), "zorbix-test");
    // EXPECT does not stop the test, so a failed connection is still returned to the caller.
    EXPECT_TRUE(c.ok()) << c.error();
    return c;
}

void PgServer::sql(const std::string& text) const {
    // A fresh connection per call: session settings and temporary tables do not carry over to the
    // next one.
    pq::Connection c = superuser();
    pq::Result r = c.execScript(text);
    EXPECT_TRUE(r.ok()) << r.message() << "\n" << text;
}

}  // namespace zorbix::test
