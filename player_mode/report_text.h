#pragma once
// A printed report as text, so the journal can keep every cash-in report exactly as it went to
// the printer and print it again later. One item a line, its position first:
//
//   Zorbix Slots report 1
//   page
//   3 0 Zorbix Slots - PRO
//   3.2 0.4 Cash-In Report
//
// Positions are written in the shortest form that reads back to the same double, so a report
// read back prints at exactly the same places. Backslashes, line feeds and carriage returns in
// a text are escaped (\\, \n, \r); the text is UTF-8.

#include <optional>
#include <string>
#include <string_view>

#include "player_mode/report.h"

namespace zorbix {

inline constexpr char kReportTextHeader[] = "Zorbix Slots report 1";

std::string reportText(const Report& report);
// Empty for a text reportText did not write.
std::optional<Report> reportFromText(std::string_view text);

}  // namespace zorbix
