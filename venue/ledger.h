#pragma once
// The venue's side for the operator: the machines and their heads, every machine's chain
// checked again from the stored rows, and the venue's books for a period, all from the
// server's tables (never by asking a machine).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/money.h"
#include "odds/observed_return.h"
#include "venue/pq.h"

namespace zorbix::venue {

struct MachineInfo {
    std::string machine;
    std::int64_t lastId = 0;              // the newest row the server holds
    std::string lastContact;              // as the server prints it; empty: never
    std::optional<std::int64_t> backlog;  // rows the machine said it had beyond that
    std::int64_t alarms = 0;
    std::optional<std::int64_t> silentSeconds;  // since the last contact, by the server's clock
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
    Money bought;          // purchases of credit
    Money paidOut;         // cash-ins paid out (printed)
    Money applied;         // cash-ins applied toward debt
    SpinsByLevel spins{};  // games per bet level, in button order
    // The return observed against the exact return of these bets, when a table was given.
    std::optional<ObservedAgainstExact> exact;
    Money hold() const { return totalBet - totalWon; }
};

// One thing the operator should look at: an alarm the server raised (a row refused because it
// differs from the one held, a row not linked to the head, a journal that does not fit the
// head), or a machine silent for longer than the report allows.
struct VenueAlarm {
    std::string machine;
    std::string cause;  // "differs", "unlinked", "machine", "silent"
    std::int64_t row = 0;
    std::string detail;
    std::int64_t times = 1;
    std::string lastRaised;  // as the server prints it
};

struct VenueBooksOptions {
    // The exact odds in button order (exactTable()); null: no comparison.
    const std::vector<LevelOdds>* exact = nullptr;
    // A machine not heard from for longer (or never) is an alarm; 0: none.
    std::int64_t silentAfterSeconds = 15 * 60;
};

struct VenueBooks {
    std::vector<MachineBooks> machines;
    MachineBooks total;             // machine "" : the sums
    std::vector<MachineInfo> link;  // every machine's head, backlog and last contact
    std::vector<VenueAlarm> alarms;
    std::int64_t silentAfterSeconds = 0;
    std::string error;
};
// From `fromMs` (included) to `toMs` (excluded), milliseconds since 1970 UTC.
VenueBooks venueBooks(const pq::Connection& conn, std::int64_t fromMs, std::int64_t toMs,
                      const VenueBooksOptions& options = {});

std::string booksText(const VenueBooks& books, const std::string& period);
std::string booksCsv(const VenueBooks& books);

}  // namespace zorbix::venue
