#pragma once
// The history as a CSV file for a spreadsheet: one line per game with what the history window
// shows, in words: the game's number as the window counts it, the time in local ISO 8601 with
// its UTC offset, the design by name, the nine windows by their symbols' names, each paying
// line with its amount, money in plain decimal, and the journal's row to find it in the books.
// A reader gives back exactly what was written.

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
    std::int64_t number = 0;  // as the window counts: 1 the newest game shown
    std::int64_t game = 0;    // the pull's row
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

// The header line and one line per game, numbered from `firstNumber` on as the window numbers
// them. `nameOf` gives a player position's name (none: the names stay empty).
std::string gamesCsv(std::span<const GameRecord> games,
                     const std::function<std::string(int position)>& nameOf = {},
                     std::int64_t firstNumber = 1);
std::string gamesCsv(std::span<const GameLine> lines);

// Reads a file gamesCsv wrote; refuses, naming the line, anything else.
Result<std::vector<GameLine>> readGamesCsv(std::string_view text);

}  // namespace zorbix
