#pragma once
// A thin owner of an SQLite connection and its prepared statements. Failures come back as
// SQLite's result code and a cause in words (SQLite's message and, for file errors, the
// operating system's), for the journal to put into its messages.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zorbix::sql {

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // sqlite3_open_v2 with extended result codes on; `vfs` may be null for the default.
    int open(const std::string& path, int flags, const char* vfs = nullptr);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* get() const { return m_db; }

    // Runs statements that return no rows.
    int exec(const char* sql);
    // The cause of the last failure on this connection, e.g. "database or disk is full" or
    // "unable to open database file (Not a directory)".
    std::string cause() const;
    // The cause of a failure with result code `rc` when the connection may not exist.
    std::string cause(int rc) const;

private:
    sqlite3* m_db = nullptr;
};

class Statement {
public:
    Statement(const Connection& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return m_stmt != nullptr; }
    int prepareResult() const { return m_prepareRc; }

    void bind(int index, std::int64_t value);
    void bind(int index, std::string_view text);
    void bindBlob(int index, const void* data, std::size_t size);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    void reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    std::string blob(int column) const;
    bool isNull(int column) const;
    // Whether the value is an integer (a sum that outgrew 64 bits is a real number).
    bool isInteger(int column) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_prepareRc = SQLITE_OK;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Connection& db) : m_db(db) {}
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    int begin();
    int commit();

private:
    Connection& m_db;
    bool m_open = false;
};

}  // namespace zorbix::sql
