#pragma once
// The wall clock reaches the program only through this interface, so tests can set the time
// (the menu-bar clock, the dates on printed reports).

#include <QDateTime>

namespace zorbix {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace zorbix
