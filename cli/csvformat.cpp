// SPDX-License-Identifier: MIT
// Comma-separated values: a header line, then one row a password, quoted
// where a field needs it (RFC 4180).

#include "cli/formatter.h"
#include "cli/outputstream.h"
#include "engine/svfillings.h"
#include "engine/utf8.h"

namespace svcli {

namespace {

// Writes made passwords and readings as comma-separated rows. A row grows field by field in one
// string that CsvFormatter reuses, with the header placed in front of the first row, and goes to
// the OutputStream as one record. The appendRow overloads write a page's values, and the
// appendHeld overloads choose between those, raw fields beyond the window, and empty fields. The
// order of the calls has to match the order of the names in the headers, since nothing else ties a
// value to its column.
void appendField(std::string &row, std::string_view value)
{
    if (!row.empty() && row.back() != '\n')
        row += ',';
    const std::string valid = svtext::validUtf8(value);
    if (valid.find_first_of(",\"\r\n") == std::string::npos) {
        row += valid;
        return;
    }
    row += '"';
    for (const char c : valid) {
        // A quote inside a quoted field is doubled: a"b is written as "a""b".
        if (c == '"')
            row += '"';
        row += c;
    }
    row += '"';
}

// A field of text as the user gave it. A spreadsheet opening the file may
// run a field that starts with =, +, - or @, a tab or a carriage return as a
// formula: such a field is written with a ' before it, which spreadsheets
// take as "text follows". One that starts with ' gets one more, so that a
// script that takes one ' off a field of these columns that starts with one
// has the text as given. The program's own values (numbers, names,
// passwords) never start so and are written as they are.
void appendText(std::string &row, std::string_view value)
{
    constexpr std::string_view kGuarded = "=+-@\t\r'";
    if (!value.empty() && kGuarded.find(value.front()) != std::string_view::npos)
        appendField(row, '\'' + std::string(value));
    else
        appendField(row, value);
}

std::string_view boolText(bool value)
{
    return value ? "true" : "false";
}

// Several names share one field, and their commas make appendField quote it. An empty list gives
// an empty field.
std::string joined(const std::vector<std::string_view> &names)
{
    std::string text;
    for (const std::string_view name : names) {
        if (!text.empty())
            text += ',';
        text += name;
    }
    return text;
}

// The views may point at temporary strings such as those of std::to_string, which live until the
// call's full expression ends, so they must not be kept.
void appendFields(std::string &row, std::initializer_list<std::string_view> fields)
{
    for (const std::string_view field : fields)
        appendField(row, field);
}

// Passes five fields, the number in kPuzzleColumns; a new one needs that constant and both headers
// changed too.
void appendRow(std::string &row, const svmodel::PuzzleProgress &p)
{
    appendFields(row, {svmodel::stageText(p.stageHigh, p.stageLow), std::to_string(p.hours),
                       std::to_string(p.minutes), std::to_string(p.seconds), boolText(p.extra)});
}

// The enum values index the name tables directly. A missing character is shown as the first entry
// of CharacterNames.
void appendRow(std::string &row, const svmodel::VsProgress &p)
{
    appendFields(row, {svmodel::VsStageNames[std::size_t(p.stage)],
                       svmodel::nameKey(svmodel::DifficultyNames[std::size_t(p.difficulty)]), std::to_string(p.continues),
                       boolText(p.bestEnding), svmodel::nameKey(svmodel::CharOptionNames[std::size_t(p.option)]),
                       joined(svmodel::freedNames(p.freed)),
                       svmodel::CharacterNames[std::size_t(p.character.value_or(0))]});
}

void appendRow(std::string &row, const svmodel::StageClearProgress &p)
{
    appendFields(row, {svmodel::clearStageText(p), boolText(p.specialCleared), std::to_string(p.score)});
}

// ---- What a read password holds: a column per field of each mode ----

constexpr std::size_t kPuzzleColumns = 5, kVsColumns = 7, kStageClearColumns = 3;

void appendEmpty(std::string &row, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        appendField(row, {});
}

// A valid mode by its first filling, one beyond the window by its fields,
// any other by empty fields.
void appendHeld(std::string &row, const svreader::PuzzleReading &mode)
{
    if (mode.status == svreader::rsValid && !mode.fillings.empty())
        appendRow(row, mode.fillings.front());
    else if (mode.status == svreader::rsBeyondWindow && mode.fields)
        appendRow(row, svmodel::progressOf(*mode.fields));
    else
        appendEmpty(row, kPuzzleColumns);
}

void appendHeld(std::string &row, const svreader::VsReading &mode)
{
    if (mode.status == svreader::rsValid && !mode.fillings.empty()) {
        appendRow(row, mode.fillings.front());
    } else if (mode.status == svreader::rsBeyondWindow && mode.fields) {
        const svmodel::VsProgress p = svmodel::progressOf(*mode.fields);
        appendFields(row, {std::size_t(p.stage) < svmodel::kVsStageCount
                               ? std::string(svmodel::VsStageNames[std::size_t(p.stage)])
                               : std::to_string(p.stage),
                           svmodel::nameKey(svmodel::DifficultyNames[std::size_t(p.difficulty)]), std::to_string(p.continues),
                           boolText(p.bestEnding), std::string_view(), joined(svmodel::freedNames(p.freed)),
                           p.character ? svmodel::CharacterNames[std::size_t(*p.character)] : std::string_view()});
    } else {
        appendEmpty(row, kVsColumns);
    }
}

void appendHeld(std::string &row, const svreader::StageClearReading &mode)
{
    if (mode.status == svreader::rsValid && !mode.fillings.empty()) {
        const svmodel::ClearFilling first = svmodel::mergedFillings(mode.fillings).front();
        appendFields(row, {svmodel::clearStageText(first.progress),
                           first.specialCleared ? boolText(*first.specialCleared) : std::string_view(),
                           std::to_string(first.progress.score)});
    } else if (mode.status == svreader::rsBeyondWindow && mode.fields) {
        const svmodel::ClearFields shown = svmodel::clearFields(*mode.fields);
        appendFields(row, {shown.stage, boolText(shown.special), std::to_string(shown.score)});
    } else {
        appendEmpty(row, kStageClearColumns);
    }
}

// Six general columns, then 5, 7 and 3 for the modes, 21 in all, in the order writeReading appends
// them.
constexpr std::string_view kReadHeader =
    "input,text,edition,puzzle,vs,stage_clear,"
    "puzzle_stage,puzzle_hours,puzzle_minutes,puzzle_seconds,puzzle_extra,"
    "vs_stage,vs_difficulty,vs_continues,vs_best_ending,vs_option,vs_freed,vs_use,"
    "stage_clear_stage,stage_clear_special_cleared,stage_clear_score\n";

// Indexed by the variant index of MadePassword::filling, so the order must be Puzzle, Vs., Stage
// Clear.
constexpr std::string_view kMadeHeaders[] = {
    "password,edition,stage,hours,minutes,seconds,extra\n",
    "password,edition,stage,difficulty,continues,best_ending,option,freed,use\n",
    "password,edition,stage,special_cleared,score\n",
};

class CsvFormatter : public Formatter
{
public:
    explicit CsvFormatter(OutputStream &out) : m_out(out) {}

    void writeMade(const std::vector<MadePassword> &made, bool) override
    {
        for (const MadePassword &one : made) {
            m_row.clear();
            if (!m_headerWritten)
                m_row = kMadeHeaders[one.filling.index()];
            m_headerWritten = true;
            appendFields(m_row, {one.password, svmodel::editionKey(one.edition)});
            // The filling's type selects the appendRow overload; a new kind of filling needs an
            // overload and a header.
            std::visit([this](const auto &filling) { appendRow(m_row, filling); }, one.filling);
            writeRow();
        }
    }

    void writeReading(std::string_view input, const svreader::Reading &reading) override
    {
        m_row.clear();
        if (!m_headerWritten)
            m_row = kReadHeader;
        m_headerWritten = true;
        appendText(m_row, reading.tooLong ? std::string_view(reading.tooLong->start) : input);
        appendText(m_row, reading.text.value_or(std::string()));
        appendFields(m_row, {svmodel::editionKey(reading.edition), svreader::statusKey(reading.puzzle.status),
                             svreader::statusKey(reading.vs.status), svreader::statusKey(reading.stageClear.status)});
        appendHeld(m_row, reading.puzzle);
        appendHeld(m_row, reading.vs);
        appendHeld(m_row, reading.stageClear);
        writeRow();
    }

    // There is no column for corrections, so a caller can spare the work of finding them.
    bool showsCorrections() const override { return false; }

private:
    void writeRow()
    {
        m_row += '\n';
        m_out << m_row;
        m_out.endRecord();
    }

    OutputStream &m_out;
    std::string m_row;
    bool m_headerWritten = false;
};

} // namespace

std::unique_ptr<Formatter> makeCsvFormatter(OutputStream &out)
{
    return std::make_unique<CsvFormatter>(out);
}

} // namespace svcli
