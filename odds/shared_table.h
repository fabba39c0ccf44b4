#pragma once
// The exact table is the same for the whole run, so it is computed once, on a thread of its
// own, and shared: a window asks without waiting and shows the figures once they are there.

#include <vector>

#include "odds/exact_odds.h"

namespace zorbix {

// Starts the computation the first time; later calls do nothing. Never waits.
void startExactTable();

// The table once computed, else nullptr (starting the computation if need be). Never waits.
// Rethrows what the computation threw.
const std::vector<LevelOdds>* exactTableIfReady();

// The table, waiting for the computation if it still runs: for reports and tests.
// Rethrows what the computation threw.
const std::vector<LevelOdds>& sharedExactTable();

}  // namespace zorbix
