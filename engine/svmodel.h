#pragma once

// The progress model: what each page of the window shows, as plain values,
// with the page rules that every front end (the window, the reader, the
// command-line tool) shares, and the one road from such a value to its
// password.
//
// A progress value holds what the page's controls hold. Its engine inputs are
// what the window's Make Password writes into the engine for it; makePassword
// writes exactly those inputs, in the window's order, and runs the engine, so
// the engine's state afterwards is what the window leaves (including the
// encoder's own change of ClearSpecial). No Qt here.

#include "svencoder.h"
#include "svpuzzle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svmodel {

// svpuzzle::Skelvane or svpuzzle::Morrowick, as GameEdition holds them.
using Edition = std::int32_t;

// ---- Names ----

// The characters, as CharNamesList and the use list show them: 0 is the
// default character "Tobbin", 1..8 the freeable ones in list order.
inline constexpr std::size_t kCharacterCount = 9;
inline constexpr std::size_t kFreeableCount = 8;
inline constexpr std::array<std::string_view, kCharacterCount> CharacterNames{
    "Tobbin", "Quellan", "Brannock", "Fenwick", "Dornel", "Pibbet", "Grusk", "Vash Tor", "Ombrel"};
// The freed-characters list: freeable character i is CharacterNames[i + 1],
// spelt as that list shows it (one name differs from the use list's spelling).
inline constexpr std::array<std::string_view, kFreeableCount> FreeableNames{
    "Quellan", "Brannock", "Fenwick", "Dornel", "Pibbet", "Grusk", "Vashtor", "Ombrel"};

// The Vs. stage list: the ten stages, then the two the difficulty adds.
inline constexpr std::size_t kVsStageCount = 12;
inline constexpr std::array<std::string_view, kVsStageCount> VsStageNames{
    "Tamsel", "Orvik", "Pellum", "Drisk", "Nolvay", "Querith", "Hestal", "Cobrin",
    "Varnath", "Tellimor", "Zintar", "Gorvath"};

enum Difficulty { dfEasy, dfNormal, dfHard, dfVeryHard };
inline constexpr std::array<std::string_view, 4> DifficultyNames{"Easy", "Normal", "Hard", "Very Hard"};

// Item indexes of the character options.
enum CharOption { coStageSync, coCustom, coAllFreed, coNoneFreed };
inline constexpr std::array<std::string_view, 4> CharOptionNames{
    "Stage Sync", "Custom", "All Freed", "None Freed"};

// Which of the three Stage Clear stage-type buttons is selected.
enum ClearStageType { ctCustom, ctSpecial, ctFinal };

inline constexpr std::array<std::string_view, 2> EditionNames{"Skelvane", "Morrowick"};

// ---- Progress values ----

// The Puzzle page. The window's ranges: stage 1-1 to 6-10, hours 0..9,
// minutes and seconds 0..59. Values beyond them are kept as they are (a
// reading beyond the window carries them).
struct PuzzleProgress {
    int stageHigh = 1;   // first part of the stage number
    int stageLow = 1;    // second part, 1..10
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool extra = false;  // "Extra Puzzle Set"
    bool operator==(const PuzzleProgress &) const = default;
};

// The Vs. page.
struct VsProgress {
    int stage = 0;                        // index in VsStageNames
    int difficulty = dfEasy;              // Difficulty
    int continues = 0;                    // 0..127
    bool bestEnding = false;
    CharOption option = coStageSync;      // not carried by the password
    std::array<bool, kFreeableCount> freed{};   // the freed list's checks, in list order
    // Index in CharacterNames of the character in use (its place in the use
    // list, which always lists the names in that order), or none when the use
    // list has no selection.
    std::optional<int> character = 0;
    bool operator==(const VsProgress &) const = default;
};

// The Stage Clear page. stageHigh and stageLow are the custom stage fields as
// they stand: choosing the special stage sets them to 4-1 and the final stage
// to 6-1, and the special stage still reads the high field.
struct StageClearProgress {
    ClearStageType stageType = ctCustom;
    int stageHigh = 1;             // 1..6
    int stageLow = 1;              // 1..5
    bool specialCleared = false;   // "Special stage cleared"
    int score = 0;                 // 0..99999
    bool operator==(const StageClearProgress &) const = default;
};

// ---- Engine inputs ----

// What the window's Make Password writes into the engine for each mode (the
// engine's own input values; a Vs. value writes 2 for a freed character).
using svpuzzle::PuzzleInputs;
using svpuzzle::StageClearInputs;
using svpuzzle::VsInputs;

// The window's mapping from its controls to the engine inputs. A Vs. value
// without a character in use is taken as "Tobbin", as the window's warning
// box does when the user goes on.
PuzzleInputs engineInputs(const PuzzleProgress &progress);
VsInputs engineInputs(const VsProgress &progress);
StageClearInputs engineInputs(const StageClearProgress &progress, Edition edition);

// The engine inputs of the character in use (CharacterNames index 0..8).
void setCharacter(VsInputs &inputs, int character);
// The inverse: the CharacterNames index of the engine's character and bank,
// or none when they name none of the nine.
std::optional<int> characterOf(const VsInputs &inputs);

// The other way round: the fields of engine inputs in the page's terms, as
// they stand, whether or not the page offers them (a stage past 6-10,
// minutes 63; a Vs. stage number past the list, a character none of the
// nine). The Vs. option is left at Stage Sync: no password holds it.
PuzzleProgress progressOf(const PuzzleInputs &inputs);
VsProgress progressOf(const VsInputs &inputs);

// ---- Making a password ----

// Each writes the inputs into the engine in the window's order, runs the
// mode's encoder, then SplitIntoSymbols and SymbolsToPassword with character
// set 0, and returns the eight characters. GameEdition is set to edition
// first; the window passes the edition already chosen, so nothing changes.
// BuildCharTables must have run.
std::string makePassword(const PuzzleInputs &inputs, Edition edition);
std::string makePassword(const VsInputs &inputs, Edition edition);
std::string makePassword(const StageClearInputs &inputs, Edition edition);

std::string makePassword(const PuzzleProgress &progress, Edition edition);
std::string makePassword(const StageClearProgress &progress, Edition edition);

// The Vs. page's Make Password. When the use list has no selection, the Vs.
// inputs before the character are written and then confirmDefault is asked
// (the window's warning box): false ends here, with nothing encoded, and
// gives no password; true, or an empty function, goes on with "Tobbin".
std::optional<std::string> makePassword(const VsProgress &progress, Edition edition,
                                        const std::function<bool()> &confirmDefault = {});

// The same passwords without the engine's program-wide state: nothing is
// written to it, the character tables need not be built, and any number of
// callers may run at once. A Vs. value without a character in use is taken
// as "Tobbin". An edition other than Morrowick reads as Skelvane.
svpuzzle::Edition engineEdition(Edition edition);
std::string passwordOf(const PuzzleInputs &inputs, Edition edition);
std::string passwordOf(const VsInputs &inputs, Edition edition);
std::string passwordOf(const StageClearInputs &inputs, Edition edition);
std::string passwordOf(const PuzzleProgress &progress, Edition edition);
std::string passwordOf(const VsProgress &progress, Edition edition);
std::string passwordOf(const StageClearProgress &progress, Edition edition);

// ---- Page rules ----

// How many entries of VsStageNames the stage list offers at a difficulty
// (10 at Easy, 11 at Normal, 12 from Hard on).
int vsStagesOffered(int difficulty);

// The freed characters that Stage Sync sets for a stage: those of the
// stages before it.
std::array<bool, kFreeableCount> stageSyncFreed(int stage);

// The freed characters an option leaves: Stage Sync the stage's, All Freed
// all, None Freed none, Custom the given checks.
std::array<bool, kFreeableCount> optionFreed(CharOption option, int stage,
                                             const std::array<bool, kFreeableCount> &customFreed);

// The characters the use list offers (CharacterNames indexes, in order):
// under Stage Sync "Tobbin" and the freed ones, under None Freed "Tobbin"
// alone, under Custom and All Freed all nine.
std::vector<int> offeredCharacters(CharOption option, const std::array<bool, kFreeableCount> &freed);
bool isOffered(CharOption option, const std::array<bool, kFreeableCount> &freed, int character);

// Whether "Special stage cleared" can be ticked: from stage 4 on, and not for
// the special stage itself.
bool specialClearedAvailable(ClearStageType stageType, int stageHigh);

// Whether the page's controls could hold this value: every field in its
// range, the stage in the list for the difficulty, the freed characters the
// option leaves, a character the use list offers; the Stage Clear fields as
// the stage type sets them and "Special stage cleared" only where available.
bool isWindowValue(const PuzzleProgress &progress);
bool isWindowValue(const VsProgress &progress);
bool isWindowValue(const StageClearProgress &progress);

// ---- Stage numbers ----

// The Puzzle stage as the password holds it: one count from 1-1 on, ten
// stages a round. Parts outside 1..10 for the second are not rejected; they
// count on as the arithmetic does.
struct StageParts {
    int high = 1;
    int low = 1;
    bool operator==(const StageParts &) const = default;
};
int puzzleStageIndex(int high, int low);
StageParts puzzleStageParts(int index);

// Stage "3-7" and the like.
std::string stageText(int high, int low);
std::string stageText(StageParts stage);

} // namespace svmodel
