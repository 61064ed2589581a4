// SPDX-License-Identifier: MIT
// The web page's only road into the core: plain C functions over the
// progress model, the page rules and the reader. A password comes back as
// its text; everything else as JSON in the core's schema (svjson.h), the
// command line's own for a reading, with the words the page shows beside
// it. The names, keys, ranges and rules of the pages come from the core
// through here; what the page keeps of its own is how it shows them: the
// elements, the address, the history and the clipboard.
//
// A text argument is written into the buffer sv_input() gives and passed
// with its length in bytes, so that it may hold any byte, NUL included; a
// text answer stays valid until the next call.

#include "engine/svjson.h"
#include "engine/svlocale.h"
#include "engine/svmodel.h"
#include "engine/svreader.h"
#include "engine/svwords.h"
#include "web/pageinput_p.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace svmodel;
using namespace svreader;
using namespace svwords;
using svjson::Object;

// Backs the pointer handed to the page, so it has to outlive the call that fills it. The writer
// below appends and never clears, hence each text-answering function empties this string first.
std::string answer;
// Filled by the page through the pointer from sv_input() and read by sv_read(). The other
// functions take plain numbers and leave it alone.
std::string input;

const char *finished()
{
    return answer.c_str();
}

const char *password(std::string made)
{
    answer = std::move(made);
    return finished();
}

// [{"key": "very-hard", "name": "Very Hard"}, ...]: the key as the address
// keeps it, the name as the page shows it (translated in context, when one is
// given, as the window's own choices are; the game's names stay).
template <class Names>
void appendKeyedNames(std::string &out, const Names &names, std::string_view context = {})
{
    svjson::appendArray(out, names, [&out, context](std::string_view name) {
        Object o(out);
        svjson::appendString(o["key"], nameKey(name));
        svjson::appendString(o["name"], context.empty() ? name : svlocale::translatedIn(context, name));
    });
}

} // namespace

extern "C" {

// A buffer for the next text argument, of size bytes.
char *sv_input(int size)
{
    return sizedInput(input, size);
}

// The names, keys and ranges the page is built from.
const char *sv_names()
{
    using namespace svjson;
    answer.clear();
    {
        Object o(answer);
        std::string &editions = o["editions"];
        appendArray(editions, Editions, [&editions](Edition e) {
            Object edition(editions);
            appendString(edition["key"], editionKey(e));
            appendString(edition["name"], editionName(e));
            appendNumber(edition["value"], editionNumber(e));
            appendBool(edition["hasVs"], hasVsMode(e));
        });
        appendStrings(o["vsStages"], VsStageNames);
        appendKeyedNames(o["difficulties"], DifficultyNames);
        appendKeyedNames(o["options"], CharOptionNames, "character option");
        appendStrings(o["characters"], CharacterNames);
        appendStrings(o["freeable"], FreeableNames);
        appendStrings(o["stageTypes"], ClearStageTypeKeys);
        std::string &statuses = o["statuses"];
        appendArray(statuses, std::array{rsValid, rsBeyondWindow, rsInvalid, rsUnavailable},
                    [&statuses](ReadStatus status) {
            Object one(statuses);
            appendString(one["key"], statusKey(status));
            appendString(one["words"], statusWords(status));
        });
        // Each mode by its key in a reading and by its tab.
        std::string &modes = o["modes"];
        appendArray(modes, ReadModes, [&modes](ReadMode mode) {
            Object one(modes);
            appendString(one["key"], modeKey(mode));
            appendString(one["tab"], modeShortKey(mode));
            appendString(one["name"], modeName(mode));
            appendString(one["shortName"], modeShortName(mode));
        });
        // Past this many bytes a text is too long to read.
        appendNumber(o["longestInput"], long(kLongestInput));
        // Each field by its element id, the tab and the key of the page
        // value it holds, and its range.
        std::string &fields = o["fields"];
        fields += '[';
        for (std::size_t i = 0; i < kPageFieldCount; ++i) {
            const PageFieldName &field = PageFieldNames[i];
            const FieldRange range = PageFieldRanges[i];
            if (i > 0)
                fields += ", ";
            Object one(fields);
            appendString(one["id"], field.id);
            appendString(one["tab"], modeShortKey(field.page));
            appendString(one["key"], field.key);
            std::string &pair = one["range"];
            appendArray(pair, std::array{range.low, range.high}, [&pair](int end) { appendNumber(pair, end); });
            appendString(one["rangeWords"], svwords::rangeWords(PageField(i)));
        }
        fields += ']';
        Object defaults(o["defaults"]);
        appendPageValue(defaults[modeShortKey(ReadMode::Puzzle)], PuzzleProgress{});
        appendPageValue(defaults[modeShortKey(ReadMode::Vs)], VsProgress{});
        appendPageValue(defaults[modeShortKey(ReadMode::StageClear)], StageClearProgress{});
    }
    return finished();
}

// value limited to the range of field (a PageField).
int sv_clamp(int field, int value)
{
    // Tested before the cast, so a number outside the enum never becomes a PageField; the value
    // then comes back unchanged.
    if (field < 0 || field >= kPageFieldCount)
        return value;
    return clampToField(PageField(field), value);
}

const char *sv_puzzle_make(int edition, int high, int low, int hours, int minutes, int seconds, int extra)
{
    const PuzzleProgress progress{
        .stageHigh = high, .stageLow = low, .hours = hours, .minutes = minutes, .seconds = seconds,
        .extra = extra != 0};
    return password(passwordOf(progress, editionFrom(edition)));
}

// The Vs. page after a change.
const char *sv_vs_page(int stage, int difficulty, int option, int freed, int character)
{
    using namespace svjson;
    const VsStageList stages = vsStageList(difficulty, stage);
    const VsCharacters characters =
        vsCharacters(CharOption(option), stages.selected, freedOfMask(freed), character);
    answer.clear();
    {
        Object o(answer);
        appendNumber(o["stagesOffered"], stages.count);
        appendNumber(o["stage"], stages.selected);
        appendNumber(o["freed"], freedMask(characters.freed));
        appendBool(o["freedEditable"], freedEditable(CharOption(option)));
        std::string &offered = o["offered"];
        appendArray(offered, characters.offered, [&offered](int c) { appendNumber(offered, c); });
        appendNumber(o["character"], characters.character);
    }
    return finished();
}

const char *sv_vs_make(int edition, int stage, int difficulty, int continues, int bestEnding, int option,
                       int freed, int character)
{
    const VsProgress progress{.stage = stage, .difficulty = difficulty, .continues = continues,
                              .bestEnding = bestEnding != 0, .option = CharOption(option),
                              .freed = svjson::freedOfMask(freed), .character = character};
    return password(passwordOf(progress, editionFrom(edition)));
}

// The Stage Clear page after a change.
const char *sv_clear_page(int stageType, int high, int low, int specialCleared)
{
    using namespace svjson;
    const StageClearProgress progress = stageClearAfterChange(
        {.stageType = ClearStageType(stageType), .stageHigh = high, .stageLow = low,
         .specialCleared = specialCleared != 0});
    answer.clear();
    {
        Object o(answer);
        appendNumber(o["stageHigh"], progress.stageHigh);
        appendNumber(o["stageLow"], progress.stageLow);
        appendBool(o["specialCleared"], progress.specialCleared);
        appendBool(o["stageEditable"], clearStageFieldsEditable(progress.stageType));
        appendBool(o["specialClearedAvailable"], specialClearedAvailable(progress.stageType, progress.stageHigh));
    }
    return finished();
}

const char *sv_clear_make(int edition, int stageType, int high, int low, int specialCleared, int score)
{
    const StageClearProgress progress{.stageType = ClearStageType(stageType), .stageHigh = high, .stageLow = low,
                                      .specialCleared = specialCleared != 0, .score = score};
    return password(passwordOf(progress, editionFrom(edition)));
}

// What the first length bytes of the input buffer hold in each mode, as
// `svpass-cli read --json` tells it, with the page's words. dropped counts
// the characters that followed them but were not passed: a text past the
// longest input is then told by its length, as the command line tells a
// long line.
const char *sv_read(int edition, int length, int dropped)
{
    const std::string_view text = inputText(input, length);
    ReadOptions options;
    options.charactersDropped = dropped < 0 ? 0 : dropped;
    answer.clear();
    svjson::appendReading(answer, text, read(text, editionFrom(edition), options), svjson::Words::With);
    return finished();
}

// The language the page's texts would come in: the first of the
// colon-separated tags in the input buffer ("de-DE:fr:en") that has a
// catalogue, "" for English, for the page to fetch its catalogue before
// sv_language.
const char *sv_language_of(int length)
{
    const std::string_view tags = inputText(input, length);
    answer = svlocale::languageFromList(tags);
    return finished();
}

// The catalogue the page fetched, in the first length bytes of the input
// buffer (pageinput_p.h).
void sv_catalogue(int length)
{
    giveCatalogueFrom(inputText(input, length));
}

// The language the page's texts come in: the first of the colon-separated
// tags in the input buffer ("de-DE:fr:en") that has a catalogue, English if
// none. Answers {"language": "de", "languages": [{"tag": "de", "name":
// "Deutsch"}, ...]}, English first as "". Chosen before sv_names, whose
// names are in it.
const char *sv_language(int length)
{
    using namespace svjson;
    const std::string_view tags = inputText(input, length);
    svlocale::setLanguage(svlocale::languageFromList(tags));
    answer.clear();
    {
        Object o(answer);
        appendString(o["language"], svlocale::language());
        std::vector<std::string_view> all{std::string_view()};
        for (const std::string_view tag : svlocale::languages())
            all.push_back(tag);
        std::string &list = o["languages"];
        appendArray(list, all, [&list](std::string_view tag) {
            Object one(list);
            appendString(one["tag"], tag);
            appendString(one["name"], svlocale::languageName(tag));
        });
    }
    return finished();
}

// The first length bytes of the input buffer, a text of the page, in the
// language chosen.
const char *sv_translate(int length)
{
    const std::string_view text = inputText(input, length);
    answer = svlocale::translated(text);
    return finished();
}

} // extern "C"
