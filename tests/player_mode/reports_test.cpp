// Guards the printed reports: item texts, x positions and lines, date/time forms, page breaks.
#include "player_mode/reports.h"

#include <gtest/gtest.h>

#include <cmath>

#include "player_mode_fixture.h"

namespace zorbix {
namespace {

using test::usd;

// Height of one printed line, the step between neighbouring lines in every y expected below.
constexpr double h = kReportLineHeight;

// Items compared with their y rounded to a thousandth of an inch.
struct Item {
    double x, y;
    QString text;
    // Memberwise and exact: x gets no rounding, so an expected x must be the very double the
    // report stores.
    bool operator==(const Item&) const = default;
};
// Keeps the order of the page's items, so comparing two of these vectors also fixes the order in
// which a report emits its texts.
std::vector<Item> items(const ReportPage& page) {
    std::vector<Item> out;
    for (const TextItem& i : page.items)
        out.push_back({i.x, std::round(i.y * 1000) / 1000, i.text});
    return out;
}
double at(double top, int line) { return std::round((top + (line - 1) * h) * 1000) / 1000; }

TEST(PlayerListReport, DateTimeHeaderAndOneLinePerUsedPosition) {
    PlayerTable t;
    // Negative debt prints its sign after the dollar, and trailing zeros are dropped: -4000 cents
    // gives "$-40", 1250 cents "$12.5".
    t.entry(3) = {"Ann Lee", "AB3X9QZ", usd(500), Money::cents(-4000)};
    t.entry(12) = {"Bo", "k2m9p4r", Money::cents(1250), Money()};
    t.entry(0) = {"Never", "NEVER22", usd(1), usd(1)};  // entry 0 is never printed
    t.entry(7).accessCode = "DRAWN22";                  // a code without a name is unused
    const Report r = playerListReport(t, QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)));
    ASSERT_EQ(r.pages.size(), 1u);
    const double top = kPlayerListTop;
    EXPECT_EQ(items(r.pages[0]), (std::vector<Item>{
                                     {0.3, at(top, 1), "03-04-2026"},
                                     {2, at(top, 1), "09:05:07 AM"},
                                     {0.5, at(top, 3), "Position"},
                                     {1.5, at(top, 3), "Name"},
                                     {3.5, at(top, 3), "Acess Code"},
                                     {5, at(top, 3), "Limit"},
                                     {6.5, at(top, 3), "DEPT"},
                                     {0.6, at(top, 4), " 3 "},
                                     {1.5, at(top, 4), "Ann Lee"},
                                     {3.6, at(top, 4), "AB3X9QZ"},
                                     {5, at(top, 4), "$500"},
                                     {6.5, at(top, 4), "$-40"},
                                     {0.6, at(top, 5), " 12 "},
                                     {1.5, at(top, 5), "Bo"},
                                     {3.6, at(top, 5), "k2m9p4r"},
                                     {5, at(top, 5), "$12.5"},
                                     {6.5, at(top, 5), "$0"},
                                 }));
    // The expectations above move along with kPlayerListTop; this one pins the constant itself, to
    // a thousandth.
    EXPECT_EQ(at(top, 1), 0.3);
}

TEST(PlayerListReport, TimeIsTwelveHourWithLeadingZeros) {
    const PlayerTable t;
    struct Case {
        QTime time;
        const char* text;
    };
    // Both ends of each half day: hour 0 prints as 12 AM, 12 stays 12 PM, and 13 becomes 01 PM.
    for (const Case& c :
         {Case{QTime(0, 0, 1), "12:00:01 AM"}, Case{QTime(12, 30, 0), "12:30:00 PM"},
          Case{QTime(13, 4, 5), "01:04:05 PM"}, Case{QTime(23, 59, 59), "11:59:59 PM"}}) {
        const Report r = playerListReport(t, QDateTime(QDate(2026, 12, 22), c.time));
        // The time is the second item, after the date, even when the table has no used position.
        EXPECT_EQ(r.pages.at(0).items.at(1).text, c.text);
        EXPECT_EQ(r.pages.at(0).items.at(0).text, "12-22-2026");
    }
}

TEST(PlayerListReport, WithNoUsedPositionOnlyTheDateAndHeaderLines) {
    const Report r = playerListReport(PlayerTable(), QDateTime(QDate(2026, 1, 2), QTime(8, 0)));
    ASSERT_EQ(r.pages.size(), 1u);
    // Two items for date and time plus five column headings.
    ASSERT_EQ(r.pages[0].items.size(), 7u);
    EXPECT_EQ(r.pages[0].items.back().text, "DEPT");
}

TEST(PlayerListReport, AFullTableContinuesOnFurtherPagesWithinThePrintableHeight) {
    PlayerTable t;
    for (int p = 1; p <= 100; ++p)
        t.entry(p) = {QStringLiteral("P%1").arg(p), "CODE222", usd(p), Money()};
    const Report r = playerListReport(t, QDateTime(QDate(2026, 1, 2), QTime(8, 0)));
    ASSERT_GT(r.pages.size(), 1u);
    std::vector<QString> numbers;
    for (const ReportPage& page : r.pages) {
        // A page break must not leave a blank page, not even at the end.
        ASSERT_FALSE(page.items.empty());
        for (const TextItem& i : page.items) {
            EXPECT_GE(i.y, 0);
            // An item's y is the top of its line, so the whole line height has to fit on the page.
            // The small allowance absorbs floating-point error for a line ending exactly at the
            // edge.
            EXPECT_LE(i.y + h, kReportPageHeight + 1e-9) << i.text.toStdString();
            // Only position numbers stand at x 0.6; their heading is at 0.5 and so is not
            // collected, on whichever pages it appears.
            if (i.x == 0.6) numbers.push_back(i.text);
        }
    }
    // Stops here on a wrong count, because the loop below indexes up to 99.
    ASSERT_EQ(numbers.size(), 100u);  // every position once, in order
    for (int p = 1; p <= 100; ++p)
        EXPECT_EQ(numbers[std::size_t(p - 1)], QStringLiteral(" %1 ").arg(p));
}

TEST(CashInReport, TitleHeaderAndTheSettledLineThenWhatTiesItToTheBooks) {
    const Report r = cashInReport({7, "Cy Dee", Money::cents(7050), usd(-20), usd(30),
                                   QDateTime(QDate(2027, 1, 4), QTime(13, 5, 9)), 812});
    ASSERT_EQ(r.pages.size(), 1u);
    const double top = kCashInReportTop;
    // The same 7050 cents appear in two forms: "$70.5" in the settled line and "$70.50" under
    // "Paid out". The time here is 24-hour with the year first, unlike the player list.
    EXPECT_EQ(items(r.pages[0]), (std::vector<Item>{
                                     {3, at(top, 1), "Zorbix Slots - PRO"},
                                     {3.2, at(top, 3), "Cash-In Report"},
                                     {1, at(top, 6), "Position"},
                                     {2.5, at(top, 6), "Name"},
                                     {4.5, at(top, 6), "Funds"},
                                     {6, at(top, 6), "Dept"},
                                     {1.2, at(top, 7), " 7 "},
                                     {2.5, at(top, 7), "Cy Dee"},
                                     {4.5, at(top, 7), "$70.5"},
                                     {6, at(top, 7), "$-20"},
                                     {1, at(top, 9), "Date and time"},
                                     {3, at(top, 9), "2027-01-04 13:05:09"},
                                     {1, at(top, 10), "Paid out"},
                                     {3, at(top, 10), "$70.50"},
                                     {1, at(top, 11), "Applied to debt"},
                                     {3, at(top, 11), "$30.00"},
                                     {1, at(top, 12), "Journal movement"},
                                     {3, at(top, 12), "812"},
                                 }));
    // Without books to number it, or a clock, those lines are left out.
    const Report plain = cashInReport({7, "Cy Dee", Money::cents(7050), usd(-20), {}, {}, 0});
    // The full report has 18 items; dropping the label and value of both the date line and the
    // journal line leaves 14. The "Applied to debt" line stays even with a zero amount.
    EXPECT_EQ(items(plain.pages[0]).size(), 14u);
}

}  // namespace
}  // namespace zorbix
