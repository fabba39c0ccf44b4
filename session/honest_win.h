#pragma once
// How the end of a spin presents its result. Off, the option leaves the machine's own way: any
// win plays the winning sound and shows "WINNER!". On ("Celebrate only real wins"), a spin that
// wins no more than its bet plays no winning sound and says what it won and what the spin
// netted instead: "Won $1.00, net ($7.00)". A jackpot always celebrates.

#include <string>

#include "engine/wording.h"
#include "session/settled_spin.h"

namespace zorbix {

enum class WinCelebration {
    Loss,       // nothing won: the machine's losing sound and "SORRY" as before
    Celebrate,  // the winning sound and the winner text
    Quiet,      // no sound; the message states the win and the spin's net result
};

struct WinPresentation {
    WinCelebration celebration;
    Wording wording;                          // for Celebrate and Quiet; empty for Loss
    std::string message = wording.english();  // the same in English
};

WinPresentation presentWin(const SettledSpin& spin, bool celebrateOnlyRealWins);

}  // namespace zorbix
