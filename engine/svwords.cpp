// SPDX-License-Identifier: MIT
#include "engine/svwords.h"

#include "engine/svdiffer.h"
#include "engine/svlocale.h"
#include "engine/svphrase.h"
#include "engine/utf8.h"

#include <algorithm>
#include <vector>

namespace svwords {

// The words name the model's pages and the reader's facts throughout.
using namespace svmodel;
using namespace svreader;
using svphrase::Plural;
using svphrase::format;
using svphrase::quoted;
// Marks each template of a choice for the catalogue (format() looks it up).
using svlocale::translatable;

namespace {

// Turns what the reader found in a password, and what a page holds, into sentences, labels and
// table cells, building each one from a template that format() looks up in the catalogue. Small
// helpers word single values such as times, stages and freed characters; the sentence builders
// call them and pass the results on as named arguments. leadSentence and readingSentence give the
// verdict, and otherModesLine then covers the modes that verdict left out, so these three must
// agree on which modes the lead names. The functions keep no state: they read their arguments and
// return text. kModes below fixes the order in which modes are listed and searched.
constexpr ReadMode kModes[] = {ReadMode::Puzzle, ReadMode::Vs, ReadMode::StageClear};

// ---- Lists and small values ----

std::string andList(const std::vector<std::string> &items)
{
    return svphrase::joined(items, svphrase::source(", "), svphrase::source(" and "));
}

std::string orList(const std::vector<std::string> &items)
{
    return svphrase::joined(items, svphrase::source(", "), svphrase::source(" or "));
}

std::string commaList(const std::vector<std::string> &items)
{
    return svphrase::joined(items, svphrase::source(", "));
}

// Pads to two digits for the minutes and seconds of a clock time: 7 gives "07" and 12 gives "12".
// It expects a value of zero or more, because a minus sign would land after the added zero.
std::string two(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Hours stay unpadded while minutes and seconds go through two(), so 1, 5 and 9 become "1:05:09".
std::string timeWords(int hours, int minutes, int seconds)
{
    return format("{hours}:{minutes}:{seconds}", {{"hours", hours}, {"minutes", two(minutes)}, {"seconds", two(seconds)}});
}

std::string rangeWords(long low, long high)
{
    return format("{low} to {high}", {{"low", low}, {"high", high}});
}

// Copies the names out of the views that freedNames returns, because the list helpers take vectors
// of std::string. An empty result means that no character is freed; callers check for that and use
// wording of their own.
std::vector<std::string> freedList(const std::array<bool, kFreeableCount> &freed)
{
    const std::vector<std::string_view> names = freedNames(freed);
    return {names.begin(), names.end()};
}

std::string continuesWords(int continues)
{
    return format(Plural("{n} continue", "{n} continues"), continues);
}

std::string endingWords(bool best)
{
    return format(best ? translatable("best ending") : translatable("not the best ending"));
}

std::string specialFlagWords(bool set)
{
    return format(set ? translatable("set") : translatable("clear"));
}

// A Stage Clear stage as a filling chooses it, at the start of a sentence
// or within one.
std::string stageClearStage(const StageClearProgress &progress, bool start)
{
    // Each case has a complete template for both the sentence start and the middle of a sentence,
    // instead of one text whose first letter is changed afterwards. A translation can therefore
    // differ between the two by more than a capital.
    switch (progress.stageType) {
    case ctSpecial:
        return format(start ? translatable("The special stage") : translatable("the special stage"));
    case ctFinal:
        return format(start ? translatable("The final stage") : translatable("the final stage"));
    case ctCustom:
        break;
    }
    return format(start ? translatable("Stage {stage}") : translatable("stage {stage}"), {{"stage", stageText(progress.stageHigh, progress.stageLow)}});
}

// The stage is counted from zero and may come straight from password fields, so it can lie past
// the table of names. Such a value is told by its one-based number: with kVsStageCount stages, the
// first value past the table reads as "number" followed by kVsStageCount + 1.
std::string vsStageWords(long stage)
{
    // The sign is tested before the conversion to std::size_t, and both tests must pass before the
    // table is indexed.
    if (stage >= 0 && std::size_t(stage) < kVsStageCount)
        return std::string(VsStageNames[std::size_t(stage)]);
    return format("number {number}", {{"number", stage + 1}});
}

// ---- What a mode's password holds, at the start of a sentence or after a colon ----

std::string puzzleSentence(const PuzzleInputs &in, bool start)
{
    return format(start ? translatable("Stage {stage}, clear time {time}, {extra}.") : translatable("stage {stage}, clear time {time}, {extra}."),
                  {{"stage", stageText(puzzleStageParts(in.stage))},
                   {"time", timeWords(in.hours, in.minutes, in.seconds)},
                   {"extra", format(in.extra ? translatable("with the extra puzzle set") : translatable("without the extra puzzle set"))}});
}

// Names the character in use when the fields map to a known one. Otherwise it gives the raw code
// and bank, so that a password the window could not produce can still be described.
std::string vsCharacter(const VsInputs &in)
{
    if (const std::optional<int> character = characterOf(in))
        return std::string(CharacterNames[std::size_t(*character)]);
    return format("character code {code} of bank {bank}", {{"code", in.character}, {"bank", in.bank}});
}

std::string vsSentence(const VsInputs &in, bool start)
{
    // The difficulty comes from the password and may be larger than the table of names, so it is
    // checked before indexing and otherwise told by its number.
    const std::string difficulty = in.difficulty < DifficultyNames.size()
        ? std::string(DifficultyNames[in.difficulty])
        : format("difficulty {number}", {{"number", in.difficulty}});
    const std::vector<std::string> freed = freedList(progressOf(in).freed);
    // The two templates differ only in their first letter; which one applies depends on whether
    // the caller places the text at a sentence start or after a colon. A change to one has to be
    // made to the other as well.
    return format(start ? translatable("Stage {stage} at {difficulty}, {continues}, {ending}. Freed: {freed}. In use: {character}.")
                        : translatable("stage {stage} at {difficulty}, {continues}, {ending}. Freed: {freed}. In use: {character}."),
                  {{"stage", vsStageWords(in.stage)},
                   {"difficulty", difficulty},
                   {"continues", continuesWords(in.continues)},
                   {"ending", endingWords(in.goodEnding)},
                   {"freed", freed.empty() ? format("none") : commaList(freed)},
                   {"character", vsCharacter(in)}});
}

// Used when the fields match none of the window's stages. It tells the raw stage, round and
// special flag side by side, since no single stage name covers them.
std::string stageFieldsSentence(const StageClearInputs &in, bool start)
{
    return format(start ? translatable("Stage fields {stage}, round {round}, special flag {flag}, score {score}.")
                        : translatable("stage fields {stage}, round {round}, special flag {flag}, score {score}."),
                  {{"stage", stageText(in.stageHigh, in.stageLow)},
                   {"round", in.round},
                   {"flag", specialFlagWords(in.special)},
                   {"score", clearScore(in)}});
}

// Tells the stage or stages that one password stands for. The caller must have checked that
// reading.fields is set, because it is dereferenced at once; progressText does so. Without
// fillings the raw fields are told instead.
std::string stageClearSentence(const StageClearReading &reading, bool start)
{
    const StageClearInputs &in = *reading.fields;
    if (reading.fillings.empty())
        return stageFieldsSentence(in, start);
    // The stages this password stands for, each told once: the final stage
    // comes twice when it does not carry "Special stage cleared".
    const bool finalTwice = std::count_if(reading.fillings.begin(), reading.fillings.end(),
                                          [](const auto &f) { return f.stageType == ctFinal; })
        > 1;
    // Words one filling. When the final stage occurs twice, both fillings get the same "with or
    // without" text, which lets the loop below merge them into one entry. That test has to come
    // before the one for specialCleared, or the two fillings would be worded differently and both
    // be listed.
    const auto stageOf = [finalTwice](const StageClearProgress &filling, bool first) {
        const std::string stage = stageClearStage(filling, first);
        if (filling.stageType == ctFinal && finalTwice)
            return format("{stage} (with or without the special stage cleared)", {{"stage", stage}});
        if (filling.specialCleared)
            return format("{stage}, special stage cleared", {{"stage", stage}});
        return stage;
    };
    // Collects the distinct wordings in the order of the fillings. Two final-stage fillings, one
    // cleared and one not, give the same text and leave one entry; a special stage and a final
    // stage would leave two.
    std::vector<std::string> stages;
    for (const StageClearProgress &filling : reading.fillings) {
        std::string stage = stageOf(filling, false);
        if (std::find(stages.begin(), stages.end(), stage) == stages.end())
            stages.push_back(std::move(stage));
    }
    // The first filling is worded again because at a sentence start it needs the capitalised form,
    // while the list holds the form for mid-sentence. Its entry is the first in the list, so
    // erasing the front removes exactly that one and leaves the other stages. The list has at
    // least one entry here, as empty fillings returned earlier.
    const std::string first = stageOf(reading.fillings.front(), start);
    stages.erase(stages.begin());
    if (stages.empty())
        return format("{stage}, score {score}.", {{"stage", first}, {"score", clearScore(in)}});
    return format("{stage}, the same password as {stages}, score {score}.",
                  {{"stage", first},
                   {"stages", svphrase::joined(stages, svphrase::source(" and "))},
                   {"score", clearScore(in)}});
}

// The three overloads share one rule: when the mode's fields are absent the result is an empty
// string, not a message. A caller that puts the text after a colon should therefore know that the
// mode was read.
std::string progressText(const PuzzleReading &reading, bool start)
{
    return reading.fields ? puzzleSentence(*reading.fields, start) : std::string();
}

std::string progressText(const VsReading &reading, bool start)
{
    // Every filling differs only in the character option, which the
    // password does not hold.
    return reading.fields ? vsSentence(*reading.fields, start) : std::string();
}

std::string progressText(const StageClearReading &reading, bool start)
{
    return reading.fields ? stageClearSentence(reading, start) : std::string();
}

// Picks the overload for the mode. The last mode leaves the switch by break and is handled after
// it, so the function has a return on each path while the switch still names each mode.
std::string progressOfMode(const Reading &reading, ReadMode mode, bool start)
{
    switch (mode) {
    case ReadMode::Puzzle:
        return progressText(reading.puzzle, start);
    case ReadMode::Vs:
        return progressText(reading.vs, start);
    case ReadMode::StageClear:
        break;
    }
    return progressText(reading.stageClear, start);
}

// Shared by the words for a page's filling and the words for raw password fields. The stage and
// the character arrive as finished text because the two callers word out-of-range values
// differently. The difficulty is used directly as an index, so it must lie within DifficultyNames.
std::string vsClause(const std::string &stage, int difficulty, int continues, bool bestEnding,
                     const std::array<bool, kFreeableCount> &freed, std::string_view use)
{
    const std::vector<std::string> names = freedList(freed);
    return format("stage {stage}, {difficulty}, {continues}, {ending}, {freed}, using {character}",
                  {{"stage", stage},
                   {"difficulty", DifficultyNames[std::size_t(difficulty)]},
                   {"continues", continuesWords(continues)},
                   {"ending", endingWords(bestEnding)},
                   {"freed", names.empty() ? format("no character freed")
                                           : format("freed {names}", {{"names", andList(names)}})},
                   {"character", use}});
}

// Joins mode names with "and", or with "or" when alternatives is set. The second form is for
// negative sentences: "not valid in Puzzle Mode or Vs. Mode" says that neither holds.
std::string modeList(const std::vector<ReadMode> &modes, bool alternatives = false)
{
    std::vector<std::string> names;
    for (const ReadMode mode : modes)
        names.emplace_back(modeName(mode));
    return alternatives ? orList(names) : andList(names);
}

// The result follows the order of kModes, so every list of modes built from it reads in the same
// order. It is empty when no mode has the status.
std::vector<ReadMode> modesWith(const Reading &reading, ReadStatus status)
{
    std::vector<ReadMode> modes;
    for (const ReadMode mode : kModes)
        if (reading.status(mode) == status)
            modes.push_back(mode);
    return modes;
}

// Adds the corrected passwords of one mode that are not in the list yet. The same corrected text
// can be found for several modes; counting it once keeps the number in readingSentence a number of
// passwords, not of password and mode pairs.
template <class Mode>
void addCorrections(std::vector<std::string> &texts, const Mode &mode)
{
    for (const Correction &correction : mode.corrections)
        if (std::find(texts.begin(), texts.end(), correction.text) == texts.end())
            texts.push_back(correction.text);
}

// Returns a reference into the reading, not a copy, so the reading must outlive the use of the
// result.
const std::vector<Problem> &problemsOfMode(const Reading &reading, ReadMode mode)
{
    switch (mode) {
    case ReadMode::Puzzle:
        return reading.puzzle.problems;
    case ReadMode::Vs:
        return reading.vs.problems;
    case ReadMode::StageClear:
        break;
    }
    return reading.stageClear.problems;
}

// The character numbered `position` of text (UTF-8), empty past its end.
std::string characterAt(std::string_view text, int position)
{
    // Positions count characters while i counts bytes. nextCharacter moves i past one whole
    // character, and start keeps where that character began. In a text of a two-byte letter
    // followed by "B", position 1 starts at byte 2 and gives "B". A negative position matches
    // nothing and gives an empty string.
    std::size_t i = 0;
    for (int n = 0; i < text.size(); ++n) {
        const std::size_t start = i;
        svtext::nextCharacter(text, i);
        if (n == position)
            return std::string(text.substr(start, i - start));
    }
    return {};
}

// The modes the lead sentence tells by name.
std::vector<ReadMode> leadModes(const Reading &reading)
{
    // Valid modes come first. Without any, the modes beyond the window are used, unless the
    // password belongs to the other edition, in which case the lead speaks of that edition and
    // names none of these. This repeats the order of the tests in readingSentence; if one changes,
    // otherModesLine would repeat or drop modes.
    if (reading.anyValid())
        return modesWith(reading, rsValid);
    if (!reading.otherEdition)
        return modesWith(reading, rsBeyondWindow);
    return {};
}

// ---- Problems ----

// A character as a problem names it: in quotes, or by its code where it
// would not show.
std::string characterName(char32_t c)
{
    // Covers the control characters below 0x20, DEL, the range 0x80 to 0x9F and U+FFFD, the
    // replacement character. Quoted as they are, these would show as nothing or as a meaningless
    // mark.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD) {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string code;
        // Takes four hexadecimal digits from the highest down. For 0x7F the shifts 12, 8, 4 and 0
        // give 0, 0, 7 and F, so the text is U+007F. Four digits are enough, since the largest
        // code that gets here is 0xFFFD.
        for (int shift = 12; shift >= 0; shift -= 4)
            code += digits[c >> shift & 0xF];
        return format("U+{code}", {{"code", code}});
    }
    return quoted(svtext::utf8(c));
}

// Words a problem about one foreign character, with the most specific explanation first: the other
// edition uses it, it is a usual misreading, or it is just not used.
std::string characterSentence(const Problem &problem)
{
    // A problem without a character stands for a number of further foreign characters, so only its
    // count and edition are told.
    if (!problem.character)
        return moreForeignSentence(problem.count, problem.edition);
    // Positions are stored from zero and shown from one. If none was recorded, position 1 is
    // shown.
    const int position = problem.positions.empty() ? 1 : problem.positions.front() + 1;
    const std::string character = characterName(*problem.character);
    if (problem.otherEditionUses)
        return format("Character {position}, {character}, is a {other} character; {edition} passwords never use it.",
                      {{"position", position},
                       {"character", character},
                       {"other", editionName(otherEdition(problem.edition))},
                       {"edition", editionName(problem.edition)}});
    // The text must hold exactly two one-byte characters here, because each half is cut out as a
    // single byte. With any other size the sentence leaves the misreading out.
    if (problem.misreadOf.size() == 2)
        return format("Character {position}, {character}, is never used in {edition} passwords; it is usually "
                      "a misread {first} or {second}.",
                      {{"position", position},
                       {"character", character},
                       {"edition", editionName(problem.edition)},
                       {"first", quoted(problem.misreadOf.substr(0, 1))},
                       {"second", quoted(problem.misreadOf.substr(1, 1))}});
    return format("Character {position}, {character}, is never used in {edition} passwords.",
                  {{"position", position}, {"character", character}, {"edition", editionName(problem.edition)}});
}

// Explains a value that a password can hold but the window does not offer. The low and high of the
// problem do not have one meaning throughout: depending on the mode and field they are bounds of
// the value itself, a difficulty, or the first number of a stage. Keep this in step with the code
// that fills in the problem.
std::string rangeSentence(const Problem &problem)
{
    const std::string &field = problem.field;
    if (problem.mode == ReadMode::Vs) {
        const std::string_view difficulty = DifficultyNames[std::size_t(problem.difficulty)];
        if (field == "character")
            return format("Character in use is code {code} of bank {bank}; the window offers {first} and the eight "
                          "freeable characters.",
                          {{"code", problem.value}, {"bank", problem.bank}, {"first", CharacterNames[0]}});
        // The stage exists here but is not offered at this difficulty. In this case low holds the
        // lowest difficulty that offers the stage, which is why it indexes DifficultyNames and not
        // the stage names.
        if (problem.value < long(kVsStageCount))
            return format("Stage is {stage}; the window offers it from {from} on, and the difficulty is {difficulty}.",
                          {{"stage", quoted(VsStageNames[std::size_t(problem.value)])},
                           {"from", DifficultyNames[std::size_t(problem.low)]},
                           {"difficulty", difficulty}});
        // Here the stage number is past the last stage, and low and high are the bounds of the
        // stages offered. Both ends count, so bounds of 0 and 9 give 10 stages. The value itself
        // is shown from one.
        return format(Plural("Stage is number {number}; the window offers {n} stage at {difficulty}.",
                             "Stage is number {number}; the window offers {n} stages at {difficulty}."),
                      problem.high - problem.low + 1, {{"number", problem.value + 1}, {"difficulty", difficulty}});
    }
    if (problem.mode == ReadMode::StageClear) {
        if (field == "score")
            return format("Score is {value}; the window offers {range}.",
                          {{"value", problem.value}, {"range", rangeWords(problem.low, problem.high)}});
        // The limit is told by low alone, as the number of the stage from which the flag is
        // offered; high plays no part.
        if (field == "special_cleared")
            return format("Special stage cleared is set for stage {stage}; the window offers it from stage {from} on.",
                          {{"stage", stageText(problem.stage)}, {"from", problem.low}});
        // What remains for this mode is a stage whose parts do not fit together. The window's own
        // stages hold a round one less than their first number, so a stage whose first number is 3
        // needs round 2. All fields are told because the fault may lie in the combination and not
        // in a single value.
        return format(problem.special
                          ? translatable("Stage is {stage} with round {round} and the special flag set; the window offers stages "
                            "{first} to {last} with the round one less than the first number, the special stage and "
                            "the final stage.")
                          : translatable("Stage is {stage} with round {round} and the special flag clear; the window offers stages "
                            "{first} to {last} with the round one less than the first number, the special stage and "
                            "the final stage."),
                      {{"stage", stageText(problem.stage)},
                       {"round", problem.round},
                       {"first", stageText(StageParts{})},
                       {"last", stageText(kLastClearStage)}});
    }
    // From here on the mode is Puzzle. The stage is held as one number, so the value and both
    // bounds go through puzzleStageParts to be shown as stages.
    if (field == "stage")
        return format("Stage is {stage}; the window offers {first} to {last}.",
                      {{"stage", stageText(puzzleStageParts(int(problem.value)))},
                       {"first", stageText(puzzleStageParts(int(problem.low)))},
                       {"last", stageText(puzzleStageParts(int(problem.high)))}});
    const std::string range = rangeWords(problem.low, problem.high);
    if (field == "hours")
        return format("Hours is {value}; the window offers {range}.", {{"value", problem.value}, {"range", range}});
    if (field == "minutes")
        return format("Minutes is {value}; the window offers {range}.", {{"value", problem.value}, {"range", range}});
    // Seconds is the fallback of this chain: a new field of the Puzzle problems needs its own test
    // above, or it would be reported as seconds.
    return format("Seconds is {value}; the window offers {range}.", {{"value", problem.value}, {"range", range}});
}

} // namespace

// ---- Names ----

std::string_view modeName(ReadMode mode)
{
    // Indexed by the value of the mode, so the names must stay in the order of the ReadMode
    // enumerators. The same holds for the short names. The array is static because the function
    // returns a view and not a copy.
    static constexpr std::string_view names[] = {translatable("Puzzle Mode"), translatable("Vs. Mode"),
                                                   translatable("Stage Clear Mode")};
    return svphrase::source(names[std::size_t(mode)]);
}

std::string_view modeShortName(ReadMode mode)
{
    static constexpr std::string_view names[] = {translatable("Puzzle"), translatable("Vs."),
                                                   translatable("Stage Clear")};
    return svphrase::source(names[std::size_t(mode)]);
}

std::string_view statusWords(ReadStatus status)
{
    // The order must match the ReadStatus enumerators: valid, beyond the window, invalid,
    // unavailable. A status added in the middle would shift the words of those after it.
    static constexpr std::string_view words[] = {translatable("valid"), translatable("beyond the window"),
                                                   translatable("invalid"), translatable("unavailable")};
    return svphrase::source(words[std::size_t(status)]);
}

// Looks up the limits of a page field and passes them to the overload for two numbers, so a page
// hint and a problem sentence word a range alike.
std::string rangeWords(PageField field)
{
    const FieldRange range = PageFieldRanges[std::size_t(field)];
    return rangeWords(range.low, range.high);
}

// The argument has no name because the values of the filling do not matter: the mode alone is the
// name. The other two overloads add what tells their fillings apart, the character option or the
// stage.
std::string fillingName(const PuzzleProgress &)
{
    return std::string(modeName(ReadMode::Puzzle));
}

std::string fillingName(const VsProgress &filling)
{
    // The option name is looked up together with the context "character option", so that it can be
    // translated apart from the same word used elsewhere.
    return format("{mode}, {option}",
                  {{"mode", modeName(ReadMode::Vs)},
                   {"option", svlocale::translatedIn("character option", CharOptionNames[std::size_t(filling.option)])}});
}

std::string fillingName(const StageClearProgress &filling)
{
    return format(filling.specialCleared ? translatable("{mode}, {stage}, special stage cleared") : translatable("{mode}, {stage}"),
                  {{"mode", modeName(ReadMode::StageClear)}, {"stage", stageClearStage(filling, false)}});
}

// ---- Progress ----

std::string progressWords(const PuzzleReading &reading)
{
    // The public forms start a sentence. readingSentence goes through progressOfMode with false
    // instead, because there the text follows a colon.
    return progressText(reading, true);
}

std::string progressWords(const VsReading &reading)
{
    return progressText(reading, true);
}

std::string progressWords(const StageClearReading &reading)
{
    return progressText(reading, true);
}

std::string fillingWords(const PuzzleProgress &p)
{
    return format("stage {stage}, time {time}, {extra}",
                  {{"stage", stageText(p.stageHigh, p.stageLow)},
                   {"time", timeWords(p.hours, p.minutes, p.seconds)},
                   {"extra", format(p.extra ? translatable("extra puzzle set") : translatable("no extra puzzle set"))}});
}

// Expects a filling with values the page can hold: stage, difficulty and character are used as
// indexes without a check. A missing character is told as the first one in CharacterNames. Raw
// password fields go through fieldWords, which allows for a stage or a character outside the
// tables.
std::string fillingWords(const VsProgress &p)
{
    return vsClause(std::string(VsStageNames[std::size_t(p.stage)]), p.difficulty, p.continues, p.bestEnding,
                    p.freed, CharacterNames[std::size_t(p.character.value_or(0))]);
}

// The cleared state comes from the second argument and not from the filling. An empty optional
// means both states apply, so one line can stand for two fillings that differ only in this.
std::string fillingWords(const StageClearProgress &p, std::optional<bool> specialCleared)
{
    const std::string_view cleared = !specialCleared ? translatable("special stage cleared or not")
        : *specialCleared                            ? translatable("special stage cleared")
                                                     : translatable("special stage not cleared");
    // The call for cleared is qualified because its argument is a std::string_view. An unqualified
    // call would also consider std::format through argument-dependent lookup wherever that is
    // declared.
    return format("{stage}, {cleared}, score {score}",
                  {{"stage", stageClearStage(p, false)}, {"cleared", svphrase::format(cleared)}, {"score", p.score}});
}

// Converts the password's fields to page values first, so fields and fillings are told with the
// same words and can be compared side by side.
std::string fieldWords(const PuzzleInputs &fields)
{
    return fillingWords(progressOf(fields));
}

std::string fieldWords(const VsInputs &fields)
{
    const VsProgress f = progressOf(fields);
    // The optional is empty when the code and bank match no character of the window. That is said
    // in words here, unlike in fillingWords, which falls back to the first character.
    const std::string use = f.character ? std::string(CharacterNames[std::size_t(*f.character)])
                                        : format("a character the window does not offer");
    return vsClause(vsStageWords(f.stage), f.difficulty, f.continues, f.bestEnding, f.freed, use);
}

// Tells the fields as they are stored, without choosing a filling. Only the final stage gets a
// word in place of its two numbers.
std::string fieldWords(const StageClearInputs &fields)
{
    return format("stage fields {stage}, round {round}, special flag {flag}, score {score}",
                  {{"stage", isFinalStage(fields) ? format("final") : stageText(fields.stageHigh, fields.stageLow)},
                   {"round", fields.round},
                   {"flag", specialFlagWords(fields.special)},
                   {"score", clearScore(fields)}});
}

std::string changeWords(const Change &change)
{
    return format("{from} as {to} (character {position})",
                  {{"from", change.from}, {"to", change.to}, {"position", change.position + 1}});
}

// ---- Problems ----

std::string problemSentence(const Problem &problem)
{
    switch (problem.kind) {
    case pkLength:
        // An empty input gets a sentence of its own, as "has 0 characters" would be an odd answer
        // to an empty field.
        if (problem.count == 0)
            return format("There is no password to read.");
        return format(Plural("The password has {n} character; it needs {length}.",
                             "The password has {n} characters; it needs {length}."),
                      problem.count, {{"length", kPasswordLength}});
    case pkCharacter:
        return characterSentence(problem);
    case pkZeroBits:
        return format("Bits that are always zero in a {mode} password are set (in character {position}).",
                      {{"mode", modeShortName(problem.mode)},
                       {"position", problem.positions.empty() ? 1 : problem.positions.front() + 1}});
    case pkCheck:
        // With copy set, the mismatch lies between two stored copies of the progress; otherwise it
        // lies between a stored check and the one worked out from the progress. Found is what the
        // password holds and needed is what it should match in both cases.
        return format(problem.copy
                          ? translatable("The check does not match: the second copy of the progress reads {found}, the first {needed}.")
                          : translatable("The check does not match: the password holds {found}, its progress needs {needed}."),
                      {{"found", problem.found}, {"needed", problem.needed}});
    case pkRange:
        return rangeSentence(problem);
    case pkTooLong:
        break;
    }
    return format(Plural("The input has {n} character, too many to read as a password (a password has {length}).",
                         "The input has {n} characters, too many to read as a password (a password has {length})."),
                  problem.count, {{"length", kPasswordLength}});
}

std::string moreForeignSentence(long count, Edition edition)
{
    return format(Plural("{n} more character is never used in {edition} passwords.",
                         "{n} more characters are never used in {edition} passwords."),
                  count, {{"edition", editionName(edition)}});
}

// ---- The answer first ----

std::string otherEditionSentence(const OtherEdition &other)
{
    return format("This is a {edition} password: valid in {modes}.",
                  {{"edition", editionName(other.edition)}, {"modes", modeList(other.valid)}});
}

// The first line of an answer. An ambiguous password gets a summary over all its readings; any
// other is passed on to readingSentence, which describes a single reading.
std::string leadSentence(const Reading &reading)
{
    // A reading with others has a text of eight characters.
    if (!reading.otherReadings.empty()) {
        // The main reading comes first and the others follow, so the count is one more than the
        // number of other readings: two others give three. The choice between valid and beyond,
        // and the modes named, are taken from the main reading.
        std::vector<std::string> texts{reading.text.value_or(std::string())};
        for (const Reading &other : reading.otherReadings)
            texts.push_back(other.text.value_or(std::string()));
        const Plural valid = Plural("An ambiguous password: {n} reading is valid in {modes} ({texts}).",
                                    "An ambiguous password: {n} readings are valid in {modes} ({texts}).");
        const Plural beyond = Plural(
            "An ambiguous password: {n} reading is beyond what the window offers in {modes} ({texts}).",
            "An ambiguous password: {n} readings are beyond what the window offers in {modes} ({texts}).");
        return format(reading.anyValid() ? valid : beyond, long(texts.size()),
                      {{"modes", modeList(leadModes(reading))}, {"texts", andList(texts)}});
    }
    return readingSentence(reading);
}

// Works down from the strongest finding to the weakest: input that cannot be read at all, valid
// modes, the other edition, modes beyond the window, and last not a password. Each step returns,
// so a later one may rely on the earlier ones having found nothing. Moving a step changes what the
// user is told first and must be matched in leadModes.
std::string readingSentence(const Reading &reading)
{
    // These two problems come before any look at the modes, since without a text there is nothing
    // for the modes to say. A length problem with a text present is passed over here and dealt
    // with further down.
    for (const Problem &problem : reading.problems) {
        if (problem.kind == pkTooLong && reading.tooLong)
            return format(Plural("Too long to be a password: {n} character.", "Too long to be a password: {n} characters."),
                          reading.tooLong->characters);
        if (problem.kind == pkLength && !reading.text)
            return problemSentence(problem);
    }
    const std::vector<ReadMode> valid = modesWith(reading, rsValid);
    // With one valid mode there is room to tell the whole progress. With several, each would hold
    // different progress, so only the modes are listed.
    if (valid.size() == 1)
        return format("A valid {mode} password: {progress}",
                      {{"mode", modeName(valid.front())}, {"progress", progressOfMode(reading, valid.front(), false)}});
    if (valid.size() > 1)
        return format(Plural("A valid password of {n} mode: {modes}.", "A valid password of {n} modes: {modes}."),
                      long(valid.size()), {{"modes", modeList(valid)}});
    // Tested before the modes beyond the window: a password that is valid in the other edition is
    // a better answer than one this edition's window could not have made.
    if (reading.otherEdition)
        return otherEditionSentence(*reading.otherEdition);
    const std::vector<ReadMode> beyond = modesWith(reading, rsBeyondWindow);
    if (beyond.size() == 1) {
        // Gives the first range problem as the reason and leaves further ones out. If the mode
        // lists none, the sentence after the loop makes the same statement without a reason.
        for (const Problem &problem : problemsOfMode(reading, beyond.front()))
            if (problem.kind == pkRange)
                return format("A {mode} password beyond what the window offers: {problem}",
                              {{"mode", modeName(beyond.front())}, {"problem", problemSentence(problem)}});
        return format("A {mode} password beyond what the window offers.", {{"mode", modeName(beyond.front())}});
    }
    if (beyond.size() > 1)
        return format("A password beyond what the window offers, in {modes}.", {{"modes", modeList(beyond)}});
    // A password one character away has the length of one, so a text of
    // another length has none.
    if (reading.text && svtext::characterCount(*reading.text) != long(kPasswordLength))
        return format(Plural("Not a password: it has {n} character, and a password has {length}.",
                             "Not a password: it has {n} characters, and a password has {length}."),
                      svtext::characterCount(*reading.text), {{"length", kPasswordLength}});
    // Gathers the corrections of the three modes into one list without repeats, so the number in
    // the sentence counts different passwords. A text valid in two modes after the same change
    // counts once.
    std::vector<std::string> corrections;
    addCorrections(corrections, reading.puzzle);
    addCorrections(corrections, reading.vs);
    addCorrections(corrections, reading.stageClear);
    if (corrections.empty())
        return format("Not a password of either edition.");
    return format(Plural("Not a password of either edition; {n} password one character away is.",
                         "Not a password of either edition; {n} passwords one character away are."),
                  long(corrections.size()));
}

// The second line of an answer: the modes that the lead did not name, split into beyond the window
// and invalid. Unavailable modes go into neither list and so are not mentioned. If the lead names
// Vs. Mode as valid, Stage Clear Mode is beyond and Puzzle Mode is invalid, the line reads "Beyond
// the window in Stage Clear Mode; not valid in Puzzle Mode."
std::string otherModesLine(const Reading &reading)
{
    // Uses the same function as the lead to learn which modes were told. An empty list has two
    // causes: there was nothing to tell, which ends here with an empty line, or the lead spoke of
    // the other edition, in which case this edition still needs its line.
    const std::vector<ReadMode> told = leadModes(reading);
    if (told.empty() && !reading.anyValid() && reading.otherReadings.empty() && !reading.otherEdition)
        return {};   // "not a password": the lead says it of every mode
    std::vector<ReadMode> beyond, invalid;
    for (const ReadMode mode : kModes) {
        if (std::find(told.begin(), told.end(), mode) != told.end())
            continue;
        if (reading.status(mode) == rsBeyondWindow)
            beyond.push_back(mode);
        else if (reading.status(mode) == rsInvalid)
            invalid.push_back(mode);
    }
    // Beside the other edition's password the lead told, this line tells
    // the edition chosen: it says so.
    if (reading.otherEdition) {
        const std::string_view edition = editionName(reading.edition);
        if (!beyond.empty() && !invalid.empty())
            return format("In {edition}, beyond the window in {beyond}; not valid in {invalid}.",
                          {{"edition", edition}, {"beyond", modeList(beyond)}, {"invalid", modeList(invalid, true)}});
        if (!beyond.empty())
            return format("In {edition}, beyond the window in {beyond}.",
                          {{"edition", edition}, {"beyond", modeList(beyond)}});
        if (!invalid.empty())
            return format("In {edition}, not valid in {invalid}.",
                          {{"edition", edition}, {"invalid", modeList(invalid, true)}});
        return {};
    }
    if (!beyond.empty() && !invalid.empty())
        return format("Beyond the window in {beyond}; not valid in {invalid}.",
                      {{"beyond", modeList(beyond)}, {"invalid", modeList(invalid, true)}});
    if (!beyond.empty())
        return format("Beyond the window in {beyond}.", {{"beyond", modeList(beyond)}});
    if (!invalid.empty())
        return format("Not valid in {invalid}.", {{"invalid", modeList(invalid, true)}});
    return {};
}

// Says which typed characters can be taken in more than one way. It gathers the changes of the
// main reading and of the other readings by position. The result is empty when there is a single
// reading, or when no position received two different characters.
std::string ambiguitySentence(const Reading &reading)
{
    if (reading.otherReadings.empty())
        return {};
    // Each position some reading changed, with what each reading made of
    // it, in the order the readings come.
    struct Differing {
        int position;
        std::string from;
        std::vector<std::string> to;
    };
    std::vector<Differing> positions;
    // Merges the changes of one reading into the shared list, with one entry for each position and
    // without repeating a character. Calling it for the main reading first puts that reading's
    // character first among the alternatives.
    const auto note = [&positions](const Reading &one) {
        for (const Change &change : one.changes) {
            auto at = std::find_if(positions.begin(), positions.end(),
                                   [&change](const Differing &d) { return d.position == change.position; });
            // A new position is added with an empty list of characters, and the character is then
            // added below as for a known position. The iterator must be taken again after
            // push_back, because growing the vector can invalidate the old one.
            if (at == positions.end()) {
                positions.push_back({change.position, change.from, {}});
                at = positions.end() - 1;
            }
            if (std::find(at->to.begin(), at->to.end(), change.to) == at->to.end())
                at->to.push_back(change.to);
        }
    };
    note(reading);
    for (const Reading &other : reading.otherReadings)
        note(other);
    // A later reading can add a position that lies before those already found, so the entries are
    // put in the order of the text. The characters within an entry keep the order of the readings.
    std::sort(positions.begin(), positions.end(),
              [](const Differing &a, const Differing &b) { return a.position < b.position; });
    std::vector<std::string> clauses;
    for (const Differing &d : positions) {
        // Readings that changed this character agreed on the result, so there is no choice to
        // tell. If one reading takes character 3 as B and another takes it as 8, the entry has two
        // and is kept.
        if (d.to.size() < 2)
            continue;
        std::vector<std::string> to;
        for (const std::string &character : d.to)
            to.push_back(quoted(character));
        // The first clause begins the sentence and has the capital; the later ones follow a
        // semicolon. The test looks at the clauses already written and not at the loop position,
        // since entries may have been skipped.
        clauses.push_back(format(clauses.empty() ? translatable("Character {position}, {from}, may be {to}")
                                                 : translatable("character {position}, {from}, may be {to}"),
                                 {{"position", d.position + 1}, {"from", quoted(d.from)}, {"to", orList(to)}}));
    }
    // Guards the template below, which would otherwise give a lone full stop.
    if (clauses.empty())
        return {};
    return format("{clauses}.", {{"clauses", svphrase::joined(clauses, svphrase::source("; "))}});
}

// ---- The dialog's report ----

std::string statusSentence(ReadStatus status, Edition edition)
{
    // Unavailable is worded as the edition lacking Vs. mode, so this relies on that status being
    // given to no other mode.
    switch (status) {
    case rsValid:
        return format("Valid.");
    case rsBeyondWindow:
        return format("Beyond what the window offers.");
    case rsInvalid:
        break;
    case rsUnavailable:
        return format("The {edition} edition has no Vs. mode.", {{"edition", editionName(edition)}});
    }
    return format("Not a password of this mode.");
}

std::string quotedChangeWords(const Change &change)
{
    return format("{from} as {to}", {{"from", quoted(change.from)}, {"to", quoted(change.to)}});
}

// Splits "Read as ..." around the password, so that the caller can show the password in a style of
// its own. Both limits keep the line short: shown is the number of characters of the text,
// toldChanges the number of changes named. Text that is cut also has its full length told.
ReadAsWords readAsWords(const Reading &reading, std::size_t shown, std::size_t toldChanges)
{
    std::string text = reading.text.value_or(std::string());
    // Counted before the text is cut, because the sentence gives the full length. With 20
    // characters and a limit of 12, the line shows 12 and an ellipsis, and says 20.
    const long characters = svtext::characterCount(text);
    const bool cut = characters > long(shown);
    if (cut) {
        // Finds the byte at which the allowed characters end. Cutting at the number shown directly
        // would be wrong for multi-byte text and could split a character. The loop cannot run past
        // the end, since the text is known to have more characters than shown.
        std::size_t end = 0;
        for (std::size_t n = 0; n < shown; ++n)
            svtext::nextCharacter(text, end);
        // The three bytes are the UTF-8 form of the ellipsis, U+2026.
        text = text.substr(0, end) + "\xE2\x80\xA6";
    }
    std::vector<std::string> changes;
    for (std::size_t i = 0; i < std::min(reading.changes.size(), toldChanges); ++i)
        changes.push_back(quotedChangeWords(reading.changes[i]));
    // Changes beyond the limit are counted in one last item: five changes with a limit of three
    // give three items and "2 more".
    if (reading.changes.size() > toldChanges) {
        const long more = long(reading.changes.size() - toldChanges);
        changes.push_back(format(Plural("{n} more", "{n} more"), more));
    }
    const std::string told = commaList(changes);
    // The sentence is one template; the front end sets the text apart.
    const auto [before, after] = !cut
        ? svphrase::formatAround(changes.empty() ? translatable("Read as {text}.") : translatable("Read as {text} ({changes})."), "text",
                                 {{"changes", told}})
        : svphrase::formatAround(changes.empty() ? Plural("Read as {text} ({n} character).",
                                                          "Read as {text} ({n} characters).")
                                                 : Plural("Read as {text} ({n} character) ({changes}).",
                                                          "Read as {text} ({n} characters) ({changes})."),
                                 characters, "text", {{"changes", told}});
    return {before, std::move(text), after};
}

ReadAsWords readingLine(const Reading &reading, std::size_t which)
{
    const std::vector<const Reading *> readings = readingsOf(reading);
    // An index past the end is limited to the last reading. This relies on readingsOf giving at
    // least one entry, as size() - 1 would wrap around on an empty list. The entries are pointers,
    // so the reading passed in must stay alive while they are used.
    const Reading &one = *readings[std::min(which, readings.size() - 1)];
    auto [before, after] = svphrase::formatAround("{password} ({differs}): {sentence}", "password",
                                                  {{"differs", readingDifferenceWords(reading, which)},
                                                   {"sentence", readingSentence(one)}});
    return {std::move(before), one.text.value_or(std::string()), std::move(after)};
}

std::string correctionTip(const Correction &correction, const Reading &reading)
{
    // The same position is looked up in both texts, the one read and the corrected one, and shown
    // from one. Should the reading have no text, the old character comes out as empty quotes.
    return format("Character {position} changed from {from} to {to}",
                  {{"position", correction.position + 1},
                   {"from", quoted(characterAt(reading.text.value_or(std::string()), correction.position))},
                   {"to", quoted(characterAt(correction.text, correction.position))}});
}

std::string readingChoice(const Reading &reading, std::string_view fillingName)
{
    return format("{password}: {filling}", {{"password", reading.text.value_or(std::string())}, {"filling", fillingName}});
}

std::string entryHint()
{
    return format("Type or paste the password; case, spaces and dashes do not matter.");
}

std::string foreignMarkWords(Edition edition)
{
    return format("a character {edition} passwords never use", {{"edition", editionName(edition)}});
}

std::string tooManyMarkWords()
{
    return format("a character past the eighth");
}

std::string marksLegend(const std::vector<std::string> &items)
{
    return format("Marked in the field: {marks}.", {{"marks", svphrase::joined(items, svphrase::source("; "))}});
}

std::string markWords(std::string_view look, std::string_view meaning)
{
    return format("{look}: {meaning}", {{"look", look}, {"meaning", meaning}});
}

std::string marksTip(const std::vector<std::string> &items)
{
    return format("Marked characters\n{marks}", {{"marks", svphrase::joined(items, "\n")}});
}

// ---- The page's notes ----

std::string changesSentence(const std::vector<Change> &changes)
{
    if (changes.empty())
        return {};
    std::vector<std::string> words;
    for (const Change &change : changes)
        words.push_back(changeWords(change));
    return format("Read {changes}.", {{"changes", andList(words)}});
}

// ---- The command line's text ----

std::string readingHeading(std::string_view typed, std::string_view text, const Reading &reading)
{
    const std::string edition(editionName(reading.edition));
    if (reading.tooLong)
        return format("\"{start}...\" ({edition})", {{"start", reading.tooLong->start}, {"edition", edition}});
    if (reading.text && text == typed)
        return format("{password} ({edition})", {{"password", text}, {"edition", edition}});
    if (reading.text)
        return format("\"{typed}\" reads {password} ({edition})",
                      {{"typed", typed}, {"password", text}, {"edition", edition}});
    return format("\"{typed}\" ({edition})", {{"typed", typed}, {"edition", edition}});
}

std::string modeStatusLine(ReadMode mode, ReadStatus status)
{
    return format("{mode}: {status}", {{"mode", modeShortName(mode)}, {"status", statusWords(status)}});
}

// Lists the options of all the fillings with "or", because the password does not hold the option
// and any of them fits.
std::string optionsLine(const std::vector<VsProgress> &fillings)
{
    std::vector<std::string> options;
    for (const VsProgress &filling : fillings)
        options.emplace_back(svlocale::translatedIn("character option", CharOptionNames[std::size_t(filling.option)]));
    return format("with the option {options}", {{"options", orList(options)}});
}

std::string alsoFillingLine(const std::string &filling)
{
    return format("or {filling}", {{"filling", filling}});
}

std::string correctionsLine(const std::vector<Correction> &corrections)
{
    std::vector<std::string> texts;
    for (const Correction &correction : corrections)
        texts.push_back(correction.text);
    return format("one character away: {passwords}", {{"passwords", commaList(texts)}});
}

std::string otherReadingLine(const Reading &other)
{
    return format("Also read as {password}:", {{"password", other.text.value_or(std::string())}});
}

// ---- Readings beside a reading ----

namespace {

std::string difficultyName(int difficulty)
{
    // The value may come from a password. Converting to std::size_t turns a negative number into a
    // very large one, so the single comparison rejects both ends.
    return std::size_t(difficulty) < DifficultyNames.size() ? std::string(DifficultyNames[std::size_t(difficulty)])
                                                            : format("difficulty {number}", {{"number", difficulty}});
}

// The Stage Clear stage a reading holds: the stage of its first filling,
// or the stage fields beyond the window.
std::string clearStageOf(const StageClearReading &mode)
{
    if (!mode.fillings.empty())
        return stageClearStage(mode.fillings.front(), false);
    const StageClearInputs &in = *mode.fields;
    return format("stage fields {stage}, round {round}",
                  {{"stage", isFinalStage(in) ? format("final") : stageText(in.stageHigh, in.stageLow)},
                   {"round", in.round}});
}

// The freed characters of one reading against the others': those only some
// readings free.
std::string freedDifference(const std::vector<const Reading *> &readings, std::size_t which)
{
    // Builds two sets over the readings: the characters that all of them free, and those that at
    // least one frees. The first starts full because it is narrowed by "and", the second starts
    // empty because it grows by "or". Each reading must have Vs. fields.
    std::array<bool, kFreeableCount> all{}, some{};
    all.fill(true);
    for (const Reading *one : readings) {
        const std::array<bool, kFreeableCount> freed = progressOf(*one->vs.fields).freed;
        for (std::size_t i = 0; i < kFreeableCount; ++i) {
            all[i] = all[i] && freed[i];
            some[i] = some[i] || freed[i];
        }
    }
    const std::array<bool, kFreeableCount> freed = progressOf(*readings[which]->vs.fields).freed;
    // What this reading frees beyond the common set is more; what it lacks but another frees is
    // fewer. If one reading frees A and B and another frees B and C, the common set is B, so the
    // first is told as "A freed, not C".
    std::array<bool, kFreeableCount> more{}, fewer{};
    for (std::size_t i = 0; i < kFreeableCount; ++i) {
        more[i] = freed[i] && !all[i];
        fewer[i] = !freed[i] && some[i];
    }
    const std::vector<std::string> extra = freedList(more), missing = freedList(fewer);
    // At least one of the two lists has a name if the readings differ: with both empty this
    // reading would equal the common set and also the set freed by any, so all would be the same.
    // Call this for a freed field that does differ.
    if (extra.empty())
        return format("{missing} not freed", {{"missing", andList(missing)}});
    if (missing.empty())
        return format("{freed} freed", {{"freed", andList(extra)}});
    return format("{freed} freed, not {missing}", {{"freed", andList(extra)}, {"missing", orList(missing)}});
}

// A differing field of one reading, as a clause.
std::string fieldClause(const std::vector<const Reading *> &readings, std::size_t which, const FieldDifference &f)
{
    const Reading &r = *readings[which];
    switch (f.mode) {
    case ReadMode::Puzzle: {
        const PuzzleInputs &in = *r.puzzle.fields;
        if (f.field == "stage")
            return format("stage {stage}", {{"stage", stageText(puzzleStageParts(in.stage))}});
        if (f.field == "time")
            return format("clear time {time}", {{"time", timeWords(in.hours, in.minutes, in.seconds)}});
        // The last return of each mode serves as the fallback: the extra puzzle set here, the
        // character in use for Vs. and the score for Stage Clear. A new field name needs a test of
        // its own before it, or it would be worded as one of these.
        return format(in.extra ? translatable("with the extra puzzle set") : translatable("without the extra puzzle set"));
    }
    case ReadMode::Vs: {
        const VsInputs &in = *r.vs.fields;
        if (f.field == "stage")
            return format("stage {stage}", {{"stage", vsStageWords(in.stage)}});
        if (f.field == "difficulty")
            return difficultyName(in.difficulty);
        if (f.field == "continues")
            return continuesWords(in.continues);
        if (f.field == "best_ending")
            return endingWords(in.goodEnding);
        if (f.field == "freed")
            return freedDifference(readings, which);
        return format("using {character}", {{"character", vsCharacter(in)}});
    }
    case ReadMode::StageClear:
        break;
    }
    const StageClearInputs &in = *r.stageClear.fields;
    if (f.field == "stage")
        return clearStageOf(r.stageClear);
    if (f.field == "special")
        return format("special flag {flag}", {{"flag", specialFlagWords(in.special)}});
    return format("score {score}", {{"score", clearScore(in)}});
}

// The clauses of the fields of mode that differ, for one reading.
std::vector<std::string> fieldClauses(const Reading &reading, std::size_t which, ReadMode mode)
{
    const std::vector<const Reading *> readings = readingsOf(reading);
    std::vector<std::string> clauses;
    for (const FieldDifference &f : differences(reading).fields)
        if (f.mode == mode)
            clauses.push_back(fieldClause(readings, which, f));
    return clauses;
}

} // namespace

std::string modeHeading(ReadMode mode, const Reading &reading)
{
    // The edition is added only when the reading also fits the other one. The lead then speaks of
    // that other edition, and a bare mode name could be taken to belong to it.
    if (!reading.otherEdition)
        return std::string(modeName(mode));
    return format("{mode} in {edition}", {{"mode", modeName(mode)}, {"edition", editionName(reading.edition)}});
}

std::string readingDifferenceWords(const Reading &reading, std::size_t which)
{
    const std::vector<const Reading *> readings = readingsOf(reading);
    // With a single reading there is nothing to compare, and an index past the end names no
    // reading; both give an empty string.
    if (readings.size() < 2 || which >= readings.size())
        return {};
    const std::string text = readings[which]->text.value_or(std::string());
    std::vector<std::string> characters;
    for (const int position : differences(reading).positions)
        characters.push_back(format("character {position} as {character}",
                                    {{"position", position + 1}, {"character", quoted(characterAt(text, position))}}));
    // The first part tells how this reading takes the characters that differ, and each mode with
    // differing fields adds one more. The parts are joined by semicolons because the items inside
    // them are already separated by commas.
    std::vector<std::string> parts{andList(characters)};
    for (const ReadMode mode : kModes) {
        const std::vector<std::string> clauses = fieldClauses(reading, which, mode);
        if (!clauses.empty())
            parts.push_back(format("{mode}: {fields}", {{"mode", modeName(mode)}, {"fields", commaList(clauses)}}));
    }
    return svphrase::joined(parts, svphrase::source("; "));
}

// Names a choice to load from one of several readings. If the readings differ in this mode, the
// differing fields are added so that two choices with the same filling name can be told apart;
// otherwise password and filling are enough. An index past the end gives the filling name
// unchanged.
std::string readingLoadName(const Reading &reading, std::size_t which, ReadMode mode, std::string_view fillingName)
{
    const std::vector<const Reading *> readings = readingsOf(reading);
    if (which >= readings.size())
        return std::string(fillingName);
    const std::vector<std::string> clauses = fieldClauses(reading, which, mode);
    if (clauses.empty())
        return readingChoice(*readings[which], fillingName);
    return format("{password}: {filling}, {holds}", {{"password", readings[which]->text.value_or(std::string())},
                                                     {"filling", fillingName},
                                                     {"holds", commaList(clauses)}});
}

// A short account of what a corrected password holds in one mode, with fewer details than the full
// sentence. If the corrected reading has no fields for the mode, the switch ends and the mode's
// name alone is returned.
std::string correctionSummary(ReadMode mode, const Reading &corrected)
{
    switch (mode) {
    case ReadMode::Puzzle:
        if (const auto &in = corrected.puzzle.fields)
            return format(in->extra ? translatable("Puzzle {stage}, {time}, extra puzzle set") : translatable("Puzzle {stage}, {time}"),
                          {{"stage", stageText(puzzleStageParts(in->stage))},
                           {"time", timeWords(in->hours, in->minutes, in->seconds)}});
        break;
    case ReadMode::Vs:
        if (const auto &in = corrected.vs.fields)
            return format("Vs. {stage}, {difficulty}, {continues}", {{"stage", vsStageWords(in->stage)},
                                                                    {"difficulty", difficultyName(in->difficulty)},
                                                                    {"continues", continuesWords(in->continues)}});
        break;
    case ReadMode::StageClear:
        if (const auto &in = corrected.stageClear.fields) {
            const auto &fillings = corrected.stageClear.fillings;
            // An ordinary stage is a bare number and follows the mode directly. The special stage,
            // the final stage and raw stage fields are worded as phrases, so the other template
            // sets them off with a comma.
            if (!fillings.empty() && fillings.front().stageType == ctCustom)
                return format("Stage Clear {stage}, score {score}",
                              {{"stage", stageText(fillings.front().stageHigh, fillings.front().stageLow)},
                               {"score", clearScore(*in)}});
            return format("Stage Clear, {stage}, score {score}",
                          {{"stage", clearStageOf(corrected.stageClear)}, {"score", clearScore(*in)}});
        }
        break;
    }
    return std::string(modeName(mode));
}

std::string correctionHolds(const Correction &correction, ReadMode mode, const Reading &reading)
{
    const std::string text = reading.text.value_or(std::string());
    // The corrected password is read again to learn its progress, so this costs a full reading for
    // each correction. The arguments are built once and used by either template below.
    const svphrase::Arg summary{"summary", correctionSummary(mode, correctedReading(correction, reading))};
    const svphrase::Arg from{"from", quoted(characterAt(text, correction.position))};
    const svphrase::Arg to{"to", quoted(characterAt(correction.text, correction.position))};
    const svphrase::Arg position{"position", correction.position + 1};
    // Only the status beyond the window gets a remark, which warns that the corrected password
    // decodes but is not one the window offers.
    if (correction.status == rsBeyondWindow)
        return format("{summary} (beyond the window); {from} to {to} (character {position})",
                      {summary, from, to, position});
    return format("{summary}; {from} to {to} (character {position})", {summary, from, to, position});
}

std::string correctionHoldsRow(const Correction &correction, ReadMode mode, const Reading &reading)
{
    return format("{password}  {holds}",
                  {{"password", correction.text}, {"holds", correctionHolds(correction, mode, reading)}});
}

std::string foundSentence(const Found &found)
{
    return format("Found {password} in what you pasted.", {{"password", found.reading.text.value_or(std::string())}});
}

// ---- The guide sheet ----

std::string guideTitle(Edition edition)
{
    return format("{edition} edition: the password of every stage", {{"edition", editionName(edition)}});
}

std::vector<std::string> guideFixedFields(const PuzzleProgress &page)
{
    return {format(page.extra ? translatable("Clear time {time}, with the extra puzzle set.")
                              : translatable("Clear time {time}, without the extra puzzle set."),
                   {{"time", timeWords(page.hours, page.minutes, page.seconds)}})};
}

// Lists what stays the same for all rows of the guide, one sentence for each item. The difficulty
// is given only when the sheet is limited to one; otherwise it is a column of the table, as
// guideColumns shows.
std::vector<std::string> guideFixedFields(const VsProgress &page, std::optional<int> difficulty)
{
    std::vector<std::string> sentences;
    if (difficulty)
        sentences.push_back(format("Difficulty {difficulty} only.",
                                   {{"difficulty", DifficultyNames[std::size_t(*difficulty)]}}));
    sentences.push_back(format(Plural("{n} continue used.", "{n} continues used."), page.continues));
    sentences.push_back(format(page.bestEnding ? translatable("Best ending reached.") : translatable("Best ending not reached.")));
    switch (page.option) {
    case coStageSync:
        sentences.push_back(format("Stage Sync: on each stage the characters of the stages before it are freed."));
        break;
    case coAllFreed:
        sentences.push_back(format("All Freed: every character is freed."));
        break;
    case coNoneFreed:
        sentences.push_back(format("None Freed: no character is freed."));
        break;
    case coCustom: {
        const std::vector<std::string> names = freedList(page.freed);
        sentences.push_back(names.empty() ? format("Custom: no character freed.")
                                          : format("Custom: {names} freed.", {{"names", andList(names)}}));
        break;
    }
    }
    // Under Stage Sync a character is offered only from the stage after the
    // one that frees it; before, the page uses the last one freed.
    const int character = page.character.value_or(0);
    // The character applies to all rows unless Stage Sync is chosen with a character other than
    // the first. The first, index 0, is not among those to be freed, so it can be used from the
    // start under Stage Sync too.
    const bool everywhere = page.option != coStageSync || character == 0;
    sentences.push_back(format(everywhere ? translatable("In use: {character}.")
                                          : translatable("In use: {character}, and before {character} is freed the last character freed."),
                               {{"character", CharacterNames[std::size_t(character)]}}));
    return sentences;
}

std::vector<std::string> guideFixedFields(const StageClearProgress &page)
{
    return {format("Score {score}.", {{"score", page.score}}),
            page.specialCleared ? format("Special stage cleared, from stage {stage} on.", {{"stage", stageText(kSpecialStage)}})
                                : format("Special stage not cleared.")};
}

// The headings must match guideCells in number and order, with the password as the last column.
// guideCells does not supply the password, so the caller has to add it to each row. The flag for
// the cleared column has to be the same in both calls, or headings and cells shift against each
// other.
std::vector<std::string> guideColumns(ReadMode mode, bool specialClearedColumn)
{
    const std::string stage = format("Stage"), password = format("Password");
    switch (mode) {
    case ReadMode::Puzzle:
        break;
    case ReadMode::Vs:
        return {format("Difficulty"), stage, format("Character"), password};
    case ReadMode::StageClear:
        if (specialClearedColumn)
            return {stage, format("Special stage cleared"), password};
        break;
    }
    return {stage, password};
}

std::vector<std::string> guideCells(const PuzzleProgress &row)
{
    return {stageText(row.stageHigh, row.stageLow)};
}

// Difficulty, stage, character: the order of the Vs. headings before the password. The values are
// page values and are used as indexes unchecked; a row without a character shows the first one.
std::vector<std::string> guideCells(const VsProgress &row)
{
    return {std::string(DifficultyNames[std::size_t(row.difficulty)]), std::string(VsStageNames[std::size_t(row.stage)]),
            std::string(CharacterNames[std::size_t(row.character.value_or(0))])};
}

std::vector<std::string> guideCells(const StageClearProgress &row, bool specialClearedColumn)
{
    std::vector<std::string> cells;
    switch (row.stageType) {
    case ctSpecial:
        cells.push_back(format("Special stage"));
        break;
    case ctFinal:
        cells.push_back(format("Final stage"));
        break;
    case ctCustom:
        cells.push_back(stageText(row.stageHigh, row.stageLow));
        break;
    }
    // The cleared state gets a cell only when the table has that column. Without it the state is
    // the same for the sheet and is told above the table by guideFixedFields.
    if (specialClearedColumn)
        cells.push_back(format(row.specialCleared ? translatable("Cleared") : translatable("Not cleared")));
    return cells;
}

} // namespace svwords
