#pragma once
// The two printed reports: the administrator's player list and a player's cash-in report.
//
// Text lines are 0.2 in apart: about a 10- to 12-point default font with a little leading, so
// an empty line in the layout leaves a visible gap. The player list continues on a new page
// when the next line would pass the printer's printable height.

#include <QDateTime>

#include "engine/money.h"
#include "player_mode/report.h"
#include "players/player_table.h"

namespace zorbix {

inline constexpr double kReportLineHeight = 0.2;  // inches between two text lines
inline constexpr double kPlayerListTop = 0.3;     // the date line's y
inline constexpr double kCashInReportTop = 0.0;   // the cash-in report starts at the top

// A number as the reports print it: one blank before the digits and one after.
QString reportNumber(int n);

// Date (mm-dd-yyyy) and time (hh:mm:ss AM/PM), an empty line, the header and one line per
// used position in position order.
Report playerListReport(const PlayerTable& players, const QDateTime& now,
                        double pageHeight = kReportPageHeight);

// The settled figures of one cash-in: `funds` is what is paid out to the player, `applied`
// what of the bank went to the debt; `when` and `movement` (the books' number of the cash-in,
// 0 when there are no books) let the paper be matched to the books.
struct CashInFigures {
    int position = 0;
    QString name;
    Money funds;
    Money debt;
    Money applied;
    QDateTime when;
    std::int64_t movement = 0;
};
// The design's lines (title, heading, position, name, funds, debt), then below them the date
// and time, the amounts paid out and applied, and the movement number.
Report cashInReport(const CashInFigures& figures);

}  // namespace zorbix
