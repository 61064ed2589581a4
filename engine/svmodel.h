// SPDX-License-Identifier: MIT
#pragma once

// The progress model: what each page of the window shows, as plain values,
// with the page rules that every front end (the window, the reader, the
// command-line tool, the web page) shares, and the one road from such a
// value to its password (passwordOf), which touches no program-wide state.
//
// A progress value holds what the page's controls hold. Its engine inputs are
// what the window's Make Password writes into the engine for it; the window
// writes them through engine/makepassword.h, over the engine module that only
// the window and the program's start link, and gets the same eight
// characters. No Qt here.

#include "engine/edition.h"
#include "engine/svencoder.h"
#include "engine/svlocale.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svmodel {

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
// Shown in the user's language (svlocale), named by these in JSON.
inline constexpr std::array<std::string_view, 4> CharOptionNames{
    svlocale::translatable("character option", "Stage Sync"), svlocale::translatable("character option", "Custom"),
    svlocale::translatable("character option", "All Freed"), svlocale::translatable("character option", "None Freed")};

// Which of the three Stage Clear stage-type buttons is selected.
enum ClearStageType { ctCustom, ctSpecial, ctFinal };

// A stage number in two parts, "3-7" for high 3 and low 7.
struct StageParts {
    int high = 1;
    int low = 1;
    bool operator==(const StageParts &) const = default;
};

// The stages the pages take: Puzzle 1-1 to 6-10, a custom Stage Clear stage
// 1-1 to 6-5 (both parts counted from 1).
inline constexpr StageParts kLastPuzzleStage{6, 10};
inline constexpr StageParts kLastClearStage{6, 5};
bool isPuzzleStage(int high, int low);
bool isClearStage(int high, int low);

// The Stage Clear stages of their own: their stage fields as choosing them
// sets them.
inline constexpr StageParts kSpecialStage{4, 1};
inline constexpr StageParts kFinalStage{6, 1};

// The names of the freed characters, in list order, as the freed list
// spells them.
std::vector<std::string_view> freedNames(const std::array<bool, kFreeableCount> &freed);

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

// The round a Stage Clear stage is played in: one less than its first part.
int clearRound(int stageHigh);
// The score Stage Clear engine inputs hold, from its two words.
long clearScore(const StageClearInputs &inputs);
// The special-stage flag the special stage's inputs carry in an edition.
std::uint16_t specialStageFlag(Edition edition);
// Whether Stage Clear engine inputs hold a custom stage (1-1 to 6-5 in its
// round), the special stage (its fields in its round), or the final stage
// (its fields in a round of its own, past the custom stages' rounds).
bool isCustomStage(const StageClearInputs &inputs);
bool isSpecialStage(const StageClearInputs &inputs);
bool isFinalStage(const StageClearInputs &inputs);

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

// The password of a page or of engine inputs: the same eight characters the
// window's Make Password shows, without any program-wide state, so any
// number of callers may run at once. A Vs. value without a character in use
// is taken as "Tobbin".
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
// The lowest difficulty whose stage list offers a stage (a VsStageNames
// index): Easy for the first ten, Normal for Zintar, Hard for Gorvath.
Difficulty vsStageDifficulty(int stage);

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

// ---- The page rules, applied to a page as it stands ----
//
// Each takes what the page's controls hold and answers what the rule sets
// them to, and nothing else, so a front end shows the answer and restates no
// rule. Item indexes are those of the page's lists; -1 stands for a list
// without a selection.

// The selection a list keeps when it is filled again: the same item while
// the list still has it, otherwise the last one.
int keptSelection(int selected, int count);

// The Vs. stage list after the difficulty changed: the first `count`
// entries of VsStageNames, with the selection kept or moved to the last
// stage left.
struct VsStageList {
    int count = 10;
    int selected = 0;
    bool operator==(const VsStageList &) const = default;
};
VsStageList vsStageList(int difficulty, int selected);

// The Vs. page's character controls as they stand.
struct VsCharacterPage {
    CharOption option = coStageSync;   // the option selected
    int stage = 0;                     // the stage list's selection
    std::array<bool, kFreeableCount> freed{};   // the freed list's checks
    int useIndex = 0;                  // the use list's selection
};

// What a rule sets of those controls; what it leaves as it stands is none.
// The use list holds CharacterNames indexes in that order, always starting
// with "Tobbin", so a place in it is the same place under every option.
struct VsCharacterChange {
    std::optional<std::array<bool, kFreeableCount>> freed;
    std::optional<std::vector<int>> useList;
    std::optional<int> useIndex;
    bool operator==(const VsCharacterChange &) const = default;
};

// The events of the Vs. page that the character option decides on.
enum VsCharacterEvent {
    veOptionChosen,        // another option selected; the page holds the new one
    veStageChosen,         // the user selected a stage
    veCharacterChosen,     // the user selected a character to use
    veFreedListClicked,    // a click in the freed list, or a move of its selection
    veFreedCheckToggled,   // the user toggled a check; the page holds the toggle
};

// Stage Sync: the characters of the stages before the selected one freed
// and listed after "Tobbin", the character in use kept while listed.
VsCharacterChange stageSyncChange(int stage, int useIndex);

// What an event leaves of the character controls under the page's option.
// Only Custom lets a toggle of the freed list stand; Stage Sync follows
// every stage, character and freed-list event; choosing an option sets the
// freed list it leaves (Custom keeps the checks) and the use list it offers.
VsCharacterChange vsCharacterChange(VsCharacterEvent event, const VsCharacterPage &page);

// Where a page filled with a Vs. value selects its character in use: the
// place in the use list that the value's option and freed characters offer,
// or none when that list does not hold it (or no character is in use).
std::optional<int> useListPlace(const VsProgress &progress);

// The stage fields that choosing a Stage Clear stage type sets (the special
// and the final stage), or none for a custom stage, whose fields stay as
// they stand.
std::optional<StageParts> clearStageFields(ClearStageType stageType);
// The stage fields can be edited for a custom stage only.
bool clearStageFieldsEditable(ClearStageType stageType);
// Whether a tick of "Special stage cleared" may stand under the stage type:
// the special stage itself cannot be marked cleared.
bool specialClearedTickable(ClearStageType stageType);

// "Special stage cleared" as the stage type and the high field leave it:
// enabled where it can be ticked, and unticked below the special stage's
// round whatever the stage type.
struct SpecialClearedBox {
    bool enabled = false;
    bool untick = false;
    bool operator==(const SpecialClearedBox &) const = default;
};
SpecialClearedBox specialClearedBox(ClearStageType stageType, int stageHigh);

// A Stage Clear value after its stage type is chosen, as the page does it:
// the stage fields set, and the tick gone where it may not stand.
StageClearProgress stageTypeChosen(StageClearProgress progress, ClearStageType stageType);

// ---- Stage numbers ----

// The Puzzle stage as the password holds it: one count from 1-1 on, ten
// stages a round. Parts outside 1..10 for the second are not rejected; they
// count on as the arithmetic does.
constexpr int puzzleStageIndex(int high, int low)
{
    return (high - 1) * 10 + (low - 1);
}
constexpr StageParts puzzleStageParts(int index)
{
    return {.high = index / 10 + 1, .low = index % 10 + 1};
}

// Stage "3-7" and the like.
std::string stageText(int high, int low);
std::string stageText(StageParts stage);
// A clear time "0:12:30": the hours, then minutes and seconds of two digits.
std::string clearTimeText(int hours, int minutes, int seconds);


// ---- The page's rules in the form a page front end applies them ----
// Each gives the whole state of a page's controls after a change, so a front
// end that keeps no rules of its own (the web page) shows what the window
// would.

// A field of the pages and the range the window's field keeps it in.
enum PageField {
    pfPuzStageHigh, pfPuzStageLow, pfPuzHours, pfPuzMinutes, pfPuzSeconds,
    pfVsContinues, pfClearStageHigh, pfClearStageLow, pfClearScore, kPageFieldCount
};
struct FieldRange {
    int low = 0;
    int high = 0;
};
inline constexpr std::array<FieldRange, kPageFieldCount> PageFieldRanges{{
    {1, kLastPuzzleStage.high}, {1, kLastPuzzleStage.low}, {0, 9}, {0, 59}, {0, 59}, {0, 127},
    {1, kLastClearStage.high}, {1, kLastClearStage.low}, {0, 99999}}};
// value limited to the field's range, as the field does when it is left.
int clampToField(PageField field, int value);
// Whether value lies in the field's range.
bool inFieldRange(PageField field, int value);

// The lower-case key of a name: "Very Hard" is "very-hard".
std::string nameKey(std::string_view name);

// The Vs. page's characters after any change of the stage, the option, a
// freed check or the character in use, for a front end that applies the
// whole rule at once: what choosing the option again sets (the freed checks
// the option leaves, a toggle it does not allow undone; the use list it
// offers), with the character in use kept where the list still holds it,
// else the last one listed.
struct VsCharacters {
    std::array<bool, kFreeableCount> freed{};
    std::vector<int> offered;
    int character = 0;
};
VsCharacters vsCharacters(CharOption option, int stage, const std::array<bool, kFreeableCount> &freed,
                          std::optional<int> character);
// Whether the user can change the freed checks by hand (under Custom only).
bool freedEditable(CharOption option);

// The Stage Clear page after a change: the stage fields the stage type sets
// (4-1 special, 6-1 final, as they stand for custom), whether they can be
// edited, and "Special stage cleared" unticked where it is not available.
StageClearProgress stageClearAfterChange(StageClearProgress progress);
// The stage types' keys, in ClearStageType order.
inline constexpr std::array<std::string_view, 3> ClearStageTypeKeys{"custom", "special", "final"};

} // namespace svmodel
