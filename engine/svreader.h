#pragma once

// Reading a password back: for each mode, whether the password is that
// mode's, what the window would have to show to make it again, and what is
// wrong with it otherwise.
//
// Typing is forgiven first: letters are upper-cased, full-width forms folded
// to their plain characters, spaces and dashes (typographic ones too)
// dropped, and a character the edition never uses is replaced by the one it
// is mistaken for where that is unambiguous ("I" reads "1" in Skelvane, "V"
// reads "U" in Morrowick). Where a look-alike has two readings ("0" or "O"
// for "D" or "Q"), each reading is tried and the checks decide; when none
// of them is a password of any mode, the character is left as typed.
//
// Positions count characters (not bytes) from 0, in the text after
// forgiving entry. Messages are plain English for people and count
// characters from 1. No Qt here.

#include "svmodel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svmodel {

enum ReadStatus {
    rsValid,          // this mode's password, and every field within the window's ranges
    rsBeyondWindow,   // the game's checks pass, but a field is outside what the window offers
    rsInvalid,        // not this mode's password: see the problems
    rsUnavailable     // the mode does not exist for the edition (Vs. for Morrowick)
};

enum ProblemKind {
    pkLength,      // not eight characters
    pkCharacter,   // a character the edition never uses
    pkZeroBits,    // bits that are always zero are not
    pkCheck,       // the check value does not match
    pkRange        // (beyond the window) a field outside the window's range
};

// "valid", "beyond_window", "invalid", "unavailable".
std::string_view statusKey(ReadStatus status);
// "length", "character", "zero_bits", "check", "range".
std::string_view problemKey(ProblemKind kind);
// "skelvane", "morrowick".
std::string_view editionKey(Edition edition);

struct Problem {
    ProblemKind kind = pkCheck;
    std::vector<int> positions;   // the characters at fault, ascending
    std::string message;
    std::string field;            // pkRange only: "stage", "hours", "minutes", "seconds",
                                  // "character", "score"
    // A fault of the characters themselves (the length, a character the
    // edition never uses): every mode lists it alike, so a front end shows
    // it once for the whole password.
    bool concernsEveryMode() const { return kind == pkLength || kind == pkCharacter; }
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
    // makePassword(*fields, edition) gives the password again. Beyond the
    // window this is the only filling there is.
    std::optional<Inputs> fields;
    std::vector<Problem> problems;         // empty when valid
    std::vector<Correction> corrections;   // rsInvalid only
};

// Puzzle: one filling.
using PuzzleReading = ModeReading<PuzzleProgress, PuzzleInputs>;
// Vs.: the password holds no character option; the options that give these
// freed characters and offer the character in use, in the order Stage Sync,
// Custom, All Freed, None Freed. The first is the one a user would load:
// Stage Sync where it frees exactly these characters, else Custom, which
// offers every character and keeps any checks, so it is always there.
using VsReading = ModeReading<VsProgress, VsInputs>;
// Stage Clear: the special stage gives the same password as the custom stage
// 4-1 with "Special stage cleared" off in Skelvane and on in Morrowick, so
// both are listed (custom first); the final stage does not carry "Special
// stage cleared", so it comes twice, unticked first.
using StageClearReading = ModeReading<StageClearProgress, StageClearInputs>;

struct Reading {
    Edition edition = svpuzzle::Skelvane;
    // The text after forgiving entry (UTF-8); none when nothing readable was
    // left (the input was empty or only spaces and dashes).
    std::optional<std::string> text;
    // For each character of text, the index of the character of the input it
    // came from (counting Unicode characters of the input from 0).
    std::vector<int> sourcePositions;
    std::vector<Change> changes;
    PuzzleReading puzzle;
    VsReading vs;
    StageClearReading stageClear;

    // True when some mode is valid.
    bool anyValid() const;
};

struct ReadOptions {
    // Whether invalid modes list their corrections (the costly part of a
    // reading, about 250 trial passwords a mode).
    bool corrections = true;
};

// Reads one password as typed (any bytes; invalid UTF-8 reads as U+FFFD).
// Uses only the engine's constant tables, and leaves the engine's state alone.
Reading read(std::string_view text, Edition edition, const ReadOptions &options = {});

} // namespace svmodel
