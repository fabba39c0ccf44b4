#pragma once
// Told of each spin as the machine settles it: the outcome at the pull, the settlement at the
// end tick and the end tick once shown. Each is told once, to every observer, by the machine
// itself, so that no part of the game works a spin's result out again or watches the tick
// count for its end. All calls come on the machine's own thread and must return quickly: the
// last two come inside a 60 ms tick. No observer may rely on being told before another.

#include "engine/accounts.h"
#include "engine/bet_levels.h"
#include "engine/spin.h"

namespace zorbix {

class SpinObserver {
public:
    virtual ~SpinObserver() = default;
    // An accepted pull, once PullSpin has fixed its outcome and before the reels start.
    // `before` is the money as the lever found it; `design` is the design on screen.
    virtual void pulled(const Accounts& /*before*/, const SpinOutcome& /*spin*/,
                        const BetLevel& /*level*/, int /*design*/) {}
    // Tick 44, once SettleSpin has moved the money and before any display shows it (a record
    // that must hold the money first, a display that changes how the settlement shows).
    // `selectedNow` is the bet button selected at this tick.
    virtual void settled(const Accounts& /*before*/, const Accounts& /*after*/,
                         const BetLevel& /*selectedNow*/) {}
    // Tick 44 once the machine's own displays show the settlement; the spin is over.
    virtual void settledShown() {}
};

}  // namespace zorbix
