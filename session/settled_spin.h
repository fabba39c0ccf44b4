#pragma once
// What the end of a spin tells the session: the level it was pulled at and what it paid.

#include "engine/bet_levels.h"
#include "engine/money.h"

namespace zorbix {

struct SettledSpin {
    const BetLevel* level;  // of the pull; its bet is what the spin staked
    Money won;              // lines and jackpot together
    Money jackpot;          // the jackpot the spin won, zero when it won none

    Money bet() const { return level->bet(); }
    bool jackpotWon() const { return !jackpot.isZero(); }
};

}  // namespace zorbix
