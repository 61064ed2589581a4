// SPDX-License-Identifier: MIT
#pragma once

// Passwords and readings in JSON: the one schema of `svpass-cli --json`,
// which scripts rely on, and which the web page reads too. Snake-case keys;
// each object's keys in a fixed order, separated by ", " and ": ". Text is
// written as valid UTF-8 (a bad byte as U+FFFD) with every control
// character escaped. No Qt here.
//
// A made password:
//   {"password", "edition", "mode", "fillings": [filling]}
// A reading:
//   {"input", "text", "edition", "changes": [{"position", "from", "to"}],
//    "modes": {"puzzle": mode, "vs": mode, "stage_clear": mode},
//    "other_readings": [reading without "input" and the two "other_" keys],
//    "other_edition": {"edition", "valid": [mode key]} or null,
//    "found": [reading found in the input, its "input" the words it was
//              found in, with "other_readings", without "other_edition"]}
// "found" only where the input is not a password but holds some.
// where a mode is {"status", "fillings", "problems", "corrections": [text]},
// its problems the characters' own (Reading::problems) first, then its own.
//
// With Words::With, a reading also carries what a front end that shows it
// needs beyond the facts, in keys the command line does not write: after
// "modes", "problems" (the characters' own, once), "too_long", "lead",
// "others", "holds" and "changes_words"; in each change "words"; in each
// mode "words", "loads" (each filling by its name and its page value) and
// "correction_notes" (each correction's position and words); in
// "other_edition" "name" and "sentence". With words each mode also has its
// "heading", each load its "choice" (the name Load lists it by), each
// reading "differs" and "differing" (what sets it apart from the other
// readings, and the positions where they differ), "found" is always there
// and each found reading has its "sentence".

#include "engine/svfillings.h"
#include "engine/svreader.h"

#include <array>
#include <string>
#include <string_view>

namespace svjson {

// ---- Writing ----

// text as a JSON string.
void appendString(std::string &out, std::string_view text);
void appendNumber(std::string &out, long value);
void appendBool(std::string &out, bool value);
void appendNull(std::string &out);

// An object: each operator[] writes the key and returns the text to write
// its value into; the destructor closes it.
class Object
{
public:
    explicit Object(std::string &out);
    ~Object();
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    std::string &operator[](std::string_view key);

private:
    std::string &m_out;
    int m_count = 0;
};

// An array of items, each written by each(item).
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

template <class Texts>
void appendStrings(std::string &out, const Texts &items)
{
    appendArray(out, items, [&out](std::string_view item) { appendString(out, item); });
}

// ---- Passwords and readings ----

void appendMade(std::string &out, const svmodel::MadePassword &made);

enum class Words { Without, With };
// input is the password as given (any bytes).
void appendReading(std::string &out, std::string_view input, const svreader::Reading &reading,
                   Words words = Words::Without);

// ---- A page's values, as the web page keeps them ----
// Camel-case keys, as a page's value type names its members; the freed
// characters as a bit mask in list order (bit i for FreeableNames[i]), the
// one form they take between the page and the core.

void appendPageValue(std::string &out, const svmodel::PuzzleProgress &progress);
void appendPageValue(std::string &out, const svmodel::VsProgress &progress);
void appendPageValue(std::string &out, const svmodel::StageClearProgress &progress);

int freedMask(const std::array<bool, svmodel::kFreeableCount> &freed);
std::array<bool, svmodel::kFreeableCount> freedOfMask(int mask);

// Each field of the pages (PageField order): the element id the page gives
// its control, which the address names it by, and the page value's key.
struct PageFieldName {
    svreader::ReadMode page;
    std::string_view key;
    std::string_view id;
};
inline constexpr std::array<PageFieldName, svmodel::kPageFieldCount> PageFieldNames{{
    {svreader::ReadMode::Puzzle, "stageHigh", "puz-stage-high"},
    {svreader::ReadMode::Puzzle, "stageLow", "puz-stage-low"},
    {svreader::ReadMode::Puzzle, "hours", "puz-hours"},
    {svreader::ReadMode::Puzzle, "minutes", "puz-minutes"},
    {svreader::ReadMode::Puzzle, "seconds", "puz-seconds"},
    {svreader::ReadMode::Vs, "continues", "vs-continues"},
    {svreader::ReadMode::StageClear, "stageHigh", "clear-stage-high"},
    {svreader::ReadMode::StageClear, "stageLow", "clear-stage-low"},
    {svreader::ReadMode::StageClear, "score", "clear-score"},
}};

} // namespace svjson
