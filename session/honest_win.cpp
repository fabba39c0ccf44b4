#include "session/honest_win.h"

#include "engine/spin.h"

namespace zorbix {

WinPresentation presentWin(const SettledSpin& spin, bool celebrateOnlyRealWins) {
    if (spin.won.isZero()) return {WinCelebration::Loss, {}};
    if (!celebrateOnlyRealWins || spin.jackpotWon() || spin.won > spin.bet())
        return {WinCelebration::Celebrate, SpinWin{spin.won, true}.message()};
    // The win in the winner text's "$0.00"; the net, never above zero here, in the money
    // format that puts a loss in parentheses.
    return {WinCelebration::Quiet,
            "Won " + formatDollars2(spin.won) + ", net " + formatMoney(spin.won - spin.bet())};
}

}  // namespace zorbix
