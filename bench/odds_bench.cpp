// Time of the whole exact odds table (all ten bet levels); the goal is under a second on two
// cores.
#include <benchmark/benchmark.h>

#include "odds/exact_odds.h"

namespace {

void BM_ExactTable(benchmark::State& state) {
    const auto threads = unsigned(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(zorbix::exactTable(threads));
}
BENCHMARK(BM_ExactTable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
