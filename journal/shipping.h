#pragma once
// The journal as an outbox: committed rows read in id order for a venue server, and how far
// that server has confirmed them, kept in the journal itself (table venue_confirmed, one row
// per venue and machine name). The table is an addition older versions of the game ignore:
// the events table and the journal's format number stay as they are, so every file stays
// readable both ways.
//
// A ShippingLog has its own connection to journal.db, for the shipper's thread: it only reads
// committed rows and writes nothing but its own table, so the game's writer is never held up
// for longer than one small commit.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "journal/result.h"
#include "journal/row.h"
#include "journal/sqlite.h"

namespace zorbix {

struct StoredRow {
    Row row;  // as stored, unconverted: a row is sent as it is, judged by its hash
    RowHash hash{};
    std::int64_t id() const { return std::get<std::int64_t>(row[0]); }
};

struct ShippingMark {
    std::int64_t rowId = 0;   // every row up to this one is on the server
    RowHash hash{};           // that row's hash as the server confirmed it
    std::int64_t timeMs = 0;  // when it was confirmed
};

class ShippingLog {
public:
    struct Opened;
    // Refused when journal.db is not there (the game creates it) or fails the journal's checks.
    static Opened open(const QString& dataDir);
    ~ShippingLog();

    // Up to `limit` committed rows after row `afterId`, oldest first.
    Result<std::vector<StoredRow>> rowsAfter(std::int64_t afterId, int limit) const;
    // The newest row's id (0 for an empty journal) and hash.
    Result<std::pair<std::int64_t, RowHash>> tail() const;
    // The stored hash of row `id`, empty when there is no such row.
    Result<std::optional<RowHash>> hashOf(std::int64_t id) const;

    Result<std::optional<ShippingMark>> mark(const std::string& venue,
                                             const std::string& machine) const;
    Status setMark(const std::string& venue, const std::string& machine, const ShippingMark& mark);

private:
    ShippingLog(sql::Connection db, QString path);
    Status ensureTable();
    sql::Connection m_db;
    QString m_path;
    bool m_tableReady = false;
};

struct ShippingLog::Opened {
    std::unique_ptr<ShippingLog> log;
    Status status;
};

}  // namespace zorbix
