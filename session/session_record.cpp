/*
 * Adds up the settled spins of a session and derives time played, net and loss on request. The
 * constructor and restart() share one reset.
 */
#include "session/session_record.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/accounts.h"

namespace zorbix {

SessionRecord::SessionRecord(const MonotonicClock& clock) : m_clock(clock) { restart(); }

void SessionRecord::restart() {
    m_start = m_clock.now();
    m_spins = 0;
    m_play = ObservedPlay{};
    // add() dereferences hits, so it must hold a value from the start.
    m_play.hits = 0;
    m_biggestWin = Money();
}

void SessionRecord::add(const SettledSpin& spin) {
    bump(m_spins);
    // The level is dereferenced here and in bet(), so it must not be null.
    bump(m_play.spins[levelIndex(*spin.level)]);
    addSaturating(m_play.totalBet, spin.bet());
    addSaturating(m_play.totalWon, spin.won);
    addSaturating(m_play.jackpotsWon, spin.jackpot);
    if (!spin.won.isZero()) bump(*m_play.hits);
    m_biggestWin = std::max(m_biggestWin, spin.won);
}

std::chrono::seconds SessionRecord::timePlayed() const {
    return std::chrono::duration_cast<std::chrono::seconds>(m_clock.now() - m_start);
}

Money SessionRecord::net() const {
    // Both totals are at least zero, so only a loss beyond the range can fail.
    return m_play.totalWon.checkedSub(m_play.totalBet)
        .value_or(Money::fromUnits(std::numeric_limits<std::int64_t>::min()));
}

Money SessionRecord::loss() const {
    const Money n = net();
    if (!n.isNegative()) return Money();
    // The lowest 64-bit value has no positive counterpart, so its negation fails and the loss
    // becomes the maximum.
    return Money().checkedSub(n).value_or(
        Money::fromUnits(std::numeric_limits<std::int64_t>::max()));
}

std::string formatPlayTime(std::chrono::seconds played) {
    // Negative time shows as 0:00:00. For 5400 seconds, 5400 / 3600 = 1 and 90 % 60 = 30 give
    // "1:30:00".
    const long long total = std::max<long long>(0, played.count());
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}

}  // namespace zorbix
