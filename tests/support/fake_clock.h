#pragma once
// A clock that shows whatever time the test sets.

#include <QDateTime>
#include <utility>

#include "settings/wall_clock.h"

namespace zorbix::test {

class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(0, 0)))
        : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }
    void set(const QTime& time) { m_now.setTime(time); }

private:
    QDateTime m_now;
};

}  // namespace zorbix::test
