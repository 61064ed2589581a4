// SPDX-License-Identifier: MIT
#include "engine/svjson.h"

#include "engine/svdiffer.h"
#include "engine/svfind.h"
#include "engine/svwords.h"
#include "engine/utf8.h"


namespace svjson {

using namespace svmodel;
using namespace svreader;
using namespace svwords;

namespace {

// A byte-order mark is written escaped: some readers of JSON (Qt's among
// them) drop one that starts the bytes of a string, and an echo of what was
// given must come through them whole.
constexpr std::string_view kByteOrderMark{"\xEF\xBB\xBF"};

} // namespace

// Writes text as a quoted JSON string. Bytes from 0x80 up go out unescaped, so characters beyond
// ASCII stay UTF-8, apart from the byte-order mark.
void appendString(std::string &out, std::string_view text)
{
    const std::string valid = svtext::validUtf8(text);
    out += '"';
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const char c = valid[i];
        // The mark is looked for at every position, not just the start. Close to the end compare
        // sees fewer than three bytes and finds them unequal.
        if (valid.compare(i, kByteOrderMark.size(), kByteOrderMark) == 0) {
            out += "\\ufeff";
            // Only two bytes are skipped here, as the loop's own step takes the third.
            i += kByteOrderMark.size() - 1;
            continue;
        }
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
            // Where char is signed, bytes from 0x80 up are negative and without the cast would be
            // taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                // Two hex digits are enough below 0x20: 0x1f gives 1 and then f.
                out += "0123456789abcdef"[c >> 4];
                out += "0123456789abcdef"[c & 15];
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

void appendNull(std::string &out)
{
    out += "null";
}

// The braces follow the object's lifetime: opened here, closed by the destructor. A nested Object
// must therefore go out of scope before the outer one gets its next key.
Object::Object(std::string &out) : m_out(out)
{
    m_out += '{';
}

Object::~Object()
{
    m_out += '}';
}

// Returns the very string the object writes to, with the key just added, so the caller must append
// exactly one value before asking for another key. A named reference such as fillings or problems
// below is that same string, not a buffer of its own. Keys are not checked for repeats.
std::string &Object::operator[](std::string_view key)
{
    if (m_count++ > 0)
        m_out += ", ";
    appendString(m_out, key);
    m_out += ": ";
    return m_out;
}

// ---- A page's values ----

int freedMask(const std::array<bool, kFreeableCount> &freed)
{
    // Bit i stands for freed[i]: the first and the third set give 1 + 4 = 5.
    int mask = 0;
    for (std::size_t i = 0; i < kFreeableCount; ++i)
        mask |= freed[i] ? 1 << i : 0;
    return mask;
}

// The reverse of freedMask. Bits past kFreeableCount are ignored, so a mask with too many bits
// still gives a full array.
std::array<bool, kFreeableCount> freedOfMask(int mask)
{
    std::array<bool, kFreeableCount> freed{};
    for (std::size_t i = 0; i < kFreeableCount; ++i)
        freed[i] = (mask >> i & 1) != 0;
    return freed;
}

namespace {

// which is used directly as the index into PageFieldNames, so the enum and the table must keep the
// same order.
std::string &field(Object &o, PageField which)
{
    return o[PageFieldNames[std::size_t(which)].key];
}

} // namespace

void appendPageValue(std::string &out, const PuzzleProgress &p)
{
    Object o(out);
    appendNumber(field(o, pfPuzStageHigh), p.stageHigh);
    appendNumber(field(o, pfPuzStageLow), p.stageLow);
    appendNumber(field(o, pfPuzHours), p.hours);
    appendNumber(field(o, pfPuzMinutes), p.minutes);
    appendNumber(field(o, pfPuzSeconds), p.seconds);
    appendBool(o["extra"], p.extra);
}

// Stage, difficulty, option and character go out as numbers and freed as a mask, unlike
// appendFilling, which writes names. No character in use is null, kept apart from character 0.
void appendPageValue(std::string &out, const VsProgress &p)
{
    Object o(out);
    appendNumber(o["stage"], p.stage);
    appendNumber(o["difficulty"], p.difficulty);
    appendNumber(field(o, pfVsContinues), p.continues);
    appendBool(o["bestEnding"], p.bestEnding);
    appendNumber(o["option"], p.option);
    appendNumber(o["freed"], freedMask(p.freed));
    if (p.character)
        appendNumber(o["character"], *p.character);
    else
        appendNull(o["character"]);
}

void appendPageValue(std::string &out, const StageClearProgress &p)
{
    Object o(out);
    appendNumber(o["stageType"], p.stageType);
    appendNumber(field(o, pfClearStageHigh), p.stageHigh);
    appendNumber(field(o, pfClearStageLow), p.stageLow);
    appendBool(o["specialCleared"], p.specialCleared);
    appendNumber(field(o, pfClearScore), p.score);
}

namespace {

// ---- Fillings ----

void appendFilling(std::string &out, const PuzzleProgress &progress)
{
    Object o(out);
    appendString(o["stage"], stageText(progress.stageHigh, progress.stageLow));
    appendNumber(o["hours"], progress.hours);
    appendNumber(o["minutes"], progress.minutes);
    appendNumber(o["seconds"], progress.seconds);
    appendBool(o["extra"], progress.extra);
}

// Stage, difficulty, option and character index their name tables without a check, so progress
// must hold values in range. No character in use is written as the name at index 0.
void appendFilling(std::string &out, const VsProgress &progress)
{
    Object o(out);
    appendString(o["stage"], VsStageNames[std::size_t(progress.stage)]);
    appendString(o["difficulty"], nameKey(DifficultyNames[std::size_t(progress.difficulty)]));
    appendNumber(o["continues"], progress.continues);
    appendBool(o["best_ending"], progress.bestEnding);
    appendString(o["option"], nameKey(CharOptionNames[std::size_t(progress.option)]));
    appendStrings(o["freed"], freedNames(progress.freed));
    appendString(o["use"], CharacterNames[std::size_t(progress.character.value_or(0))]);
}

void appendFilling(std::string &out, const ClearFilling &filling)
{
    Object o(out);
    appendString(o["stage"], clearStageText(filling.progress));
    if (filling.specialCleared)
        appendBool(o["special_cleared"], *filling.specialCleared);
    else
        appendNull(o["special_cleared"]);
    appendNumber(o["score"], filling.progress.score);
}

// A single filling has no twin to merge with, so its box is shown as it stands. appendMade comes
// through here.
void appendFilling(std::string &out, const StageClearProgress &progress)
{
    appendFilling(out, ClearFilling{progress, progress.specialCleared});
}

// Beyond the window: the fields as they stand, by name where there is one.
void appendFields(std::string &out, const PuzzleInputs &fields)
{
    appendFilling(out, progressOf(fields));
}

void appendFields(std::string &out, const VsInputs &fields)
{
    const VsProgress shown = progressOf(fields);
    Object o(out);
    // The stage may lie outside the name table here, and is then written as a number. The cast
    // turns a negative one into a huge value, which fails the test too.
    if (std::size_t(shown.stage) < kVsStageCount)
        appendString(o["stage"], VsStageNames[std::size_t(shown.stage)]);
    else
        appendNumber(o["stage"], shown.stage);
    appendString(o["difficulty"], nameKey(DifficultyNames[std::size_t(shown.difficulty)]));
    appendNumber(o["continues"], shown.continues);
    appendBool(o["best_ending"], shown.bestEnding);
    appendNull(o["option"]);   // the password does not hold it
    appendStrings(o["freed"], freedNames(shown.freed));
    if (shown.character)
        appendString(o["use"], CharacterNames[std::size_t(*shown.character)]);
    else
        appendNull(o["use"]);
}

void appendFields(std::string &out, const StageClearInputs &fields)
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

// Overload resolution prefers this plain function to the template for Stage Clear, so its twins
// are merged; the template would list both.
void appendFillings(std::string &out, const std::vector<StageClearProgress> &fillings)
{
    appendArray(out, mergedFillings(fillings), [&out](const ClearFilling &f) { appendFilling(out, f); });
}

// ---- Readings ----

void appendProblem(std::string &out, const Problem &problem)
{
    Object o(out);
    appendString(o["kind"], problemKey(problem.kind));
    std::string &positions = o["positions"];
    appendArray(positions, problem.positions, [&positions](int p) { appendNumber(positions, p); });
    appendString(o["message"], problemSentence(problem));
    // The field key is there only for a range problem, so a reader of the JSON must not count on
    // it.
    if (problem.kind == pkRange)
        appendString(o["field"], problem.field);
}

void appendProblems(std::string &out, const std::vector<Problem> &problems)
{
    appendArray(out, problems, [&out](const Problem &problem) { appendProblem(out, problem); });
}

// One reading of top (which counts top's readings, top first), and
// whether top was found in a text: what a choice to load it is named by.
struct Of {
    const Reading &top;
    // 0 is top itself, 1 the first of top.otherReadings, and so on.
    std::size_t which = 0;
    bool found = false;
};

template <class Mode>
void appendMode(std::string &out, ReadMode which, const Mode &mode, const Reading &reading, Words words,
                const Of &of)
{
    const std::vector<Problem> &common = reading.problems;
    Object o(out);
    appendString(o["status"], statusKey(mode.status));
    std::string &fillings = o["fillings"];
    // The raw fields go out as an array of one, so the key holds an array in either case. A mode
    // beyond the window but without fields falls to the other branch and lists its fillings, even
    // if there are none.
    if (mode.status == rsBeyondWindow && mode.fields) {
        fillings += '[';
        appendFields(fillings, *mode.fields);
        fillings += ']';
    } else {
        appendFillings(fillings, mode.fillings);
    }
    // The characters' own problems hold for every mode, and each mode lists them.
    std::string &problems = o["problems"];
    problems += '[';
    // One flag runs across both lists, so the comma between the last common problem and the mode's
    // first is right even when either list is empty.
    bool first = true;
    for (const auto *list : {&common, &mode.problems}) {
        for (const Problem &problem : *list) {
            if (!first)
                problems += ", ";
            first = false;
            appendProblem(problems, problem);
        }
    }
    problems += ']';
    std::string &corrections = o["corrections"];
    appendArray(corrections, mode.corrections,
                [&corrections](const Correction &c) { appendString(corrections, c.text); });
    // Words::Without ends the object here, leaving out the sentences and the loadable values
    // below.
    if (words == Words::Without)
        return;
    appendString(o["words"], progressWords(mode));
    appendString(o["heading"], modeHeading(which, reading));
    // With more than one reading, or found in a text, a choice names the
    // reading and what it holds.
    const bool named = of.found || !of.top.otherReadings.empty();
    std::string &loads = o["loads"];
    // This runs over mode.fillings unmerged, so Stage Clear can have more loads than entries in
    // fillings: each twin is a page value of its own.
    appendArray(loads, mode.fillings, [&loads, &of, which, named](const auto &filling) {
        Object load(loads);
        const std::string name = fillingName(filling);
        appendString(load["name"], name);
        appendString(load["choice"], named ? readingLoadName(of.top, of.which, which, name) : name);
        appendPageValue(load["value"], filling);
    });
    std::string &notes = o["correction_notes"];
    // Notes come in the order of corrections, so the two arrays match entry by entry.
    appendArray(notes, mode.corrections, [&notes, which, &reading](const Correction &c) {
        Object note(notes);
        appendNumber(note["position"], c.position);
        appendString(note["words"], correctionHolds(c, which, reading));
    });
}

// What a reading holds, the same keys for the one at the top and the others.
void appendReadingKeys(Object &o, const Reading &reading, Words words, const Of &of)
{
    if (reading.text)
        appendString(o["text"], *reading.text);
    else
        appendNull(o["text"]);
    appendString(o["edition"], editionKey(reading.edition));
    std::string &changes = o["changes"];
    appendArray(changes, reading.changes, [&changes, words](const Change &change) {
        Object c(changes);
        appendNumber(c["position"], change.position);
        appendString(c["from"], change.from);
        appendString(c["to"], change.to);
        if (words == Words::With)
            appendString(c["words"], changeWords(change));
    });
    {
        // The block closes modes before the next key of o is written; without it, problems and the
        // keys after it would land inside modes.
        Object modes(o["modes"]);
        appendMode(modes[modeKey(ReadMode::Puzzle)], ReadMode::Puzzle, reading.puzzle, reading, words, of);
        appendMode(modes[modeKey(ReadMode::Vs)], ReadMode::Vs, reading.vs, reading, words, of);
        appendMode(modes[modeKey(ReadMode::StageClear)], ReadMode::StageClear, reading.stageClear, reading, words,
                   of);
    }
    if (words == Words::Without)
        return;
    appendProblems(o["problems"], reading.problems);
    std::string &tooLong = o["too_long"];
    if (reading.tooLong) {
        Object t(tooLong);
        appendNumber(t["characters"], reading.tooLong->characters);
        appendString(t["start"], reading.tooLong->start);
    } else {
        appendNull(tooLong);
    }
    appendString(o["lead"], leadSentence(reading));
    appendString(o["others"], otherModesLine(reading));
    // What this reading holds on its own, as the list of every reading
    // tells it: where there are others, the lead speaks of them all.
    if (reading.otherReadings.empty())
        appendNull(o["holds"]);
    else
        appendString(o["holds"], readingSentence(reading));
    appendString(o["changes_words"], changesSentence(reading.changes));
    // What sets this reading apart from the others, and where they differ.
    appendString(o["differs"], readingDifferenceWords(of.top, of.which));
    std::string &differing = o["differing"];
    // Worked out from top, so every reading of one input carries the same positions.
    appendArray(differing, differences(of.top).positions, [&differing](int p) { appendNumber(differing, p); });
}

// The other readings of reading, each as reading's own keys tell it.
void appendOtherReadings(std::string &out, const Reading &reading, Words words, bool found)
{
    std::size_t which = 0;
    // which is raised before use, so the first other reading is 1 and 0 stays with the top. Only
    // one level is written: an other reading's own otherReadings are not followed.
    appendArray(out, reading.otherReadings, [&out, &reading, words, found, &which](const Reading &other) {
        Object r(out);
        appendReadingKeys(r, other, words, Of{reading, ++which, found});
    });
}

} // namespace

void appendMade(std::string &out, const MadePassword &made)
{
    Object o(out);
    appendString(o["password"], made.password);
    appendString(o["edition"], editionKey(made.edition));
    // The variant's alternatives must stand in the order of ReadMode's values, as the index is
    // cast straight to the mode.
    appendString(o["mode"], modeKey(ReadMode(made.filling.index())));
    std::string &fillings = o["fillings"];
    // A made password has one filling, yet it goes out as an array, as a reading's fillings do.
    // The visit picks the overload for the mode.
    fillings += '[';
    std::visit([&fillings](const auto &filling) { appendFilling(fillings, filling); }, made.filling);
    fillings += ']';
}

void appendReading(std::string &out, std::string_view input, const Reading &reading, Words words)
{
    Object o(out);
    // An input too long to read is echoed only by the start the reading kept.
    appendString(o["input"], reading.tooLong ? std::string_view(reading.tooLong->start) : input);
    appendReadingKeys(o, reading, words, Of{reading});
    appendOtherReadings(o["other_readings"], reading, words, false);
    std::string &edition = o["other_edition"];
    if (reading.otherEdition) {
        Object e(edition);
        appendString(e["edition"], editionKey(reading.otherEdition->edition));
        std::string &valid = e["valid"];
        appendArray(valid, reading.otherEdition->valid,
                    [&valid](ReadMode mode) { appendString(valid, modeKey(mode)); });
        if (words == Words::With) {
            appendString(e["name"], editionName(reading.otherEdition->edition));
            appendString(e["sentence"], otherEditionSentence(*reading.otherEdition));
        }
    } else {
        appendNull(edition);
    }
    // The passwords found in a text that is not one: the command line
    // writes the key only when there are some, so a password reads as
    // before.
    const std::vector<Found> found = findPasswords(input, reading);
    // With words the found key is written even when the list is empty, so a reader of that form
    // can count on it.
    if (found.empty() && words == Words::Without)
        return;
    std::string &list = o["found"];
    appendArray(list, found, [&list, words](const Found &one) {
        Object f(list);
        appendString(f["input"], one.typed);
        // A found reading is its own top, with which at 0. The true makes appendMode name the
        // reading in each choice even if it has no others.
        appendReadingKeys(f, one.reading, words, Of{one.reading, 0, true});
        appendOtherReadings(f["other_readings"], one.reading, words, true);
        if (words == Words::With)
            appendString(f["sentence"], foundSentence(one));
    });
}

} // namespace svjson
