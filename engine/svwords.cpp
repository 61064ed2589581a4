// SPDX-License-Identifier: MIT
#include "engine/svwords.h"

#include "engine/svdiffer.h"
#include "engine/utf8.h"

#include <algorithm>
#include <vector>

namespace svmodel {

namespace {

constexpr ReadMode kModes[] = {ReadMode::Puzzle, ReadMode::Vs, ReadMode::StageClear};

std::string joined(const std::vector<std::string> &items, std::string_view separator, std::string_view last)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? last : separator;
        text += items[i];
    }
    return text;
}

std::string counted(long count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

std::string two(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

std::string decapitalised(std::string text)
{
    // The sentences begin with a word ("Stage", "The"), never a name.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = char(text[0] - 'A' + 'a');
    return text;
}

std::vector<std::string> freedList(const std::array<bool, kFreeableCount> &freed)
{
    const std::vector<std::string_view> names = freedNames(freed);
    return {names.begin(), names.end()};
}

std::string score(const StageClearInputs &in)
{
    return "score " + std::to_string(clearScore(in));
}

std::string stageClearStage(const StageClearProgress &progress)
{
    switch (progress.stageType) {
    case ctSpecial:
        return "the special stage";
    case ctFinal:
        return "the final stage";
    case ctCustom:
        break;
    }
    return "stage " + stageText(progress.stageHigh, progress.stageLow);
}

std::string puzzleSentence(const PuzzleInputs &in)
{
    return "Stage " + stageText(puzzleStageParts(in.stage)) + ", clear time " + std::to_string(in.hours) + ':'
        + two(in.minutes) + ':' + two(in.seconds) + ", " + (in.extra ? "with" : "without")
        + " the extra puzzle set.";
}

std::string vsCharacter(const VsInputs &in)
{
    if (const std::optional<int> character = characterOf(in))
        return std::string(CharacterNames[std::size_t(*character)]);
    return "character code " + std::to_string(in.character) + " of bank " + std::to_string(in.bank);
}

std::string vsSentence(const VsInputs &in)
{
    const std::string stage = in.stage < kVsStageCount ? std::string(VsStageNames[in.stage])
                                                       : "number " + std::to_string(in.stage + 1);
    const std::string difficulty = in.difficulty < DifficultyNames.size()
        ? std::string(DifficultyNames[in.difficulty])
        : "difficulty " + std::to_string(in.difficulty);
    const std::vector<std::string> freed = freedList(progressOf(in).freed);
    return "Stage " + stage + " at " + difficulty + ", " + counted(in.continues, "continue", "continues") + ", "
        + (in.goodEnding ? "best ending" : "not the best ending") + ". Freed: "
        + (freed.empty() ? std::string("none") : joined(freed, ", ", ", ")) + ". In use: " + vsCharacter(in) + '.';
}

std::string vsClause(const std::string &stage, int difficulty, int continues, bool bestEnding,
                     const std::array<bool, kFreeableCount> &freed, std::string_view use)
{
    const std::vector<std::string> names = freedList(freed);
    return "stage " + stage + ", " + std::string(DifficultyNames[std::size_t(difficulty)]) + ", "
        + counted(continues, "continue", "continues") + (bestEnding ? ", best ending" : ", not the best ending")
        + (names.empty() ? std::string(", no character freed") : ", freed " + joined(names, ", ", " and "))
        + ", using " + std::string(use);
}

std::string modeList(const std::vector<ReadMode> &modes, std::string_view last)
{
    std::vector<std::string> names;
    for (const ReadMode mode : modes)
        names.emplace_back(modeName(mode));
    return joined(names, ", ", last);
}

std::vector<ReadMode> modesWith(const Reading &reading, ReadStatus status)
{
    std::vector<ReadMode> modes;
    for (const ReadMode mode : kModes)
        if (reading.status(mode) == status)
            modes.push_back(mode);
    return modes;
}

template <class Mode>
void addCorrections(std::vector<std::string> &texts, const Mode &mode)
{
    for (const Correction &correction : mode.corrections)
        if (std::find(texts.begin(), texts.end(), correction.text) == texts.end())
            texts.push_back(correction.text);
}

std::string progressOfMode(const Reading &reading, ReadMode mode)
{
    switch (mode) {
    case ReadMode::Puzzle:
        return progressWords(reading.puzzle);
    case ReadMode::Vs:
        return progressWords(reading.vs);
    case ReadMode::StageClear:
        break;
    }
    return progressWords(reading.stageClear);
}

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

std::string quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

// The character numbered `position` of text (UTF-8), empty past its end.
std::string characterAt(std::string_view text, int position)
{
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
    if (reading.anyValid())
        return modesWith(reading, rsValid);
    if (!reading.otherEdition)
        return modesWith(reading, rsBeyondWindow);
    return {};
}

} // namespace

std::string_view modeName(ReadMode mode)
{
    static constexpr std::string_view names[] = {"Puzzle Mode", "Vs. Mode", "Stage Clear Mode"};
    return names[std::size_t(mode)];
}

std::string_view modeShortName(ReadMode mode)
{
    static constexpr std::string_view names[] = {"Puzzle", "Vs.", "Stage Clear"};
    return names[std::size_t(mode)];
}

std::string_view statusWords(ReadStatus status)
{
    static constexpr std::string_view words[] = {"valid", "beyond the window", "invalid", "unavailable"};
    return words[std::size_t(status)];
}

std::string fillingName(const PuzzleProgress &)
{
    return std::string(modeName(ReadMode::Puzzle));
}

std::string fillingName(const VsProgress &filling)
{
    return std::string(modeName(ReadMode::Vs)) + ", " + std::string(CharOptionNames[std::size_t(filling.option)]);
}

std::string fillingName(const StageClearProgress &filling)
{
    std::string name = std::string(modeName(ReadMode::StageClear)) + ", " + stageClearStage(filling);
    if (filling.specialCleared)
        name += ", special stage cleared";
    return name;
}

std::string progressWords(const PuzzleReading &reading)
{
    return reading.fields ? puzzleSentence(*reading.fields) : std::string();
}

std::string progressWords(const VsReading &reading)
{
    // Every filling differs only in the character option, which the
    // password does not hold.
    return reading.fields ? vsSentence(*reading.fields) : std::string();
}

std::string progressWords(const StageClearReading &reading)
{
    if (!reading.fields)
        return {};
    const StageClearInputs &in = *reading.fields;
    if (reading.fillings.empty()) {
        return "Stage fields " + stageText(in.stageHigh, in.stageLow) + ", round " + std::to_string(in.round)
            + ", special flag " + (in.special ? "set" : "clear") + ", " + score(in) + '.';
    }
    // The stages this password stands for, each told once: the final stage
    // comes twice when it does not carry "Special stage cleared".
    const bool finalTwice = std::count_if(reading.fillings.begin(), reading.fillings.end(),
                                          [](const auto &f) { return f.stageType == ctFinal; })
        > 1;
    std::vector<std::string> stages;
    for (const StageClearProgress &filling : reading.fillings) {
        std::string stage = stageClearStage(filling);
        if (filling.stageType == ctFinal && finalTwice)
            stage += " (with or without the special stage cleared)";
        else if (filling.specialCleared)
            stage += ", special stage cleared";
        if (std::find(stages.begin(), stages.end(), stage) == stages.end())
            stages.push_back(std::move(stage));
    }
    std::string text = capitalised(stages.front());
    stages.erase(stages.begin());
    if (!stages.empty())
        text += ", the same password as " + joined(stages, " and ", " and ");
    return text + ", " + score(in) + '.';
}

std::string fillingWords(const PuzzleProgress &p)
{
    return "stage " + stageText(p.stageHigh, p.stageLow) + ", time " + std::to_string(p.hours) + ':'
        + two(p.minutes) + ':' + two(p.seconds) + (p.extra ? ", extra puzzle set" : ", no extra puzzle set");
}

std::string fillingWords(const VsProgress &p)
{
    return vsClause(std::string(VsStageNames[std::size_t(p.stage)]), p.difficulty, p.continues, p.bestEnding,
                    p.freed, CharacterNames[std::size_t(p.character.value_or(0))]);
}

std::string fillingWords(const StageClearProgress &p, std::optional<bool> specialCleared)
{
    std::string text = stageClearStage(p);
    if (specialCleared)
        text += *specialCleared ? ", special stage cleared" : ", special stage not cleared";
    else
        text += ", special stage cleared or not";
    return text + ", score " + std::to_string(p.score);
}

std::string fieldWords(const PuzzleInputs &fields)
{
    return fillingWords(progressOf(fields));
}

std::string fieldWords(const VsInputs &fields)
{
    const VsProgress f = progressOf(fields);
    const std::string stage = std::size_t(f.stage) < kVsStageCount ? std::string(VsStageNames[std::size_t(f.stage)])
                                                                    : "number " + std::to_string(f.stage + 1);
    return vsClause(stage, f.difficulty, f.continues, f.bestEnding, f.freed,
                    f.character ? CharacterNames[std::size_t(*f.character)]
                                : std::string_view("a character the window does not offer"));
}

std::string fieldWords(const StageClearInputs &fields)
{
    const bool final = isFinalStage(fields);
    return "stage fields " + (final ? std::string("final") : stageText(fields.stageHigh, fields.stageLow))
        + ", round " + std::to_string(fields.round) + ", special flag " + (fields.special ? "set" : "clear")
        + ", " + score(fields);
}

std::string changeWords(const Change &change)
{
    return change.from + " as " + change.to + " (character " + std::to_string(change.position + 1) + ')';
}

std::string otherEditionSentence(const OtherEdition &other)
{
    return "This is a " + std::string(EditionNames[std::size_t(other.edition)]) + " password: valid in "
        + modeList(other.valid, " and ") + '.';
}

std::string leadSentence(const Reading &reading)
{
    // A reading with others has a text of eight characters.
    if (!reading.otherReadings.empty()) {
        std::vector<std::string> texts{reading.text.value_or(std::string())};
        for (const Reading &other : reading.otherReadings)
            texts.push_back(other.text.value_or(std::string()));
        return "An ambiguous password: " + counted(long(texts.size()), "reading is", "readings are")
            + (reading.anyValid() ? " valid in " : " beyond what the window offers in ")
            + modeList(leadModes(reading), " and ") + " (" + joined(texts, ", ", " and ") + ").";
    }
    return readingSentence(reading);
}

std::string readingSentence(const Reading &reading)
{
    for (const Problem &problem : reading.problems) {
        if (problem.kind == pkTooLong && reading.tooLong)
            return "Too long to be a password: " + counted(reading.tooLong->characters, "character", "characters")
                + '.';
        if (problem.kind == pkLength && !reading.text)
            return problem.message;
    }
    const std::vector<ReadMode> valid = modesWith(reading, rsValid);
    if (valid.size() == 1)
        return "A valid " + std::string(modeName(valid.front())) + " password: "
            + decapitalised(progressOfMode(reading, valid.front()));
    if (valid.size() > 1)
        return "A valid password of " + counted(long(valid.size()), "mode", "modes") + ": "
            + modeList(valid, " and ") + '.';
    if (reading.otherEdition)
        return otherEditionSentence(*reading.otherEdition);
    const std::vector<ReadMode> beyond = modesWith(reading, rsBeyondWindow);
    if (beyond.size() == 1) {
        std::string sentence = "A " + std::string(modeName(beyond.front())) + " password beyond what the window offers";
        for (const Problem &problem : problemsOfMode(reading, beyond.front()))
            if (problem.kind == pkRange)
                return sentence + ": " + problem.message;
        return sentence + '.';
    }
    if (beyond.size() > 1)
        return "A password beyond what the window offers, in " + modeList(beyond, " and ") + '.';
    std::vector<std::string> corrections;
    addCorrections(corrections, reading.puzzle);
    addCorrections(corrections, reading.vs);
    addCorrections(corrections, reading.stageClear);
    std::string sentence = "Not a password of either edition";
    if (reading.text && svtext::characterCount(*reading.text) != long(kPasswordLength))
        sentence = "Not a password: it has " + counted(svtext::characterCount(*reading.text), "character", "characters")
            + ", and a password has 8";
    if (corrections.empty())
        return sentence + '.';
    return sentence + "; " + counted(long(corrections.size()), "password", "passwords") + " one character away "
        + (corrections.size() == 1 ? "is." : "are.");
}

std::string otherModesLine(const Reading &reading)
{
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
    std::vector<std::string> parts;
    if (!beyond.empty())
        parts.push_back("beyond the window in " + modeList(beyond, " and "));
    if (!invalid.empty())
        parts.push_back("not valid in " + modeList(invalid, " or "));
    if (parts.empty())
        return {};
    // Beside the other edition's password the lead told, this line tells
    // the edition chosen: it says so.
    if (reading.otherEdition)
        return "In " + std::string(EditionNames[std::size_t(reading.edition)]) + ", " + joined(parts, "; ", "; ") + '.';
    return capitalised(joined(parts, "; ", "; ")) + '.';
}

std::string correctionWords(ReadMode mode, const Correction &correction)
{
    return std::string(modeName(mode)) + ", character " + std::to_string(correction.position + 1)
        + (correction.status == rsBeyondWindow ? " (beyond the window)" : "");
}

std::string changesSentence(const std::vector<Change> &changes)
{
    if (changes.empty())
        return {};
    std::vector<std::string> words;
    for (const Change &change : changes)
        words.push_back(changeWords(change));
    return "Read " + joined(words, ", ", " and ") + '.';
}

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
    const auto note = [&positions](const Reading &one) {
        for (const Change &change : one.changes) {
            auto at = std::find_if(positions.begin(), positions.end(),
                                   [&change](const Differing &d) { return d.position == change.position; });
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
    std::sort(positions.begin(), positions.end(),
              [](const Differing &a, const Differing &b) { return a.position < b.position; });
    std::vector<std::string> clauses;
    for (const Differing &d : positions) {
        if (d.to.size() < 2)
            continue;
        std::vector<std::string> to;
        for (const std::string &character : d.to)
            to.push_back(quoted(character));
        clauses.push_back("character " + std::to_string(d.position + 1) + ", " + quoted(d.from) + ", may be "
                          + joined(to, ", ", " or "));
    }
    if (clauses.empty())
        return {};
    return capitalised(joined(clauses, "; ", "; ")) + '.';
}

std::string statusSentence(ReadStatus status, Edition edition)
{
    switch (status) {
    case rsValid:
        return "Valid.";
    case rsBeyondWindow:
        return "Beyond what the window offers.";
    case rsInvalid:
        break;
    case rsUnavailable:
        return "The " + std::string(EditionNames[std::size_t(edition)]) + " edition has no Vs. mode.";
    }
    return "Not a password of this mode.";
}

std::string quotedChangeWords(const Change &change)
{
    return quoted(change.from) + " as " + quoted(change.to);
}

ReadAsWords readAsWords(const Reading &reading, std::size_t shown, std::size_t toldChanges)
{
    ReadAsWords words{"Read as ", reading.text.value_or(std::string()), {}};
    const long characters = svtext::characterCount(words.text);
    if (characters > long(shown)) {
        std::size_t cut = 0;
        for (std::size_t n = 0; n < shown; ++n)
            svtext::nextCharacter(words.text, cut);
        words.text = words.text.substr(0, cut) + "\xE2\x80\xA6";
        words.after = " (" + counted(characters, "character", "characters") + ')';
    }
    std::vector<std::string> changes;
    for (std::size_t i = 0; i < std::min(reading.changes.size(), toldChanges); ++i)
        changes.push_back(quotedChangeWords(reading.changes[i]));
    if (reading.changes.size() > toldChanges)
        changes.push_back(std::to_string(reading.changes.size() - toldChanges) + " more");
    if (!changes.empty())
        words.after += " (" + joined(changes, ", ", ", ") + ')';
    words.after += '.';
    return words;
}

std::string moreForeignSentence(long count, Edition edition)
{
    return std::to_string(count) + " more " + (count == 1 ? "character is" : "characters are") + " never used in "
        + std::string(EditionNames[std::size_t(edition)]) + " passwords.";
}

std::string correctionRow(const Correction &correction, ReadMode mode)
{
    return correction.text + "  " + correctionWords(mode, correction);
}

std::string correctionTip(const Correction &correction, const Reading &reading)
{
    return "Character " + std::to_string(correction.position + 1) + " changed from "
        + quoted(characterAt(reading.text.value_or(std::string()), correction.position)) + " to "
        + quoted(characterAt(correction.text, correction.position));
}

std::string readingChoice(const Reading &reading, std::string_view fillingName)
{
    return reading.text.value_or(std::string()) + ": " + std::string(fillingName);
}

namespace {

std::string timeText(int hours, int minutes, int seconds)
{
    return std::to_string(hours) + ':' + two(minutes) + ':' + two(seconds);
}

std::string vsStageName(int stage)
{
    return std::size_t(stage) < kVsStageCount ? std::string(VsStageNames[std::size_t(stage)])
                                              : "number " + std::to_string(stage + 1);
}

std::string difficultyName(int difficulty)
{
    return std::size_t(difficulty) < DifficultyNames.size() ? std::string(DifficultyNames[std::size_t(difficulty)])
                                                            : "difficulty " + std::to_string(difficulty);
}

// The Stage Clear stage a reading holds: the stage of its first filling,
// or the stage fields beyond the window.
std::string clearStageOf(const StageClearReading &mode)
{
    if (!mode.fillings.empty())
        return stageClearStage(mode.fillings.front());
    const StageClearInputs &in = *mode.fields;
    return "stage fields " + (isFinalStage(in) ? std::string("final") : stageText(in.stageHigh, in.stageLow))
        + ", round " + std::to_string(in.round);
}

// The freed characters of one reading against the others': those only some
// readings free.
std::string freedDifference(const std::vector<const Reading *> &readings, std::size_t which)
{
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
    std::array<bool, kFreeableCount> more{}, fewer{};
    for (std::size_t i = 0; i < kFreeableCount; ++i) {
        more[i] = freed[i] && !all[i];
        fewer[i] = !freed[i] && some[i];
    }
    const std::vector<std::string> extra = freedList(more), missing = freedList(fewer);
    if (extra.empty())
        return joined(missing, ", ", " and ") + " not freed";
    return joined(extra, ", ", " and ") + " freed" + (missing.empty() ? "" : ", not " + joined(missing, ", ", " or "));
}

// A differing field of one reading, as a clause.
std::string fieldClause(const std::vector<const Reading *> &readings, std::size_t which, const FieldDifference &f)
{
    const Reading &r = *readings[which];
    switch (f.mode) {
    case ReadMode::Puzzle: {
        const PuzzleInputs &in = *r.puzzle.fields;
        if (f.field == "stage")
            return "stage " + stageText(puzzleStageParts(in.stage));
        if (f.field == "time")
            return "clear time " + timeText(in.hours, in.minutes, in.seconds);
        return in.extra ? "with the extra puzzle set" : "without the extra puzzle set";
    }
    case ReadMode::Vs: {
        const VsInputs &in = *r.vs.fields;
        if (f.field == "stage")
            return "stage " + vsStageName(in.stage);
        if (f.field == "difficulty")
            return difficultyName(in.difficulty);
        if (f.field == "continues")
            return counted(in.continues, "continue", "continues");
        if (f.field == "best_ending")
            return in.goodEnding ? "best ending" : "not the best ending";
        if (f.field == "freed")
            return freedDifference(readings, which);
        return "using " + vsCharacter(in);
    }
    case ReadMode::StageClear:
        break;
    }
    const StageClearInputs &in = *r.stageClear.fields;
    if (f.field == "stage")
        return clearStageOf(r.stageClear);
    if (f.field == "special")
        return std::string("special flag ") + (in.special ? "set" : "clear");
    return score(in);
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
    if (!reading.otherEdition)
        return std::string(modeName(mode));
    return std::string(modeName(mode)) + " in " + std::string(EditionNames[std::size_t(reading.edition)]);
}

std::string readingDifferenceWords(const Reading &reading, std::size_t which)
{
    const std::vector<const Reading *> readings = readingsOf(reading);
    if (readings.size() < 2 || which >= readings.size())
        return {};
    const ReadingDifferences differ = differences(reading);
    const std::string text = readings[which]->text.value_or(std::string());
    std::vector<std::string> characters;
    for (const int position : differ.positions)
        characters.push_back("character " + std::to_string(position + 1) + " as " + quoted(characterAt(text, position)));
    std::vector<std::string> parts{joined(characters, ", ", " and ")};
    for (const ReadMode mode : kModes) {
        const std::vector<std::string> clauses = fieldClauses(reading, which, mode);
        if (!clauses.empty())
            parts.push_back(std::string(modeName(mode)) + ": " + joined(clauses, ", ", ", "));
    }
    return joined(parts, "; ", "; ");
}

std::string readingLoadName(const Reading &reading, std::size_t which, ReadMode mode, std::string_view fillingName)
{
    const std::vector<const Reading *> readings = readingsOf(reading);
    if (which >= readings.size())
        return std::string(fillingName);
    std::string name = readings[which]->text.value_or(std::string()) + ": " + std::string(fillingName);
    for (const std::string &clause : fieldClauses(reading, which, mode))
        name += ", " + clause;
    return name;
}

std::string correctionSummary(ReadMode mode, const Reading &corrected)
{
    switch (mode) {
    case ReadMode::Puzzle:
        if (const auto &in = corrected.puzzle.fields)
            return "Puzzle " + stageText(puzzleStageParts(in->stage)) + ", " + timeText(in->hours, in->minutes, in->seconds)
                + (in->extra ? ", extra puzzle set" : "");
        break;
    case ReadMode::Vs:
        if (const auto &in = corrected.vs.fields)
            return "Vs. " + vsStageName(in->stage) + ", " + difficultyName(in->difficulty) + ", "
                + counted(in->continues, "continue", "continues");
        break;
    case ReadMode::StageClear:
        if (const auto &in = corrected.stageClear.fields)
        {
            const auto &fillings = corrected.stageClear.fillings;
            if (!fillings.empty() && fillings.front().stageType == ctCustom)
                return "Stage Clear " + stageText(fillings.front().stageHigh, fillings.front().stageLow) + ", "
                    + score(*in);
            return "Stage Clear, " + clearStageOf(corrected.stageClear) + ", " + score(*in);
        }
        break;
    }
    return std::string(modeName(mode));
}

std::string correctionHolds(const Correction &correction, ReadMode mode, const Reading &reading)
{
    const std::string text = reading.text.value_or(std::string());
    return correctionSummary(mode, correctedReading(correction, reading))
        + (correction.status == rsBeyondWindow ? " (beyond the window)" : "") + "; "
        + quoted(characterAt(text, correction.position)) + " to "
        + quoted(characterAt(correction.text, correction.position)) + " (character "
        + std::to_string(correction.position + 1) + ')';
}

std::string correctionHoldsRow(const Correction &correction, ReadMode mode, const Reading &reading)
{
    return correction.text + "  " + correctionHolds(correction, mode, reading);
}

std::string foundSentence(const Found &found)
{
    return "Found " + found.reading.text.value_or(std::string()) + " in what you pasted.";
}

} // namespace svmodel
