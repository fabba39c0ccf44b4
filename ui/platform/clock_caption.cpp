/*
 * Builds the menu-bar time text, of which only the AM/PM mark is translated.
 */
#include "ui/platform/clock_caption.h"

#include <QCoreApplication>

namespace zorbix {

QString clockCaption(const QTime& time) {
    // Hours 0 and 12 both leave remainder 0 and show as 12; 15 shows as 3.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hour12)
        .arg(time.minute(), 2, 10, QChar('0'))
        .arg(time.second(), 2, 10, QChar('0'))
        .arg(time.hour() < 12 ? QCoreApplication::translate("ClockCaption", "AM")
                              : QCoreApplication::translate("ClockCaption", "PM"));
}

}  // namespace zorbix
