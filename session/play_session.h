#pragma once
// What the game asks of the fair-play rules, in one place: at the end of every spin (record it,
// how to present it, whether auto-spin must stop) and on every timer tick (whether a reality
// check is due, and whether it may be shown now that no spin runs).
//
//   game start          PlaySession session(clock, optionsFromConfig);
//   auto-spin on        if (auto stop = session.startAutoSpin(); stop != AutoSpinStop::None) refuse
//   auto-spin tick      if (!session.mayAutoSpin()) skip the pull
//   end of a spin       auto after = session.settled(spin);  present after.presentation;
//                       if (after.autoSpinStop != None) switch auto-spin off, show its text
//   every timer tick    if (session.poll(machine.spinning()).show) show the reality check
//   check answered      if (!session.answerRealityCheck(continuePlaying)) switch auto-spin off

#include <optional>
#include <string>

#include "session/auto_spin_limits.h"
#include "session/fair_play_options.h"
#include "session/honest_win.h"
#include "session/reality_check.h"
#include "session/session_record.h"

namespace zorbix {

class PlaySession {
public:
    explicit PlaySession(const MonotonicClock& clock, const FairPlayOptions& options = {});

    // New limits apply to a run of auto-spin at once; a new reality-check interval counts
    // from now.
    void setOptions(const FairPlayOptions& options);
    const FairPlayOptions& options() const { return m_options; }

    const SessionRecord& record() const { return m_record; }
    // A new session from now: time, totals and biggest win back to zero.
    void restart();

    // The player switched auto-spin on: None when it may run, else the limit that forbids it.
    AutoSpinStop startAutoSpin();
    // The player switched it off.
    void stopAutoSpin() { m_run.reset(); }
    bool autoSpinRunning() const { return m_run.has_value(); }
    // Whether an auto-spin pull may start: not while a reality check is due or on screen.
    bool mayAutoSpin() const { return m_run && !m_check.holdsPlay(); }

    struct AfterSpin {
        WinPresentation presentation;
        AutoSpinStop autoSpinStop = AutoSpinStop::None;  // auto-spin has ended for this reason
    };
    // At the end of every spin, before its message and sounds.
    AfterSpin settled(const SettledSpin& spin);

    // On every timer tick and right after settled().
    RealityCheck::Step poll(bool spinRunning) { return m_check.poll(spinRunning); }
    std::string realityCheckText() const { return zorbix::realityCheckText(m_record); }
    Wording realityCheckWording() const { return zorbix::realityCheckWording(m_record); }
    // "Continue" or "Stop playing". Returns whether auto-spin goes on: it ran and the player
    // chose to continue.
    bool answerRealityCheck(bool continuePlaying);

private:
    FairPlayOptions m_options;
    SessionRecord m_record;
    RealityCheck m_check;
    std::optional<AutoSpinRun> m_run;
};

}  // namespace zorbix
