/*
 * Wraps libpq so that connections, results and parameters own their memory and failures come back
 * as values. Connection::open yields an object even when connecting failed, to be asked with ok();
 * exec then turns Params into the parallel arrays libpq wants and hands back a Result in text
 * format, the form Result's getters decode. A Result without a PGresult reads as failed and NULL,
 * so the getters can be called on it. connectionLost sorts a failure into a dead link or a refused
 * statement.
 */
#include "venue/pq.h"

#include <cstdlib>

namespace zorbix::pq {

Params& Params::text(std::string_view value) {
    m_values.emplace_back(std::string(value));
    m_formats.push_back(0);
    return *this;
}

Params& Params::integer(std::int64_t value) {
    m_values.emplace_back(std::to_string(value));
    m_formats.push_back(0);
    return *this;
}

Params& Params::bytes(std::string_view value) {
    m_values.emplace_back(std::string(value));
    // Format 1 sends the bytes with their length, so zero bytes survive; a text parameter ends at
    // its first zero byte.
    m_formats.push_back(1);
    return *this;
}

Params& Params::null() {
    m_values.emplace_back(std::nullopt);
    m_formats.push_back(0);
    return *this;
}

bool Result::ok() const {
    if (!m_result) return false;
    const ExecStatusType s = PQresultStatus(m_result.get());
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_SINGLE_TUPLE;
}

bool Result::isNull(int row, int column) const {
    return !m_result || PQgetisnull(m_result.get(), row, column);
}

std::string Result::text(int row, int column) const {
    if (isNull(row, column)) return {};
    return std::string(PQgetvalue(m_result.get(), row, column),
                       std::size_t(PQgetlength(m_result.get(), row, column)));
}

std::int64_t Result::integer(int row, int column) const {
    if (isNull(row, column)) return 0;
    // Reading stops after the leading number: "12.50" gives 12, and a boolean's "t" gives 0.
    return std::strtoll(PQgetvalue(m_result.get(), row, column), nullptr, 10);
}

std::string Result::bytes(int row, int column) const {
    if (isNull(row, column)) return {};
    std::size_t length = 0;
    unsigned char* raw = PQunescapeBytea(
        reinterpret_cast<const unsigned char*>(PQgetvalue(m_result.get(), row, column)), &length);
    if (!raw) return {};
    std::string out(reinterpret_cast<const char*>(raw), length);
    PQfreemem(raw);
    return out;
}

std::string Result::sqlState() const {
    if (!m_result) return {};
    const char* s = PQresultErrorField(m_result.get(), PG_DIAG_SQLSTATE);
    return s ? s : "";
}

std::string Result::message() const {
    if (!m_result) return "no result from the server";
    if (const char* primary = PQresultErrorField(m_result.get(), PG_DIAG_MESSAGE_PRIMARY))
        return primary;
    std::string s = PQresultErrorMessage(m_result.get());
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

std::string expandConninfo(const std::string& conninfo) {
    if (conninfo.empty() || conninfo.find('=') != std::string::npos ||
        conninfo.find("://") != std::string::npos)
        return conninfo;
    return "service=" + conninfo;
}

std::string conninfoValue(const std::string& conninfo, std::string_view keyword) {
    const std::string expanded = expandConninfo(conninfo);
    if (expanded.empty()) return {};
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(expanded.c_str(), &error);
    PQfreemem(error);
    if (!options) return {};
    std::string value;
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (keyword == o->keyword && o->val) value = o->val;
    PQconninfoFree(options);
    return value;
}

Connection Connection::open(const std::string& conninfo, const std::string& applicationName,
                            const std::vector<std::pair<std::string, std::string>>& defaults) {
    // Defaults first: the connection string, expanded in place of dbname, overrides them.
    const std::string expanded = expandConninfo(conninfo);
    // connect_timeout and the keepalives are in seconds, tcp_user_timeout in milliseconds, so
    // "10000" is 10 s. The vectors hold bare pointers into the arguments and `expanded`, which
    // must outlive the connect call below.
    std::vector<const char*> keys = {"connect_timeout", "tcp_user_timeout", "keepalives_idle",
                                     "keepalives_interval", "application_name"};
    std::vector<const char*> values = {"5", "10000", "5", "2", applicationName.c_str()};
    for (const auto& [key, value] : defaults) {
        keys.push_back(key.c_str());
        values.push_back(value.c_str());
    }
    if (!expanded.empty()) {
        keys.push_back("dbname");
        values.push_back(expanded.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    Connection c;
    // The 1 tells libpq to expand dbname as a connection string. A failed connect still gives a
    // PGconn, except when memory runs out, and that object carries the reason error() reports.
    c.m_conn.reset(PQconnectdbParams(keys.data(), values.data(), 1), &PQfinish);
    // The server's notices ("drop cascades to ...") are not for a game's or a tool's stderr.
    if (c.m_conn)
        PQsetNoticeProcessor(
            c.m_conn.get(), [](void*, const char*) {}, nullptr);
    return c;
}

std::string Connection::error() const {
    if (!m_conn) return "no connection";
    std::string s = PQerrorMessage(m_conn.get());
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

Result Connection::exec(std::string_view sql, const Params& params) const {
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const auto& v : params.m_values) {
        // A null pointer is how libpq is told SQL NULL; an empty string keeps a valid pointer and
        // stays an empty string.
        values.push_back(v ? v->data() : nullptr);
        lengths.push_back(v ? int(v->size()) : 0);
    }
    const std::string text(sql);
    // No parameter types are given, so the server infers them from the statement; the last 0 asks
    // for text results.
    return Result(PQexecParams(m_conn.get(), text.c_str(), params.size(), nullptr, values.data(),
                               lengths.data(), params.m_formats.data(), 0));
}

Result Connection::execScript(const std::string& sql) const {
    // PQexec stops at the first failing statement and returns that one's result, otherwise the
    // last one's.
    return Result(PQexec(m_conn.get(), sql.c_str()));
}

std::shared_ptr<PGcancel> Connection::canceller() const {
    if (!m_conn) return {};
    return std::shared_ptr<PGcancel>(PQgetCancel(m_conn.get()), &PQfreeCancel);
}

bool connectionLost(const Connection& conn, const Result& r) {
    if (!conn.ok()) return true;
    // Class 08: connection exceptions; 57P01..57P03: the server is shutting down or starting.
    const std::string state = r.sqlState();
    // Without a SQLSTATE only a missing PGresult counts as a lost connection; a refusal such as
    // 23505 does not.
    return state.empty() ? !r.ok() && !r.get()
                         : state.rfind("08", 0) == 0 || state.rfind("57P0", 0) == 0;
}

std::string hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, or a byte above 127 would give a negative index: 0xA3 gives 'a', then '3'.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace zorbix::pq
