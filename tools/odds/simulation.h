#pragma once
// Plays many spins of one bet level through the real draw, scoring, jackpot and settlement
// steps with a seeded source, and reports what came back with 95% intervals.

#include <cstdint>

#include "engine/bet_levels.h"
#include "odds/observed_return.h"

namespace zorbix {

struct SimulationResult {
    std::uint64_t spins = 0;
    std::uint64_t hits = 0;  // spins on which anything was paid
    std::uint64_t jackpots = 0;
    double lineReturn = 0;   // line pays / stake
    double totalReturn = 0;  // line pays and jackpots / stake
    double hitFrequency = 0;
    ConfidenceInterval lineReturnInterval{};  // normal approximation over per-spin returns
    ConfidenceInterval hitInterval{};         // Wilson score interval
};

SimulationResult simulate(const BetLevel& level, std::uint64_t spins, std::uint64_t seed);

}  // namespace zorbix
