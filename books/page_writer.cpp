#include "books/page_writer.h"

#include "player_mode/reports.h"

namespace zorbix {

PageWriter::PageWriter(double pageHeight) : m_pageHeight(pageHeight) {
    m_report.pages.emplace_back();
}

void PageWriter::line(const std::vector<Cell>& cells) {
    // A page holds at least one line, however small the printer says it is.
    if (m_line > 0 && (m_line + 1) * kReportLineHeight > m_pageHeight) {
        m_report.pages.emplace_back();
        m_line = 0;
    }
    const double y = m_line * kReportLineHeight;
    for (const Cell& c : cells) m_report.pages.back().items.push_back({c.x, y, c.text});
    ++m_line;
}

void PageWriter::blank(int lines) {
    for (int i = 0; i < lines && m_line > 0; ++i) {
        // A page never starts with empty lines: a gap at the foot of a page ends the page.
        if ((m_line + 1) * kReportLineHeight > m_pageHeight) {
            m_report.pages.emplace_back();
            m_line = 0;
        } else {
            ++m_line;
        }
    }
}

Report PageWriter::finish() {
    if (m_report.pages.size() > 1 && m_report.pages.back().items.empty()) m_report.pages.pop_back();
    return std::move(m_report);
}

void PageWriter::paragraph(double x, const QString& text, int width, const Cell& lead) {
    // Whole words to a line: the printer's font is not known here, so the width is counted in
    // characters of an average default font.
    QString current;
    bool first = true;
    auto put = [&] {
        std::vector<Cell> cells;
        if (first && !lead.text.isEmpty()) cells.push_back(lead);
        cells.push_back({x, current});
        line(cells);
        current.clear();
        first = false;
    };
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!current.isEmpty() && current.size() + 1 + word.size() > width) put();
        current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!current.isEmpty()) put();
}

}  // namespace zorbix
