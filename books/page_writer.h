#pragma once
// Lays a report out line by line in the printed reports' grid: text items at inch positions,
// lines 0.2 in apart, a new page when the next line would pass the printable height.

#include <QString>
#include <vector>

#include "player_mode/report.h"

namespace zorbix {

struct Cell {
    double x = 0;  // inches from the left of the printable area
    QString text;
};

class PageWriter {
public:
    explicit PageWriter(double pageHeight = kReportPageHeight);

    void line(const std::vector<Cell>& cells);
    // Lines of at most `width` characters from `text`, broken between words, all at `x`; the
    // first line also holds `lead` (a caption to the left), when it has a text.
    void paragraph(double x, const QString& text, int width, const Cell& lead = {});
    void blank(int lines = 1);
    Report finish();

private:
    double m_pageHeight;
    int m_line = 0;  // lines used on the current page
    Report m_report;
};

}  // namespace zorbix
