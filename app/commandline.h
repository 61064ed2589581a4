// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include <optional>

// The window program's own options, answered the way GNU programs answer
// them. --help and --version are read from the raw arguments, before any
// application object exists, so that they need no display.
//
// Prints the help or the version to standard output and returns 0 when one
// was asked for; returns nothing otherwise.
std::optional<int> AnswerInformationOptions(int argc, char **argv);

// Called with the arguments left once Qt has taken its own (-platform,
// -style and the like): anything left is not an option of the program's.
// Prints a usage error to standard error and returns 2 for the first one;
// returns nothing when none is left.
std::optional<int> RejectUnknownArguments(const QStringList &arguments);
