/*
 * Passes each settled spin to the record, the win presentation and the auto-spin run, which exists
 * only while m_run holds a value.
 */
#include "session/play_session.h"

namespace zorbix {

PlaySession::PlaySession(const MonotonicClock& clock, const FairPlayOptions& options)
    : m_options(options), m_record(clock), m_check(clock, options.realityCheck) {}

void PlaySession::setOptions(const FairPlayOptions& options) {
    // Setting an unchanged interval again would restart its countdown, so saving other options
    // must not do it.
    if (options.realityCheck != m_options.realityCheck) m_check.setInterval(options.realityCheck);
    if (m_run && options.autoSpinLimits != m_options.autoSpinLimits)
        m_run->setLimits(options.autoSpinLimits);
    m_options = options;
}

void PlaySession::restart() { m_record.restart(); }

AutoSpinStop PlaySession::startAutoSpin() {
    AutoSpinRun run(m_options.autoSpinLimits);
    const AutoSpinStop refused = run.atStart(m_record);
    // A refused start leaves m_run as it was.
    if (refused == AutoSpinStop::None) m_run = run;
    return refused;
}

PlaySession::AfterSpin PlaySession::settled(const SettledSpin& spin) {
    // Recorded first, so the run checks its limits against totals that include this spin.
    m_record.add(spin);
    AfterSpin after{presentWin(spin, m_options.celebrateOnlyRealWins)};
    if (m_run) {
        after.autoSpinStop = m_run->settled(spin, m_record);
        if (after.autoSpinStop != AutoSpinStop::None) m_run.reset();
    }
    return after;
}

bool PlaySession::answerRealityCheck(bool continuePlaying) {
    m_check.answered();
    if (!continuePlaying) m_run.reset();
    return m_run.has_value();
}

}  // namespace zorbix
