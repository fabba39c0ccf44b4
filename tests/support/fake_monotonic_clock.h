#pragma once
// A monotonic clock that moves only when the test says so.

#include "session/monotonic_clock.h"

namespace zorbix::test {

class FakeMonotonicClock : public MonotonicClock {
public:
    TimePoint now() const override { return m_now; }
    void advance(std::chrono::steady_clock::duration by) { m_now += by; }

private:
    TimePoint m_now{std::chrono::hours(1000)};
};

}  // namespace zorbix::test
