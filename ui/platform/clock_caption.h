#pragma once
// The menu-bar clock's text; the clock itself is the program-wide Clock interface.

#include <QTime>

#include "settings/wall_clock.h"

namespace zorbix {

// The menu-bar clock's text, "h:nn:ss AM/PM": 12-hour clock without a leading zero
// ("3:07:09 PM", "12:00:00 AM" at midnight). Independent of the locale on purpose.
QString clockCaption(const QTime& time);

}  // namespace zorbix
