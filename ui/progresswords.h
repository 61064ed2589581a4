#pragma once

#include "passwordload.h"
#include "svreader.h"

#include <QString>

// What a password read back holds, in words for the read dialog: plain
// text, one sentence or two, the names as the window shows them.

// The progress a mode's password carries. A valid reading is told by its
// fillings (a Stage Clear password can stand for more than one stage); one
// beyond the window by the fields it carries, odd values as they are. Empty
// when the mode holds nothing readable.
QString ProgressWords(const svmodel::PuzzleReading &reading);
QString ProgressWords(const svmodel::VsReading &reading);
QString ProgressWords(const svmodel::StageClearReading &reading);

// A filling as the dialog's choice of what to load names it: the mode's
// page and what the user would otherwise set by hand ("Vs. Mode, Stage
// Sync", "Stage Clear Mode, special stage").
QString FillingName(const TPasswordLoad::Filling &filling);

// "Puzzle Mode", "Vs. Mode", "Stage Clear Mode": the pages' captions.
QString PuzzleModeName();
QString VsModeName();
QString StageClearModeName();
