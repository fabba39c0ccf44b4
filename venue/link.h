#pragma once
// A machine's connection to the venue server: it logs in as the machine's own role, learns
// the chain head the server holds for it and sends rows, each linked to the one before. The
// server decides what it accepts (venue/schema.cpp): a row sent twice is ignored, a row that
// differs from the one it holds or does not link is refused and raised as an alarm there.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "journal/shipping.h"
#include "venue/pq.h"

namespace zorbix::venue {

struct Head {
    std::int64_t lastId = 0;
    RowHash lastHash{};
};

struct Refusal {
    std::int64_t rowId = 0;
    std::string cause;  // "differs" or "unlinked"
    std::string detail;
};

struct Sent {
    bool ok = false;                 // the batch's transaction committed
    bool lost = false;               // the connection broke: try again later, nothing was refused
    std::string error;               // when not ok
    int accepted = 0;                // new rows the server stored
    int duplicates = 0;              // rows it already held, with the same hash
    std::optional<Refusal> refused;  // the first row refused; the rows before it are stored
    std::optional<Head> head;        // the head after the batch, when it committed
};

// For a server on another host, TLS with the server's certificate checked, unless the
// connection string says otherwise (libpq's own default would accept a server without TLS).
std::vector<std::pair<std::string, std::string>> tlsDefaults(const std::string& conninfo);

class MachineLink {
public:
    // Logs in as `machine` unless the connection string names another user, which is refused:
    // the machine's role is its name.
    static MachineLink connect(const std::string& conninfo, const std::string& machine);

    bool ok() const { return m_error.empty() && m_conn.ok(); }
    const std::string& error() const { return m_error; }
    const std::string& venueId() const { return m_venueId; }
    const pq::Connection& connection() const { return m_conn; }
    // The logged-in connection, for another use (the accounts); the link is spent.
    pq::Connection takeConnection() { return std::move(m_conn); }

    // Says the machine is there and how far its journal goes; the head the server holds.
    std::optional<Head> contact(std::int64_t localLastId, std::string& error, bool& lost);

    // Sends `rows` (consecutive, oldest first; the first links to `previous`) in one
    // transaction. It stops at the first refused row.
    Sent send(std::span<const StoredRow> rows, const RowHash& previous);

private:
    // Fills `out` from the failed statement and rolls the transaction back; false.
    bool failed(Sent& out, const pq::Result& r);
    // Inside the batch's transaction: each row in its own INSERT, up to the first refused.
    bool sendOneByOne(std::span<const StoredRow> rows, const RowHash& previous, Sent& out);

    pq::Connection m_conn;
    std::string m_machine;
    std::string m_venueId;
    std::string m_error;
};

}  // namespace zorbix::venue
