#pragma once
// The journal's one table as columns: the order in which rows are written, read back and
// hashed. An Event converts to a row of plain values and back; reading refuses a row whose
// values the program could not have written (a damaged or edited file).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "journal/event.h"

namespace zorbix {

enum class ColumnType { Integer, Text, Blob };

struct Column {
    const char* name;
    ColumnType type;
};

// Every column but the hash, in table order; the hash is the last column.
inline constexpr std::array<Column, 24> kEventColumns{{
    {"id", ColumnType::Integer},
    {"kind", ColumnType::Integer},
    {"time_ms", ColumnType::Integer},
    {"player", ColumnType::Integer},
    {"bank_before", ColumnType::Integer},
    {"bank_after", ColumnType::Integer},
    {"jackpot_before", ColumnType::Integer},
    {"jackpot_after", ColumnType::Integer},
    {"pull_id", ColumnType::Integer},
    {"design", ColumnType::Integer},
    {"bet", ColumnType::Integer},
    {"lines", ColumnType::Integer},
    {"positions", ColumnType::Text},
    {"wins", ColumnType::Text},
    {"jackpot_won", ColumnType::Integer},
    {"counters", ColumnType::Text},
    {"position", ColumnType::Integer},
    {"name", ColumnType::Text},
    {"amount", ColumnType::Integer},
    {"debt_before", ColumnType::Integer},
    {"debt_after", ColumnType::Integer},
    {"mode", ColumnType::Integer},
    {"report", ColumnType::Blob},
    {"flags", ColumnType::Integer},
}};
inline constexpr const char* kHashColumn = "hash";

using Value = std::variant<std::int64_t, std::string>;
using Row = std::array<Value, kEventColumns.size()>;

Row toRow(const Event& event);
// Empty, with `problem` set to the first offending column, when the row cannot be an event.
std::optional<Event> fromRow(const Row& row, const RowHash& hash, std::string& problem);

// "id, kind, ..., flags, hash": the select list and insert list of every statement.
const std::string& eventColumnList();

}  // namespace zorbix
