#pragma once
// Wall clocks for tests: one that shows whatever time the test sets, and one that steps a
// second at every reading.

#include <QDateTime>
#include <cstdint>
#include <utility>

#include "settings/wall_clock.h"

namespace zorbix::test {

class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(0, 0)))
        : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }
    void set(const QTime& time) { m_now.setTime(time); }
    void advance(std::int64_t seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

// 2024-03-01 12:00:00 UTC unless told otherwise, then one second later at every reading, so
// every journal row a test appends has a time of its own.
class StepClock : public Clock {
public:
    static constexpr std::int64_t kStart = 1709294400000;
    explicit StepClock(std::int64_t start = kStart) : m_start(start) {}
    QDateTime now() const override {
        return QDateTime::fromMSecsSinceEpoch(m_start + 1000 * m_n++);
    }
    // The time the next reading gives.
    std::int64_t next() const { return m_start + 1000 * m_n; }
    void skip(std::int64_t seconds) { m_n += seconds; }

private:
    std::int64_t m_start;
    mutable std::int64_t m_n = 0;
};

}  // namespace zorbix::test
