#pragma once
// Writes a spin outcome as the nine digits the windows show, row by row: "222 333 444".

#include <stdexcept>
#include <string_view>

#include "engine/accounts.h"
#include "engine/random.h"
#include "engine/spin.h"

namespace zorbix::test {

inline Outcome outcome(std::string_view rows) {
    Outcome o{};
    std::size_t w = 0;
    for (char c : rows) {
        if (c == ' ') continue;
        if (c < '1' || c > '8' || w == o.size()) throw std::invalid_argument("bad outcome text");
        o[w++] = std::int16_t(c - '0');
    }
    if (w != o.size()) throw std::invalid_argument("outcome needs nine windows");
    return o;
}

// What the engine fixes for a pull of `rows` at `level` with the money at `bank` and
// `jackpot`: the same steps the machine's lever takes.
inline SpinOutcome pulledSpin(std::string_view rows, const BetLevel& level, Money bank = Money(),
                              Money jackpot = kJackpotFloor) {
    struct Windows : RandomSource {
        Outcome o;
        std::size_t next = 0;
        int uniform(int, int) override { return o[next++]; }
    } draws;
    draws.o = outcome(rows);
    Accounts accounts{bank, jackpot, {}};
    return PullSpin(draws, level, accounts);
}

}  // namespace zorbix::test
