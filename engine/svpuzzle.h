// SPDX-License-Identifier: MIT
#pragma once

// The password engine as the window drives it: turns the progress of one
// game mode into the eight-character password the game accepts.
//
// The engine is one module with one program-wide state, the window's own:
// only the window and the program's start link it (svpass::svpuzzle); every
// other caller takes the pure functions of svencoder.h and svmodel.h, which
// this module is built on. Callers write the
// inputs of a mode into the fields below and then call, in this order:
//   1. the mode's encoder (EncodePuzzleMode, EncodeVsMode or
//      EncodeStageClearMode), which writes all three PwWords;
//   2. SplitIntoSymbols, which writes all eight PwSymbols;
//   3. SymbolsToPassword, which returns the eight characters.
// BuildCharTables must have run once before the first SymbolsToPassword.
// Every input is masked to its field width; nothing is rejected.

#include "engine/edition.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace svpuzzle {

// Puzzle mode inputs.
extern std::uint16_t PuzStage;     // stage index 0..59 (7 bits used)
extern std::uint16_t PuzExtra;     // 1 when the extra puzzle set is active (1 bit)
extern std::uint16_t PuzHours;     // clear time (4 bits)
extern std::uint16_t PuzMinutes;   // clear time (6 bits)
extern std::uint16_t PuzSeconds;   // clear time (6 bits)

// Vs. mode inputs.
extern std::uint16_t VsStage;        // index in the stage list (4 bits)
extern std::uint16_t VsContinues;    // continues used (7 bits)
extern std::uint16_t VsDifficulty;   // 0 Easy .. 3 Very Hard (2 bits)
extern std::uint16_t VsGoodEnding;   // 1 when the best ending was reached (1 bit)
extern std::uint16_t VsCharacter;    // 4 for the default character, else place in bank 0..3 (4 bits)
extern std::uint16_t VsCharBank;     // bank of the character in use (1 bit)
extern std::array<std::uint8_t, 8> VsFreed;   // any non-zero byte: that character is freed

// Stage Clear mode inputs.
extern std::uint16_t ClearScoreLow;     // score bits 0-15
extern std::uint16_t ClearScoreHigh;    // score bits 16 and up (bit 0 used)
extern std::uint16_t ClearStageHigh;    // first part of the stage number (4 bits)
extern std::uint16_t ClearStageLow;     // second part of the stage number (3 bits)
extern std::uint16_t ClearSpecial;      // special-stage flag (1 bit); may be set by the encoder
extern std::uint16_t ClearRound;        // round field (4 bits)
extern std::uint16_t ClearFinalState;   // only compared with 1

// The password words W0, W1, W2, written whole by the encoder called last.
extern std::array<std::uint16_t, 3> PwWords;
// Eight 5-bit symbols cut from the words; element 0 becomes the first character.
extern std::array<std::uint16_t, 8> PwSymbols;
// Character set 0..7 used by the text step; Morrowick always uses 0 and leaves 0 here.
extern std::uint8_t CharSetIndex;
// The editions, as GameEdition holds them.
inline constexpr std::int32_t Skelvane = svmodel::editionNumber(svmodel::Edition::Skelvane);
inline constexpr std::int32_t Morrowick = svmodel::editionNumber(svmodel::Edition::Morrowick);
// Skelvane or Morrowick. Any other value is no edition: EncodePuzzleMode
// throws std::out_of_range and SymbolsToPassword reports it in its error box.
extern std::int32_t GameEdition;
// The edition GameEdition holds; throws std::out_of_range for any other value.
svmodel::Edition ChosenEdition();
// Each edition's eight character sets of 32 characters, set k at k * 32.
extern std::string SvCharTable;
extern std::string MwCharTable;

// Mode encoders: each overwrites all three PwWords.
void EncodePuzzleMode();
void EncodeVsMode();
// Sets ClearSpecial to 1 when it is 0 and ClearFinalState is 1.
void EncodeStageClearMode();

// Cuts PwWords into PwSymbols, each 0..31; bits 8-15 of W2 are ignored.
void SplitIntoSymbols();

// Replaces text by the password for PwSymbols in the current edition.
// Never throws an error of its own making: any error while building the text
// is passed to the error reporter, and text then holds the characters made
// before it (possibly none).
void SymbolsToPassword(std::string &text);

// value with its two bytes exchanged.
std::uint16_t SwapBytes(std::uint16_t value);

// Fill table with the edition's 256 characters (any previous content is replaced).
void BuildSvCharTable(std::string &table);
void BuildMwCharTable(std::string &table);
// Fills SvCharTable and MwCharTable; run once at program start.
void BuildCharTables();
// Empties both character tables and frees their storage; run at program end.
void ReleaseCharTables();

// Receives the whole text of the text step's error box.
using ErrorReporter = std::function<void(const std::string &message)>;
// Installs the reporter; an empty function sends the message to standard error.
void SetErrorReporter(ErrorReporter reporter);

} // namespace svpuzzle
