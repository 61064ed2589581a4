// SPDX-License-Identifier: MIT
#pragma once

// What a reading holds, in the words every front end shows, in the user's
// language (svlocale.h; English as written): the window's dialog, the
// command line's text and the web page, each fact of the reader
// (svreader.h) said once. Every sentence is one whole template with named
// placeholders, and one whose words depend on a count has a form for each
// count (svphrase.h), so that a translation orders its words its own way.
// The game's names stay as they are in every language. The names are the window's own (svmodel.h); no Qt here. A
// typed "{" or "%1" stays as typed.

#include "engine/svfind.h"
#include "engine/svmodel.h"
#include "engine/svreader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svwords {

// ---- Names ----

// "Puzzle Mode", "Vs. Mode", "Stage Clear Mode": the pages' captions.
std::string_view modeName(svreader::ReadMode mode);
// "Puzzle", "Vs.", "Stage Clear": the command line's headings.
std::string_view modeShortName(svreader::ReadMode mode);
// "valid", "beyond the window", "invalid", "unavailable".
std::string_view statusWords(svreader::ReadStatus status);

// A filling as a choice of what to load names it: the mode's page and what
// the user would otherwise set by hand ("Vs. Mode, Stage Sync", "Stage
// Clear Mode, the special stage").
std::string fillingName(const svmodel::PuzzleProgress &filling);
std::string fillingName(const svmodel::VsProgress &filling);
std::string fillingName(const svmodel::StageClearProgress &filling);

// A page field's range as people read it: "0 to 59".
std::string rangeWords(svmodel::PageField field);

// ---- What a mode's password holds, as the dialog tells it ----

// One sentence or two, capitalised: a valid reading by its fillings, one
// beyond the window by the fields it carries, odd values as they are.
// Empty when the mode holds nothing readable.
std::string progressWords(const svreader::PuzzleReading &reading);
std::string progressWords(const svreader::VsReading &reading);
std::string progressWords(const svreader::StageClearReading &reading);

// ---- The same, as the command line's text tells it: one clause each ----

// "stage 3-7, time 0:12:30, no extra puzzle set".
std::string fillingWords(const svmodel::PuzzleProgress &filling);
// "stage Grusk, Easy, 3 continues, best ending, freed Quellan and Vashtor,
// using Tobbin" (the option is not part of it).
std::string fillingWords(const svmodel::VsProgress &filling);
// "stage 3-5, special stage cleared, score 1200"; specialCleared none where
// the password gives the same either way.
std::string fillingWords(const svmodel::StageClearProgress &filling, std::optional<bool> specialCleared);
// Beyond the window: the fields as they stand.
std::string fieldWords(const svmodel::PuzzleInputs &fields);
std::string fieldWords(const svmodel::VsInputs &fields);
std::string fieldWords(const svmodel::StageClearInputs &fields);

// "0 as D (character 4)".
std::string changeWords(const svreader::Change &change);

// ---- Problems ----

// What a problem is, in one sentence: "Character 4, "V", is a Morrowick
// character; Skelvane passwords never use it.", "Hours is 12; the window
// offers 0 to 9.", "3 more characters are never used in Skelvane
// passwords." (the problem that counts the characters past those told).
std::string problemSentence(const svreader::Problem &problem);

// ---- The answer first ----

// One sentence saying what the password is: "A valid Puzzle Mode
// password: stage 3-7, clear time 0:12:30, without the extra puzzle set.",
// "Not a password of either edition; 3 passwords one character away are.",
// and the like for two valid modes, beyond the window, an ambiguous
// look-alike, the other edition, nothing to read and too long an input.
std::string leadSentence(const svreader::Reading &reading);
// The modes the lead sentence does not tell, in one quiet line ("Not valid
// in Vs. Mode or Stage Clear Mode."); empty when it tells them all.
std::string otherModesLine(const svreader::Reading &reading);
// "This is a Morrowick password: valid in Puzzle Mode."
std::string otherEditionSentence(const svreader::OtherEdition &other);
// What one reading is, as leadSentence tells it, whatever other readings
// there are: how the dialog tells each reading of an ambiguous password.
std::string readingSentence(const svreader::Reading &reading);
// Where the readings differ, which characters a look-alike may be:
// "Character 4, "0", may be "D" or "Q"."; empty without other readings.
std::string ambiguitySentence(const svreader::Reading &reading);

// ---- The dialog's report ----

// A mode's status as the first sentence of its details: "Valid.",
// "Beyond what the window offers.", "Not a password of this mode.", "The
// Morrowick edition has no Vs. mode."
std::string statusSentence(svreader::ReadStatus status, svmodel::Edition edition);
// A change as the note on forgiving entry tells it, in quotes: "I" as "1".
std::string quotedChangeWords(const svreader::Change &change);
// What forgiving entry read, in three parts so that a front end can set the
// text apart: "Read as ", the text (a long one by its first `shown`
// characters and an ellipsis), then its length when cut and the first
// `toldChanges` changes: " (19 characters) ("I" as "1", 2 more).".
struct ReadAsWords {
    std::string before;
    std::string text;
    std::string after;
};
ReadAsWords readAsWords(const svreader::Reading &reading, std::size_t shown, std::size_t toldChanges);
// One reading of an ambiguous password in the dialog's list (`which`
// counts the readings of reading, itself first), in three parts as
// readAsWords: its text, then what sets it apart and what it is:
// "%!?D%YY7 (character 4 as "D"; Vs. Mode: Grusk freed, not Fenwick): A
// valid Vs. Mode password: …".
ReadAsWords readingLine(const svreader::Reading &reading, std::size_t which);
// "3 more characters are never used in Skelvane passwords."
std::string moreForeignSentence(long count, svmodel::Edition edition);
// A correction of `reading` as its tip tells it: Character 7 changed from
// "D" to "1".
std::string correctionTip(const svreader::Correction &correction, const svreader::Reading &reading);
// A choice of what to load when the password has more than one reading:
// the reading's text before the filling's name ("%!?Q%YY7: Vs. Mode, Custom").
std::string readingChoice(const svreader::Reading &reading, std::string_view fillingName);

// The note under an empty field.
std::string entryHint();
// What the field's marks mean: "a character Skelvane passwords never use",
// "a character past the eighth".
std::string foreignMarkWords(svmodel::Edition edition);
std::string tooManyMarkWords();
// The legend of the marks, each item a sample and its meaning: "Marked in
// the field: … a character past the eighth." (items as the caller gives them).
std::string marksLegend(const std::vector<std::string> &items);
// A mark's look and its meaning, as the field's tip lists them:
// "bold, underlined: a character past the eighth"; the tip is "Marked
// characters" over them, one a line.
std::string markWords(std::string_view look, std::string_view meaning);
std::string marksTip(const std::vector<std::string> &items);

// ---- The page's notes ----

// The characters forgiving entry replaced, as one sentence ("Read 0 as D
// (character 4) and I as 1 (character 7)."), as the page and the command
// line tell them; empty when none was.
std::string changesSentence(const std::vector<svreader::Change> &changes);

// ---- The command line's text ----

// The first line of a reading: the password as typed, what it reads as
// where that differs, and the edition: "\"f3lg-?f%1\" reads F3LG?F%1
// (Skelvane)". typed and text (the reading's) are as the command line
// shows them.
std::string readingHeading(std::string_view typed, std::string_view text, const svreader::Reading &reading);
// "Puzzle: valid", "Vs.: unavailable" (statusSentence says why, under it).
std::string modeStatusLine(svreader::ReadMode mode, svreader::ReadStatus status);
// The character options that give the Vs. fillings: "with the option Stage
// Sync or Custom".
std::string optionsLine(const std::vector<svmodel::VsProgress> &fillings);
// A filling after the first that gives the same password: "or " before it.
std::string alsoFillingLine(const std::string &filling);
// "one character away: F3LG?F%1, F3LG?F%2".
std::string correctionsLine(const std::vector<svreader::Correction> &corrections);
// The heading of another reading of a look-alike: "Also read as %!?D%YY7:".
std::string otherReadingLine(const svreader::Reading &other);

// ---- Readings beside a reading ----

// A mode's name as the report's heading for it: "Stage Clear Mode", or
// "Stage Clear Mode in Skelvane" where the password is the other edition's,
// so that the heading says whose mode it tells.
std::string modeHeading(svreader::ReadMode mode, const svreader::Reading &reading);
// What sets one reading of an ambiguous password (`which` counts its
// readings, itself first) apart from the others: the characters it reads
// and the fields that then differ: "character 4 as "D"; Vs. Mode: Grusk
// freed, not Fenwick". Empty without other readings.
std::string readingDifferenceWords(const svreader::Reading &reading, std::size_t which);
// A choice of what to load, of one reading of several, by the reading's text
// and what the filling holds that the others do not: "%!?D%YY7: Vs. Mode,
// Custom, Grusk freed, not Fenwick".
std::string readingLoadName(const svreader::Reading &reading, std::size_t which, svreader::ReadMode mode, std::string_view fillingName);
// What a password one character away holds in its mode, briefly: "Puzzle
// 3-7, 0:12:30", "Vs. Drisk, Very Hard, 92 continues", "Stage Clear 3-5,
// score 1200".
std::string correctionSummary(svreader::ReadMode mode, const svreader::Reading &corrected);
// A correction of reading by what it holds and the character it changes:
// "Puzzle 3-7, 0:12:30; "X" to "S" (character 8)", with " (beyond the
// window)" after the summary where it is so.
std::string correctionHolds(const svreader::Correction &correction, svreader::ReadMode mode, const svreader::Reading &reading);
// The same after the correction's password, as the dialog's row: "FP?DTB!S
// Puzzle 3-7, 0:12:30; "X" to "S" (character 8)".
std::string correctionHoldsRow(const svreader::Correction &correction, svreader::ReadMode mode, const svreader::Reading &reading);
// "Found FP?DTB!S in what you pasted."
std::string foundSentence(const svreader::Found &found);

// ---- The guide sheet (engine/svguide.h) ----

// "Skelvane edition: the password of every stage".
std::string guideTitle(svmodel::Edition edition);
// The fields every row of a table shares, one sentence each: "Clear time
// 0:12:30, without the extra puzzle set.", "3 continues used.", "Score
// 1200.", "Special stage cleared, from stage 4-1 on.".
std::vector<std::string> guideFixedFields(const svmodel::PuzzleProgress &page);
std::vector<std::string> guideFixedFields(const svmodel::VsProgress &page, std::optional<int> difficulty);
std::vector<std::string> guideFixedFields(const svmodel::StageClearProgress &page);
// A table's column headings, the password's last: "Stage", "Password"; the
// Vs. table's "Difficulty", "Stage", "Character", "Password"; Stage Clear's
// "Special stage cleared" between its two where the page ticks it.
std::vector<std::string> guideColumns(svreader::ReadMode mode, bool specialClearedColumn);
// The cells a row shows before its password: the stage as the page names
// it ("3-7", "Zintar", "Special stage", "Final stage"), the difficulty, the
// character in use, "Cleared" or "Not cleared".
std::vector<std::string> guideCells(const svmodel::PuzzleProgress &row);
std::vector<std::string> guideCells(const svmodel::VsProgress &row);
std::vector<std::string> guideCells(const svmodel::StageClearProgress &row, bool specialClearedColumn);

} // namespace svwords
