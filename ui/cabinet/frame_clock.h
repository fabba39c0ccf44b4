#pragma once
// The time the drawing between animation ticks reads: milliseconds from an arbitrary start,
// never going backwards. The window uses a steady clock; tests hand in one they set by hand,
// so no test sleeps or waits on a real timer.

#include <QElapsedTimer>

namespace zorbix {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual qint64 msecs() const = 0;
};

class SteadyFrameClock : public FrameClock {
public:
    SteadyFrameClock() { m_timer.start(); }
    qint64 msecs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

}  // namespace zorbix
