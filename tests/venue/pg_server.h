#pragma once
// A real PostgreSQL server for one test: Debian's postgres binaries on a copy of a cluster
// made once per build tree (initdb is slow, a copy is not), on a free loopback port, in a
// private temporary folder. Under root it runs as the "postgres" user (initdb and postgres
// refuse root). The server dies with the test process (a parent-death signal) and the folder
// goes with the object; folders left by a test process that died are removed by the next one.

#include <sys/types.h>

#include <string>

#include "venue/pq.h"

namespace zorbix::test {

class PgServer {
public:
    PgServer();  // started
    ~PgServer();
    PgServer(const PgServer&) = delete;
    PgServer& operator=(const PgServer&) = delete;

    // The server's superuser and its password.
    static constexpr const char* kSuperuser = "zorbix";
    static constexpr const char* kPassword = "zorbix-test";

    void start();
    // Fast shutdown, or (immediate) as "pg_ctl stop -m immediate" does: no checkpoint, the
    // next start recovers from the log.
    void stop(bool immediate = false);
    bool running() const { return m_pid > 0; }
    int port() const { return m_port; }

    // Listens on `address` too (an address of this host, such as a veth's), where clients of
    // `network` (CIDR) log in with their passwords; restarts the server.
    void listenAlso(const std::string& address, const std::string& network);
    // Adds `lines` to postgresql.conf ("max_connections = 200\n"); restarts the server.
    void configure(const std::string& lines);

    // A connection string for `user` over TCP on the loopback address.
    std::string conninfo(const std::string& user, const std::string& password) const;
    std::string superConninfo() const { return conninfo(kSuperuser, kPassword); }
    pq::Connection superuser() const;
    // Runs SQL as the superuser; the test fails when it fails.
    void sql(const std::string& text) const;

private:
    std::string m_dir;
    int m_port = 0;
    pid_t m_pid = 0;
};

}  // namespace zorbix::test
