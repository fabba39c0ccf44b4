// Guards the text a printed report is kept as: it reads back to the very same pages (places to
// the last bit, any text), it is refused when it is anything else, and the page layout of the
// books (page breaks, wrapped lines) keeps to the printable height.

#include "player_mode/report_text.h"

#include <gtest/gtest.h>

#include "books/page_writer.h"
#include "player_mode/reports.h"

namespace zorbix::test {
namespace {

TEST(ReportText, ReadsBackToTheSamePagesAndTheSameText) {
    Report awkward;
    awkward.pages.push_back({{{3, 0, "Zorbix Slots - PRO"},
                              {0.1 + 0.2, 0.2 * 5, QStringLiteral("back\\slash \\n not a break")},
                              {1e-9, 9.8000000000000007, QStringLiteral("line\nfeed\r\nand CR")},
                              {2.5, 1.2, QStringLiteral("Zoë 名前 \t tab")},
                              {4.5, 1.2, QString()}}});
    awkward.pages.push_back({});  // an empty page stays a page
    awkward.pages.push_back({{{-0.5, 123456.789, QStringLiteral(" 7 ")}}});
    const Report cashIn = cashInReport(
        {12, QStringLiteral("Ann Lee"), Money::cents(531130), Money::cents(-2050), {}, {}, 0});
    for (const Report& r : {awkward, cashIn, Report{}}) {
        const std::string text = reportText(r);
        const std::optional<Report> back = reportFromText(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, r) << text;  // doubles compared exactly
        EXPECT_EQ(reportText(*back), text);
    }
    EXPECT_EQ(reportText(cashIn).substr(0, 50),
              "Zorbix Slots report 1\npage\n3 0 Zorbix Slots - PRO\n");
}

TEST(ReportText, AnythingElseIsRefused) {
    const char* refused[] = {
        "",
        "Zorbix Slots report 2\npage\n",
        "Zorbix Slots report 1\n1 2 before any page\n",
        "Zorbix Slots report 1\npage\n1 2 no final line feed",
        "Zorbix Slots report 1\npage\nx 2 text\n",
        "Zorbix Slots report 1\npage\n1 nan text\n",
        "Zorbix Slots report 1\npage\n1 inf text\n",
        "Zorbix Slots report 1\npage\n12\n",
        "Zorbix Slots report 1\npage\n1 2 bad escape \\t\n",
        "Zorbix Slots report 1\npage\n1 2 dangling \\\n",
        "Cash-In Report\r\n 9 Zoë\t$87.5\r\n",
    };
    for (const char* text : refused) EXPECT_FALSE(reportFromText(text)) << text;
}

TEST(PageWriter, BreaksPagesAtThePrintableHeightAndNeverStartsOneWithAGap) {
    PageWriter pages(1.0);  // five lines a page
    for (int i = 1; i <= 4; ++i) pages.line({{1, QString::number(i)}});
    pages.blank(3);  // one fits, the rest would start the next page
    pages.line({{1, QStringLiteral("5")}, {3, QStringLiteral("beside")}});
    pages.paragraph(0.5, QStringLiteral("one two three four five six"), 10, {0.1, "Lead"});
    pages.blank(2);
    const Report r = pages.finish();
    ASSERT_EQ(r.pages.size(), 2u) << "the gap at the end leaves no empty page";
    EXPECT_EQ(r.pages[0].items.size(), 4u);
    const std::vector<TextItem> second = {
        {1, 0, "5"},           {3, 0, "beside"},         {0.1, 0.2, "Lead"},
        {0.5, 0.2, "one two"}, {0.5, 0.4, "three four"}, {0.5, 0.6000000000000001, "five six"}};
    EXPECT_EQ(r.pages[1].items, second);
    for (const ReportPage& p : r.pages)
        for (const TextItem& item : p.items) EXPECT_LE(item.y + kReportLineHeight, 1.0 + 1e-9);
}

}  // namespace
}  // namespace zorbix::test
