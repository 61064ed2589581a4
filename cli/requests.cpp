// SPDX-License-Identifier: MIT
#include "cli/requests.h"

#include "cli/formatter.h"
#include "cli/linereader.h"
#include "cli/outputstream.h"
#include "cli/translation_p.h"
#include "engine/svguidelayout.h"

#include <cstring>

namespace svcli {

namespace {

// Carries out parsed requests: passwords are made or read, a Formatter picked by the request's
// format writes the results to streams.out, and the exit status is returned. Commands that make a
// single password share writeOne(), the puzzle command collects its passwords first, and the read
// command writes each reading before it takes the next. A failed write does not change the status
// here; the stream keeps it in error() for the caller.
template <class Progress>
int writeOne(const Progress &progress, const std::string &password, svmodel::Edition edition,
             OutputFormat format, Streams &streams)
{
    makeFormatter(format, streams.out)->writeMade({MadePassword{password, edition, progress}}, false);
    return kExitSuccess;
}

} // namespace

int carryOut(const PuzzleRequest &request, Streams &streams)
{
    std::vector<MadePassword> made;
    for (const svmodel::PuzzleProgress &stage : request.stages)
        made.push_back({svmodel::passwordOf(stage, request.edition), request.edition, stage});
    // The table layout follows allStages, not the number of passwords.
    makeFormatter(request.format, streams.out)->writeMade(made, request.allStages);
    return kExitSuccess;
}

int carryOut(const VsRequest &request, Streams &streams)
{
    // The request always names a character in use.
    const std::string password = svmodel::passwordOf(request.progress, request.edition);
    return writeOne(request.progress, password, request.edition, request.format, streams);
}

int carryOut(const ClearRequest &request, Streams &streams)
{
    return writeOne(request.progress, svmodel::passwordOf(request.progress, request.edition), request.edition,
                    request.format, streams);
}

int carryOut(const ReadRequest &request, Streams &streams)
{
    const std::unique_ptr<Formatter> formatter = makeFormatter(request.format, streams.out);
    bool allValid = true;
    // Corrections are asked for only when this formatter shows them.
    const svreader::ReadOptions options{.corrections = formatter->showsCorrections()};
    const auto readOne = [&](const std::string &password, long dropped = 0) {
        // A fresh copy for each password, so that the count of dropped characters from one line
        // does not carry over to the next.
        svreader::ReadOptions these = options;
        these.charactersDropped = dropped;
        const svreader::Reading reading = svreader::read(password, request.edition, these);
        // One password without a valid mode is enough to make the final status kExitNotValid.
        allValid = allValid && reading.anyValid();
        formatter->writeReading(password, reading);
    };
    bool inputRead = false;
    for (const std::string &argument : request.passwords) {
        // Once output has failed, further readings would be dropped, so the work stops.
        if (streams.out.failed())
            break;
        if (argument != "-") {
            readOne(argument);
            continue;
        }
        // Standard input is read once, at the first "-".
        if (inputRead)
            continue;
        // With the arguments "- A -" the lines of standard input come first, then A, and the
        // second "-" is skipped.
        inputRead = true;
        std::string line;
        // The output is tested first, so that no further line is waited for when nobody can see
        // the result.
        while (!streams.out.failed() && streams.in.next(line))
            readOne(line, streams.in.charactersDropped());
        if (streams.in.error() != 0) {
            // The two streams have separate buffers; this flush puts out the readings already made
            // before the error message.
            streams.out.flush();
            streams.err << tr("svpass-cli read: cannot read standard input: %1")
                               .arg(QString::fromLocal8Bit(std::strerror(streams.in.error())))
                               .toStdString()
                        << '\n';
            // Trouble outranks an invalid password found earlier, and the remaining arguments are
            // not read.
            return kExitTrouble;
        }
    }
    return allValid ? kExitSuccess : kExitNotValid;
}

int carryOut(const GuideSheetRequest &request, Streams &streams)
{
    const svguide::GuideSheet sheet = svguide::guideSheet(request.sheet);
    switch (request.format) {
    case OutputFormat::Text:
        streams.out << svguide::guideText(sheet);
        return kExitSuccess;
    case OutputFormat::Html:
        streams.out << svguide::guideHtmlDocument(sheet);
        return kExitSuccess;
    case OutputFormat::Svg:
        streams.out << svguide::guideSvg(sheet);
        return kExitSuccess;
    // These two formats are written row by row below the switch.
    case OutputFormat::JsonLines:
    case OutputFormat::Csv:
        break;
    }
    // Each stage as its mode's command writes it; CSV gives each mode its
    // own header.
    std::unique_ptr<Formatter> formatter;
    for (const svguide::GuideTable &table : sheet.tables) {
        // JSON lines use one formatter for all tables, while CSV takes a new one for each.
        if (request.format == OutputFormat::Csv || !formatter) {
            // Blank lines go between tables only: three CSV tables get two.
            if (formatter)
                streams.out << '\n';
            formatter = makeFormatter(request.format, streams.out);
        }
        for (const svguide::GuideRow &row : table.rows)
            formatter->writeMade({MadePassword{row.password, sheet.edition, row.filling}}, false);
    }
    return kExitSuccess;
}

} // namespace svcli
