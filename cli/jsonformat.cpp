// SPDX-License-Identifier: MIT
// JSON Lines: one object a line, for scripts.

#include "fillings.h"
#include "formatter.h"
#include "outputstream.h"
#include "svfind.h"
#include "utf8.h"

#include <cstdio>

namespace svcli {

namespace {

void appendString(std::string &out, std::string_view text)
{
    const std::string valid = svtext::validUtf8(text);
    out += '"';
    for (const char c : valid) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendNumber(std::string &out, long value)
{
    out += std::to_string(value);
}

void appendBool(std::string &out, bool value)
{
    out += value ? "true" : "false";
}

// An object: each operator[] writes the key and returns the text to write
// its value into; the destructor closes it.
class Object
{
public:
    explicit Object(std::string &out) : m_out(out) { m_out += '{'; }
    ~Object() { m_out += '}'; }
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    std::string &operator[](std::string_view key)
    {
        if (m_count++ > 0)
            m_out += ", ";
        appendString(m_out, key);
        m_out += ": ";
        return m_out;
    }

private:
    std::string &m_out;
    int m_count = 0;
};

template <class Items, class Each>
void appendArray(std::string &out, const Items &items, Each each)
{
    out += '[';
    bool first = true;
    for (const auto &item : items) {
        if (!first)
            out += ", ";
        first = false;
        each(item);
    }
    out += ']';
}

void appendStrings(std::string &out, const std::vector<std::string_view> &items)
{
    appendArray(out, items, [&out](std::string_view item) { appendString(out, item); });
}

// ---- Fillings ----

void appendFilling(std::string &out, const svmodel::PuzzleProgress &progress)
{
    Object o(out);
    appendString(o["stage"], svmodel::stageText(progress.stageHigh, progress.stageLow));
    appendNumber(o["hours"], progress.hours);
    appendNumber(o["minutes"], progress.minutes);
    appendNumber(o["seconds"], progress.seconds);
    appendBool(o["extra"], progress.extra);
}

void appendFilling(std::string &out, const svmodel::VsProgress &progress)
{
    Object o(out);
    appendString(o["stage"], svmodel::VsStageNames[std::size_t(progress.stage)]);
    appendString(o["difficulty"], svmodel::nameKey(svmodel::DifficultyNames[std::size_t(progress.difficulty)]));
    appendNumber(o["continues"], progress.continues);
    appendBool(o["best_ending"], progress.bestEnding);
    appendString(o["option"], svmodel::nameKey(svmodel::CharOptionNames[std::size_t(progress.option)]));
    appendStrings(o["freed"], svmodel::freedNames(progress.freed));
    appendString(o["use"], svmodel::CharacterNames[std::size_t(progress.character.value_or(0))]);
}

void appendFilling(std::string &out, const ClearFilling &filling)
{
    Object o(out);
    appendString(o["stage"], clearStageText(filling.progress));
    if (filling.specialCleared)
        appendBool(o["special_cleared"], *filling.specialCleared);
    else
        o["special_cleared"] += "null";
    appendNumber(o["score"], filling.progress.score);
}

void appendFilling(std::string &out, const svmodel::StageClearProgress &progress)
{
    appendFilling(out, ClearFilling{progress, progress.specialCleared});
}

// Beyond the window: the fields as they stand, by name where there is one.
void appendFields(std::string &out, const svmodel::PuzzleInputs &fields)
{
    appendFilling(out, svmodel::progressOf(fields));
}

void appendFields(std::string &out, const svmodel::VsInputs &fields)
{
    const svmodel::VsProgress shown = svmodel::progressOf(fields);
    Object o(out);
    if (std::size_t(shown.stage) < svmodel::kVsStageCount)
        appendString(o["stage"], svmodel::VsStageNames[std::size_t(shown.stage)]);
    else
        appendNumber(o["stage"], shown.stage);
    appendString(o["difficulty"], svmodel::nameKey(svmodel::DifficultyNames[std::size_t(shown.difficulty)]));
    appendNumber(o["continues"], shown.continues);
    appendBool(o["best_ending"], shown.bestEnding);
    o["option"] += "null";   // the password does not hold it
    appendStrings(o["freed"], svmodel::freedNames(shown.freed));
    if (shown.character)
        appendString(o["use"], svmodel::CharacterNames[std::size_t(*shown.character)]);
    else
        o["use"] += "null";
}

void appendFields(std::string &out, const svmodel::StageClearInputs &fields)
{
    const ClearFields shown = clearFields(fields);
    Object o(out);
    appendString(o["stage"], shown.stage);
    appendBool(o["special_cleared"], shown.special);
    appendNumber(o["score"], shown.score);
    appendNumber(o["round"], shown.round);
}

template <class Progress>
void appendFillings(std::string &out, const std::vector<Progress> &fillings)
{
    appendArray(out, fillings, [&out](const auto &filling) { appendFilling(out, filling); });
}

void appendFillings(std::string &out, const std::vector<svmodel::StageClearProgress> &fillings)
{
    appendArray(out, mergedFillings(fillings), [&out](const ClearFilling &f) { appendFilling(out, f); });
}

// ---- Readings ----

void appendProblem(std::string &out, const svmodel::Problem &problem)
{
    Object o(out);
    appendString(o["kind"], svmodel::problemKey(problem.kind));
    std::string &positions = o["positions"];
    appendArray(positions, problem.positions, [&positions](int p) { appendNumber(positions, p); });
    appendString(o["message"], problem.message);
    if (problem.kind == svmodel::pkRange)
        appendString(o["field"], problem.field);
}

template <class Reading>
void appendMode(std::string &out, const Reading &mode, const std::vector<svmodel::Problem> &common)
{
    Object o(out);
    appendString(o["status"], svmodel::statusKey(mode.status));
    std::string &fillings = o["fillings"];
    if (mode.status == svmodel::rsBeyondWindow && mode.fields) {
        fillings += '[';
        appendFields(fillings, *mode.fields);
        fillings += ']';
    } else {
        appendFillings(fillings, mode.fillings);
    }
    // The characters' own problems hold for every mode, and each mode lists them.
    std::string &problems = o["problems"];
    problems += '[';
    bool first = true;
    for (const auto *list : {&common, &mode.problems}) {
        for (const svmodel::Problem &problem : *list) {
            if (!first)
                problems += ", ";
            first = false;
            appendProblem(problems, problem);
        }
    }
    problems += ']';
    std::string &corrections = o["corrections"];
    appendArray(corrections, mode.corrections,
                [&corrections](const svmodel::Correction &c) { appendString(corrections, c.text); });
}

// What a reading holds, the same keys for the one at the top and the others.
void appendReading(Object &o, const svmodel::Reading &reading)
{
    if (reading.text)
        appendString(o["text"], *reading.text);
    else
        o["text"] += "null";
    appendString(o["edition"], svmodel::editionKey(reading.edition));
    std::string &changes = o["changes"];
    appendArray(changes, reading.changes, [&changes](const svmodel::Change &change) {
        Object c(changes);
        appendNumber(c["position"], change.position);
        appendString(c["from"], change.from);
        appendString(c["to"], change.to);
    });
    Object modes(o["modes"]);
    appendMode(modes["puzzle"], reading.puzzle, reading.problems);
    appendMode(modes["vs"], reading.vs, reading.problems);
    appendMode(modes["stage_clear"], reading.stageClear, reading.problems);
}

class JsonFormatter : public Formatter
{
public:
    explicit JsonFormatter(OutputStream &out) : m_out(out) {}

    void writeMade(const std::vector<MadePassword> &made, bool) override
    {
        for (const MadePassword &one : made) {
            m_line.clear();
            {
                Object o(m_line);
                appendString(o["password"], one.password);
                appendString(o["edition"], svmodel::editionKey(one.edition));
                appendString(o["mode"], svmodel::modeKey(svmodel::ReadMode(one.filling.index())));
                std::string &fillings = o["fillings"];
                fillings += '[';
                std::visit([&fillings](const auto &filling) { appendFilling(fillings, filling); }, one.filling);
                fillings += ']';
            }
            writeLine();
        }
    }

    void writeReading(std::string_view input, const svmodel::Reading &reading) override
    {
        m_line.clear();
        {
            Object o(m_line);
            appendString(o["input"], reading.tooLong ? std::string_view(reading.tooLong->start) : input);
            appendReading(o, reading);
            std::string &others = o["other_readings"];
            appendArray(others, reading.otherReadings, [&others](const svmodel::Reading &other) {
                Object r(others);
                appendReading(r, other);
            });
            std::string &edition = o["other_edition"];
            if (reading.otherEdition) {
                Object e(edition);
                appendString(e["edition"], svmodel::editionKey(reading.otherEdition->edition));
                std::string &valid = e["valid"];
                appendArray(valid, reading.otherEdition->valid,
                            [&valid](svmodel::ReadMode mode) { appendString(valid, svmodel::modeKey(mode)); });
            } else {
                edition += "null";
            }
            // The passwords found in a text that is not one; the key is
            // there only when there are some, so a password reads as before.
            const std::vector<svmodel::Found> found = svmodel::findPasswords(input, reading);
            if (!found.empty()) {
                std::string &list = o["found"];
                appendArray(list, found, [&list](const svmodel::Found &one) {
                    Object f(list);
                    appendString(f["input"], one.typed);
                    appendReading(f, one.reading);
                    std::string &others = f["other_readings"];
                    appendArray(others, one.reading.otherReadings, [&others](const svmodel::Reading &other) {
                        Object r(others);
                        appendReading(r, other);
                    });
                });
            }
        }
        writeLine();
    }

private:
    void writeLine()
    {
        m_line += '\n';
        m_out << m_line;
        m_out.endRecord();
    }

    OutputStream &m_out;
    std::string m_line;
};

} // namespace

std::unique_ptr<Formatter> makeJsonFormatter(OutputStream &out)
{
    return std::make_unique<JsonFormatter>(out);
}

} // namespace svcli
