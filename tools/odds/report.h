#pragma once
// The odds tool's printed forms: aligned tables for a reader and CSV for a spreadsheet.

#include <ostream>
#include <vector>

#include "odds/exact_odds.h"
#include "simulation.h"

namespace zorbix {

// One row per bet level, then one row per pattern with its chance per line and its pay at
// every level.
void printOddsTable(std::ostream& out, const std::vector<LevelOdds>& table);
// One row per bet level; each pattern's chance and pay in two columns of its own.
void printOddsCsv(std::ostream& out, const std::vector<LevelOdds>& table);

struct SimulationRow {
    const LevelOdds* exact;
    SimulationResult observed;
};
void printSimulationTable(std::ostream& out, const std::vector<SimulationRow>& rows,
                          std::uint64_t seed);
void printSimulationCsv(std::ostream& out, const std::vector<SimulationRow>& rows,
                        std::uint64_t seed);

}  // namespace zorbix
