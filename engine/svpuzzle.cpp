// SPDX-License-Identifier: MIT
#include "engine/svpuzzle.h"

#include "engine/svencoder_p.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace svpuzzle {

// Keeps one password calculation in program-wide variables and runs it in stages. A mode's encoder
// packs that mode's inputs into PwWords, SplitIntoSymbols cuts the words into PwSymbols, and
// SymbolsToPassword looks the symbols up in the current edition's character table. Each stage
// reads what the one before it left behind, so a skipped stage means the next one works on stale
// values. Nothing here locks this state.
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

} // namespace

namespace {

// The errors of the steps, each thrown from out of the steps' way.
[[noreturn, gnu::cold, gnu::noinline]] void NoEdition()
{
    throw std::out_of_range("edition " + std::to_string(GameEdition)
                            + " does not exist (the editions are 0 and 1)");
}

[[noreturn, gnu::cold, gnu::noinline]] void NoCharSet()
{
    throw std::out_of_range("character set " + std::to_string(CharSetIndex)
                            + " does not exist (the sets are 0 to 7)");
}

[[noreturn, gnu::cold, gnu::noinline]] void NoCharTables()
{
    throw std::logic_error("the character tables have not been built");
}

// GameEdition holds 0 or 1 and nothing else; any other value stops the step
// that reads it rather than making a password of neither edition.
inline svmodel::Edition EditionOfGame()
{
    if (const std::optional<svmodel::Edition> edition = svmodel::editionOf(GameEdition))
        return *edition;
    NoEdition();
}

} // namespace

svmodel::Edition ChosenEdition()
{
    return EditionOfGame();
}

void EncodePuzzleMode()
{
    // Each edition's layout fixed at compile time: one test of the edition,
    // not one per field that differs.
    const PuzzleInputs inputs{PuzStage, PuzExtra, PuzHours, PuzMinutes, PuzSeconds};
    if (GameEdition == Skelvane)
        PwWords = encode<PuzzleSkelvaneLayout>(fieldsOf(inputs));
    else if (GameEdition == Morrowick)
        PwWords = encode<PuzzleMorrowickLayout>(fieldsOf(inputs));
    else
        NoEdition();
}

void EncodeVsMode()
{
    VsInputs inputs;
    inputs.stage = VsStage;
    inputs.difficulty = VsDifficulty;
    inputs.continues = VsContinues;
    inputs.goodEnding = VsGoodEnding;
    inputs.freed = VsFreed;
    inputs.character = VsCharacter;
    inputs.bank = VsCharBank;
    PwWords = packVs(inputs);
}

void EncodeStageClearMode()
{
    const StageClearInputs inputs{ClearScoreLow, ClearScoreHigh, ClearStageHigh, ClearStageLow,
                                  ClearRound, ClearSpecial, ClearFinalState};
    // The caller sees the encoder's change of the special-stage flag.
    ClearSpecial = specialAsEncoded(inputs);
    PwWords = packStageClear(inputs);
}

void SplitIntoSymbols()
{
    PwSymbols = symbolsOf(PwWords);
}

namespace {

// The text step in full: every check, the text made eight characters long
// and any error reported in the error box.
[[gnu::noinline]] void WholeTextStep(std::string &text)
{
    try {
        const svmodel::Edition edition = EditionOfGame();
        const std::string *table = &SvCharTable;
        if (edition == svmodel::Edition::Morrowick) {
            CharSetIndex = 0;
            table = &MwCharTable;
        }
        if (CharSetIndex >= kSetCount)
            NoCharSet();
        if (table->size() != kTableSize)
            NoCharTables();

        // Eight characters fit the string's own buffer: no allocation, and
        // nothing after the checks can fail.
        text.resize(kSymbolCount);
        writeMapped(PwSymbols, edition == svmodel::Edition::Morrowick ? MwSymbolMap : SvSymbolMap,
                    table->data() + std::size_t{CharSetIndex} * kSetSize, text.data());
    } catch (const std::exception &error) {
        // An error always leaves text empty.
        text.clear();
        ReportError(error.what());
    } catch (...) {
        text.clear();
        ReportError("unknown error");
    }
}

} // namespace

[[gnu::flatten]] void SymbolsToPassword(std::string &text)
{
    // The window's every password after its first: an edition, a set that
    // exists, the tables built and the last password's eight characters to
    // write over. Then no check fails and nothing is left to fail, so the
    // step calls nothing (and saves no registers); any other state takes the
    // step in full.
    if (text.size() == kSymbolCount) [[likely]] {
        if (GameEdition == Skelvane) {
            if (CharSetIndex < kSetCount && SvCharTable.size() == kTableSize) [[likely]]
                return writeMapped(PwSymbols, SvSymbolMap, SvCharTable.data() + std::size_t{CharSetIndex} * kSetSize,
                                   text.data());
        } else if (GameEdition == Morrowick) {
            CharSetIndex = 0;
            if (MwCharTable.size() == kTableSize) [[likely]]
                return writeMapped(PwSymbols, MwSymbolMap, MwCharTable.data(), text.data());
        }
    }
    WholeTextStep(text);
}

std::uint16_t SwapBytes(std::uint16_t value)
{
    // The shift is done in int, so the cast is what drops the surplus top byte: 0x1234 gives
    // 0x123400 | 0x12 = 0x123412, cut to 0x3412.
    return static_cast<std::uint16_t>(value << 8 | value >> 8);
}

void BuildSvCharTable(std::string &table)
{
    // Copied by iterators because the array has no terminating zero; the result is exactly
    // kTableSize characters, which SymbolsToPassword checks for.
    table.assign(SvCharSets.begin(), SvCharSets.end());
}

void BuildMwCharTable(std::string &table)
{
    table.assign(MwCharSets.begin(), MwCharSets.end());
}

void BuildCharTables()
{
    BuildSvCharTable(SvCharTable);
    BuildMwCharTable(MwCharTable);
}

void ReleaseCharTables()
{
    // Swapping with a temporary hands the buffer to an object that dies at once; clear() would
    // usually keep the memory.
    std::string().swap(SvCharTable);
    std::string().swap(MwCharTable);
}

void SetErrorReporter(ErrorReporter reporter)
{
    InstalledReporter = std::move(reporter);
}

} // namespace svpuzzle
