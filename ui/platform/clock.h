#pragma once
// The wall clock reaches the windows only through this interface, so tests can set the time.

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

// The menu-bar clock's text, "h:nn:ss AM/PM": 12-hour clock without a leading zero
// ("3:07:09 PM", "12:00:00 AM" at midnight). Independent of the locale on purpose.
QString clockCaption(const QTime& time);

}  // namespace zorbix
