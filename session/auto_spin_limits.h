#pragma once
// Auto-spin limits: stop after a number of spins, when the session's loss reaches an amount,
// on a single win above an amount, or on a jackpot. A limit that is not set changes nothing.
// They are judged when a spin settles, never while one runs.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/money.h"
#include "engine/wording.h"
#include "session/session_record.h"
#include "session/settled_spin.h"

namespace zorbix {

struct AutoSpinLimits {
    std::optional<std::uint32_t> spins;   // of this run of auto-spin
    std::optional<Money> sessionLoss;     // stop once the session has lost this much or more
    std::optional<Money> singleWinAbove;  // stop on a spin that wins more than this
    bool stopOnJackpot = false;

    bool operator==(const AutoSpinLimits&) const = default;
};

// Why auto-spin stopped. When several limits are reached by the same spin the first of
// Jackpot, SingleWin, SessionLoss, SpinCount is named.
enum class AutoSpinStop { None, SpinCount, SessionLoss, SingleWin, Jackpot };

// One run of auto-spin, from switching it on to its end.
class AutoSpinRun {
public:
    explicit AutoSpinRun(const AutoSpinLimits& limits) : m_limits(limits) {}

    // Before the first pull: SessionLoss when the session has already lost the limit.
    AutoSpinStop atStart(const SessionRecord& session) const;
    // After `session` has counted `spin`: whether auto-spin must stop now.
    AutoSpinStop settled(const SettledSpin& spin, const SessionRecord& session);

    // Limits changed while the run goes on: the spins so far still count.
    void setLimits(const AutoSpinLimits& limits) { m_limits = limits; }
    std::uint32_t spins() const { return m_spins; }
    const AutoSpinLimits& limits() const { return m_limits; }

private:
    AutoSpinLimits m_limits;
    std::uint32_t m_spins = 0;
};

// The message naming the limit: "Auto-spin stopped after 100 spins." and the like; empty for
// None. The window layer shows its wording (engine/wording.h); the text is its English.
Wording autoSpinStopWording(AutoSpinStop stop, const AutoSpinLimits& limits);
std::string autoSpinStopText(AutoSpinStop stop, const AutoSpinLimits& limits);
// Why auto-spin cannot be switched on (AutoSpinRun::atStart), with what to do about it.
Wording autoSpinRefusalWording(AutoSpinStop stop, const AutoSpinLimits& limits);
std::string autoSpinRefusalText(AutoSpinStop stop, const AutoSpinLimits& limits);

}  // namespace zorbix
