// SPDX-License-Identifier: MIT
// How fast the engine makes whole passwords: encoder, split and text step.
//   bench_svpuzzle [--benchmark_filter=...]
// items_per_second is passwords per second.

#include "engine/svencoder.h"
#include "engine/svpuzzle.h"
#include "engine/svpuzzletables.h"
#include "tests/support/svpuzzlespace.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#if defined(__GNUC__)
#define SVPUZZLE_REFERENCE_INLINE [[gnu::always_inline]] inline
#else
#define SVPUZZLE_REFERENCE_INLINE inline
#endif

namespace {

using namespace svpuzzle;
using svtest::ForEachWindowPuzzleInput;
using svtest::kWindowPuzzleInputs;

// Second half of making a password, shared by the benchmarks that encode. An encoder must have run
// first and GameEdition must be set, because the steps pass their data through the engine's
// globals. The index is set to 0 each time so that every password starts alike, and the last two
// calls stop the compiler from dropping the text as unused.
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
    // The edition comes from the Arg values at registration and stays fixed for the whole run.
    GameEdition = static_cast<std::int32_t>(state.range(0));
    std::string text;
    std::uint32_t n = 0;
    for (auto _ : state) {
        // Different shifts make the fields change at different rates: n = 1000 gives stage 1000,
        // extra 7, hours 125, minutes 31 and seconds 500.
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

// The hand-written Vs. and Stage Clear encoders that the layouts replaced,
// the figure the layout-driven ones are held to, side by side: out of line
// like the engine's, over the same fields.
[[gnu::noinline]] void HandWrittenVsMode()
{
    const unsigned stage = VsStage & 0xFu;
    const unsigned continues = VsContinues & 0x7Fu;
    const unsigned difficulty = VsDifficulty & 3u;
    const unsigned goodEnding = VsGoodEnding & 1u;
    const unsigned character = VsCharacter & 0xFu;
    const unsigned bank = VsCharBank & 1u;

    unsigned freedMask = 0;
    unsigned freedCount = 0;
    for (std::size_t i = 0; i < VsFreed.size(); ++i) {
        if (VsFreed[i] != 0) {
            freedMask |= 1u << i;
            ++freedCount;
        }
    }

    const unsigned sum = freedCount + continues + stage + difficulty + goodEnding + character + bank;
    const unsigned check = (sum ^ 0x2DBu) & 0x3FFu;

    const unsigned w0 = continues | stage << 7 | difficulty << 11 | goodEnding << 13 | bank << 14
        | (character & 1u) << 15;
    const unsigned w1 = (character & 0xEu) >> 1 | freedMask << 3 | (check & 3u) << 14;
    const unsigned w2 = check >> 2;
    PwWords = {static_cast<std::uint16_t>(w0), static_cast<std::uint16_t>(w1), static_cast<std::uint16_t>(w2)};
}

[[gnu::noinline]] void HandWrittenStageClearMode()
{
    const unsigned scoreLow = ClearScoreLow;
    const unsigned scoreHigh = ClearScoreHigh & 1u;
    const unsigned stageLow = ClearStageLow & 7u;
    const unsigned stageHigh = ClearStageHigh & 0xFu;
    const unsigned round = ClearRound & 0xFu;

    if (ClearSpecial == 0 && ClearFinalState == 1)
        ClearSpecial = 1;
    const unsigned special = ClearSpecial & 1u;

    const unsigned sum = special + (scoreLow & 0xFFu) + stageLow + stageHigh + round;
    const unsigned w1 = scoreHigh | stageLow << 1 | stageHigh << 4 | round << 8 | special << 12
        | (sum & 7u) << 13;
    const unsigned w2 = (sum >> 3) & 0xFFu;
    PwWords = {static_cast<std::uint16_t>(scoreLow), static_cast<std::uint16_t>(w1), static_cast<std::uint16_t>(w2)};
}

void SetVsInputs(std::uint32_t n)
{
    VsStage = static_cast<std::uint16_t>(n % 12);
    VsContinues = static_cast<std::uint16_t>(n >> 2);
    VsDifficulty = static_cast<std::uint16_t>(n >> 4);
    VsGoodEnding = static_cast<std::uint16_t>(n >> 6);
    VsCharacter = static_cast<std::uint16_t>(n % 5);
    VsCharBank = static_cast<std::uint16_t>(n >> 3);
    for (std::size_t i = 0; i < VsFreed.size(); ++i)
        VsFreed[i] = static_cast<std::uint8_t>(n >> i & 1u) * 2;
}

void SetStageClearInputs(std::uint32_t n)
{
    const std::uint32_t score = n % 100000;
    ClearScoreLow = static_cast<std::uint16_t>(score);
    ClearScoreHigh = static_cast<std::uint16_t>(score >> 16);
    ClearStageHigh = static_cast<std::uint16_t>(n % 6 + 1);
    ClearStageLow = static_cast<std::uint16_t>(n % 5 + 1);
    ClearRound = static_cast<std::uint16_t>(ClearStageHigh - 1);
    ClearSpecial = static_cast<std::uint16_t>(n >> 2 & 1u);
    ClearFinalState = static_cast<std::uint16_t>(n % 3);
}

template <void (*Encode)()>
void BM_VsPassword(benchmark::State &state)
{
    GameEdition = Skelvane;   // the window offers Vs. mode for Skelvane only
    std::string text;
    std::uint32_t n = 0;
    for (auto _ : state) {
        SetVsInputs(n);
        Encode();
        SplitAndText(text);
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VsPassword<EncodeVsMode>)->Name("BM_VsPassword");
BENCHMARK(BM_VsPassword<HandWrittenVsMode>)->Name("BM_VsPasswordHandWritten");

template <void (*Encode)()>
void BM_StageClearPassword(benchmark::State &state)
{
    GameEdition = static_cast<std::int32_t>(state.range(0));
    std::string text;
    std::uint32_t n = 0;
    for (auto _ : state) {
        SetStageClearInputs(n);
        Encode();
        SplitAndText(text);
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StageClearPassword<EncodeStageClearMode>)
    ->Name("BM_StageClearPassword")->ArgName("edition")->Arg(Skelvane)->Arg(Morrowick);
BENCHMARK(BM_StageClearPassword<HandWrittenStageClearMode>)
    ->Name("BM_StageClearPasswordHandWritten")->ArgName("edition")->Arg(Skelvane)->Arg(Morrowick);

// The hand-written encoders make the engine's words, or their figures mean nothing.
bool HandWrittenAgree()
{
    for (std::uint32_t n = 0; n < 1u << 16; ++n) {
        SetVsInputs(n);
        EncodeVsMode();
        const std::array<std::uint16_t, 3> vs = PwWords;
        HandWrittenVsMode();
        if (PwWords != vs)
            return false;

        SetStageClearInputs(n);
        EncodeStageClearMode();
        const std::array<std::uint16_t, 3> clear = PwWords;
        const std::uint16_t special = ClearSpecial;
        SetStageClearInputs(n);
        HandWrittenStageClearMode();
        if (PwWords != clear || ClearSpecial != special)
            return false;
    }
    return true;
}

// One Puzzle password as the window makes it.
void WindowPuzzle(std::uint16_t stage, std::uint16_t extra, std::uint16_t hours, std::uint16_t minutes,
                  std::uint16_t seconds, std::string &text)
{
    PuzStage = stage;
    PuzExtra = extra;
    PuzHours = hours;
    PuzMinutes = minutes;
    PuzSeconds = seconds;
    EncodePuzzleMode();
    SplitAndText(text);
}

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
                WindowPuzzle(stage, extra, hours, minutes, seconds, text);
            });
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * kWindowPuzzleInputs);
}
BENCHMARK(BM_WholePuzzleSpace)->Unit(benchmark::kMillisecond);

// The same space through the core's pure functions, the road of the command
// line and the web page: no engine state, one string a password.
void BM_WholePuzzleSpaceCore(benchmark::State &state)
{
    for (auto _ : state) {
        for (const svmodel::Edition edition : svmodel::Editions) {
            ForEachWindowPuzzleInput([edition](std::uint16_t stage, std::uint16_t extra, std::uint16_t hours,
                                               std::uint16_t minutes, std::uint16_t seconds) {
                const std::string text = password(PuzzleInputs{stage, extra, hours, minutes, seconds}, edition);
                benchmark::DoNotOptimize(text.data());
                benchmark::ClobberMemory();
            });
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * kWindowPuzzleInputs);
}
BENCHMARK(BM_WholePuzzleSpaceCore)->Unit(benchmark::kMillisecond);

// What the whole space costs at the least: the same passwords from the same
// tables by a loop of shifts, masks and look-ups alone, with each input's
// bits placed by hand and the look-ups unrolled as the engine's are. The
// core's pure passwords (BM_WholePuzzleSpaceCore) are held to 1.3 times this
// one, side by side. The window's module (BM_WholePuzzleSpace) stays above
// that: each of its three steps is a call that takes its input from the
// module's state and leaves its output there for the next, so each password
// waits on three stores read back.
template <bool Morrowick>
SVPUZZLE_REFERENCE_INLINE void ReferencePuzzle(unsigned stage, unsigned extra, unsigned hours, unsigned minutes,
                                               unsigned seconds, const char *set, char *out)
{
    const unsigned w0 = stage | extra << 7 | seconds << 8 | (minutes & 3u) << 14;
    unsigned w1 = minutes >> 2 | hours << 4;
    unsigned w2;
    if constexpr (Morrowick) {
        w1 |= (w0 & 0xFFu) << 8;
        w2 = w0 >> 8;
    } else {
        const unsigned check = (stage + (minutes & 3u) + seconds) ^ 0xFFFFu;
        w1 |= (check & 0xFFu) << 8;
        w2 = check >> 8 & 0xFFu;
    }
    const std::uint64_t number = std::uint64_t{w2} << 32 | std::uint64_t{w1 & 0xFFFFu} << 16 | (w0 & 0xFFFFu);
    const SymbolMap &map = Morrowick ? MwSymbolMap : SvSymbolMap;
#pragma GCC unroll 8
    for (std::size_t p = 0; p < kSymbolCount; ++p)
        out[p] = set[map[p][number >> (35 - 5 * p) & 0x1Fu] & 0x1Fu];
}

template <bool Morrowick>
void ReferenceSpace(char *out)
{
    const char *set = (Morrowick ? MwCharSets : SvCharSets).data();
    ForEachWindowPuzzleInput([set, out](std::uint16_t stage, std::uint16_t extra, std::uint16_t hours,
                                        std::uint16_t minutes, std::uint16_t seconds) {
        // Each password from its five inputs, as the engine's calls take
        // them: no look-up of one password is lifted out to serve the next.
        benchmark::DoNotOptimize(stage);
        benchmark::DoNotOptimize(extra);
        benchmark::DoNotOptimize(hours);
        benchmark::DoNotOptimize(minutes);
        ReferencePuzzle<Morrowick>(stage, extra, hours, minutes, seconds, set, out);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    });
}

void BM_WholePuzzleSpaceReference(benchmark::State &state)
{
    char out[kSymbolCount];
    for (auto _ : state) {
        ReferenceSpace<false>(out);
        ReferenceSpace<true>(out);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kWindowPuzzleInputs);
}
BENCHMARK(BM_WholePuzzleSpaceReference)->Unit(benchmark::kMillisecond);

// The reference makes the engine's passwords, or its figure means nothing.
bool ReferenceAgrees()
{
    bool agrees = true;
    for (const std::int32_t edition : {Skelvane, Morrowick}) {
        GameEdition = edition;
        const char *set = (edition == Morrowick ? MwCharSets : SvCharSets).data();
        ForEachWindowPuzzleInput([&](std::uint16_t stage, std::uint16_t extra, std::uint16_t hours,
                                     std::uint16_t minutes, std::uint16_t seconds) {
            if (seconds != hours * 6 || !agrees)
                return;
            std::string text;
            WindowPuzzle(stage, extra, hours, minutes, seconds, text);
            char out[kSymbolCount];
            if (edition == Morrowick)
                ReferencePuzzle<true>(stage, extra, hours, minutes, seconds, set, out);
            else
                ReferencePuzzle<false>(stage, extra, hours, minutes, seconds, set, out);
            agrees = text == std::string(out, kSymbolCount);
        });
    }
    return agrees;
}

// The text step alone, on fixed symbols.
void BM_TextStep(benchmark::State &state)
{
    GameEdition = static_cast<std::int32_t>(state.range(0));
    // No encoder or split runs here, so the symbols are filled in by hand, once and outside the
    // timed loop.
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
    if (!ReferenceAgrees()) {
        std::fprintf(stderr, "The reference loop makes other passwords than the engine\n");
        return 1;
    }
    if (!HandWrittenAgree()) {
        std::fprintf(stderr, "The hand-written encoders make other words than the engine\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseCharTables();
    return 0;
}
