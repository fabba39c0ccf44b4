#pragma once
// What the machine keeps between runs: the jackpot, the spin counters and the player's sound,
// design and bet choices. The machine file stores it field for field and the machine starts
// from it, so both hold the same values of the same width.

#include <cstdint>

#include "engine/counters.h"
#include "engine/money.h"

namespace zorbix {

// Values are kept exactly as stored; the machine's Start decides what 0 or an out-of-range
// design means.
struct MachineSettings {
    Money jackpot;
    SpinCounters counters;
    std::int16_t wheelDesign = 0;      // 1..12, 13 = random per spin
    std::int16_t winSoundChoice = 0;   // 0 = none, 1..6, 7 = Randomize
    std::int16_t loseSoundChoice = 0;  // 0 = none, 1..7, 8 = Randomize
    std::int16_t jackpotSoundOn = 0;   // 1 = on; anything else is off
    std::int16_t leverSoundOn = 0;
    std::int16_t wheelStopSoundOn = 0;
    std::int16_t betAmount = 0;  // dollars: 1..8, 16 or 24

    bool operator==(const MachineSettings&) const = default;
};

}  // namespace zorbix
