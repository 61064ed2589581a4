#include "svpuzzle.h"

#include "svpuzzletables.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace svpuzzle {

std::uint16_t PuzStage = 0;
std::uint16_t PuzExtra = 0;
std::uint16_t PuzHours = 0;
std::uint16_t PuzMinutes = 0;
std::uint16_t PuzSeconds = 0;

std::uint16_t VsStage = 0;
std::uint16_t VsContinues = 0;
std::uint16_t VsDifficulty = 0;
std::uint16_t VsGoodEnding = 0;
std::uint16_t VsCharacter = 0;
std::uint16_t VsCharBank = 0;
std::array<std::uint8_t, 8> VsFreed{};

std::uint16_t ClearScoreLow = 0;
std::uint16_t ClearScoreHigh = 0;
std::uint16_t ClearStageHigh = 0;
std::uint16_t ClearStageLow = 0;
std::uint16_t ClearSpecial = 0;
std::uint16_t ClearRound = 0;
std::uint16_t ClearFinalState = 0;

std::array<std::uint16_t, 3> PwWords{};
std::array<std::uint16_t, 8> PwSymbols{};
std::uint8_t CharSetIndex = 0;
std::int32_t GameEdition = Skelvane;
std::string SvCharTable;
std::string MwCharTable;

namespace {

// The character table build places each character at set * 32 + column
// without a bounds check; that is only sound because every row of a column
// table puts 32 characters into 32 different columns.
template <std::size_t Places>
constexpr bool EveryRowFillsEveryColumn(const ColumnTable<Places> &table)
{
    for (const auto &row : table) {
        std::array<bool, kSetSize> seen{};
        std::size_t used = 0;
        for (const std::uint8_t column : row) {
            if (column == kUnused)
                continue;
            if (column >= kSetSize || seen[column])
                return false;
            seen[column] = true;
            ++used;
        }
        if (used != kSetSize)
            return false;
    }
    return true;
}

static_assert(SvSetZeroColumns.size() == kSetSize && MwSetZeroColumns.size() == kSetSize);
static_assert(EveryRowFillsEveryColumn(SvColumnTable));
static_assert(EveryRowFillsEveryColumn(MwColumnTable));

ErrorReporter InstalledReporter;

void ReportError(std::string_view what)
{
    std::string message = "The following error occurred while generating the password: \"";
    message += what;
    message += "\"\r\rLooks like there's a bug or two somewhere or an ";
    message += "invalid input value slipped through.";
    if (InstalledReporter)
        InstalledReporter(message);
    else
        // Through stdio: an iostream here would have every program that links
        // the engine set up the standard streams before main.
        std::fprintf(stderr, "%s\n", message.c_str());
}

template <std::size_t Places>
void BuildCharTable(std::string &table, std::string_view alphabet, const ColumnTable<Places> &columns)
{
    std::size_t pairs = 0;
    for (const auto &row : columns)
        pairs += static_cast<std::size_t>(std::count_if(row.begin(), row.end(),
            [](std::uint8_t column) { return column != kUnused; }));
    table.assign(pairs, '\0');

    // Pair n goes into set n / 32, at the column it names.
    std::size_t pair = 0;
    for (const auto &row : columns) {
        for (std::size_t place = 0; place < Places; ++place) {
            if (row[place] == kUnused)
                continue;
            table[pair / kSetSize * kSetSize + row[place]] = alphabet[place];
            ++pair;
        }
    }
}

} // namespace

void EncodePuzzleMode()
{
    const unsigned stage = PuzStage & 0x7Fu;
    const unsigned extra = PuzExtra & 1u;
    const unsigned hours = PuzHours & 0xFu;
    const unsigned minutes = PuzMinutes & 0x3Fu;
    const unsigned seconds = PuzSeconds & 0x3Fu;

    const unsigned w0 = stage | extra << 7 | seconds << 8 | (minutes & 3u) << 14;
    unsigned w1 = minutes >> 2 | hours << 4;
    unsigned w2 = 0;
    if (GameEdition != Skelvane) {
        // Morrowick carries W0 a second time instead of a check word.
        w1 |= (w0 & 0xFFu) << 8;
        w2 = w0 >> 8;
    } else {
        const unsigned check = (stage + (minutes & 3u) + seconds) ^ 0xFFFFu;
        w1 |= (check & 0xFFu) << 8;
        w2 = check >> 8;
    }
    PwWords = {static_cast<std::uint16_t>(w0), static_cast<std::uint16_t>(w1),
               static_cast<std::uint16_t>(w2)};
}

void EncodeVsMode()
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
    PwWords = {static_cast<std::uint16_t>(w0), static_cast<std::uint16_t>(w1),
               static_cast<std::uint16_t>(w2)};
}

void EncodeStageClearMode()
{
    const unsigned scoreLow = ClearScoreLow;
    const unsigned scoreHigh = ClearScoreHigh & 1u;
    const unsigned stageLow = ClearStageLow & 7u;
    const unsigned stageHigh = ClearStageHigh & 0xFu;
    const unsigned round = ClearRound & 0xFu;

    // The final stage counts as the special stage cleared, and the caller sees it.
    if (ClearSpecial == 0 && ClearFinalState == 1)
        ClearSpecial = 1;
    const unsigned special = ClearSpecial & 1u;

    const unsigned sum = special + (scoreLow & 0xFFu) + stageLow + stageHigh + round;
    const unsigned w1 = scoreHigh | stageLow << 1 | stageHigh << 4 | round << 8 | special << 12
        | (sum & 7u) << 13;
    const unsigned w2 = (sum >> 3) & 0xFFu;
    PwWords = {static_cast<std::uint16_t>(scoreLow), static_cast<std::uint16_t>(w1),
               static_cast<std::uint16_t>(w2)};
}

void SplitIntoSymbols()
{
    // The low byte of W2, W1 and W0 form one 40-bit number; symbol 0 takes its
    // top five bits and symbol 7 its lowest five. Cut word by word: a single
    // wide load of the words would stall on the encoder's 16-bit stores.
    const unsigned w0 = PwWords[0];
    const unsigned w1 = PwWords[1];
    const unsigned w2 = PwWords[2] & 0xFFu;
    auto symbol = [](unsigned bits) { return static_cast<std::uint16_t>(bits & 0x1Fu); };
    PwSymbols[0] = symbol(w2 >> 3);
    PwSymbols[1] = symbol((w2 & 7u) << 2 | w1 >> 14);
    PwSymbols[2] = symbol(w1 >> 9);
    PwSymbols[3] = symbol(w1 >> 4);
    PwSymbols[4] = symbol((w1 & 0xFu) << 1 | w0 >> 15);
    PwSymbols[5] = symbol(w0 >> 10);
    PwSymbols[6] = symbol(w0 >> 5);
    PwSymbols[7] = symbol(w0);
}

void SymbolsToPassword(std::string &text)
{
    text.clear();
    try {
        const std::string *table = &SvCharTable;
        const SymbolMap *map = &SvSymbolMap;
        if (GameEdition == Morrowick) {
            CharSetIndex = 0;
            table = &MwCharTable;
            map = &MwSymbolMap;
        }
        if (CharSetIndex >= kSetCount)
            throw std::out_of_range("character set " + std::to_string(CharSetIndex)
                                    + " does not exist (the sets are 0 to 7)");
        if (table->size() != kTableSize)
            throw std::logic_error("the character tables have not been built");

        // Eight characters fit the string's own buffer: no allocation. Nothing
        // after the resize can fail, so an error always leaves text empty.
        const char *const characters = table->data() + std::size_t{CharSetIndex} * kSetSize;
        text.resize(kSymbolCount);
        for (std::size_t p = 0; p < kSymbolCount; ++p) {
            // A symbol is five bits wide; a wider value written by hand must
            // not index past its row.
            const std::size_t column = (*map)[p][PwSymbols[p] & 0x1Fu] & 0x1Fu;
            text[p] = characters[column];
        }
    } catch (const std::exception &error) {
        ReportError(error.what());
    } catch (...) {
        ReportError("unknown error");
    }
}

std::uint16_t SwapBytes(std::uint16_t value)
{
    return static_cast<std::uint16_t>(value << 8 | value >> 8);
}

void BuildSvCharTable(std::string &table)
{
    BuildCharTable(table, SvAlphabet, SvColumnTable);

    // SvSymbolMap trades columns 11 and 12; trading the characters of set k at
    // the two columns that row k of the map trades makes the two cancel in
    // set 0, so there every symbol shows the character of its plain column.
    for (std::size_t k = 0; k < kSetCount; ++k) {
        const auto &row = SvSymbolMap[k];
        const auto j11 = static_cast<std::size_t>(std::find(row.begin(), row.end(), 0xCB) - row.begin());
        const auto j12 = static_cast<std::size_t>(std::find(row.begin(), row.end(), 0xCC) - row.begin());
        std::swap(table[k * kSetSize + j11], table[k * kSetSize + j12]);
    }
}

void BuildMwCharTable(std::string &table)
{
    BuildCharTable(table, MwAlphabet, MwColumnTable);
}

void BuildCharTables()
{
    BuildSvCharTable(SvCharTable);
    BuildMwCharTable(MwCharTable);
}

void ReleaseCharTables()
{
    std::string().swap(SvCharTable);
    std::string().swap(MwCharTable);
}

void SetErrorReporter(ErrorReporter reporter)
{
    InstalledReporter = std::move(reporter);
}

} // namespace svpuzzle
