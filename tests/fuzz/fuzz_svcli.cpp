// SPDX-License-Identifier: MIT
// The command-line tool as a function: any arguments (mostly its own
// commands, options and values, glued and shuffled, some of them any text)
// and any standard input. Nothing crashes; a usage error gives status 2,
// nothing on standard output and a message on standard error naming the
// program and pointing to --help; --help and --version give status 0 and
// their text alone; a command carried out gives status 0, or for read 1
// exactly when some password is valid in no mode, and nothing on standard
// error; a made password is the one the model makes for the values asked,
// which the window's page could hold; JSON Lines are JSON objects, one a
// reading; every output is UTF-8; and the same arguments and input give
// the same results again.

#include "tests/fuzz/fuzzinput.h"

#include "tests/cli/capturedrun.h"
#include "cli/clirun.h"
#include "cli/linereader.h"
#include "engine/makepassword.h"
#include "engine/svmodel.h"
#include "engine/svpuzzle.h"
#include "engine/svreader.h"
#include "tests/engine/windowvalue.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace svcli;

// The tool's words, and values near the edges of what it takes.
const char *const Words[] = {
    // commands and the options every command has
    "puzzle", "vs", "clear", "read", "--help", "-h", "--version", "-", "--", "help", "PUZZLE",
    // options
    "--stage", "--time", "--extra", "--edition", "--json", "--csv", "--difficulty", "--continues",
    "--best-ending", "--option", "--freed", "--use", "--special", "--final", "--special-cleared",
    "--score", "--stage=", "--edition=", "--score=", "-x", "--Stage", "--json=1",
    // stages and times
    "1-1", "6-10", "3-7", "7-1", "0-1", "1-0", "1-11", "6-5", "4-1", "6-1", "all", "ALL", "1--1",
    "-1-1", " 2-3", "0:00:00", "9:59:59", "10:00:00", "0:60:00", "1:2:3", "0:00:60", "1:00",
    // editions, difficulties, options
    "skelvane", "morrowick", "MorroWick", "sv", "easy", "normal", "hard", "very-hard", "Very Hard",
    "stage-sync", "custom", "all-freed", "none-freed", "Custom",
    // the Vs. stages and the characters
    "Tamsel", "Orvik", "Pellum", "Drisk", "Nolvay", "Querith", "Hestal", "Cobrin", "Varnath",
    "Tellimor", "Zintar", "Gorvath", "tamsel", "Tobbin", "Quellan", "Brannock", "Fenwick", "Dornel",
    "Pibbet", "Grusk", "Vashtor", "Vash Tor", "Ombrel", "Quellan,Brannock", ",", "Grusk,,Ombrel",
    // numbers
    "0", "1", "5", "127", "128", "-1", "99999", "100000", "+5", "0x10", "1e3", "08", "",
    // passwords
    "FP5D29C!", "fp5o-29c!", "OOOOOOOO", "N9DZ999K", "2?JQRCLF", "12345678", "&&&&&&&&"};
constexpr std::size_t WordCount = std::size(Words);

// Characters beyond ASCII that arguments hold: typographic dashes and
// spaces, full-width forms, letters of other scripts, joiners, a character
// outside the BMP.
const std::u16string Extra = u"\u2013\u2014\u00A0\u3000\uFF11\uFF21\uFF0D\u00E9\u0131\u0661"
                             u"\u200F\uFEFF\U0001F600";

QStringList ArgumentsFrom(TFuzzInput &input)
{
    QStringList arguments{QStringLiteral("svpass-cli")};
    QString glued;
    for (int count = input.Range(0, 12); count > 0 && !input.AtEnd(); --count) {
        // The top bit glues the word to the next one ("--stage=" "3-7");
        // the rest picks one of the words, or now and then any text.
        const std::uint16_t pick = input.Word();
        const std::size_t index = (pick & 0x7FFFu) % (WordCount + 8);
        glued += index < WordCount ? QString::fromUtf8(Words[index])
                                   : QString::fromStdU16String(input.Text(32, Extra));
        if ((pick & 0x8000u) == 0) {
            arguments << glued;
            glued.clear();
        }
    }
    if (!glued.isEmpty())
        arguments << glued;
    return arguments;
}

bool IsUtf8(const std::string &text)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

void CheckJsonLines(const CapturedRun &run, std::size_t expected, const char *what)
{
    const std::vector<std::string> lines = Lines(run.out);
    FUZZ_CHECK(expected == 0 || lines.size() == expected, "%s: %zu JSON lines for %zu records", what,
               lines.size(), expected);
    for (const std::string &line : lines) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        FUZZ_CHECK(error.error == QJsonParseError::NoError && document.isObject(),
                   "%s: a JSON line that is no object (%s): %s", what,
                   qPrintable(error.errorString()), line.c_str());
    }
}

void CheckMade(const CapturedRun &run, const std::string &password, const char *what)
{
    FUZZ_CHECK(password.size() == 8 && run.out.find(password) != std::string::npos,
               "%s: \"%s\" is not in the output:\n%s", what, password.c_str(), run.out.c_str());
}

void CheckCarriedOut(const CapturedRun &run, OutputFormat format, const char *what)
{
    FUZZ_CHECK(run.err.empty(), "%s: a message: %s", what, run.err.c_str());
    FUZZ_CHECK(!run.out.empty(), "%s: no output", what);
    if (format == OutputFormat::JsonLines)
        CheckJsonLines(run, 0, what);
}

// What `read` reads: the arguments, with standard input's lines at the
// first "-".
// Each with the characters the line reader dropped of it.
std::vector<std::pair<std::string, long>> PasswordsOf(const ReadRequest &request, std::string_view standardInput)
{
    std::vector<std::pair<std::string, long>> passwords;
    bool inputRead = false;
    for (const std::string &argument : request.passwords) {
        if (argument != "-") {
            passwords.emplace_back(argument, 0);
        } else if (!inputRead) {
            inputRead = true;
            LineReader lines = LineReader::fromText(standardInput);
            for (std::string line; lines.next(line);)
                passwords.emplace_back(line, lines.charactersDropped());
        }
    }
    return passwords;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The passwords the command line makes are held against the window's
    // road through the engine, which needs the character tables.
    svpuzzle::BuildCharTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TFuzzInput input(data, size);
    const QStringList arguments = ArgumentsFrom(input);
    const std::string standardInput = input.Rest();

    const ParsedArguments parsed = parseArguments(arguments);
    const CapturedRun run = runCaptured(arguments, standardInput);
    const std::string shown = arguments.join(u' ').toStdString();
    const char *what = shown.c_str();

    FUZZ_CHECK(IsUtf8(run.out) && IsUtf8(run.err), "%s: output that is not UTF-8", what);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        FUZZ_CHECK(run.exitStatus == kExitTrouble && run.out.empty(),
                   "%s: a usage error (%s) gives status %d and output:\n%s", what,
                   qPrintable(error->message), run.exitStatus, run.out.c_str());
        FUZZ_CHECK(run.err.rfind("svpass-cli", 0) == 0 && run.err.find("--help") != std::string::npos
                       && run.err.find(error->message.toStdString()) != std::string::npos,
                   "%s: the usage message is \"%s\"", what, run.err.c_str());
    } else if (const auto *information = std::get_if<InformationText>(&parsed)) {
        FUZZ_CHECK(run.exitStatus == kExitSuccess && run.err.empty()
                       && run.out == information->text.toStdString(),
                   "%s: help or version gives status %d, output:\n%s\nmessages:\n%s", what,
                   run.exitStatus, run.out.c_str(), run.err.c_str());
    } else if (const auto *puzzle = std::get_if<PuzzleRequest>(&parsed)) {
        FUZZ_CHECK(run.exitStatus == kExitSuccess, "%s: status %d", what, run.exitStatus);
        CheckCarriedOut(run, puzzle->format, what);
        FUZZ_CHECK(puzzle->stages.size() == (puzzle->allStages ? 60u : 1u), "%s: %zu stages", what,
                   puzzle->stages.size());
        for (const svmodel::PuzzleProgress &stage : puzzle->stages) {
            FUZZ_CHECK(svmodel::isWindowValue(stage), "%s: a stage the page cannot hold", what);
            CheckMade(run, svpuzzle::makePassword(stage, puzzle->edition), what);
        }
    } else if (const auto *vs = std::get_if<VsRequest>(&parsed)) {
        FUZZ_CHECK(run.exitStatus == kExitSuccess, "%s: status %d", what, run.exitStatus);
        CheckCarriedOut(run, vs->format, what);
        FUZZ_CHECK(svmodel::isWindowValue(vs->progress), "%s: values the page cannot hold", what);
        CheckMade(run, svpuzzle::makePassword(vs->progress, svmodel::Edition::Skelvane).value_or(""), what);
    } else if (const auto *clear = std::get_if<ClearRequest>(&parsed)) {
        FUZZ_CHECK(run.exitStatus == kExitSuccess, "%s: status %d", what, run.exitStatus);
        CheckCarriedOut(run, clear->format, what);
        FUZZ_CHECK(svmodel::isWindowValue(clear->progress), "%s: values the page cannot hold", what);
        CheckMade(run, svpuzzle::makePassword(clear->progress, clear->edition), what);
    } else if (const auto *reading = std::get_if<ReadRequest>(&parsed)) {
        const auto passwords = PasswordsOf(*reading, standardInput);
        bool allValid = true;
        for (const auto &[password, dropped] : passwords)
            allValid = allValid
                && svreader::read(password, reading->edition, {.corrections = false, .charactersDropped = dropped})
                       .anyValid();
        FUZZ_CHECK(run.exitStatus == (allValid ? kExitSuccess : kExitNotValid),
                   "%s: status %d for %zu passwords", what, run.exitStatus, passwords.size());
        FUZZ_CHECK(run.err.empty(), "%s: a message: %s", what, run.err.c_str());
        FUZZ_CHECK(passwords.empty() || !run.out.empty(), "%s: no output for %zu passwords", what,
                   passwords.size());
        if (reading->format == OutputFormat::JsonLines)
            CheckJsonLines(run, passwords.size(), what);
    }

    const CapturedRun again = runCaptured(arguments, standardInput);
    FUZZ_CHECK(again.exitStatus == run.exitStatus && again.out == run.out && again.err == run.err,
               "%s: a second run gives status %d, output:\n%s\nmessages:\n%s", what,
               again.exitStatus, again.out.c_str(), again.err.c_str());
    return 0;
}
