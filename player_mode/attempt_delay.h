#pragma once
// The wait that wrong administration passwords and Buy access codes impose. Each wrong entry
// in a row makes the next try wait longer, so guessing is slow, while a single slip costs
// nothing. A try during the wait is not checked at all. The count and the time of the last
// wrong entry live in zorbix.conf, so a restart does not lift the wait.

#include <QString>
#include <cstdint>
#include <functional>

#include "settings/game_config.h"
#include "settings/wall_clock.h"

namespace zorbix {

// After this many wrong entries in a row the next try waits; the wait doubles with each one
// more, up to the longest.
inline constexpr int kFreeFailures = 2;
inline constexpr std::int64_t kFirstWaitSeconds = 2;
inline constexpr std::int64_t kLongestWaitSeconds = 15 * 60;

// Seconds the next try waits after `failures` wrong entries in a row.
std::int64_t waitAfterFailures(int failures);

// "Wait 4 seconds before the next attempt." / "... 2 minutes ...", rounded up.
QString waitSentence(std::int64_t seconds);
// A try made during the wait.
QString tooSoonText(std::int64_t seconds);

class AttemptDelay {
public:
    // Stores the record after each change; a failed store keeps the wait for this run only.
    using Store = std::function<void(const FailedAttempts&)>;

    AttemptDelay(FailedAttempts& record, const Clock& clock, Store store = {})
        : m_record(record), m_clock(clock), m_store(std::move(store)) {}

    // Seconds before the next try may be checked; 0 when it may be now. A clock set back
    // before the last wrong entry counts the wait from now, so it still ends.
    std::int64_t secondsToWait();
    // A wrong entry: the count grows, the wait starts now. Returns the new wait.
    std::int64_t failed();
    // A right entry ends the run of wrong ones.
    void succeeded();

private:
    FailedAttempts& m_record;
    const Clock& m_clock;
    Store m_store;
};

}  // namespace zorbix
