#pragma once
// A stretch of the journal's time, as the books read it: from `fromMs` (included) to `toMs`
// (excluded), milliseconds since 1970 UTC, with the words the reports print for it.

#include <QDateTime>
#include <QString>
#include <cstdint>

#include "journal/result.h"

namespace zorbix {

struct Period {
    std::int64_t fromMs = 0;
    std::int64_t toMs = 0;
    QString text{};  // "12-22-2026", "12-21-2026 to 12-27-2026"; empty when nothing prints it
};

// A period between two local date-times; refused when the end lies before the start.
Result<Period> periodBetween(const QDateTime& from, const QDateTime& to);

}  // namespace zorbix
