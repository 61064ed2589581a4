// SPDX-License-Identifier: MIT
#pragma once

// The guide sheet: every stage of a mode and the password that starts it,
// at the values of the mode's other fields as a page holds them, for a
// player to keep beside the console. The rows are the same for the window's
// printout, svpass-cli guide and the web page; engine/svguidelayout.h lays
// them out. No Qt here.

#include "engine/svmodel.h"
#include "engine/svreader.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace svguide {

using svmodel::Edition;
using svreader::ReadMode;

// What the sheet is made from: the modes wanted (in ReadMode order; a mode
// the edition lacks is left out) and each mode's page as it stands. The
// pages' own stages are not read: the sheet holds every stage. A Vs. page
// without a character in use is taken as "Tobbin", as Make Password does
// when the user goes on.
struct GuideRequest {
    Edition edition = Edition::Skelvane;
    std::vector<ReadMode> modes{svreader::ReadModes.begin(), svreader::ReadModes.end()};
    svmodel::PuzzleProgress puzzle;
    svmodel::VsProgress vs;
    // Every difficulty, or only this one.
    std::optional<int> vsDifficulty;
    svmodel::StageClearProgress stageClear;
};

// One stage's row: the page's value that makes it and its password, the
// cells the row shows (in the order of its table's columns, the password
// last) and the keys scripts find it by.
struct GuideRow {
    std::variant<svmodel::PuzzleProgress, svmodel::VsProgress, svmodel::StageClearProgress> filling;
    std::string password;
    std::vector<std::string> cells;
    std::string stageKey;        // "3-7", "Zintar", "special", "final"
    std::string difficultyKey;   // "easy" … "very-hard" on Vs. rows, else empty
};

// One mode's table: its heading, the fixed fields in whole sentences, the
// column headings and the rows in the game's order.
struct GuideTable {
    ReadMode mode = ReadMode::Puzzle;
    std::string heading;
    std::vector<std::string> fixedFields;
    std::vector<std::string> columns;
    std::vector<GuideRow> rows;
};

struct GuideSheet {
    Edition edition = Edition::Skelvane;
    std::string title;
    std::vector<GuideTable> tables;
};

// The rows of each mode asked for:
// - Puzzle: stages 1-1 to 6-10 at the page's clear time and extra set;
// - Vs.: each difficulty's stages, with the page's continues, ending,
//   option and character; under Stage Sync (and the other options) the
//   freed characters and the character in use follow each stage as the
//   page's rule sets them when that stage is chosen;
// - Stage Clear: the custom stages 1-1 to 6-5, the special and the final
//   stage, at the page's score, "Special stage cleared" ticked on the rows
//   where the page lets it stand.
GuideSheet guideSheet(const GuideRequest &request);

} // namespace svguide
