#include "session/honest_win.h"

#include "engine/machine_messages.h"
#include "engine/spin.h"

namespace zorbix {

WinPresentation presentWin(const SettledSpin& spin, bool celebrateOnlyRealWins) {
    if (spin.won.isZero()) return {WinCelebration::Loss, {}};
    if (!celebrateOnlyRealWins || spin.jackpotWon() || spin.won > spin.bet())
        return {WinCelebration::Celebrate,
                wording(machine_messages::kContext, machine_messages::kWinner,
                        {shown(formatDollars2(spin.won))})};
    // The win in the winner text's "$0.00"; the net, never above zero here, in the money
    // format that puts a loss in parentheses.
    return {WinCelebration::Quiet,
            wording("Machine", QT_TRANSLATE_NOOP("Machine", "Won %1, net %2"),
                    {shown(formatDollars2(spin.won)), shown(formatMoney(spin.won - spin.bet()))})};
}

}  // namespace zorbix
