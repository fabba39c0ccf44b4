#pragma once
// Told of each spin's two money steps as the machine takes them, for a record that must hold
// them before the player sees them as final (the game's journal). Both calls come on the
// machine's own thread and must return quickly: the second one comes inside a 60 ms tick.

#include "engine/accounts.h"
#include "engine/bet_levels.h"
#include "engine/spin.h"

namespace zorbix {

class SpinObserver {
public:
    virtual ~SpinObserver() = default;
    // An accepted pull, once PullSpin has fixed its outcome and before the reels start.
    // `before` is the money as the lever found it; `design` is the design on screen.
    virtual void pulled(const Accounts& before, const SpinOutcome& spin, const BetLevel& level,
                        int design) = 0;
    // Tick 44, once SettleSpin has moved the money and before any display shows it.
    // `selectedNow` is the bet button selected at this tick.
    virtual void settled(const Accounts& before, const Accounts& after,
                         const BetLevel& selectedNow) = 0;
};

}  // namespace zorbix
