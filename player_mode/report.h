#pragma once
// Printed reports as data: pages of text items placed in inches from the printable origin of
// the page. The printer and the clock reach the report code only through these interfaces, so
// a report can be built and checked without a printer or a real time.

#include <QDateTime>
#include <QString>
#include <vector>

#include "settings/status.h"
#include "settings/wall_clock.h"

namespace zorbix {

struct TextItem {
    double x = 0;  // inches from the left of the printable area
    double y = 0;  // inches from its top: the top of the text line
    QString text;

    bool operator==(const TextItem&) const = default;
};

struct ReportPage {
    std::vector<TextItem> items;
    bool operator==(const ReportPage&) const = default;
};

struct Report {
    std::vector<ReportPage> pages;
    bool operator==(const Report&) const = default;
};

// Printable height of a letter or A4 page with the usual margins.
inline constexpr double kReportPageHeight = 10.0;

// Prints every page in the printer's default font, without a dialog. A failure (no printer,
// a PDF that cannot be written) comes back as text for the user.
class Printer {
public:
    virtual ~Printer() = default;
    virtual Status print(const Report& report) = 0;
    // Where a long report must continue on the next page.
    virtual double printableHeightInches() const { return kReportPageHeight; }
};

}  // namespace zorbix
