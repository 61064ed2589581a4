// How fast passwords are read back, and the round trip over every window input.
//   bench_svreader [--benchmark_filter=...]
// items_per_second is passwords read per second.

#include "svreader.h"
#include "svroundtrip.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace svmodel;

// One reading as a user would ask for it, corrections included.
void BM_Read(benchmark::State &state, const char *typed, Edition edition)
{
    for (auto _ : state) {
        Reading reading = read(typed, edition);
        benchmark::DoNotOptimize(reading);
    }
    state.SetItemsProcessed(state.iterations());
}
// Valid in Puzzle, corrections for the other two modes.
BENCHMARK_CAPTURE(BM_Read, valid_puzzle, "FP5D29C!", svpuzzle::Skelvane);
// Invalid in every mode: all three modes list their corrections.
BENCHMARK_CAPTURE(BM_Read, invalid_everywhere, "2?JQRCLF", svpuzzle::Skelvane);
// Forgiving entry: a dash, lower case, and an O that the checks settle.
BENCHMARK_CAPTURE(BM_Read, forgiving, "fp5o-29c!", svpuzzle::Skelvane);
// Eight look-alikes that no reading settles: 256 readings tried.
BENCHMARK_CAPTURE(BM_Read, undecided, "OOOOOOOO", svpuzzle::Skelvane);
BENCHMARK_CAPTURE(BM_Read, morrowick_two_modes, "N9DZ999K", svpuzzle::Morrowick);

// A long paste: one length problem and ten thousand character problems.
void BM_ReadLong(benchmark::State &state)
{
    const std::string typed(10000, 'W');
    for (auto _ : state) {
        Reading reading = read(typed, svpuzzle::Skelvane);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(BM_ReadLong)->Unit(benchmark::kMicrosecond);

// The whole proof, once per iteration: every input of every page.
void BM_RoundTrip(benchmark::State &state)
{
    long long inputs = 0;
    for (auto _ : state) {
        for (const Edition edition : {svpuzzle::Skelvane, svpuzzle::Morrowick}) {
            inputs += roundTripPuzzle(edition).inputs;
            inputs += roundTripStageClear(edition).inputs;
        }
        inputs += roundTripVs().inputs;
    }
    state.SetItemsProcessed(inputs);
}
BENCHMARK(BM_RoundTrip)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    svpuzzle::BuildCharTables();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    svpuzzle::ReleaseCharTables();
    return 0;
}
