/*
 * Judges one auto-spin run against its limits and words the outcome. atStart can refuse only for
 * the session's loss; settled counts the spin, then tests the limits in order of precedence. Both
 * share lossReached, so starting and stopping agree on when the loss limit is met.
 */
#include "session/auto_spin_limits.h"

namespace zorbix {

namespace {

bool lossReached(const AutoSpinLimits& limits, const SessionRecord& session) {
    return limits.sessionLoss && session.loss() >= *limits.sessionLoss;
}

}  // namespace

AutoSpinStop AutoSpinRun::atStart(const SessionRecord& session) const {
    return lossReached(m_limits, session) ? AutoSpinStop::SessionLoss : AutoSpinStop::None;
}

AutoSpinStop AutoSpinRun::settled(const SettledSpin& spin, const SessionRecord& session) {
    // Stays at the maximum instead of wrapping to 0, which would put a reached spin limit out of
    // reach again. Counting comes before the returns, so a spin that stops the run for another
    // reason is included.
    if (m_spins < UINT32_MAX) ++m_spins;
    if (m_limits.stopOnJackpot && spin.jackpotWon()) return AutoSpinStop::Jackpot;
    // Strictly above: with a limit of 50, a win of exactly 50 plays on, whereas the loss and spin
    // limits stop at equality.
    if (m_limits.singleWinAbove && spin.won > *m_limits.singleWinAbove)
        return AutoSpinStop::SingleWin;
    if (lossReached(m_limits, session)) return AutoSpinStop::SessionLoss;
    if (m_limits.spins && m_spins >= *m_limits.spins) return AutoSpinStop::SpinCount;
    return AutoSpinStop::None;
}

std::string autoSpinStopText(AutoSpinStop stop, const AutoSpinLimits& limits) {
    switch (stop) {
        case AutoSpinStop::None:
            return {};
        case AutoSpinStop::SpinCount:
            // An unset limit compares unequal to 1 and reads as "0 spins.".
            return "Auto-spin stopped after " + std::to_string(limits.spins.value_or(0)) +
                   (limits.spins == 1u ? " spin." : " spins.");
        case AutoSpinStop::SessionLoss:
            return "Auto-spin stopped: the session's loss has reached " +
                   formatMoney(limits.sessionLoss.value_or(Money())) + ".";
        case AutoSpinStop::SingleWin:
            return "Auto-spin stopped: a single win above " +
                   formatMoney(limits.singleWinAbove.value_or(Money())) + ".";
        case AutoSpinStop::Jackpot:
            return "Auto-spin stopped: jackpot won.";
    }
    return {};
}

std::string autoSpinRefusalText(AutoSpinStop stop, const AutoSpinLimits& limits) {
    if (stop != AutoSpinStop::SessionLoss) return autoSpinStopText(stop, limits);
    return "Auto-spin cannot start: the session's loss has already reached " +
           formatMoney(limits.sessionLoss.value_or(Money())) +
           ". Raise or clear the loss limit in Options, Auto-Spin Limits... to play on.";
}

}  // namespace zorbix
