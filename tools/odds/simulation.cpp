#include "simulation.h"

#include <cmath>

#include "engine/seeded_random.h"
#include "engine/spin.h"

namespace zorbix {

namespace {}

SimulationResult simulate(const BetLevel& level, std::uint64_t spins, std::uint64_t seed) {
    SeededRandom random(seed);
    Accounts accounts;
    const Money bet = level.bet();
    // Sums of per-spin line pay in money units and of its square; 128 bits so that no count
    // of spins a run can reach overflows them.
    __int128 linePaid = 0, jackpotPaid = 0;
    long double squares = 0;
    SimulationResult r;
    r.spins = spins;
    for (std::uint64_t i = 0; i < spins; ++i) {
        // The bank only carries one spin here; totals are kept above, so it never runs out.
        accounts.bank = Money();
        const SpinOutcome spin = PullSpin(random, level, accounts);
        if (spin.jackpotWon) {
            ++r.jackpots;
            jackpotPaid += spin.jackpotPaid.units();
        }
        SettleSpin(spin, level, accounts);
        const Money lines = spin.linesPaid;
        if (!spin.win.amount.isZero()) ++r.hits;
        linePaid += lines.units();
        squares += (long double)lines.units() * (long double)lines.units();
    }
    if (spins == 0) return r;

    const double n = double(spins), stake = double(bet.units());
    const double mean = double(linePaid) / n;  // money units per spin
    const double variance =
        std::max(0.0L, squares / n - (long double)mean * mean) * n / std::max(1.0, n - 1);
    const double half = kZ95 * std::sqrt(variance / n);
    r.lineReturn = mean / stake;
    r.totalReturn = (double(linePaid) + double(jackpotPaid)) / (n * stake);
    r.lineReturnInterval = {(mean - half) / stake, (mean + half) / stake};

    const double p = double(r.hits) / n, z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double spread = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    r.hitFrequency = p;
    r.hitInterval = {centre - spread, centre + spread};
    return r;
}

}  // namespace zorbix
