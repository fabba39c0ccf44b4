#pragma once
// The rows the game writes, one builder per event, in the game's own terms. Each takes the
// state before the event (bank, jackpot, active player) and what the event did; the journal
// fills in the id, the time and the hash. A pull is derived from the drawn positions by the
// engine's own scoring, so the row holds exactly what the machine credited.

#include <string>

#include "engine/bet_levels.h"
#include "engine/spin.h"
#include "journal/event.h"

namespace zorbix {

// Bank, jackpot and active player as they stand before an event.
struct Before {
    Money bank;
    Money jackpot;
    int player = 0;
};

// Start-up, once recovery (if any) has been applied: the state the session begins with.
Event sessionStartEvent(const GameState& state);
// Exit, after the machine file has been written: the state the session ends with.
Event exitEvent(const GameState& state);

// The pull of a spin, as PullLever accepts it: the design on screen, the bet level selected,
// and the outcome the engine fixed at the pull (the nine positions, the lines and the jackpot
// it paid). bankAfter is the bank holding the wins but not yet the bet, as the machine holds
// it until tick 44. Throws MoneyOverflow where the machine would have refused the pull.
Event pullEvent(const Before& before, int design, const BetLevel& level, const SpinOutcome& spin);

// The settlement at tick 44. `selectedNow` is the bet button selected at that tick (it decides
// the jackpot increment); the pull it settles is filled in by the journal.
Event settleEvent(const Before& before, const GameState& after, const BetLevel& selectedNow);

Event newGameEvent(const Before& before);
Event recallGameEvent(const Before& before, Money bank, Money jackpot);
Event resetJackpotEvent(const Before& before);

// A purchase by `position`, who becomes the active player.
Event buyEvent(const Before& before, int position, std::string name, Money amount,
               Money debtBefore);

enum class CashInWay { PrintWinnings, ApplyTowardDebt };
// A cash-in by the active player (`before.player`, 0 = entry 0): the bank goes to 0, `paidOut`
// to the player; `report` is the printed report as printed (empty when nothing was printed).
Event cashInEvent(const Before& before, CashInWay way, std::string name, Money paidOut,
                  Money debtBefore, Money debtAfter, std::string report);

// A payment against `position`'s debt taken by the administration.
Event paymentEvent(const Before& before, int position, std::string name, Money amount,
                   Money debtBefore, Money debtAfter);
// The administration deleted `position`, and with it a debt of `debtBefore`.
Event playerDeletedEvent(const Before& before, int position, std::string name, Money debtBefore);

// Entering or leaving player mode (`newMode` 1 or 0); the bank goes to 0.
Event modeChangeEvent(const Before& before, int newMode);

// The statistics window reset the counters to `after`.
Event countersResetEvent(const Before& before, const SpinCounters& after);

}  // namespace zorbix
