/*
 * Turns an Event into a flat row of 64-bit integers and strings and back again, with one enum
 * giving the index of each column. Writing cannot fail. Reading goes in stages: the types of the
 * whole row first, then each value that has a limited range or an encoding, with the event's kind
 * deciding which texts may be filled. The two directions mirror each other, so a change to what
 * one writes needs the same change in what the other accepts.
 */
#include "journal/row.h"

#include <limits>

namespace zorbix {

namespace {

// Indexes into a Row, in the order of kEventColumns. The assertion below compares only the counts,
// so a new column must go at the same place in both lists.
enum Col : std::size_t {
    cId,
    cKind,
    cTime,
    cPlayer,
    cBankBefore,
    cBankAfter,
    cJackpotBefore,
    cJackpotAfter,
    cPullId,
    cDesign,
    cBet,
    cLines,
    cPositions,
    cWins,
    cJackpotWon,
    cCounters,
    cPosition,
    cName,
    cAmount,
    cDebtBefore,
    cDebtAfter,
    cMode,
    cReport,
    cFlags,
    cCount
};
static_assert(cCount == kEventColumns.size());

std::int64_t integer(const Row& row, Col c) { return std::get<std::int64_t>(row[c]); }
const std::string& text(const Row& row, Col c) { return std::get<std::string>(row[c]); }
Money money(const Row& row, Col c) { return Money::fromUnits(integer(row, c)); }

// Narrows a column to int, refusing a value such as 2147483648 instead of cutting it off; `out` is
// left as it was on refusal.
bool small(const Row& row, Col c, int& out) {
    const std::int64_t v = integer(row, c);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = int(v);
    return true;
}

}  // namespace

Row toRow(const Event& e) {
    Row row;
    row[cId] = e.id;
    row[cKind] = std::int64_t(e.kind);
    row[cTime] = e.timeMs;
    row[cPlayer] = std::int64_t(e.player);
    row[cBankBefore] = e.bankBefore.units();
    row[cBankAfter] = e.bankAfter.units();
    row[cJackpotBefore] = e.jackpotBefore.units();
    row[cJackpotAfter] = e.jackpotAfter.units();
    row[cPullId] = e.pullId;
    row[cDesign] = std::int64_t(e.design);
    row[cBet] = e.bet.units();
    row[cLines] = std::int64_t(e.lines);
    // Empty for other kinds, and fromRow refuses a row of another kind whose text is not.
    row[cPositions] = e.kind == EventKind::Pull ? encodePositions(e.positions) : std::string();
    row[cWins] = encodeWins(e.wins);
    row[cJackpotWon] = std::int64_t(e.jackpotWon);
    row[cCounters] = e.counters ? encodeCounters(*e.counters) : std::string();
    row[cPosition] = std::int64_t(e.position);
    row[cName] = e.name;
    row[cAmount] = e.amount.units();
    row[cDebtBefore] = e.debtBefore.units();
    row[cDebtAfter] = e.debtAfter.units();
    row[cMode] = std::int64_t(e.mode);
    row[cReport] = e.report;
    row[cFlags] = std::int64_t(e.flags);
    return row;
}

std::optional<Event> fromRow(const Row& row, const RowHash& hash, std::string& problem) {
    // The accessors use std::get, which throws on the wrong alternative, so this pass has to come
    // before the first of them. Text and Blob columns both hold a string and are not told apart
    // here.
    for (std::size_t c = 0; c < cCount; ++c) {
        const bool isInteger = std::holds_alternative<std::int64_t>(row[c]);
        if (isInteger != (kEventColumns[c].type == ColumnType::Integer)) {
            problem = std::string("column ") + kEventColumns[c].name + " has the wrong type";
            return std::nullopt;
        }
    }
    auto refuse = [&problem](const char* column) {
        problem = std::string("column ") + column + " holds a value the game never writes";
        return std::nullopt;
    };
    Event e;
    e.id = integer(row, cId);
    const std::int64_t kind = integer(row, cKind);
    // Compared as the full 64-bit value, before the cast could change it.
    if (kind < kFirstEventKind || kind > kLastEventKind) return refuse("kind");
    e.kind = EventKind(kind);
    e.timeMs = integer(row, cTime);
    if (!small(row, cPlayer, e.player)) return refuse("player");
    e.bankBefore = money(row, cBankBefore);
    e.bankAfter = money(row, cBankAfter);
    e.jackpotBefore = money(row, cJackpotBefore);
    e.jackpotAfter = money(row, cJackpotAfter);
    e.pullId = integer(row, cPullId);
    if (!small(row, cDesign, e.design)) return refuse("design");
    e.bet = money(row, cBet);
    if (!small(row, cLines, e.lines)) return refuse("lines");
    if (e.kind == EventKind::Pull) {
        auto positions = decodePositions(text(row, cPositions));
        if (!positions) return refuse("positions");
        e.positions = *positions;
    } else if (!text(row, cPositions).empty()) {
        return refuse("positions");
    }
    auto wins = decodeWins(text(row, cWins));
    if (!wins) return refuse("wins");
    e.wins = std::move(*wins);
    const std::int64_t won = integer(row, cJackpotWon);
    // toRow writes a bool here, so 2 is refused rather than read as true.
    if (won != 0 && won != 1) return refuse("jackpot_won");
    e.jackpotWon = won == 1;
    const std::string& counters = text(row, cCounters);
    // The kind decides, not whether the text is empty: a kind that carries counters must have text
    // that decodes, and another kind must have none.
    if (carriesCounters(e.kind)) {
        e.counters = decodeCounters(counters);
        if (!e.counters) return refuse("counters");
    } else if (!counters.empty()) {
        return refuse("counters");
    }
    if (!small(row, cPosition, e.position)) return refuse("position");
    e.name = text(row, cName);
    e.amount = money(row, cAmount);
    e.debtBefore = money(row, cDebtBefore);
    e.debtAfter = money(row, cDebtAfter);
    if (!small(row, cMode, e.mode)) return refuse("mode");
    e.report = text(row, cReport);
    if (!small(row, cFlags, e.flags)) return refuse("flags");
    // Taken over as given; nothing here compares it with the row's values.
    e.hash = hash;
    return e;
}

// Built once, on the first call. Each name brings its own ", ", so the hash name closes the list
// without a trailing comma.
const std::string& eventColumnList() {
    static const std::string list = [] {
        std::string s;
        for (const Column& c : kEventColumns) s += std::string(c.name) + ", ";
        return s + kHashColumn;
    }();
    return list;
}

}  // namespace zorbix
