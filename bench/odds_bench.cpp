// Time of the whole exact odds table (all ten bet levels, with the distribution of every
// level's pay), and of the distribution count alone. The game computes the table once in the
// background; the goal is well under the tenth of a second a player notices, on two cores.
#include <benchmark/benchmark.h>

#include "odds/exact_odds.h"

namespace {

void BM_ExactTable(benchmark::State& state) {
    const auto threads = unsigned(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(zorbix::exactTable(threads));
}
BENCHMARK(BM_ExactTable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TierDistributions(benchmark::State& state) {
    const auto threads = unsigned(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(zorbix::tierDistributions(threads));
}
BENCHMARK(BM_TierDistributions)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
