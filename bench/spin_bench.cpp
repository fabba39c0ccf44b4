// Spins per second of the simulation against the nine draws alone: scoring and settling a
// spin should cost no more than drawing it.
#include <benchmark/benchmark.h>

#include "engine/seeded_random.h"
#include "engine/spin.h"

namespace {

using namespace zorbix;

void BM_NineDraws(benchmark::State& state) {
    SeededRandom random(1);
    Outcome outcome{};
    SpinCounters counters;
    for (auto _ : state) {
        DrawSymbols(random, outcome, counters);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NineDraws);

// The whole simulated spin: stake, draw, lines, jackpot test and settlement.
void BM_SimulatedSpin(benchmark::State& state) {
    const BetLevel& level = *findBetLevel(int(state.range(0)));
    SeededRandom random(1);
    Accounts accounts;
    for (auto _ : state) {
        accounts.bank = Money();
        const SpinOutcome spin = PullSpin(random, level, accounts);
        SettleSpin(spin, level, accounts);
        benchmark::DoNotOptimize(spin);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulatedSpin)->Arg(1)->Arg(8)->Arg(24);

}  // namespace
