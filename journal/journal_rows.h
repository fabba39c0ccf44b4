#pragma once
// Reading an open journal: rows by id and by kind, each checked as it is read, and the
// messages for a read that failed. History, the books, the chain check and recovery are
// built on it; it works on any connection, the writer's or a reader's.

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "journal/event.h"
#include "journal/result.h"
#include "journal/row.h"
#include "journal/sqlite.h"

namespace zorbix {

class JournalRows {
public:
    JournalRows(const sql::Connection& db, QString path) : m_db(db), m_path(std::move(path)) {}

    const sql::Connection& db() const { return m_db; }
    const QString& path() const { return m_path; }

    // "SELECT <every column> FROM events " followed by `rest`.
    static std::string selectEvents(std::string_view rest);
    // "(7, 8, 9)": the kinds for an SQL IN list.
    static std::string kindList(std::span<const EventKind> kinds);

    // Steps `st` (a selectEvents statement) and hands each row to `take`, raw and as an event,
    // until `take` returns false or the rows end. A row that cannot be an event ends the walk
    // with a damaged-journal message, unless `raw` is set: then it is handed over unconverted
    // (for the chain check, which judges rows by their hash alone).
    using Take = std::function<bool(const Row& row, const RowHash& hash, const Event* event)>;
    Status walk(sql::Statement& st, const Take& take, bool raw = false) const;

    Result<std::vector<Event>> events(sql::Statement& st) const;
    Result<std::optional<Event>> byId(std::int64_t id) const;
    // The newest row, or the newest of the given kinds.
    Result<std::optional<Event>> last(std::initializer_list<EventKind> kinds = {}) const;
    // The rows with id in [fromId, toId], oldest first.
    Result<std::vector<Event>> range(std::int64_t fromId, std::int64_t toId) const;
    // The rows of one kind after row `afterId`, oldest first.
    Result<std::vector<Event>> ofKindAfter(EventKind kind, std::int64_t afterId) const;
    // The id of the newest row before row `id` (0 when there is none).
    Result<std::int64_t> lastIdBefore(std::int64_t id) const;
    // The newest row's id (0 for an empty journal) and hash.
    Result<std::pair<std::int64_t, RowHash>> tail() const;

    Status prepareFailure(const sql::Statement& st) const;
    Status readFailure(int rc) const;

private:
    const sql::Connection& m_db;
    QString m_path;
};

}  // namespace zorbix
