#pragma once
// Time played is measured on a clock that only moves forward: a change of the wall clock
// (daylight saving, a corrected time) must not add or remove play. Tests pass a clock they
// move by hand.

#include <chrono>

namespace zorbix {

class MonotonicClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~MonotonicClock() = default;
    virtual TimePoint now() const = 0;
};

class SteadyClock : public MonotonicClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace zorbix
