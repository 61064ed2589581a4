// SPDX-License-Identifier: MIT
// How fast the engine makes whole passwords: encoder, split and text step.
//   bench_svpuzzle [--benchmark_filter=...]
// items_per_second is passwords per second.

#include "engine/svpuzzle.h"
#include "tests/support/svpuzzlespace.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace svpuzzle;

void SplitAndText(std::string &text)
{
    CharSetIndex = 0;
    SplitIntoSymbols();
    SymbolsToPassword(text);
    benchmark::DoNotOptimize(text.data());
    benchmark::ClobberMemory();
}

// The inputs change with every password so that no two in a row are alike;
// the encoders mask them to their widths.
void BM_PuzzlePassword(benchmark::State &state)
{
    GameEdition = static_cast<std::int32_t>(state.range(0));
    std::string text;
    std::uint32_t n = 0;
    for (auto _ : state) {
        PuzStage = static_cast<std::uint16_t>(n);
        PuzExtra = static_cast<std::uint16_t>(n >> 7);
        PuzHours = static_cast<std::uint16_t>(n >> 3);
        PuzMinutes = static_cast<std::uint16_t>(n >> 5);
        PuzSeconds = static_cast<std::uint16_t>(n >> 1);
        EncodePuzzleMode();
        SplitAndText(text);
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PuzzlePassword)->ArgName("edition")->Arg(Skelvane)->Arg(Morrowick);

void BM_VsPassword(benchmark::State &state)
{
    GameEdition = Skelvane;   // the window offers Vs. mode for Skelvane only
    std::string text;
    std::uint32_t n = 0;
    for (auto _ : state) {
        VsStage = static_cast<std::uint16_t>(n % 12);
        VsContinues = static_cast<std::uint16_t>(n >> 2);
        VsDifficulty = static_cast<std::uint16_t>(n >> 4);
        VsGoodEnding = static_cast<std::uint16_t>(n >> 6);
        VsCharacter = static_cast<std::uint16_t>(n % 5);
        VsCharBank = static_cast<std::uint16_t>(n >> 3);
        for (std::size_t i = 0; i < VsFreed.size(); ++i)
            VsFreed[i] = static_cast<std::uint8_t>(n >> i & 1u) * 2;
        EncodeVsMode();
        SplitAndText(text);
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VsPassword);

void BM_StageClearPassword(benchmark::State &state)
{
    GameEdition = static_cast<std::int32_t>(state.range(0));
    std::string text;
    std::uint32_t n = 0;
    for (auto _ : state) {
        const std::uint32_t score = n % 100000;
        ClearScoreLow = static_cast<std::uint16_t>(score);
        ClearScoreHigh = static_cast<std::uint16_t>(score >> 16);
        ClearStageHigh = static_cast<std::uint16_t>(n % 6 + 1);
        ClearStageLow = static_cast<std::uint16_t>(n % 5 + 1);
        ClearRound = static_cast<std::uint16_t>(ClearStageHigh - 1);
        ClearSpecial = static_cast<std::uint16_t>(n >> 2 & 1u);
        ClearFinalState = static_cast<std::uint16_t>(n % 3);
        EncodeStageClearMode();
        SplitAndText(text);
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StageClearPassword)->ArgName("edition")->Arg(Skelvane)->Arg(Morrowick);

// Every Puzzle password the window can ask for: stages 1-1 to 6-10, with and
// without the extra set, 0:00:00 to 9:59:59, in both editions.
void BM_WholePuzzleSpace(benchmark::State &state)
{
    std::string text;
    for (auto _ : state) {
        for (const std::int32_t edition : {Skelvane, Morrowick}) {
            GameEdition = edition;
            ForEachWindowPuzzleInput([&text](std::uint16_t stage, std::uint16_t extra, std::uint16_t hours,
                                             std::uint16_t minutes, std::uint16_t seconds) {
                PuzStage = stage;
                PuzExtra = extra;
                PuzHours = hours;
                PuzMinutes = minutes;
                PuzSeconds = seconds;
                EncodePuzzleMode();
                SplitAndText(text);
            });
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * kWindowPuzzleInputs);
}
BENCHMARK(BM_WholePuzzleSpace)->Unit(benchmark::kMillisecond);

// The text step alone, on fixed symbols.
void BM_TextStep(benchmark::State &state)
{
    GameEdition = static_cast<std::int32_t>(state.range(0));
    PwSymbols = {31, 30, 3, 9, 29, 30, 29, 27};
    std::string text;
    for (auto _ : state) {
        CharSetIndex = 0;
        SymbolsToPassword(text);
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextStep)->ArgName("edition")->Arg(Skelvane)->Arg(Morrowick);

} // namespace

int main(int argc, char **argv)
{
    BuildCharTables();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseCharTables();
    return 0;
}
