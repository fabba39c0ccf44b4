#pragma once
// The periods a report covers: today, this week or whole days from one date to another, in
// the machine's local time, each with the words the reports print for it.

#include <QDate>
#include <QDateTime>
#include <QString>

#include "journal/period.h"
#include "journal/result.h"

namespace zorbix {

enum class PeriodChoice { Today, ThisWeek, Dates };

// The days a period covers, as the window offers them. `firstDay` starts the week.
struct PeriodRequest {
    PeriodChoice choice = PeriodChoice::Today;
    QDate from;  // Dates: the first day, included
    QDate to;    // Dates: the last day, included
    Qt::DayOfWeek firstDay = Qt::Monday;
};

// Refused, with a message saying why, when the last day lies before the first.
Result<Period> bookPeriod(const PeriodRequest& request, const QDateTime& now);

inline constexpr char kReportDateFormat[] = "MM-dd-yyyy";

// The reports' date format in the player's language (German "dd.MM.yyyy"); English keeps
// kReportDateFormat.
QString reportDateFormat();

// Dates and times as the reports print them: "12-22-2026", "12-22-2026 05:05:09 PM".
QString reportDate(const QDate& date);
QString reportDateTime(const QDateTime& time);

}  // namespace zorbix
