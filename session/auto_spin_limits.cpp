/*
 * Decides when a run of automatic spins must end and words the reason. atStart() is asked before
 * the first spin and looks at the session's loss alone; settled() is called once per finished
 * spin, counts it and tests every limit. The stop it returns goes to the wording functions
 * together with the limits, which supply the figure shown. A limit that is not set never stops the
 * run.
 */
#include "session/auto_spin_limits.h"

namespace zorbix {

namespace {

// Reached means equal or more: with a limit of 50, a loss of exactly 50 stops the run.
bool lossReached(const AutoSpinLimits& limits, const SessionRecord& session) {
    return limits.sessionLoss && session.loss() >= *limits.sessionLoss;
}

}  // namespace

AutoSpinStop AutoSpinRun::atStart(const SessionRecord& session) const {
    return lossReached(m_limits, session) ? AutoSpinStop::SessionLoss : AutoSpinStop::None;
}

// When several limits are met by one spin, the first test below gives the reason: jackpot, single
// win, session loss, then count. Reordering them changes what the player is told.
AutoSpinStop AutoSpinRun::settled(const SettledSpin& spin, const SessionRecord& session) {
    // Counted before the tests, so the stopping spin is included: with a limit of 10, the tenth
    // settled spin returns SpinCount. The counter holds at its maximum instead of wrapping to 0,
    // which would restart the count.
    if (m_spins < UINT32_MAX) ++m_spins;
    if (m_limits.stopOnJackpot && spin.jackpotWon()) return AutoSpinStop::Jackpot;
    if (m_limits.singleWinAbove && spin.won > *m_limits.singleWinAbove)
        return AutoSpinStop::SingleWin;
    if (lossReached(m_limits, session)) return AutoSpinStop::SessionLoss;
    if (m_limits.spins && m_spins >= *m_limits.spins) return AutoSpinStop::SpinCount;
    return AutoSpinStop::None;
}

Wording autoSpinStopWording(AutoSpinStop stop, const AutoSpinLimits& limits) {
    switch (stop) {
        case AutoSpinStop::None:
            return {};
        case AutoSpinStop::SpinCount:
            // Comparing the optional itself is safe when no limit is set: it is then unequal to 1
            // and the plural is used. The value_or() fallbacks here likewise avoid reading an
            // unset limit if `stop` and `limits` do not belong together.
            return wording("AutoSpin",
                           limits.spins == 1u
                               ? QT_TRANSLATE_NOOP("AutoSpin", "Auto-spin stopped after %1 spin.")
                               : QT_TRANSLATE_NOOP("AutoSpin", "Auto-spin stopped after %1 spins."),
                           {shown(std::to_string(limits.spins.value_or(0)))});
        case AutoSpinStop::SessionLoss:
            return wording("AutoSpin",
                           QT_TRANSLATE_NOOP(
                               "AutoSpin", "Auto-spin stopped: the session's loss has reached %1."),
                           {shown(formatMoney(limits.sessionLoss.value_or(Money())))});
        case AutoSpinStop::SingleWin:
            return wording(
                "AutoSpin",
                QT_TRANSLATE_NOOP("AutoSpin", "Auto-spin stopped: a single win above %1."),
                {shown(formatMoney(limits.singleWinAbove.value_or(Money())))});
        case AutoSpinStop::Jackpot:
            return wording("AutoSpin",
                           QT_TRANSLATE_NOOP("AutoSpin", "Auto-spin stopped: jackpot won."));
    }
    return {};
}

std::string autoSpinStopText(AutoSpinStop stop, const AutoSpinLimits& limits) {
    return autoSpinStopWording(stop, limits).english();
}

// Only the session's loss can stop a run in atStart(), so only that reason needs words for a run
// that never began; the others keep the stop wording.
Wording autoSpinRefusalWording(AutoSpinStop stop, const AutoSpinLimits& limits) {
    if (stop != AutoSpinStop::SessionLoss) return autoSpinStopWording(stop, limits);
    return wording(
        "AutoSpin",
        QT_TRANSLATE_NOOP("AutoSpin",
                          "Auto-spin cannot start: the session's loss has already reached "
                          "%1. Raise or clear the loss limit in Options, Auto-Spin "
                          "Limits... to play on."),
        {shown(formatMoney(limits.sessionLoss.value_or(Money())))});
}

std::string autoSpinRefusalText(AutoSpinStop stop, const AutoSpinLimits& limits) {
    return autoSpinRefusalWording(stop, limits).english();
}

}  // namespace zorbix
