#pragma once
// The history as a CSV file for a spreadsheet: one line per game with every field the history
// window shows, money in plain decimal, the time in local ISO 8601 with its UTC offset, and
// a reader that gives back exactly what was written.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "journal/history.h"
#include "journal/result.h"

namespace zorbix {

enum class Settled { Open, AtEndOfSpin, ByRecovery };

// One game as the CSV file holds it.
struct GameLine {
    std::int64_t game = 0;  // the pull's row
    std::int64_t timeMs = 0;
    int player = 0;
    std::string name;
    int design = 0;
    Money bet;
    int lines = 0;
    Outcome positions{};
    std::vector<LineWinRecord> wins;
    bool jackpotWon = false;
    Money won;
    Money bankBefore;
    Money bankAfter;
    Money jackpotBefore;
    Money jackpotAfter;
    Settled settled = Settled::Open;

    bool operator==(const GameLine&) const = default;
};

GameLine gameLine(const GameRecord& game, std::string playerName = {});

// The header line and one line per game. `nameOf` gives a player position's name (none: the
// names stay empty).
std::string gamesCsv(std::span<const GameRecord> games,
                     const std::function<std::string(int position)>& nameOf = {});
std::string gamesCsv(std::span<const GameLine> lines);

// Reads a file gamesCsv wrote; refuses, naming the line, anything else.
Result<std::vector<GameLine>> readGamesCsv(std::string_view text);

}  // namespace zorbix
