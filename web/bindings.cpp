// SPDX-License-Identifier: MIT
// The web page's only road into the core: plain C functions over the
// progress model, the page rules and the reader, each answering with a
// number or with JSON text. Every name, key, range and rule the page shows
// or applies comes through here, so the page holds none of its own.
//
// A text argument is written into the buffer sv_input() gives; a text answer
// stays valid until the next call.

#include "svdiffer.h"
#include "svfind.h"
#include "svmodel.h"
#include "svreader.h"
#include "svwords.h"

#include <string>
#include <string_view>

namespace {

using namespace svmodel;

std::string answer;
std::string input;

// ---- JSON ----

class Json
{
public:
    explicit Json(std::string &out) : m_out(out) {}

    Json &key(std::string_view name)
    {
        separate();
        quoted(name);
        m_out += ':';
        m_fresh = true;
        return *this;
    }
    Json &string(std::string_view text)
    {
        separate();
        quoted(text);
        return *this;
    }
    Json &number(long value)
    {
        separate();
        m_out += std::to_string(value);
        return *this;
    }
    void quoted(std::string_view text)
    {
        m_out += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                m_out += "\\u00";
                m_out += "0123456789abcdef"[c >> 4];
                m_out += "0123456789abcdef"[c & 15];
            } else {
                m_out += c;
            }
        }
        m_out += '"';
    }
    Json &boolean(bool value)
    {
        separate();
        m_out += value ? "true" : "false";
        return *this;
    }
    Json &null()
    {
        separate();
        m_out += "null";
        return *this;
    }
    Json &open(char bracket)
    {
        separate();
        m_out += bracket;
        m_fresh = true;
        return *this;
    }
    Json &close(char bracket)
    {
        m_out += bracket;
        m_fresh = false;
        return *this;
    }
    template <class Items, class Each>
    Json &array(const Items &items, Each each)
    {
        open('[');
        for (const auto &item : items)
            each(item);
        return close(']');
    }
    template <class Names>
    Json &names(const Names &names)
    {
        return array(names, [this](std::string_view name) { string(name); });
    }
    // [{"key": "very-hard", "name": "Very Hard"}, ...]
    template <class Names>
    Json &keyedNames(const Names &names)
    {
        return array(names, [this](std::string_view name) {
            open('{').key("key").string(nameKey(name)).key("name").string(name).close('}');
        });
    }

private:
    void separate()
    {
        if (!m_fresh)
            m_out += ',';
        m_fresh = false;
    }

    std::string &m_out;
    bool m_fresh = true;
};

const char *finished()
{
    return answer.c_str();
}

std::array<bool, kFreeableCount> freedOf(int mask)
{
    std::array<bool, kFreeableCount> freed{};
    for (std::size_t i = 0; i < kFreeableCount; ++i)
        freed[i] = (mask >> i & 1) != 0;
    return freed;
}

int maskOf(const std::array<bool, kFreeableCount> &freed)
{
    int mask = 0;
    for (std::size_t i = 0; i < kFreeableCount; ++i)
        mask |= freed[i] ? 1 << i : 0;
    return mask;
}

const char *password(const std::string &made)
{
    answer.clear();
    Json(answer).open('{').key("password").string(made).close('}');
    return finished();
}

// ---- Page values ----

void write(Json &json, const PuzzleProgress &p)
{
    json.open('{').key("stageHigh").number(p.stageHigh).key("stageLow").number(p.stageLow);
    json.key("hours").number(p.hours).key("minutes").number(p.minutes).key("seconds").number(p.seconds);
    json.key("extra").boolean(p.extra).close('}');
}

void write(Json &json, const VsProgress &p)
{
    json.open('{').key("stage").number(p.stage).key("difficulty").number(p.difficulty);
    json.key("continues").number(p.continues).key("bestEnding").boolean(p.bestEnding);
    json.key("option").number(p.option).key("freed").number(maskOf(p.freed)).key("character");
    if (p.character)
        json.number(*p.character);
    else
        json.null();
    json.close('}');
}

void write(Json &json, const StageClearProgress &p)
{
    json.open('{').key("stageType").number(p.stageType).key("stageHigh").number(p.stageHigh);
    json.key("stageLow").number(p.stageLow).key("specialCleared").boolean(p.specialCleared);
    json.key("score").number(p.score).close('}');
}

// ---- Readings ----
// Every word the page shows of a reading is the words unit's (svwords.h).

// The page's keys of the modes, in ReadMode order.
constexpr std::array<std::string_view, 3> ModeKeys{"puzzle", "vs", "clear"};
constexpr std::array<ReadMode, 3> Modes{ReadMode::Puzzle, ReadMode::Vs, ReadMode::StageClear};

void write(Json &json, const Problem &problem)
{
    json.open('{').key("kind").string(problemKey(problem.kind)).key("message").string(problem.message);
    if (problem.kind == pkRange)
        json.key("field").string(problem.field);
    json.key("positions").array(problem.positions, [&json](int p) { json.number(p); }).close('}');
}

// One reading of top (which counts top's readings, top first).
struct Of {
    const Reading &top;
    std::size_t which = 0;
    // A password found in a text: each choice names it.
    bool found = false;
};

template <class Mode>
void write(Json &json, ReadMode which, const Mode &mode, const Reading &reading, const Of &of)
{
    json.open('{').key("status").string(statusKey(mode.status)).key("words").string(progressWords(mode));
    json.key("heading").string(modeHeading(which, reading));
    const bool named = of.found || !of.top.otherReadings.empty();
    json.key("fillings").array(mode.fillings, [&json, &of, which, named](const auto &filling) {
        const std::string name = fillingName(filling);
        json.open('{').key("name").string(name);
        // With more than one reading, or found in a text: the choice as
        // Load lists it, by the reading and what it holds.
        json.key("choice").string(named ? readingLoadName(of.top, of.which, which, name) : name).key("value");
        write(json, filling);
        json.close('}');
    });
    json.key("problems").array(mode.problems, [&json](const Problem &problem) { write(json, problem); });
    json.key("corrections").array(mode.corrections, [&json, which, &reading](const Correction &c) {
        json.open('{').key("text").string(c.text).key("position").number(c.position);
        json.key("status").string(statusKey(c.status)).key("words").string(correctionHolds(c, which, reading));
        json.close('}');
    });
    json.close('}');
}

// A reading and, at the top, the other readings of its look-alikes, each
// told the same way, and the passwords found in a text that is not one.
void write(Json &json, const Reading &reading, const Of &of, std::string_view typed = {})
{
    json.open('{').key("text");
    if (reading.text)
        json.string(*reading.text);
    else
        json.null();
    json.key("changes").array(reading.changes, [&json](const Change &c) {
        json.open('{').key("position").number(c.position).key("from").string(c.from).key("to").string(c.to);
        json.key("words").string(changeWords(c)).close('}');
    });
    json.key("changesWords").string(changesSentence(reading.changes));
    json.key("problems").array(reading.problems, [&json](const Problem &problem) { write(json, problem); });
    json.key("tooLong");
    if (reading.tooLong)
        json.open('{').key("characters").number(reading.tooLong->characters).key("start")
            .string(reading.tooLong->start).close('}');
    else
        json.null();
    json.key("lead").string(leadSentence(reading)).key("others").string(otherModesLine(reading));
    // What this reading holds on its own, as the list of every reading
    // tells it: where there are others, the lead speaks of them all.
    json.key("holds");
    if (reading.otherReadings.empty()) {
        json.null();
    } else {
        json.string(readingSentence(reading));
    }
    json.key("otherEdition");
    if (const auto &other = reading.otherEdition) {
        json.open('{').key("value").number(other->edition).key("key").string(editionKey(other->edition));
        json.key("name").string(EditionNames[std::size_t(other->edition)]);
        json.key("valid").array(other->valid, [&json](ReadMode mode) { json.string(ModeKeys[std::size_t(mode)]); });
        json.key("sentence").string(otherEditionSentence(*other)).close('}');
    } else {
        json.null();
    }
    // What sets this reading apart from the others, and where they differ.
    json.key("differs").string(readingDifferenceWords(of.top, of.which));
    json.key("differing").array(differences(of.top).positions, [&json](int p) { json.number(p); });
    json.key("modes").open('{').key("puzzle");
    write(json, ReadMode::Puzzle, reading.puzzle, reading, of);
    json.key("vs");
    write(json, ReadMode::Vs, reading.vs, reading, of);
    json.key("clear");
    write(json, ReadMode::StageClear, reading.stageClear, reading, of);
    json.close('}');
    std::size_t which = 0;
    json.key("otherReadings").array(reading.otherReadings, [&json, &of, &which](const Reading &other) {
        write(json, other, Of{of.top, ++which, of.found});
    });
    if (of.which == 0 && !of.found) {
        json.key("found").array(findPasswords(typed, reading), [&json](const Found &found) {
            json.open('{').key("typed").string(found.typed).key("sentence").string(foundSentence(found));
            json.key("reading");
            write(json, found.reading, Of{found.reading, 0, true});
            json.close('}');
        });
    }
    json.close('}');
}

// The page's element ids of the fields, in PageField order.
constexpr std::array<std::string_view, kPageFieldCount> FieldIds{
    "puz-stage-high", "puz-stage-low", "puz-hours", "puz-minutes", "puz-seconds",
    "vs-continues", "clear-stage-high", "clear-stage-low", "clear-score"};

Edition editionOf(int edition)
{
    return edition == svpuzzle::Morrowick ? svpuzzle::Morrowick : svpuzzle::Skelvane;
}

} // namespace

extern "C" {

// A buffer for the next text argument, of size bytes and a closing zero.
char *sv_input(int size)
{
    input.assign(std::size_t(size < 0 ? 0 : size) + 1, '\0');
    return input.data();
}

// The names, keys and ranges the page is built from.
const char *sv_names()
{
    answer.clear();
    Json json(answer);
    json.open('{');
    json.key("editions").array(std::array{svpuzzle::Skelvane, svpuzzle::Morrowick}, [&json](Edition e) {
        json.open('{').key("key").string(editionKey(e)).key("name").string(EditionNames[std::size_t(e)]);
        json.key("value").number(e).key("hasVs").boolean(hasVsMode(e)).close('}');
    });
    json.key("vsStages").names(VsStageNames);
    json.key("difficulties").keyedNames(DifficultyNames);
    json.key("options").keyedNames(CharOptionNames);
    json.key("characters").names(CharacterNames);
    json.key("freeable").names(FreeableNames);
    json.key("stageTypes").names(ClearStageTypeKeys);
    json.key("statuses").array(std::array{rsValid, rsBeyondWindow, rsInvalid, rsUnavailable},
                               [&json](ReadStatus status) {
        json.open('{').key("key").string(statusKey(status)).key("words").string(statusWords(status));
        json.close('}');
    });
    json.key("modes").array(Modes, [&json](ReadMode mode) {
        json.open('{').key("key").string(ModeKeys[std::size_t(mode)]).key("name").string(modeName(mode));
        json.key("shortName").string(modeShortName(mode)).close('}');
    });
    json.key("fields").names(FieldIds);
    json.key("ranges").array(PageFieldRanges, [&json](FieldRange r) {
        json.open('[').number(r.low).number(r.high).close(']');
    });
    json.key("defaults").open('{').key("puzzle");
    write(json, PuzzleProgress{});
    json.key("vs");
    write(json, VsProgress{});
    json.key("clear");
    write(json, StageClearProgress{});
    json.close('}');
    json.close('}');
    return finished();
}

// value limited to the range of field (a PageField).
int sv_clamp(int field, int value)
{
    if (field < 0 || field >= kPageFieldCount)
        return value;
    return clampToField(PageField(field), value);
}

const char *sv_puzzle_make(int edition, int high, int low, int hours, int minutes, int seconds, int extra)
{
    const PuzzleProgress progress{high, low, hours, minutes, seconds, extra != 0};
    return password(passwordOf(progress, editionOf(edition)));
}

// The Vs. page after a change (freed as a bit mask in list order).
const char *sv_vs_page(int stage, int difficulty, int option, int freed, int character)
{
    const VsStageList stages = vsStageList(difficulty, stage);
    const VsCharacters characters = vsCharacters(CharOption(option), stages.selected, freedOf(freed), character);
    answer.clear();
    Json json(answer);
    json.open('{').key("stagesOffered").number(stages.count).key("stage").number(stages.selected);
    json.key("freed").number(maskOf(characters.freed)).key("freedEditable").boolean(freedEditable(CharOption(option)));
    json.key("offered").array(characters.offered, [&json](int c) { json.number(c); });
    json.key("character").number(characters.character).close('}');
    return finished();
}

const char *sv_vs_make(int edition, int stage, int difficulty, int continues, int bestEnding, int option,
                       int freed, int character)
{
    const VsProgress progress{stage, difficulty, continues, bestEnding != 0, CharOption(option), freedOf(freed),
                              character};
    return password(passwordOf(progress, editionOf(edition)));
}

// The Stage Clear page after a change.
const char *sv_clear_page(int stageType, int high, int low, int specialCleared)
{
    const StageClearProgress progress =
        stageClearAfterChange({ClearStageType(stageType), high, low, specialCleared != 0, 0});
    answer.clear();
    Json json(answer);
    json.open('{').key("stageHigh").number(progress.stageHigh).key("stageLow").number(progress.stageLow);
    json.key("specialCleared").boolean(progress.specialCleared);
    json.key("stageEditable").boolean(clearStageFieldsEditable(progress.stageType));
    json.key("specialClearedAvailable").boolean(specialClearedAvailable(progress.stageType, progress.stageHigh));
    json.close('}');
    return finished();
}

const char *sv_clear_make(int edition, int stageType, int high, int low, int specialCleared, int score)
{
    const StageClearProgress progress{ClearStageType(stageType), high, low, specialCleared != 0, score};
    return password(passwordOf(progress, editionOf(edition)));
}

// What the text in the input buffer holds in each mode.
const char *sv_read(int edition)
{
    const std::string_view typed(input.c_str());
    const Reading reading = read(typed, editionOf(edition));
    answer.clear();
    Json json(answer);
    write(json, reading, Of{reading}, typed);
    return finished();
}

} // extern "C"
