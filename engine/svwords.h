#pragma once

// What a reading holds, in the English words every front end shows: the
// window's dialog, the command line's text and the web page. The names are
// the window's own (svmodel.h); no Qt here, and nothing here formats: every
// text is put together by concatenation, so a typed "%1" stays as typed.

#include "svreader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svmodel {

// ---- Names ----

// "Puzzle Mode", "Vs. Mode", "Stage Clear Mode": the pages' captions.
std::string_view modeName(ReadMode mode);
// "Puzzle", "Vs.", "Stage Clear": the command line's headings.
std::string_view modeShortName(ReadMode mode);
// "valid", "beyond the window", "invalid", "unavailable".
std::string_view statusWords(ReadStatus status);

// A filling as a choice of what to load names it: the mode's page and what
// the user would otherwise set by hand ("Vs. Mode, Stage Sync", "Stage
// Clear Mode, the special stage").
std::string fillingName(const PuzzleProgress &filling);
std::string fillingName(const VsProgress &filling);
std::string fillingName(const StageClearProgress &filling);

// ---- What a mode's password holds, as the dialog tells it ----

// One sentence or two, capitalised: a valid reading by its fillings, one
// beyond the window by the fields it carries, odd values as they are.
// Empty when the mode holds nothing readable.
std::string progressWords(const PuzzleReading &reading);
std::string progressWords(const VsReading &reading);
std::string progressWords(const StageClearReading &reading);

// ---- The same, as the command line's text tells it: one clause each ----

// "stage 3-7, time 0:12:30, no extra puzzle set".
std::string fillingWords(const PuzzleProgress &filling);
// "stage Grusk, Easy, 3 continues, best ending, freed Quellan and Vashtor,
// using Tobbin" (the option is not part of it).
std::string fillingWords(const VsProgress &filling);
// "stage 3-5, special stage cleared, score 1200"; specialCleared none where
// the password gives the same either way.
std::string fillingWords(const StageClearProgress &filling, std::optional<bool> specialCleared);
// Beyond the window: the fields as they stand.
std::string fieldWords(const PuzzleInputs &fields);
std::string fieldWords(const VsInputs &fields);
std::string fieldWords(const StageClearInputs &fields);

// "0 as D (character 4)".
std::string changeWords(const Change &change);

// ---- The answer first ----

// One sentence saying what the password is: "A valid Puzzle Mode
// password: stage 3-7, clear time 0:12:30, without the extra puzzle set.",
// "Not a password of either edition; 3 passwords one character away are.",
// and the like for two valid modes, beyond the window, an ambiguous
// look-alike, the other edition, nothing to read and too long an input.
std::string leadSentence(const Reading &reading);
// The modes the lead sentence does not tell, in one quiet line ("Not valid
// in Vs. Mode or Stage Clear Mode."); empty when it tells them all.
std::string otherModesLine(const Reading &reading);
// "This is a Morrowick password: valid in Puzzle Mode."
std::string otherEditionSentence(const OtherEdition &other);

// ---- The page's notes ----

// Where a password one character away is this mode's: "Puzzle Mode,
// character 4", with " (beyond the window)" where it is so there.
std::string correctionWords(ReadMode mode, const Correction &correction);
// The characters forgiving entry replaced, as one sentence ("Read 0 as D
// (character 4) and I as 1 (character 7)."); empty when none was.
std::string changesSentence(const std::vector<Change> &changes);

} // namespace svmodel
