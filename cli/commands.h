// SPDX-License-Identifier: MIT
#pragma once

// What each command of svpass-cli was asked to do, once its arguments are
// read and checked against the window's rules.

#include "engine/svguide.h"
#include "engine/svmodel.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace svcli {

// Html and Svg are the guide sheet's own.
enum class OutputFormat { Text, JsonLines, Csv, Html, Svg };

struct PuzzleRequest {
    // One stage, or every stage in order for --stage all; the other fields
    // are the same in each.
    std::vector<svmodel::PuzzleProgress> stages;
    bool allStages = false;
    svmodel::Edition edition = svmodel::Edition::Skelvane;
    OutputFormat format = OutputFormat::Text;
};

struct VsRequest {
    svmodel::VsProgress progress;   // as the window's controls would hold it
    svmodel::Edition edition = svmodel::Edition::Skelvane;   // one that has the Vs. mode
    OutputFormat format = OutputFormat::Text;
};

struct ClearRequest {
    svmodel::StageClearProgress progress;
    svmodel::Edition edition = svmodel::Edition::Skelvane;
    OutputFormat format = OutputFormat::Text;
};

struct ReadRequest {
    // The passwords in the order given (UTF-8); "-" stands for the lines of
    // standard input at that place.
    std::vector<std::string> passwords;
    svmodel::Edition edition = svmodel::Edition::Skelvane;
    OutputFormat format = OutputFormat::Text;
};

struct GuideSheetRequest {
    svguide::GuideRequest sheet;
    OutputFormat format = OutputFormat::Text;
};

// Text to print on standard output with status 0 (--help, --version).
struct InformationText {
    QString text;
};

// A usage error: the message for standard error (without the program's
// name or the hint line), and the command it concerns (empty for none).
struct UsageError {
    QString command;
    QString message;
};

using ParsedArguments =
    std::variant<InformationText, UsageError, PuzzleRequest, VsRequest, ClearRequest, ReadRequest,
                 GuideSheetRequest>;

// The arguments after the command's name. Each gives the request, the help
// text for --help, or the first usage error; none prints or exits.
ParsedArguments parsePuzzleArguments(const QStringList &arguments);
ParsedArguments parseVsArguments(const QStringList &arguments);
ParsedArguments parseClearArguments(const QStringList &arguments);
ParsedArguments parseReadArguments(const QStringList &arguments);
ParsedArguments parseGuideArguments(const QStringList &arguments);

} // namespace svcli
