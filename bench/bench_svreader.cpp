// SPDX-License-Identifier: MIT
// How fast passwords are read back, and the round trip over every window input.
//   bench_svreader [--benchmark_filter=...]
// items_per_second is passwords read per second.

#include "cli/formatter.h"
#include "cli/linereader.h"
#include "cli/outputstream.h"
#include "engine/svfind.h"
#include "engine/svpuzzle.h"
#include "engine/svreader.h"
#include "tests/support/svroundtrip.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace svmodel;
using namespace svreader;
using namespace svtest;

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
BENCHMARK_CAPTURE(BM_Read, valid_puzzle, "FP5D29C!", svmodel::Edition::Skelvane);
// Invalid in every mode: all three modes list their corrections.
BENCHMARK_CAPTURE(BM_Read, invalid_everywhere, "2?JQRCLF", svmodel::Edition::Skelvane);
// Forgiving entry: a dash, lower case, and an O that the checks settle.
BENCHMARK_CAPTURE(BM_Read, forgiving, "fp5o-29c!", svmodel::Edition::Skelvane);
// Eight look-alikes that no reading settles: 256 readings tried.
BENCHMARK_CAPTURE(BM_Read, undecided, "OOOOOOOO", svmodel::Edition::Skelvane);
BENCHMARK_CAPTURE(BM_Read, morrowick_two_modes, "N9DZ999K", svmodel::Edition::Morrowick);

// The longest input that is read: one length problem, eight character
// problems and one that counts the rest.
void BM_ReadLongest(benchmark::State &state)
{
    const std::string typed(kLongestInput, 'W');
    for (auto _ : state) {
        Reading reading = read(typed, svmodel::Edition::Skelvane);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(BM_ReadLongest)->Unit(benchmark::kMicrosecond);

// The passwords in a text that is not one, as a front end looks for them
// after reading it: a sentence, and the longest text of words that cost
// most: two characters each, so that every run of four is read, and every
// run differs (letters and digits in turn, look-alikes among them).
void BM_FindPasswords(benchmark::State &state, const std::string &text)
{
    const Reading whole = read(text, Edition::Skelvane);
    for (auto _ : state) {
        std::vector<Found> found = findPasswords(text, whole);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK_CAPTURE(BM_FindPasswords, sentence, std::string("FP?DTB!S is my password for 3-7"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPasswords, longest_words_of_two, [] {
    constexpr std::string_view characters = "0123456789ABCDEFGHJKLMNOPQRSTUVWXYZ&?!%";
    std::string text;
    for (std::uint32_t n = 1; text.size() + 3 <= kLongestInput; n = n * 1103515245u + 12345u)
        text += std::string{characters[(n >> 8) % characters.size()], characters[(n >> 16) % characters.size()], ' '};
    return text;
}())->Unit(benchmark::kMillisecond);

// svpass-cli read - on a line of 20 MB and a password after it, as the
// command line reads and writes them: the line reader keeps the start and
// counts the rest, the reader tells it as too long, and the format writes it.
void BM_ReadLongLine(benchmark::State &state, const std::string &line, svcli::OutputFormat format)
{
    const std::string input = line + "\nFP5D29C!\n";
    std::size_t written = 0;
    for (auto _ : state) {
        std::string out;
        {
            svcli::OutputStream stream(svcli::appendTo(out));
            const auto formatter = svcli::makeFormatter(format, stream);
            svcli::LineReader in = svcli::LineReader::fromText(input);
            std::string kept;
            while (in.next(kept))
                formatter->writeReading(kept, read(kept, svmodel::Edition::Skelvane,
                                                   {.charactersDropped = in.charactersDropped()}));
            stream.flush();
        }
        written = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["output_bytes"] = double(written);
}

const std::string &lineOf(char kind)
{
    static const std::string letters(20'000'000, 'A');
    static const std::string format = [] {
        std::string text;
        for (int i = 0; i < 10'000'000; ++i)
            text += "%1";
        return text;
    }();
    static const std::string random = [] {
        std::string text(20'000'000, ' ');
        std::uint32_t x = 19;
        for (char &c : text) {
            x = x * 1664525u + 1013904223u;
            c = char(x >> 24);
            if (c == '\n')
                c = ' ';
        }
        return text;
    }();
    return kind == 'A' ? letters : kind == '%' ? format : random;
}

void registerLongLines()
{
    for (const auto &[kind, name] : {std::pair{'A', "A"}, {'%', "%1"}, {'r', "random"}})
        for (const auto &[format, formatName] : {std::pair{svcli::OutputFormat::Text, "text"},
                                                 {svcli::OutputFormat::JsonLines, "json"},
                                                 {svcli::OutputFormat::Csv, "csv"}})
            benchmark::RegisterBenchmark((std::string("BM_ReadLongLine/") + name + '/' + formatName).c_str(),
                                         [kind = kind, format = format](benchmark::State &state) {
                                             BM_ReadLongLine(state, lineOf(kind), format);
                                         })
                ->Unit(benchmark::kMillisecond);
}

// The whole proof, once per iteration: every input of every page.
void BM_RoundTrip(benchmark::State &state)
{
    long long inputs = 0;
    for (auto _ : state) {
        for (const Edition edition : {svmodel::Edition::Skelvane, svmodel::Edition::Morrowick}) {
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
    registerLongLines();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    svpuzzle::ReleaseCharTables();
    return 0;
}
