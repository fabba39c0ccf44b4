/*
 * Turns a report into line-based text and back. Writing walks the pages in order, with a marker
 * line for the page and then one line per item. Reading splits the whole text at LF, checks the
 * header and rebuilds the pages in the same order. Escaping keeps an item's text on one line, so
 * the reader can split first and unescape later. Reading is strict: one line that does not fit
 * discards the whole report.
 */
#include "player_mode/report_text.h"

#include <charconv>
#include <cmath>

namespace zorbix {

namespace {

constexpr std::string_view kPage = "page";

void putNumber(std::string& out, double v) {
    // The shortest form of a double takes at most 24 characters, so 32 bytes are enough.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, ec == std::errc() ? end : buf);
}

std::string escaped(const QString& text) {
    std::string out;
    for (char c : text.toStdString()) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Takes each backslash together with the character after it: a, backslash, backslash, n gives a,
// backslash, n and not a line feed. A lone backslash at the end or an unknown pair gives nullopt.
std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// "x y text": two finite numbers, each followed by one blank.
std::optional<double> takeNumber(std::string_view& line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(line.data(), line.data() + blank, v);
    // The number must reach right up to the blank, so "3x " is refused although from_chars reads
    // the 3. from_chars also accepts inf and nan, hence the isfinite test.
    if (ec != std::errc() || end != line.data() + blank || !std::isfinite(v)) return std::nullopt;
    line.remove_prefix(blank + 1);
    return v;
}

}  // namespace

std::string reportText(const Report& report) {
    std::string out = kReportTextHeader;
    out += '\n';
    for (const ReportPage& page : report.pages) {
        out += kPage;
        out += '\n';
        for (const TextItem& item : page.items) {
            putNumber(out, item.x);
            out += ' ';
            putNumber(out, item.y);
            out += ' ';
            out += escaped(item.text);
            out += '\n';
        }
    }
    return out;
}

std::optional<Report> reportFromText(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // every line ends in LF
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.empty() || lines.front() != kReportTextHeader) return std::nullopt;
    Report report;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line == kPage) {
            report.pages.emplace_back();
            continue;
        }
        if (report.pages.empty()) return std::nullopt;
        // Each call strips its number and blank from line: "3 0 Cash In" leaves "0 Cash In", then
        // "Cash In", whose own blank stays in the text.
        const auto x = takeNumber(line);
        const auto y = x ? takeNumber(line) : std::nullopt;
        const auto itemText = y ? unescaped(line) : std::nullopt;
        if (!itemText) return std::nullopt;
        report.pages.back().items.push_back(
            {*x, *y, QString::fromUtf8(itemText->data(), qsizetype(itemText->size()))});
    }
    return report;
}

}  // namespace zorbix
