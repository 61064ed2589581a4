// Plain text for people: a made password alone on its line (so that
// $(svpass-cli puzzle --stage 3-7) is the password), aligned columns for a
// table, and a block a password for readings.

#include "fillings.h"
#include "formatter.h"
#include "outputstream.h"
#include "utf8.h"

#include <algorithm>

namespace svcli {

namespace {

constexpr std::size_t kWidth = 79;
constexpr long kForeignShown = 8;   // foreign characters listed one by one

std::string joinedWith(const std::vector<std::string> &items, std::string_view last)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? last : std::string_view(", ");
        text += items[i];
    }
    return text;
}

std::vector<std::string> strings(const std::vector<std::string_view> &names)
{
    return {names.begin(), names.end()};
}

std::string two(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string countOf(long count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

// ---- Values in words ----

std::string words(const svmodel::PuzzleProgress &p)
{
    return "stage " + svmodel::stageText(p.stageHigh, p.stageLow) + ", time " + std::to_string(p.hours) + ':'
        + two(p.minutes) + ':' + two(p.seconds) + (p.extra ? ", extra puzzle set" : ", no extra puzzle set");
}

std::string vsWords(const std::string &stage, int difficulty, int continues, bool bestEnding,
                    const std::array<bool, svmodel::kFreeableCount> &freed, const std::string &use)
{
    const std::vector<std::string> names = strings(freedNames(freed));
    return "stage " + stage + ", " + std::string(svmodel::DifficultyNames[std::size_t(difficulty)]) + ", "
        + countOf(continues, "continue", "continues") + (bestEnding ? ", best ending" : ", not the best ending")
        + (names.empty() ? std::string(", no character freed") : ", freed " + joinedWith(names, " and "))
        + ", using " + use;
}

std::string characterName(std::optional<int> character)
{
    return character ? std::string(svmodel::CharacterNames[std::size_t(*character)])
                     : std::string("a character the window does not offer");
}

std::string words(const svmodel::VsProgress &p)
{
    return vsWords(std::string(svmodel::VsStageNames[std::size_t(p.stage)]), p.difficulty, p.continues,
                   p.bestEnding, p.freed, characterName(p.character.value_or(0)));
}

std::string words(const ClearFilling &filling)
{
    const svmodel::StageClearProgress &p = filling.progress;
    std::string text;
    switch (p.stageType) {
    case svmodel::ctCustom:
        text = "stage " + svmodel::stageText(p.stageHigh, p.stageLow);
        break;
    case svmodel::ctSpecial:
        text = "the special stage";
        break;
    case svmodel::ctFinal:
        text = "the final stage";
        break;
    }
    if (filling.specialCleared)
        text += *filling.specialCleared ? ", special stage cleared" : ", special stage not cleared";
    else
        text += ", special stage cleared or not";
    return text + ", score " + std::to_string(p.score);
}

// ---- Fillings of a reading ----

void addFillingLines(std::vector<std::string> &lines, const std::vector<svmodel::PuzzleProgress> &fillings)
{
    for (const auto &filling : fillings)
        lines.push_back(words(filling));
}

// The Vs. fillings differ only in the option, which the password does not
// hold: the values once, then the options that give them.
void addFillingLines(std::vector<std::string> &lines, const std::vector<svmodel::VsProgress> &fillings)
{
    if (fillings.empty())
        return;
    lines.push_back(words(fillings.front()));
    std::vector<std::string> options;
    for (const auto &filling : fillings)
        options.emplace_back(svmodel::CharOptionNames[std::size_t(filling.option)]);
    lines.push_back("with the option " + joinedWith(options, " or "));
}

void addFillingLines(std::vector<std::string> &lines, const std::vector<svmodel::StageClearProgress> &fillings)
{
    bool first = true;
    for (const ClearFilling &filling : mergedFillings(fillings)) {
        lines.push_back((first ? "" : "or ") + words(filling));
        first = false;
    }
}

std::string fieldWords(const svmodel::PuzzleInputs &fields)
{
    return words(svmodel::progressOf(fields));
}

std::string fieldWords(const svmodel::VsInputs &fields)
{
    const svmodel::VsProgress f = svmodel::progressOf(fields);
    const std::string stage = std::size_t(f.stage) < svmodel::kVsStageCount
        ? std::string(svmodel::VsStageNames[std::size_t(f.stage)])
        : "number " + std::to_string(f.stage + 1);
    return vsWords(stage, f.difficulty, f.continues, f.bestEnding, f.freed, characterName(f.character));
}

std::string fieldWords(const svmodel::StageClearInputs &fields)
{
    const ClearFields f = clearFields(fields);
    return "stage fields " + f.stage + ", round " + std::to_string(f.round) + ", special flag "
        + (f.special ? "set" : "clear") + ", score " + std::to_string(f.score);
}

// text broken at spaces into lines of at most kWidth columns after indent.
void appendWrapped(std::string &out, std::string_view text, std::size_t indent, std::size_t hanging)
{
    std::size_t column = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        const std::size_t margin = column == 0 ? indent : 0;
        if (column > 0 && column + 1 + word.size() > kWidth) {
            out += '\n';
            out.append(indent + hanging, ' ');
            column = indent + hanging;
        } else if (column > 0) {
            out += ' ';
            ++column;
        } else {
            out.append(margin, ' ');
            column = margin;
        }
        out += word;
        column += word.size();
        start = end + 1;
    }
    out += '\n';
}

template <class Mode>
void appendMode(std::string &out, std::string_view name, const Mode &mode)
{
    static constexpr std::string_view statusWords[] = {"valid", "beyond the window", "invalid", "unavailable"};
    out += "  ";
    out += name;
    out += ": ";
    out += statusWords[mode.status];
    if (mode.status == svmodel::rsUnavailable)
        out += " (there is no such mode in this edition)";
    out += '\n';
    std::vector<std::string> lines;
    if (mode.status == svmodel::rsValid)
        addFillingLines(lines, mode.fillings);
    else if (mode.status == svmodel::rsBeyondWindow && mode.fields)
        lines.push_back(fieldWords(*mode.fields));
    for (const svmodel::Problem &problem : mode.problems) {
        if (!problem.concernsEveryMode())
            lines.push_back(svtext::printableText(problem.message));
    }
    if (!mode.corrections.empty()) {
        std::vector<std::string> texts;
        for (const svmodel::Correction &correction : mode.corrections)
            texts.push_back(correction.text);
        lines.push_back("one character away: " + joinedWith(texts, ", "));
    }
    for (const std::string &line : lines)
        appendWrapped(out, line, 4, 2);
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
        const std::size_t width =
            std::max_element(stages.begin(), stages.end(), [](const auto &a, const auto &b) {
                return a.size() < b.size();
            })->size();
        const auto row = [&](std::string_view first, std::string_view second) {
            std::string line(first);
            line.resize(std::max(width, std::string_view("Stage").size()) + 2, ' ');
            line += second;
            line += '\n';
            m_out << line;
            m_out.endRecord();
        };
        row("Stage", "Password");
        for (std::size_t i = 0; i < made.size(); ++i)
            row(stages[i], made[i].password);
    }

    void writeReading(std::string_view input, const svmodel::Reading &reading) override
    {
        std::string &out = m_block;
        out.clear();
        if (m_readings++ > 0)
            out += '\n';
        const std::string typed = svtext::printableText(input);
        const std::string edition(svmodel::EditionNames[std::size_t(reading.edition)]);
        const std::string text = svtext::printableText(reading.text.value_or(std::string()));
        if (reading.text && text == typed)
            out += typed;
        else if (reading.text)
            out += '"' + typed + "\" reads " + text;
        else
            out += '"' + typed + '"';
        out += " (" + edition + ")\n";

        std::vector<std::string> changes;
        for (const svmodel::Change &change : reading.changes)
            changes.push_back(svtext::printableText(change.from) + " as " + svtext::printableText(change.to) + " (character " + std::to_string(change.position + 1)
                              + ')');
        if (!changes.empty())
            appendWrapped(out, "Read " + joinedWith(changes, ", "), 2, 2);
        // Problems with the characters themselves hold for every mode: once,
        // and a long paste of foreign characters only in part.
        long foreign = 0;
        for (const svmodel::Problem &problem : reading.puzzle.problems) {
            if (!problem.concernsEveryMode())
                continue;
            if (problem.kind == svmodel::pkCharacter && ++foreign > kForeignShown)
                continue;
            appendWrapped(out, svtext::printableText(problem.message), 2, 2);
        }
        if (foreign > kForeignShown)
            appendWrapped(out, "and " + countOf(foreign - kForeignShown, "more character", "more characters")
                                   + " that " + edition + " passwords never use.", 2, 2);
        appendMode(out, "Puzzle", reading.puzzle);
        appendMode(out, "Vs.", reading.vs);
        appendMode(out, "Stage Clear", reading.stageClear);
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
