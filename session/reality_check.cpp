/*
 * Decides when a reality check is due and words its message. The state goes from Waiting to Due to
 * Showing through poll(), and back to Waiting through answered(). A deadline on the monotonic
 * clock drives the first step and a settled spin the second.
 */
#include "session/reality_check.h"

#include <algorithm>

namespace zorbix {

std::optional<RealityCheckInterval> realityCheckFromMinutes(int minutes) {
    for (RealityCheckInterval i : kRealityCheckIntervals)
        if (int(i) == minutes) return i;
    return std::nullopt;
}

RealityCheck::RealityCheck(const MonotonicClock& clock, RealityCheckInterval interval)
    : m_clock(clock), m_interval(RealityCheckInterval::Off) {
    setInterval(interval);
}

void RealityCheck::setInterval(RealityCheckInterval interval) {
    m_interval = interval;
    m_due = m_clock.now() + std::chrono::minutes(minutes(interval));
    // A check already on screen stays until answered; one only waiting goes with the old interval.
    if (m_state == State::Due) m_state = State::Waiting;
}

// With no spin running, one call can go from Waiting through Due to Showing. `show` is true only
// in the call that makes the last step, so the check opens once; later calls only keep auto-spin
// stopped.
RealityCheck::Step RealityCheck::poll(bool spinRunning) {
    if (m_state == State::Showing) return {true, false};
    if (m_state == State::Waiting) {
        if (m_interval == RealityCheckInterval::Off || m_clock.now() < m_due) return {};
        m_state = State::Due;
    }
    if (spinRunning) return {true, false};
    m_state = State::Showing;
    return {true, true};
}

void RealityCheck::answered() {
    // An answer with no check on screen must not push the deadline back.
    if (m_state != State::Showing) return;
    m_state = State::Waiting;
    // Counted from the answer: a 15-minute check due at 0:15 and answered at 0:17 comes again at
    // 0:32.
    m_due = m_clock.now() + std::chrono::minutes(minutes(m_interval));
}

Wording realityCheckWording(const SessionRecord& session) {
    return wording(
        "RealityCheck",
        QT_TRANSLATE_NOOP("RealityCheck", "You have played for %1.\nNet result this session: %2."),
        {shown(formatPlayTime(session.timePlayed())), shown(formatMoney(session.net()))});
}

std::string realityCheckText(const SessionRecord& session) {
    return realityCheckWording(session).english();
}

}  // namespace zorbix
