#pragma once
// The player's session: how long it has run, what was staked and won, the net result and the
// biggest win, and the bets per level that the comparison with the exact odds needs. A
// session starts when the record is made (the game's start) and again on restart().

#include <chrono>
#include <cstdint>
#include <string>

#include "odds/observed_return.h"
#include "session/monotonic_clock.h"
#include "session/settled_spin.h"

namespace zorbix {

class SessionRecord {
public:
    explicit SessionRecord(const MonotonicClock& clock);

    void restart();
    // Counts a settled spin. The money totals are statistics: they stop at the Money limits.
    void add(const SettledSpin& spin);

    std::chrono::seconds timePlayed() const;
    std::uint64_t spins() const { return m_spins; }
    Money totalBet() const { return m_play.totalBet; }
    Money totalWon() const { return m_play.totalWon; }
    // Won less bet: negative when the session has lost money.
    Money net() const;
    // What the session has lost so far, zero while it is ahead.
    Money loss() const;
    Money biggestWin() const { return m_biggestWin; }
    // Bets per level, stake, winnings, jackpots and hits, for compareWithExact.
    const ObservedPlay& observed() const { return m_play; }

private:
    const MonotonicClock& m_clock;
    MonotonicClock::TimePoint m_start;
    std::uint64_t m_spins = 0;
    ObservedPlay m_play;
    Money m_biggestWin;
};

// "h:mm:ss", hours without limit: "0:00:05", "1:30:00", "125:00:59".
std::string formatPlayTime(std::chrono::seconds played);

}  // namespace zorbix
