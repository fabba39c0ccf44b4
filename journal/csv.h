#pragma once
// Comma-separated values as RFC 4180 writes them: a field holding a comma, a double quote or a
// line break is quoted, its quotes doubled; records end in CR LF. The reader takes what the
// writer makes and what spreadsheets save (LF line ends, a missing final line end).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbix {

using CsvRecord = std::vector<std::string>;

std::string csvField(std::string_view text);
// The fields joined by commas, ended by CR LF.
std::string csvLine(const CsvRecord& fields);

struct CsvParse {
    std::vector<CsvRecord> records;
    std::string problem;  // empty when the whole text was read
    int problemLine = 0;  // 1-based line of the problem
};
CsvParse parseCsv(std::string_view text);

// A text that a spreadsheet would run as a formula (it starts with =, +, -, @, a tab or a
// carriage return) gets a leading apostrophe, which spreadsheets show as text; unguardFormula
// takes it off again.
std::string guardFormula(std::string_view text);
std::string unguardFormula(std::string_view text);

}  // namespace zorbix
