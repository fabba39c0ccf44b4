#pragma once
// One row of the journal: a spin's pull or settlement, a money movement or a session mark.
// Every row carries the active player and the bank and jackpot before and after it, so the
// state after any row is read off that row; the statistics counters ride on the rows that
// snapshot them (session start, settlement, counter reset, exit).

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/counters.h"
#include "engine/money.h"
#include "engine/spin.h"

namespace zorbix {

// Stored as numbers: never renumber, only add.
enum class EventKind : int {
    SessionStart = 1,
    Pull = 2,
    Settle = 3,
    NewGame = 4,
    RecallGame = 5,
    ResetJackpot = 6,
    Buy = 7,
    CashInPrinted = 8,  // Print Winnings
    CashInApplied = 9,  // Apply Toward Dept
    Payment = 10,       // a payment taken in the administration's modify window
    ModeChange = 11,    // entering or leaving player mode zeroes the bank
    CountersReset = 12,
    PlayerDeleted = 13,  // the administration deleted a position, dropping its debt
    Exit = 14,
};

inline constexpr int kFirstEventKind = 1;
inline constexpr int kLastEventKind = 14;

// The rows that move a player's debt; each carries the debt before and after it.
inline constexpr std::array<EventKind, 5> kDebtKinds{EventKind::Buy, EventKind::CashInPrinted,
                                                     EventKind::CashInApplied, EventKind::Payment,
                                                     EventKind::PlayerDeleted};
inline constexpr std::array<EventKind, 2> kCashInKinds{EventKind::CashInPrinted,
                                                       EventKind::CashInApplied};

// A short English name for messages and the CSV files ("pull", "buy", ...).
std::string_view eventKindName(EventKind kind);

// Whether rows of this kind carry a snapshot of the statistics counters.
bool carriesCounters(EventKind kind);

using RowHash = std::array<unsigned char, 32>;

// A row's hash as stored (a blob); nothing when the blob has the wrong length.
inline std::optional<RowHash> rowHashFrom(std::string_view stored) {
    RowHash hash{};
    if (stored.size() != hash.size()) return std::nullopt;
    std::copy(stored.begin(), stored.end(), hash.begin());
    return hash;
}

struct LineWinRecord {
    int line = 0;     // 1..8
    int pattern = 0;  // 1..11
    Money amount;

    bool operator==(const LineWinRecord&) const = default;
};

// Bits of Event::flags.
inline constexpr int kSettledByRecovery = 1;  // a settlement written at the next start
// A session start that took the journal's jackpot and counters over a Slots.ini that did not
// agree with them.
inline constexpr int kMachineFileReplaced = 2;

struct Event {
    std::int64_t id = 0;  // assigned by the journal, 1, 2, 3, ... in order of commit
    EventKind kind = EventKind::SessionStart;
    std::int64_t timeMs = 0;  // milliseconds since 1970 UTC; the journal's clock when 0
    int player = 0;           // the active player after the event, 0 = none
    Money bankBefore;
    Money bankAfter;
    Money jackpotBefore;
    Money jackpotAfter;

    // Spins. A pull holds everything a restart needs to finish the spin.
    std::int64_t pullId = 0;  // Settle: the pull it settles
    int design = 0;           // Pull: the design on screen (1..12)
    Money bet;                // Pull: the bet of the pull; Settle: the bet selected at the end
    int lines = 0;            // Pull: active lines
    Outcome positions{};      // Pull: windows 1..9
    std::vector<LineWinRecord> wins;       // Pull: every paying line, in line order
    bool jackpotWon = false;               // Pull: the jackpot (jackpotBefore) went to the bank
    std::optional<SpinCounters> counters;  // after the event, on the kinds that carry them

    // Player money. `position` is the player the movement concerns (the buyer, the one who
    // cashes in, the one who pays); `name` is that player's name at the time.
    int position = 0;
    std::string name;
    Money amount;  // Buy: bought; cash-in: paid out; Payment: paid
    Money debtBefore;
    Money debtAfter;
    int mode = 0;        // ModeChange: the new player-mode flag (RestrictiveMode)
    std::string report;  // CashInPrinted: the printed report, byte for byte
    int flags = 0;

    RowHash hash{};  // over this row's content and the previous row's hash

    bool operator==(const Event&) const = default;
};

// The state the game restores: the money, the counters and who is playing.
struct GameState {
    Money bank;
    Money jackpot = kJackpotFloor;
    SpinCounters counters;
    int player = 0;

    bool operator==(const GameState&) const = default;
};

// The compact text forms of the list columns. Decoding refuses anything it did not write.
std::string encodePositions(const Outcome& positions);  // "123456781"
std::optional<Outcome> decodePositions(std::string_view text);
std::string encodeWins(const std::vector<LineWinRecord>& wins);  // "1:5:25000 4:11:5000"
std::optional<std::vector<LineWinRecord>> decodeWins(std::string_view text);
std::string encodeCounters(const SpinCounters& counters);  // 29 numbers
std::optional<SpinCounters> decodeCounters(std::string_view text);

}  // namespace zorbix
