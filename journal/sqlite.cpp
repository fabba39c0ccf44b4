#include "journal/sqlite.h"

#include <cstring>
#include <utility>

namespace zorbix::sql {

Connection::~Connection() { close(); }

Connection::Connection(Connection&& other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

int Connection::open(const std::string& path, int flags, const char* vfs) {
    close();
    const int rc = sqlite3_open_v2(path.c_str(), &m_db, flags, vfs);
    if (m_db) sqlite3_extended_result_codes(m_db, 1);
    return rc;
}

void Connection::close() {
    // Every statement is finalized by its owner first; close_v2 would only defer the close.
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

int Connection::exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

std::string Connection::cause() const {
    if (!m_db) return "out of memory";
    std::string text = sqlite3_errmsg(m_db);
    // The operating system's reason says more than SQLite's "disk I/O error" or "unable to
    // open database file"; SQLite keeps it only for file errors.
    const int rc = sqlite3_extended_errcode(m_db) & 0xff;
    if (rc == SQLITE_CANTOPEN || rc == SQLITE_IOERR || rc == SQLITE_FULL || rc == SQLITE_READONLY ||
        rc == SQLITE_PERM) {
        if (int err = sqlite3_system_errno(m_db))
            text += std::string(" (") + std::strerror(err) + ")";
    }
    return text;
}

std::string Connection::cause(int rc) const { return m_db ? cause() : sqlite3_errstr(rc); }

Statement::Statement(const Connection& db, std::string_view sql) {
    m_prepareRc = sqlite3_prepare_v2(db.get(), sql.data(), int(sql.size()), &m_stmt, nullptr);
    if (m_prepareRc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::bind(int index, std::int64_t value) { sqlite3_bind_int64(m_stmt, index, value); }

void Statement::bind(int index, std::string_view text) {
    sqlite3_bind_text64(m_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Statement::bindBlob(int index, const void* data, std::size_t size) {
    // A zero-length blob still has to be a blob, not NULL.
    static const char empty = 0;
    sqlite3_bind_blob64(m_stmt, index, size ? data : &empty, size, SQLITE_TRANSIENT);
}

int Statement::step() { return m_stmt ? sqlite3_step(m_stmt) : m_prepareRc; }

void Statement::reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(m_stmt, column); }

std::string Statement::text(int column) const {
    const auto* p = sqlite3_column_text(m_stmt, column);
    const int n = sqlite3_column_bytes(m_stmt, column);
    return p ? std::string(reinterpret_cast<const char*>(p), std::size_t(n)) : std::string();
}

std::string Statement::blob(int column) const {
    const void* p = sqlite3_column_blob(m_stmt, column);
    const int n = sqlite3_column_bytes(m_stmt, column);
    return p ? std::string(static_cast<const char*>(p), std::size_t(n)) : std::string();
}

bool Statement::isInteger(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_INTEGER;
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

Transaction::~Transaction() {
    if (m_open) m_db.exec("ROLLBACK");
}

int Transaction::begin() {
    const int rc = m_db.exec("BEGIN IMMEDIATE");
    m_open = rc == SQLITE_OK;
    return rc;
}

int Transaction::commit() {
    const int rc = m_db.exec("COMMIT");
    // A failed COMMIT of SQLITE_BUSY keeps the transaction open; anything else has rolled
    // it back already or leaves it for the destructor's ROLLBACK.
    if (rc == SQLITE_OK) m_open = false;
    return rc;
}

}  // namespace zorbix::sql
