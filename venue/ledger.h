#pragma once
// The venue's side for the operator: the machines and their heads, every machine's chain
// checked again from the stored rows, and the venue's books for a period, all from the
// server's tables (never by asking a machine).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/money.h"
#include "venue/pq.h"

namespace zorbix::venue {

struct MachineInfo {
    std::string machine;
    std::int64_t lastId = 0;              // the newest row the server holds
    std::string lastContact;              // as the server prints it; empty: never
    std::optional<std::int64_t> backlog;  // rows the machine said it had beyond that
    std::int64_t alarms = 0;
};

struct Listed {
    std::vector<MachineInfo> machines;
    std::string error;
};
Listed listMachines(const pq::Connection& conn);

struct MachineCheck {
    std::string machine;
    std::int64_t rows = 0;  // rows that fit the chain
    bool intact = true;
    std::string detail;  // the first fault, in words
};

struct Verified {
    std::vector<MachineCheck> machines;
    std::string error;
    bool intact() const;
};
// Recomputes every row's hash from its stored values, as the machine computed it, and checks
// each link, the head, and that no machine's journal ends before what it sent.
Verified verifyVenue(const pq::Connection& conn);

struct MachineBooks {
    std::string machine;
    std::int64_t games = 0;
    Money totalBet;
    Money totalWon;  // line wins and jackpots credited
    std::int64_t jackpots = 0;
    Money jackpotAmount;
    Money bought;   // purchases of credit
    Money paidOut;  // cash-ins paid out (printed)
    Money applied;  // cash-ins applied toward debt
    Money hold() const { return totalBet - totalWon; }
};

struct VenueBooks {
    std::vector<MachineBooks> machines;
    MachineBooks total;  // machine "" : the sums
    std::string error;
};
// From `fromMs` (included) to `toMs` (excluded), milliseconds since 1970 UTC.
VenueBooks venueBooks(const pq::Connection& conn, std::int64_t fromMs, std::int64_t toMs);

std::string booksText(const VenueBooks& books, const std::string& period);
std::string booksCsv(const VenueBooks& books);

}  // namespace zorbix::venue
