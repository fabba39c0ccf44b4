#include "books/period.h"

#include <QCoreApplication>
#include <QLocale>

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct PeriodText {
    Q_DECLARE_TR_FUNCTIONS(Period)
};

std::int64_t startOfDay(const QDate& day) { return day.startOfDay().toMSecsSinceEpoch(); }

Period days(const QDate& first, const QDate& last) {
    // The next day's start, not 24 hours on: a day with a clock change is 23 or 25 hours.
    const QString text = first == last
                             ? reportDate(first)
                             : PeriodText::tr("%1 to %2").arg(reportDate(first), reportDate(last));
    return {startOfDay(first), startOfDay(last.addDays(1)), text};
}

}  // namespace

QString reportDateFormat() {
    //: Qt's date format letters, in the order the language writes a date (dd.MM.yyyy).
    return QCoreApplication::translate("ReportDate", kReportDateFormat);
}

QString reportDate(const QDate& date) { return QLocale::c().toString(date, reportDateFormat()); }

QString reportDateTime(const QDateTime& time) {
    // The C locale keeps the AM/PM marker in English, as on the player list.
    return QLocale::c().toString(
        time.toLocalTime(),
        reportDateFormat() + u' ' +
            //: Qt's time format letters; a language that writes 24 hours leaves out AP.
            QCoreApplication::translate("ReportDate", "hh:mm:ss AP"));
}

Result<Period> bookPeriod(const PeriodRequest& request, const QDateTime& now) {
    const QDate today = now.toLocalTime().date();
    switch (request.choice) {
        case PeriodChoice::Today:
            return {days(today, today), Status::success()};
        case PeriodChoice::ThisWeek: {
            const int back = (today.dayOfWeek() - int(request.firstDay) + 7) % 7;
            const QDate first = today.addDays(-back);
            return {days(first, first.addDays(6)), Status::success()};
        }
        case PeriodChoice::Dates:
            break;
    }
    if (!request.from.isValid() || !request.to.isValid())
        return Result<Period>::failure(
            Status::failure(PeriodText::tr("Choose a first and a last day for the report.")));
    if (request.to < request.from)
        return Result<Period>::failure(Status::failure(
            PeriodText::tr("The last day of the period (%1) lies before its first day (%2). "
                           "Choose a last day on or after the first.")
                .arg(reportDate(request.to), reportDate(request.from))));
    return {days(request.from, request.to), Status::success()};
}

}  // namespace zorbix
