#pragma once
// The parts every book report shares: the head of the printed pages (title, period, time of
// printing, the state of the books) and the same facts at the top of the CSV file.

#include <string>

#include "books/book_report.h"
#include "books/page_writer.h"
#include "journal/csv.h"

namespace zorbix {

// Columns of the head: the caption and its value.
inline constexpr double kCaptionX = 0.5;
inline constexpr double kValueX = 2.2;
// Characters to a line of running text from kValueX: a line of the default font to the right
// edge of the printable width.
inline constexpr int kValueWidth = 70;
inline constexpr int kTextWidth = 90;  // from kCaptionX

void writeHead(PageWriter& pages, const QString& title, const ReportHead& head);
std::string csvHead(const QString& title, const ReportHead& head);

// CSV fields: a text from the journal or the player table is guarded against spreadsheet
// formulas; money in plain decimal; a time in local ISO 8601 with its offset.
std::string csvText(const QString& text);
std::string csvMoney(Money amount);
std::string csvTime(const QDateTime& time);
std::string csvPercent(double share);

}  // namespace zorbix
