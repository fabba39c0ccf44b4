#pragma once
// Reality checks: at the interval the player chose, auto-spin stops and, once the running spin
// has settled, the game shows the time played and the net result with "Continue" and "Stop
// playing". The next check comes a full interval after the player answered.

#include <array>
#include <optional>
#include <string>

#include "engine/wording.h"
#include "session/monotonic_clock.h"
#include "session/session_record.h"

namespace zorbix {

enum class RealityCheckInterval { Off = 0, Minutes15 = 15, Minutes30 = 30, Minutes60 = 60 };

// The choices in the order an Options menu lists them.
inline constexpr std::array<RealityCheckInterval, 4> kRealityCheckIntervals = {
    RealityCheckInterval::Off, RealityCheckInterval::Minutes15, RealityCheckInterval::Minutes30,
    RealityCheckInterval::Minutes60};

inline int minutes(RealityCheckInterval i) { return int(i); }
// The interval of a stored number of minutes; empty for any number that is not a choice.
std::optional<RealityCheckInterval> realityCheckFromMinutes(int minutes);

class RealityCheck {
public:
    explicit RealityCheck(const MonotonicClock& clock,
                          RealityCheckInterval interval = RealityCheckInterval::Off);

    // A new interval counts from now; Off drops a check that is waiting to be shown.
    void setInterval(RealityCheckInterval interval);
    RealityCheckInterval interval() const { return m_interval; }

    struct Step {
        bool stopAutoSpin = false;  // due: auto-spin must stop, or stay stopped
        bool show = false;          // show the check now; it stays open until answered()
    };
    // On every timer tick and right after each settlement. `spinRunning` holds the check back
    // until the spin has settled; auto-spin is stopped at once all the same.
    Step poll(bool spinRunning);
    // The player answered the check shown by poll(): the next is a full interval away.
    void answered();

    // Due but not yet shown, or shown and not yet answered: no auto-spin pull may start.
    bool holdsPlay() const { return m_state != State::Waiting; }

private:
    enum class State { Waiting, Due, Showing };
    const MonotonicClock& m_clock;
    RealityCheckInterval m_interval;
    MonotonicClock::TimePoint m_due;
    State m_state = State::Waiting;
};

// What the check says: "You have played for 0:15:00.\nNet result this session: ($12.50).", the
// window layer showing its wording.
Wording realityCheckWording(const SessionRecord& session);
std::string realityCheckText(const SessionRecord& session);

}  // namespace zorbix
