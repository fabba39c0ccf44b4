#pragma once
// Game recall: the journal's spins, newest first, each a pull with its settlement, with every
// field a history window draws (positions, line wins, jackpot, bank before and after, design,
// player). What recovery settled is read back like any other settlement.

#include <cstdint>
#include <optional>
#include <vector>

#include "journal/event.h"
#include "journal/journal_rows.h"
#include "journal/result.h"

namespace zorbix {

struct GameRecord {
    Event pull;
    std::optional<Event> settlement;  // empty while the spin is open, or if it never settled

    // What the pull credited: the line wins and the jackpot.
    Money won() const { return pull.bankAfter - pull.bankBefore; }
    Money jackpotWonAmount() const { return pull.jackpotWon ? pull.jackpotBefore : Money(); }
    Money bankBefore() const { return pull.bankBefore; }
    // The bank once the spin settled; without a settlement, as the pull left it.
    Money bankAfter() const { return settlement ? settlement->bankAfter : pull.bankAfter; }
    Money jackpotAfter() const { return settlement ? settlement->jackpotAfter : pull.jackpotAfter; }
    bool settledByRecovery() const {
        return settlement && (settlement->flags & kSettledByRecovery) != 0;
    }

    bool operator==(const GameRecord&) const = default;
};

inline constexpr int kAnyPlayer = -1;

// A page is found by the ids of the games around it, never by skipping games: any page of
// any history costs the same.
struct HistoryQuery {
    int limit = 10;
    std::int64_t beforeId = 0;  // only games older than this pull; 0 = from the newest
    // Paging back towards the newest: the `limit` games just newer than this pull (and older
    // than `beforeId`); 0 = the newest games older than `beforeId`.
    std::int64_t afterId = 0;
    int player = kAnyPlayer;  // only this active player's games
};

struct HistoryPage {
    std::vector<GameRecord> games;  // newest first
    bool more = false;              // further games follow in the query's direction: older
                                    // ones, or newer ones (below `beforeId`) for `afterId`
};

Result<HistoryPage> lastGames(const JournalRows& rows, const HistoryQuery& query);

// The games with pull ids in [fromId, toId], oldest first, of one player or of all.
Result<std::vector<GameRecord>> gamesBetween(const JournalRows& rows, std::int64_t fromId,
                                             std::int64_t toId, int player = kAnyPlayer);

Result<std::int64_t> countGames(const JournalRows& rows, int player = kAnyPlayer);

}  // namespace zorbix
