// Comma-separated values: a header line, then one row a password, quoted
// where a field needs it (RFC 4180).

#include "fillings.h"
#include "formatter.h"
#include "keys.h"
#include "outputstream.h"
#include "utf8.h"

namespace svcli {

namespace {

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
        if (c == '"')
            row += '"';
        row += c;
    }
    row += '"';
}

std::string_view boolText(bool value)
{
    return value ? "true" : "false";
}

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

void appendFields(std::string &row, std::initializer_list<std::string_view> fields)
{
    for (const std::string_view field : fields)
        appendField(row, field);
}

void appendRow(std::string &row, const svmodel::PuzzleProgress &p)
{
    appendFields(row, {svmodel::stageText(p.stageHigh, p.stageLow), std::to_string(p.hours),
                       std::to_string(p.minutes), std::to_string(p.seconds), boolText(p.extra)});
}

void appendRow(std::string &row, const svmodel::VsProgress &p)
{
    appendFields(row, {svmodel::VsStageNames[std::size_t(p.stage)],
                       keyOf(svmodel::DifficultyNames[std::size_t(p.difficulty)]), std::to_string(p.continues),
                       boolText(p.bestEnding), keyOf(svmodel::CharOptionNames[std::size_t(p.option)]),
                       joined(freedNames(p.freed)),
                       svmodel::CharacterNames[std::size_t(p.character.value_or(0))]});
}

void appendRow(std::string &row, const svmodel::StageClearProgress &p)
{
    appendFields(row, {clearStageText(p), boolText(p.specialCleared), std::to_string(p.score)});
}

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
            std::visit([this](const auto &filling) { appendRow(m_row, filling); }, one.filling);
            writeRow();
        }
    }

    void writeReading(std::string_view input, const svmodel::Reading &reading) override
    {
        m_row.clear();
        if (!m_headerWritten)
            m_row = "input,text,edition,puzzle,vs,stage_clear\n";
        m_headerWritten = true;
        appendFields(m_row, {input, reading.text.value_or(std::string()), svmodel::editionKey(reading.edition),
                             svmodel::statusKey(reading.puzzle.status), svmodel::statusKey(reading.vs.status),
                             svmodel::statusKey(reading.stageClear.status)});
        writeRow();
    }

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
