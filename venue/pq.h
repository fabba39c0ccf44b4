#pragma once
// A thin owner of a libpq connection and its results. Every statement goes through
// PQexecParams with its values as parameters, never spliced into the text; failures come
// back as the server's or libpq's own message and the SQLSTATE code.

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbix::pq {

// The values of one statement, in order ($1, $2, ...). Text goes as text, bytes in binary
// form, so nothing is escaped or quoted by hand.
class Params {
public:
    Params& text(std::string_view value);
    Params& integer(std::int64_t value);
    Params& bytes(std::string_view value);
    Params& null();
    int size() const { return int(m_values.size()); }

private:
    friend class Connection;
    std::vector<std::optional<std::string>> m_values;
    std::vector<int> m_formats;
};

class Result {
public:
    Result() = default;
    explicit Result(PGresult* r) : m_result(r, &PQclear) {}

    bool ok() const;  // a command that succeeded, with or without rows
    int rows() const { return m_result ? PQntuples(m_result.get()) : 0; }
    bool isNull(int row, int column) const;
    std::string text(int row, int column) const;
    std::int64_t integer(int row, int column) const;  // 0 for NULL
    // A bytea column in the text format ("\x0a1b..."), as bytes.
    std::string bytes(int row, int column) const;
    // The SQLSTATE ("23505"), empty when there is none.
    std::string sqlState() const;
    // The server's message without the "ERROR:" prefix.
    std::string message() const;
    PGresult* get() const { return m_result.get(); }

private:
    std::shared_ptr<PGresult> m_result;
};

class Connection {
public:
    Connection() = default;
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&&) noexcept = default;

    // A libpq connection string or a service name (a word without "=" is taken as
    // "service=WORD"), or empty for libpq's environment (PGHOST, PGPORT, ...). A short connect
    // timeout and a user timeout on the socket make a server that is gone show within
    // seconds, not minutes; the connection string may set them otherwise, and any of
    // `defaults` (keyword, value) too.
    static Connection open(const std::string& conninfo, const std::string& applicationName,
                           const std::vector<std::pair<std::string, std::string>>& defaults = {});

    bool ok() const { return m_conn && PQstatus(m_conn.get()) == CONNECTION_OK; }
    // Why the connection failed or broke, in libpq's words.
    std::string error() const;
    PGconn* get() const { return m_conn.get(); }

    Result exec(std::string_view sql, const Params& params = {}) const;
    // Statements without values, such as BEGIN or a schema script of several statements.
    Result execScript(const std::string& sql) const;
    // A cancel object another thread may use to interrupt a statement on this connection.
    std::shared_ptr<PGcancel> canceller() const;

private:
    std::shared_ptr<PGconn> m_conn;
};

// "service=NAME" for a bare word, the string itself otherwise.
std::string expandConninfo(const std::string& conninfo);
// The value of `keyword` in a connection string, empty when it is not set or does not parse.
std::string conninfoValue(const std::string& conninfo, std::string_view keyword);

// Whether the failure means the connection is gone (server down, network cut), as opposed
// to a statement the server refused.
bool connectionLost(const Connection& conn, const Result& r);

std::string hex(std::string_view bytes);

}  // namespace zorbix::pq
