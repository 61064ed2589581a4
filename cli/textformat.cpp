// SPDX-License-Identifier: MIT
// Plain text for people: a made password alone on its line (so that
// $(svpass-cli puzzle --stage 3-7) is the password), aligned columns for a
// table, and a block a password for readings.

#include "cli/commandparser.h"
#include "cli/formatter.h"
#include "cli/outputstream.h"
#include "engine/svfillings.h"
#include "engine/svlocale.h"
#include "engine/svwords.h"
#include "engine/utf8.h"

#include <algorithm>
#include <vector>

namespace svcli {

namespace {

// ---- Fillings of a reading ----

void addFillingLines(std::vector<std::string> &lines, const std::vector<svmodel::PuzzleProgress> &fillings)
{
    for (const auto &filling : fillings)
        lines.push_back(svwords::fillingWords(filling));
}

// The Vs. fillings differ only in the option, which the password does not
// hold: the values once, then the options that give them.
void addFillingLines(std::vector<std::string> &lines, const std::vector<svmodel::VsProgress> &fillings)
{
    if (fillings.empty())
        return;
    lines.push_back(svwords::fillingWords(fillings.front()));
    lines.push_back(svwords::optionsLine(fillings));
}

void addFillingLines(std::vector<std::string> &lines, const std::vector<svmodel::StageClearProgress> &fillings)
{
    bool first = true;
    for (const svmodel::ClearFilling &filling : svmodel::mergedFillings(fillings)) {
        const std::string words = svwords::fillingWords(filling.progress, filling.specialCleared);
        lines.push_back(first ? words : svwords::alsoFillingLine(words));
        first = false;
    }
}


template <class Mode>
void appendMode(std::string &out, svreader::ReadMode which, const Mode &mode, svmodel::Edition edition,
                std::size_t indent)
{
    out.append(indent, ' ');
    out += svwords::modeStatusLine(which, mode.status);
    out += '\n';
    std::vector<std::string> lines;
    if (mode.status == svreader::rsUnavailable)
        lines.push_back(svwords::statusSentence(mode.status, edition));
    else if (mode.status == svreader::rsValid)
        addFillingLines(lines, mode.fillings);
    else if (mode.status == svreader::rsBeyondWindow && mode.fields)
        lines.push_back(svwords::fieldWords(*mode.fields));
    for (const svreader::Problem &problem : mode.problems)
        lines.push_back(svtext::printableText(svwords::problemSentence(problem)));
    if (!mode.corrections.empty())
        lines.push_back(svwords::correctionsLine(mode.corrections));
    for (const std::string &line : lines)
        appendWrapped(out, line, indent + 2, 2);
}

// The changes, the characters' own problems and each mode, indented.
void appendBody(std::string &out, const svreader::Reading &reading, std::size_t indent)
{
    if (!reading.changes.empty())
        appendWrapped(out, svtext::printableText(svwords::changesSentence(reading.changes)), indent, 2);
    for (const svreader::Problem &problem : reading.problems)
        appendWrapped(out, svtext::printableText(svwords::problemSentence(problem)), indent, 2);
    appendMode(out, svreader::ReadMode::Puzzle, reading.puzzle, reading.edition, indent);
    appendMode(out, svreader::ReadMode::Vs, reading.vs, reading.edition, indent);
    appendMode(out, svreader::ReadMode::StageClear, reading.stageClear, reading.edition, indent);
}

class TextFormatter : public Formatter
{
public:
    explicit TextFormatter(OutputStream &out) : m_out(out) {}

    void writeMade(const std::vector<MadePassword> &made, bool table) override
    {
        if (!table) {
            for (const MadePassword &one : made) {
                m_out << one.password << '\n';
                m_out.endRecord();
            }
            return;
        }
        // The table is the stage and its password: the other values are the
        // same in every row.
        std::vector<std::string> stages;
        for (const MadePassword &one : made) {
            const auto &p = std::get<svmodel::PuzzleProgress>(one.filling);
            stages.push_back(svmodel::stageText(p.stageHigh, p.stageLow));
        }
        const std::string_view stageHeading = svlocale::translated("Stage");
        std::size_t width = svtext::terminalColumns(stageHeading);
        for (const std::string &stage : stages)
            width = std::max(width, svtext::terminalColumns(stage));
        const auto row = [&](std::string_view first, std::string_view second) {
            std::string line(first);
            line.append(width + 2 - svtext::terminalColumns(first), ' ');
            line += second;
            line += '\n';
            m_out << line;
            m_out.endRecord();
        };
        row(stageHeading, svlocale::translated("Password"));
        for (std::size_t i = 0; i < made.size(); ++i)
            row(stages[i], made[i].password);
    }

    void writeReading(std::string_view input, const svreader::Reading &reading) override
    {
        std::string &out = m_block;
        out.clear();
        if (m_readings++ > 0)
            out += '\n';
        // A too-long input is shown by its start only.
        const std::string typed = reading.tooLong ? std::string() : svtext::printableText(input);
        const std::string text = svtext::printableText(reading.text.value_or(std::string()));
        out += svtext::printableText(svwords::readingHeading(typed, text, reading));
        out += '\n';

        if (reading.otherEdition)
            appendWrapped(out, svwords::otherEditionSentence(*reading.otherEdition), 2, 2);
        appendBody(out, reading, 2);
        // Look-alikes read another way with as good a result: each reading
        // in full, so that none is settled silently.
        for (const svreader::Reading &other : reading.otherReadings) {
            appendWrapped(out, svtext::printableText(svwords::otherReadingLine(other)), 2, 2);
            appendBody(out, other, 4);
        }
        // A text that is not a password may hold one: each valid one in it.
        for (const svreader::Found &found : svreader::findPasswords(input, reading)) {
            appendWrapped(out, svtext::printableText(svwords::foundSentence(found)), 2, 2);
            appendBody(out, found.reading, 4);
            for (const svreader::Reading &other : found.reading.otherReadings) {
                appendWrapped(out, svtext::printableText(svwords::otherReadingLine(other)), 4, 2);
                appendBody(out, other, 6);
            }
        }
        m_out << out;
        m_out.endRecord();
    }

private:
    OutputStream &m_out;
    std::string m_block;
    long m_readings = 0;
};

} // namespace

std::unique_ptr<Formatter> makeTextFormatter(OutputStream &out)
{
    return std::make_unique<TextFormatter>(out);
}

} // namespace svcli
