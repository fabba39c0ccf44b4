#pragma once
// A frame clock that stands still until the test moves it.

#include "ui/cabinet/frame_clock.h"

namespace zorbix::test {

class FakeFrameClock : public FrameClock {
public:
    qint64 msecs() const override { return m_now; }
    void set(qint64 ms) { m_now = ms; }
    void advance(qint64 ms) { m_now += ms; }

private:
    qint64 m_now = 1000;
};

}  // namespace zorbix::test
