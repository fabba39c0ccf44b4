#pragma once
// Where the statistics window's comparison with the exact odds takes its play from. The
// statistics counters hold no bet levels, so the game feeds it from the session record; a
// journal that keeps every spin can feed it the play since the last reset instead.

#include <cstdint>
#include <optional>
#include <string>

#include "odds/observed_return.h"
#include "session/session_record.h"

namespace zorbix {

class ObservedPlaySource {
public:
    virtual ~ObservedPlaySource() = default;
    virtual ObservedPlay observedPlay() const = 0;
    // What the play covers, as the window names it: "this session", "since the last reset".
    // A source whose period depends on what it could read names the last observedPlay()'s.
    virtual std::string period() const = 0;
};

// The spins of the running session.
class SessionPlaySource : public ObservedPlaySource {
public:
    explicit SessionPlaySource(const SessionRecord& record) : m_record(record) {}
    ObservedPlay observedPlay() const override { return m_record.observed(); }
    std::string period() const override { return "this session"; }

private:
    const SessionRecord& m_record;
};

// Below this many spins the normal intervals are too rough to call a result either way.
inline constexpr std::uint64_t kSpinsToJudge = 300;

enum class DesignVerdict { NoSpins, TooFewSpins, Within, Outside };

// The verdict on the return from the lines, the figure that tells whether the machine pays
// as designed (a jackpot would swamp any interval a session can reach).
DesignVerdict judgeReturn(const std::optional<ObservedAgainstExact>& comparison);

}  // namespace zorbix
