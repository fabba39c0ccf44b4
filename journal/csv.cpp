/*
 * Writes and reads comma-separated text and shields texts that a spreadsheet would take for
 * formulas. csvLine builds a record from fields that csvField quotes where needed; parseCsv walks
 * the text once, collecting characters into a field, fields into a record and records into the
 * result. It stops at the first malformed quote, leaving the records completed so far beside the
 * problem and its line. The formula guard is a separate step for the caller, applied before
 * quoting and removed after parsing.
 */
#include "journal/csv.h"

namespace zorbix {

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    // For example, a"b becomes "a""b".
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string csvLine(const CsvRecord& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += ',';
        line += csvField(fields[i]);
    }
    return line + "\r\n";
}

CsvParse parseCsv(std::string_view text) {
    CsvParse out;
    CsvRecord record;
    std::string field;
    bool started = false;  // something of the current record has been read
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    // Clearing after the moves matters: a moved-from string or vector has no promised content, and
    // both are filled again for the next record.
    auto endRecord = [&] {
        record.push_back(std::move(field));
        field.clear();
        out.records.push_back(std::move(record));
        record.clear();
        started = false;
    };
    while (i < n) {
        started = true;
        // A quote opens a quoted field only at the field's start; in 5"x it is an ordinary
        // character.
        if (text[i] == '"' && field.empty()) {
            // A quoted field runs to the next quote that is not doubled.
            const int startLine = line;
            ++i;
            while (true) {
                if (i >= n) {
                    out.problem = "a quoted field is not closed";
                    out.problemLine = startLine;
                    return out;
                }
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // Only LF counts here, so a quoted CR LF adds one line.
                if (text[i] == '\n') ++line;
                field += text[i++];
            }
            if (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                out.problem = "text follows a closing quote";
                out.problemLine = line;
                return out;
            }
            continue;
        }
        const char c = text[i];
        if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRecord();
            // CR LF is consumed as one line end; taken singly, the LF would add an empty record.
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            ++line;
        } else {
            field += c;
            ++i;
        }
    }
    // Adds a last record that has no line end. After a final line end started is false, so no
    // empty record follows.
    if (started) endRecord();
    return out;
}

std::string guardFormula(std::string_view text) {
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        return "'" + std::string(text);
    return std::string(text);
}

std::string unguardFormula(std::string_view text) {
    // Looks at the second character so that an ordinary leading apostrophe, as in 'tis, stays.
    if (text.size() >= 2 && text.front() == '\'' &&
        std::string_view("=+-@\t\r").find(text[1]) != std::string_view::npos)
        return std::string(text.substr(1));
    return std::string(text);
}

}  // namespace zorbix
