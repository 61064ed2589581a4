// SPDX-License-Identifier: MIT
#pragma once

// Reading a password back: for each mode, whether the password is that
// mode's, what the window would have to show to make it again, and what is
// wrong with it otherwise.
//
// Typing is forgiven first: letters are upper-cased, full-width forms folded
// to their plain characters, spaces and dashes (typographic ones too)
// dropped, and a character the edition never uses is replaced by the one it
// is mistaken for where that is unambiguous ("I" reads "1" in Skelvane, "V"
// reads "U" in Morrowick, "|" reads "1"). Where a look-alike has two
// readings ("0" or "O" for "D" or "Q", "|" for "1" or "I" in Morrowick),
// each reading is tried and the checks decide; when none of them is a
// password of any mode, the character is left as typed, and when more than
// one is valid (or, with none valid, beyond the window), the others are kept
// beside the first (otherReadings).
//
// The work is bounded whatever comes in: an input of more than
// kLongestInput bytes is not read as a password but told as too long, and
// the problems of a long one are listed only in part.
//
// Positions count characters (not bytes) from 0, in the text after
// forgiving entry. The reading holds facts only: the words unit
// (svwords.h) says them in words, counting characters from 1. No Qt here.

#include "engine/svmodel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svreader {

enum ReadStatus {
    rsValid,          // this mode's password, and every field within the window's ranges
    rsBeyondWindow,   // the game's checks pass, but a field is outside what the window offers
    rsInvalid,        // not this mode's password: see the problems
    rsUnavailable     // the mode does not exist for the edition (Vs. for Morrowick)
};

// The characters of a password.
inline constexpr std::size_t kPasswordLength = 8;
// The longest input, in bytes, that is read as a password; a longer one
// is told as too long (pkTooLong) without being read.
inline constexpr std::size_t kLongestInput = 4096;
// The characters of a too-long input that are kept to show it by.
inline constexpr std::size_t kTooLongShown = 16;
// The characters the edition never uses that have a problem of their own;
// those past them share one problem that counts them.
inline constexpr std::size_t kForeignTold = 8;
// The characters past the eighth that the length problem lists.
inline constexpr std::size_t kExtraListed = 8;

enum ProblemKind {
    pkLength,      // not eight characters
    pkCharacter,   // a character the edition never uses
    pkZeroBits,    // bits that are always zero are not
    pkCheck,       // the check value does not match
    pkRange,       // (beyond the window) a field outside the window's range
    pkTooLong      // more than kLongestInput bytes: not read at all
};

// The modes a reading tells, in the order every front end shows them.
enum class ReadMode { Puzzle, Vs, StageClear };
inline constexpr std::array<ReadMode, 3> ReadModes{ReadMode::Puzzle, ReadMode::Vs, ReadMode::StageClear};

// "valid", "beyond_window", "invalid", "unavailable".
std::string_view statusKey(ReadStatus status);
// "length", "character", "zero_bits", "check", "range", "too_long".
std::string_view problemKey(ProblemKind kind);
// "puzzle", "vs", "stage_clear": the mode in JSON.
std::string_view modeKey(ReadMode mode);
// "puzzle", "vs", "clear": the mode as a word to type, the command line's
// command and the web page's tab (in its address too).
std::string_view modeShortKey(ReadMode mode);

// What a problem is about, as facts for the words unit to phrase
// (svwords::problemSentence): the reader says what is wrong, never how to
// say it.
struct Problem {
    ProblemKind kind = pkCheck;
    // The characters at fault, ascending. pkLength lists at most
    // kExtraListed of those past the eighth (every one past the eighth is
    // too many); the pkCharacter problem that counts the foreign characters
    // past the first kForeignTold lists them all.
    std::vector<int> positions{};
    std::string field{};          // pkRange only: "stage", "hours", "minutes", "seconds",
                                  // "character", "score", "special_cleared"
    svmodel::Edition edition = svmodel::Edition::Skelvane;   // the edition the password was read in
    ReadMode mode = ReadMode::Puzzle;                // pkZeroBits, pkCheck, pkRange: whose problem it is
    // pkLength: the characters after forgiving entry (0: nothing left to
    // read); pkTooLong: the characters of the whole input; pkCharacter: 1,
    // or how many share the problem that counts those past the first
    // kForeignTold.
    long count = 0;
    // pkCharacter, a character of its own: the character, whether the
    // other edition uses it, and the two characters it usually is a misread
    // of where the checks could not tell which (else empty).
    std::optional<char32_t> character{};   // none for the problem that counts
    bool otherEditionUses = false;
    std::string misreadOf{};
    // pkCheck: what the check holds and what the progress needs; copy where
    // the check is a second copy of the progress (Morrowick's Puzzle).
    long found = 0, needed = 0;
    bool copy = false;
    // pkRange: the field as the password holds it and the window's range:
    //   Puzzle stage: value its index, low..high the indexes offered;
    //   hours, minutes, seconds, score: value, low..high;
    //   Vs. stage: value its index, difficulty; a stage with a name has
    //     low..high the difficulties that offer it, one past the list
    //     low..high the indexes offered at the difficulty;
    //   Vs. character: value the code, bank;
    //   Stage Clear stage: stage, round, special; special_cleared: stage,
    //     low..high the first parts of the stages that offer it.
    long value = 0, low = 0, high = 0;
    int difficulty = 0, bank = 0, round = 0;
    svmodel::StageParts stage{};
    bool special = false;

    // A fault of the characters themselves (the length, a character the
    // edition never uses, too long an input): it holds for every mode, so
    // Reading::problems carries it, once for the whole password.
    bool concernsEveryMode() const { return kind == pkLength || kind == pkCharacter || kind == pkTooLong; }
    bool operator==(const Problem &) const = default;
};

// A password one character away that is this mode's (valid or beyond the window).
struct Correction {
    std::string text;
    int position = 0;
    ReadStatus status = rsValid;
    bool operator==(const Correction &) const = default;
};

// A character that forgiving entry replaced (upper-casing, folding and the
// dropped spaces and dashes are not listed).
struct Change {
    int position = 0;   // in the text after forgiving entry
    std::string from;   // as typed, upper-cased and folded (UTF-8)
    std::string to;
    bool operator==(const Change &) const = default;
};

template <class Progress, class Inputs>
struct ModeReading {
    ReadStatus status = rsInvalid;
    // rsValid: every value of the page that makes exactly this password again,
    // the one needing the least setting by hand first (see below).
    std::vector<Progress> fillings;
    // rsValid and rsBeyondWindow: the engine inputs the password carries;
    // passwordOf(*fields, edition) gives the password again. Beyond the
    // window this is the only filling there is.
    std::optional<Inputs> fields;
    // This mode's own problems (the check, the zero bits, the ranges);
    // those of the characters themselves are Reading::problems. Empty when
    // valid.
    std::vector<Problem> problems;
    // rsInvalid: the passwords one character away that are this mode's,
    // valid or beyond the window; rsBeyondWindow: those that are valid.
    std::vector<Correction> corrections;
};

// Puzzle: one filling.
using PuzzleReading = ModeReading<svmodel::PuzzleProgress, svmodel::PuzzleInputs>;
// Vs.: the password holds no character option; the options that give these
// freed characters and offer the character in use, in the order Stage Sync,
// Custom, All Freed, None Freed. The first is the one a user would load:
// Stage Sync where it frees exactly these characters, else Custom, which
// offers every character and keeps any checks, so it is always there.
using VsReading = ModeReading<svmodel::VsProgress, svmodel::VsInputs>;
// Stage Clear: the special stage gives the same password as the custom stage
// 4-1 with "Special stage cleared" off in Skelvane and on in Morrowick, so
// both are listed (custom first); the final stage does not carry "Special
// stage cleared", so it comes twice, unticked first.
using StageClearReading = ModeReading<svmodel::StageClearProgress, svmodel::StageClearInputs>;

// A password of the other edition: valid there in these modes.
struct OtherEdition {
    svmodel::Edition edition = svmodel::Edition::Morrowick;
    std::vector<ReadMode> valid;   // in ReadMode order, never empty
    bool operator==(const OtherEdition &) const = default;
};

// An input of more than kLongestInput bytes, by its length and its start.
struct TooLong {
    long characters = 0;   // Unicode characters of the whole input
    std::string start;     // its first kTooLongShown characters, as typed (UTF-8)
    bool operator==(const TooLong &) const = default;
};

struct Reading {
    svmodel::Edition edition = svmodel::Edition::Skelvane;
    // The text after forgiving entry (UTF-8); none when nothing readable was
    // left (the input was empty or only spaces and dashes) or the input was
    // too long to read.
    std::optional<std::string> text;
    // For each character of text, the index of the character of the input it
    // came from (counting Unicode characters of the input from 0).
    std::vector<int> sourcePositions;
    std::vector<Change> changes;
    // What is wrong with the characters themselves, for every mode alike:
    // the length (or too long an input) first, then the characters the
    // edition never uses in the order they come.
    std::vector<Problem> problems;
    std::optional<TooLong> tooLong;
    PuzzleReading puzzle;
    VsReading vs;
    StageClearReading stageClear;
    // Where look-alikes had more than one reading valid in some mode (maybe
    // in fewer modes than this one, which is valid in the most), or, with
    // none valid, beyond the window in some mode, each of the others read in
    // full, in the order tried; their own otherReadings and otherEdition are
    // empty.
    std::vector<Reading> otherReadings;
    // Set when no mode is valid here but some is in the other edition.
    std::optional<OtherEdition> otherEdition;

    // True when some mode is valid.
    bool anyValid() const;
    // The status of one mode.
    ReadStatus status(ReadMode mode) const;
};

struct ReadOptions {
    // Whether invalid modes list their corrections (the costly part of a
    // reading, about 250 trial passwords a mode).
    bool corrections = true;
    // Characters of the input that followed the text given but were not
    // kept (a line reader keeps only the start of a long line): the input
    // is then too long, whatever the text holds.
    long charactersDropped = 0;
};

// Reads one password as typed (any bytes; invalid UTF-8 reads as U+FFFD).
// Uses only the engine's constant tables, and leaves the engine's state alone.
Reading read(std::string_view text, svmodel::Edition edition, const ReadOptions &options = {});

// Whether c is a space (typographic ones too), which forgiving entry drops.
bool isSpace(char32_t c);
// Whether forgiving entry drops c: a space or a dash, in any of their forms.
bool droppedOnEntry(char32_t c);

} // namespace svreader
