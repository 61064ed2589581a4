// SPDX-License-Identifier: MIT
#include "engine/svreader.h"

#include "engine/svencoder.h"
#include "engine/utf8.h"

#include <algorithm>
#include <initializer_list>
#include <charconv>
#include <concepts>
#include <iterator>
#include <utility>

namespace svmodel {

namespace {

using svpuzzle::FieldValues;
using svpuzzle::Layout;
using svpuzzle::PasswordWords;
using svpuzzle::kSetSize;
using svpuzzle::kSymbolCount;
using Symbols = std::array<std::uint8_t, kSymbolCount>;

// ---- The characters of each edition, with character set 0 ----

struct EditionCharacters {
    const svpuzzle::SymbolLookup &symbol;        // [position][ASCII], -1 unused
    std::array<char, kSetSize> inAlphabetOrder;  // the characters of set 0
};

constexpr std::array<char, kSetSize> inAlphabetOrder(std::string_view alphabet, const svpuzzle::SymbolLookup &symbol)
{
    std::array<char, kSetSize> result{};
    std::size_t next = 0;
    for (const char c : alphabet)
        if (symbol[0][static_cast<unsigned char>(c)] >= 0)
            result[next++] = c;
    return result;
}

constexpr EditionCharacters SvCharacters{svpuzzle::SvSymbolLookup,
                                         inAlphabetOrder(svpuzzle::SvAlphabet, svpuzzle::SvSymbolLookup)};
constexpr EditionCharacters MwCharacters{svpuzzle::MwSymbolLookup,
                                         inAlphabetOrder(svpuzzle::MwAlphabet, svpuzzle::MwSymbolLookup)};

const EditionCharacters &charactersOf(Edition edition)
{
    return edition == svpuzzle::Morrowick ? MwCharacters : SvCharacters;
}

Edition otherEdition(Edition edition)
{
    return edition == svpuzzle::Morrowick ? svpuzzle::Skelvane : svpuzzle::Morrowick;
}

bool usedBy(Edition edition, char32_t c)
{
    return c < 128 && charactersOf(edition).symbol[0][c] >= 0;
}

// ---- Words and bit places ----

// The 40-bit number the engine cuts the symbols from: symbol 0 on top.
std::uint64_t numberOf(const Symbols &symbols)
{
    std::uint64_t n = 0;
    for (const std::uint8_t s : symbols)
        n = n << 5 | s;
    return n;
}

constexpr int shiftOf(std::size_t position)
{
    return 35 - 5 * int(position);
}

PasswordWords wordsOf(std::uint64_t n)
{
    return {std::uint16_t(n & 0xFFFFu), std::uint16_t(n >> 16 & 0xFFFFu), std::uint16_t(n >> 32 & 0xFFu)};
}

// The positions whose five bits meet the given bits.
std::vector<int> positionsOf(std::uint64_t bits)
{
    std::vector<int> positions;
    positions.reserve(kSymbolCount);
    for (int k = 0; k < int(kSymbolCount); ++k)
        if (bits >> shiftOf(std::size_t(k)) & 0x1Fu)
            positions.push_back(k);
    return positions;
}

// The bits of some fields of a layout in the 40-bit number.
std::uint64_t bitsOf(const Layout &layout, std::initializer_list<std::size_t> fields)
{
    std::uint64_t bits = 0;
    for (const std::size_t field : fields)
        bits |= svpuzzle::numberBitsOf(layout.fields[field]);
    return bits;
}

// ---- What the checks found ----

// The game's own checks, taken from the words alone so that trying a
// correction costs a few operations.
struct Check {
    unsigned zeroBits = 0;   // the always-zero bits as found
    unsigned found = 0, needed = 0;
    bool checkMatches() const { return found == needed; }
    bool passes() const { return zeroBits == 0 && checkMatches(); }
};

// A layout as a type, for the modes to hand to the code that unpacks by it.
template <const Layout &L>
struct LayoutOf {
    static constexpr const Layout &value = L;
};

// The layout's checks of the words, taken from the words alone.
template <const Layout &L>
SVPUZZLE_INLINE Check checkOf(const PasswordWords &words)
{
    return {svpuzzle::zeroBitsSet<L>(words), svpuzzle::fieldOf<L, L.checkField>(words),
            svpuzzle::checkOfWords<L>(words)};
}

// The mode's layout in an edition, where no code is generated for it.
template <class Mode>
const Layout &layoutOf(Edition edition)
{
    return Mode::withLayout(edition, [](auto layout) -> const Layout & { return decltype(layout)::value; });
}

struct Verdict {
    Check check;
    unsigned outOfRange = 0;   // one bit per field of the mode

    ReadStatus status() const
    {
        if (!check.passes())
            return rsInvalid;
        return outOfRange != 0 ? rsBeyondWindow : rsValid;
    }
};

// Builds a message in one allocation.
class Message {
public:
    Message() { m_text.reserve(128); }
    Message &operator<<(std::string_view part)
    {
        m_text += part;
        return *this;
    }
    Message &operator<<(char c)
    {
        m_text += c;
        return *this;
    }
    template <std::integral Number>
    Message &operator<<(Number number)
    {
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        m_text.append(digits, end);
        return *this;
    }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

// Morrowick's Puzzle passwords carry their progress twice instead of a check.
std::string checkMessage(const Verdict &v, bool copy)
{
    Message message;
    message << "The check does not match: ";
    if (copy)
        message << "the second copy of the progress reads " << v.check.found << ", the first " << v.check.needed;
    else
        message << "the password holds " << v.check.found << ", its progress needs " << v.check.needed;
    message << '.';
    return message.take();
}

Problem rangeProblem(std::string field, std::uint64_t bits, std::string message)
{
    return {pkRange, positionsOf(bits), std::move(message), std::move(field)};
}

std::string quoted(std::string_view text)
{
    std::string result = "\"";
    result += text;
    result += '"';
    return result;
}

// Every range problem says it the same way: what the field holds, then
// what the window offers.
std::string beyond(std::string_view field, std::string_view value, std::string_view window)
{
    std::string message(field);
    message += " is ";
    message += value;
    message += "; the window offers ";
    message += window;
    message += '.';
    return message;
}

std::string beyond(std::string_view field, long value, std::string_view window)
{
    return beyond(field, std::to_string(value), window);
}

// ---- Puzzle ----

struct PuzzleMode {
    using Inputs = PuzzleInputs;
    using Progress = PuzzleProgress;
    static constexpr std::string_view name = "Puzzle";

    enum { fStage = 1, fHours = 2, fMinutes = 4, fSeconds = 8 };

    // Skelvane keeps a check word, Morrowick a second copy of W0.
    template <class F>
    static decltype(auto) withLayout(Edition edition, F &&f)
    {
        return edition == svpuzzle::Morrowick ? f(LayoutOf<svpuzzle::PuzzleMorrowickLayout>{})
                                              : f(LayoutOf<svpuzzle::PuzzleSkelvaneLayout>{});
    }

    static Inputs inputsOf(const FieldValues &values) { return svpuzzle::puzzleInputsOf(values); }

    static Verdict judge(const Inputs &in, const Check &check)
    {
        Verdict v{check};
        constexpr int lastStage = puzzleStageIndex(kLastPuzzleStage.high, kLastPuzzleStage.low);
        v.outOfRange = (in.stage > lastStage ? fStage : 0) | (!inFieldRange(pfPuzHours, in.hours) ? fHours : 0)
            | (!inFieldRange(pfPuzMinutes, in.minutes) ? fMinutes : 0)
            | (!inFieldRange(pfPuzSeconds, in.seconds) ? fSeconds : 0);
        return v;
    }

    static bool checkIsCopy(Edition edition) { return edition == svpuzzle::Morrowick; }

    static void describeRange(const Inputs &in, const Verdict &v, Edition edition, std::vector<Problem> &out)
    {
        using namespace svpuzzle;
        const Layout &l = layoutOf<PuzzleMode>(edition);
        if (v.outOfRange & fStage)
            out.push_back(rangeProblem("stage", bitsOf(l, {pfStage}),
                beyond("Stage", stageText(puzzleStageParts(in.stage)),
                       stageText(puzzleStageParts(0)) + " to " + stageText(kLastPuzzleStage))));
        if (v.outOfRange & fHours)
            out.push_back(rangeProblem("hours", bitsOf(l, {pfHours}), beyond("Hours", in.hours, rangeText(pfPuzHours))));
        if (v.outOfRange & fMinutes)
            out.push_back(rangeProblem("minutes", bitsOf(l, {pfMinutes}), beyond("Minutes", in.minutes, rangeText(pfPuzMinutes))));
        if (v.outOfRange & fSeconds)
            out.push_back(rangeProblem("seconds", bitsOf(l, {pfSeconds}), beyond("Seconds", in.seconds, rangeText(pfPuzSeconds))));
    }

    static void fill(const Inputs &in, Edition, std::vector<Progress> &out)
    {
        out.push_back(progressOf(in));
    }
};

// ---- Vs. ----

struct VsMode {
    using Inputs = VsInputs;
    using Progress = VsProgress;
    static constexpr std::string_view name = "Vs.";

    enum { fStage = 1, fCharacter = 2 };

    template <class F>
    static decltype(auto) withLayout(Edition, F &&f) { return f(LayoutOf<svpuzzle::VsLayout>{}); }

    static Inputs inputsOf(const FieldValues &values) { return svpuzzle::vsInputsOf(values); }

    static Verdict judge(const Inputs &in, const Check &check)
    {
        Verdict v{check};
        v.outOfRange = (int(in.stage) >= vsStagesOffered(in.difficulty) ? fStage : 0)
            | (characterOf(in) ? 0 : fCharacter);
        return v;
    }

    static bool checkIsCopy(Edition) { return false; }

    static void describeRange(const Inputs &in, const Verdict &v, Edition, std::vector<Problem> &out)
    {
        using namespace svpuzzle;
        if (v.outOfRange & fStage) {
            std::string message;
            const std::string difficulty(DifficultyNames[in.difficulty]);
            if (in.stage < kVsStageCount) {
                const Difficulty from = vsStageDifficulty(int(in.stage));
                message = beyond("Stage", quoted(VsStageNames[in.stage]),
                                 "it from " + std::string(DifficultyNames[std::size_t(from)])
                                     + " on, and the difficulty is " + difficulty);
            } else {
                message = beyond("Stage", "number " + std::to_string(in.stage + 1),
                                 std::to_string(vsStagesOffered(in.difficulty)) + " stages at " + difficulty);
            }
            out.push_back(rangeProblem("stage", bitsOf(VsLayout, {vfStage}), std::move(message)));
        }
        if (v.outOfRange & fCharacter)
            out.push_back(rangeProblem("character", bitsOf(VsLayout, {vfCharacter, vfBank}),
                beyond("Character in use", "code " + std::to_string(in.character) + " of bank "
                           + std::to_string(in.bank), "Tobbin and the eight freeable characters")));
    }

    static void fill(const Inputs &in, Edition, std::vector<Progress> &out)
    {
        VsProgress progress = progressOf(in);
        // Stage Sync where it fits, else Custom, which keeps any checks and
        // offers all nine; the shortcuts that give the same checks after them.
        for (const CharOption option : {coStageSync, coCustom, coAllFreed, coNoneFreed}) {
            if (optionFreed(option, progress.stage, progress.freed) != progress.freed)
                continue;
            if (!isOffered(option, progress.freed, *progress.character))
                continue;
            progress.option = option;
            out.push_back(progress);
        }
    }
};

// ---- Stage Clear ----

struct StageClearMode {
    using Inputs = StageClearInputs;
    using Progress = StageClearProgress;
    static constexpr std::string_view name = "Stage Clear";

    enum { fScore = 1, fStage = 2, fSpecialCleared = 4 };

    template <class F>
    static decltype(auto) withLayout(Edition, F &&f) { return f(LayoutOf<svpuzzle::StageClearLayout>{}); }

    static Inputs inputsOf(const FieldValues &values) { return svpuzzle::stageClearInputsOf(values); }



    static Verdict judge(const Inputs &in, const Check &check)
    {
        Verdict v{check};
        if (clearScore(in) > PageFieldRanges[pfClearScore].high)
            v.outOfRange |= fScore;
        if (isCustomStage(in)) {
            if (in.special && !specialClearedAvailable(ctCustom, in.stageHigh))
                v.outOfRange |= fSpecialCleared;
        } else if (!(isFinalStage(in) && in.special)) {
            v.outOfRange |= fStage;
        }
        return v;
    }

    static bool checkIsCopy(Edition) { return false; }

    static void describeRange(const Inputs &in, const Verdict &v, Edition, std::vector<Problem> &out)
    {
        using namespace svpuzzle;
        const std::uint64_t stageBits = bitsOf(StageClearLayout, {cfStageLow, cfStageHigh, cfRound, cfSpecial});
        if (v.outOfRange & fScore)
            out.push_back(rangeProblem("score", bitsOf(StageClearLayout, {cfScoreLow, cfScoreHigh}),
                                       beyond("Score", clearScore(in), rangeText(pfClearScore))));
        if (v.outOfRange & fSpecialCleared)
            out.push_back(rangeProblem("special_cleared", bitsOf(StageClearLayout, {cfSpecial, cfStageHigh}),
                beyond("Special stage cleared", "set for stage " + stageText(in.stageHigh, in.stageLow),
                       "it from stage " + std::to_string(kSpecialStage.high) + " on")));
        if (v.outOfRange & fStage)
            out.push_back(rangeProblem("stage", stageBits,
                beyond("Stage", stageText(in.stageHigh, in.stageLow) + " with round " + std::to_string(in.round)
                           + " and the special flag " + (in.special ? "set" : "clear"),
                       "stages 1-1 to " + stageText(kLastClearStage)
                           + " with the round one less than the first number, the special stage "
                             "and the final stage")));
    }

    static void fill(const Inputs &in, Edition edition, std::vector<Progress> &out)
    {
        const int s = int(clearScore(in));
        // Valid: a custom stage's tick is where the window offers it.
        if (isCustomStage(in))
            out.push_back({ctCustom, in.stageHigh, in.stageLow, in.special != 0, s});
        // The special stage's fields with the flag the edition's way.
        if (isSpecialStage(in) && in.special == specialStageFlag(edition))
            out.push_back(stageTypeChosen({.score = s}, ctSpecial));
        if (isFinalStage(in) && in.special) {
            const StageClearProgress final = stageTypeChosen({.score = s}, ctFinal);
            out.push_back(final);
            out.push_back(stageTypeChosen({.specialCleared = true, .score = s}, ctFinal));
        }
    }
};

// ---- Forgiving entry ----

using svtext::appendUtf8;
using svtext::nextCharacter;
using svtext::utf8;

bool isDash(char32_t c)
{
    switch (c) {
    case U'-': case 0xAD: case 0x2212: case 0xFE58: case 0xFE63: case 0x2043:
        return true;
    default:
        return c >= 0x2010 && c <= 0x2015;   // hyphens and dashes
    }
}

bool isSpaceOrDash(char32_t c)
{
    return isSpace(c) || isDash(c);
}

char32_t folded(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E)   // full-width forms of ASCII
        c -= 0xFEE0;
    if (c == 0xFFE4)   // the full-width broken bar
        c = 0xA6;
    if (c >= U'a' && c <= U'z')
        c -= U'a' - U'A';
    return c;
}

// The characters a foreign character is read as: one where the reading is
// unambiguous, two where the checks have to decide.
std::string_view lookAlikes(Edition edition, char32_t c)
{
    switch (c) {
    case U'O':
    case U'0':
        return "DQ";
    case U'I':
        return edition == svpuzzle::Skelvane ? "1" : "";
    case U'V':
        return edition == svpuzzle::Morrowick ? "U" : "";
    case U'|':
    case 0xA6:   // the broken bar
        return edition == svpuzzle::Morrowick ? "1I" : "1";
    default:
        return "";
    }
}

struct Entry {
    std::u32string text;
    std::vector<int> sources;
    std::vector<Change> changes;
    std::vector<int> undecided;   // positions with two readings
};

Entry tidy(std::string_view typed, Edition edition)
{
    Entry entry;
    entry.text.reserve(kSymbolCount);
    entry.sources.reserve(kSymbolCount);
    int index = 0;
    for (std::size_t i = 0; i < typed.size(); ++index) {
        char32_t c = folded(nextCharacter(typed, i));
        if (isSpaceOrDash(c))
            continue;
        const int position = int(entry.text.size());
        if (!usedBy(edition, c)) {
            const std::string_view readings = lookAlikes(edition, c);
            if (readings.size() == 1) {
                entry.changes.push_back({position, utf8(c), std::string(readings)});
                c = char32_t(readings[0]);
            } else if (readings.size() > 1) {
                entry.undecided.push_back(position);
            }
        }
        entry.text += c;
        entry.sources.push_back(index);
    }
    return entry;
}

// ---- Reading one mode ----

// The symbols of an eight-character text, or none when a character is foreign.
std::optional<Symbols> symbolsOf(const std::u32string &text, Edition edition)
{
    const EditionCharacters &chars = charactersOf(edition);
    Symbols symbols{};
    for (std::size_t p = 0; p < kSymbolCount; ++p) {
        const char32_t c = text[p];
        const int s = c < 128 ? chars.symbol[p][c] : -1;
        if (s < 0)
            return std::nullopt;
        symbols[p] = std::uint8_t(s);
    }
    return symbols;
}

template <class Mode>
ReadStatus statusOf(std::uint64_t number, Edition edition)
{
    const PasswordWords words = wordsOf(number);
    return Mode::withLayout(edition, [&words](auto layout) {
        constexpr const Layout &l = decltype(layout)::value;
        const Check check = checkOf<l>(words);
        if (!check.passes())
            return rsInvalid;
        return Mode::judge(Mode::inputsOf(svpuzzle::unpack<l>(words)), check).status();
    });
}

std::string characterName(char32_t c)
{
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD) {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string name = "U+";
        for (int shift = 12; shift >= 0; shift -= 4)
            name += digits[c >> shift & 0xF];
        return name;
    }
    return quoted(utf8(c));
}

Problem characterProblem(char32_t c, int position, Edition edition)
{
    const std::string ordinal = "Character " + std::to_string(position + 1) + ", " + characterName(c);
    const std::string editionName(EditionNames[std::size_t(edition)]);
    std::string message;
    const std::string_view readings = lookAlikes(edition, c);
    if (usedBy(otherEdition(edition), c)) {
        message = ordinal + ", is a " + std::string(EditionNames[std::size_t(otherEdition(edition))])
            + " character; " + editionName + " passwords never use it.";
    } else if (readings.size() > 1) {
        message = ordinal + ", is never used in " + editionName + " passwords; it is usually a misread "
            + quoted(readings.substr(0, 1)) + " or " + quoted(readings.substr(1, 1)) + '.';
    } else {
        message = ordinal + ", is never used in " + editionName + " passwords.";
    }
    return {pkCharacter, {position}, std::move(message), {}};
}

// The passwords one character away that are this mode's; validOnly keeps
// only the valid ones (for a mode beyond the window, which is this mode's
// already).
template <class Mode>
void correct(const std::u32string &text, const std::vector<int> &foreign, Edition edition, bool validOnly,
             ModeReading<typename Mode::Progress, typename Mode::Inputs> &out)
{
    if (foreign.size() > 1)
        return;   // no one-character change mends two characters
    const EditionCharacters &chars = charactersOf(edition);
    Symbols symbols{};
    for (std::size_t p = 0; p < kSymbolCount; ++p)
        if (foreign.empty() || int(p) != foreign.front())
            symbols[p] = std::uint8_t(chars.symbol[p][text[p]]);
    const std::uint64_t number = numberOf(symbols);
    std::string typed;
    for (const char32_t c : text)
        appendUtf8(typed, c);

    for (std::size_t p = 0; p < kSymbolCount; ++p) {
        if (!foreign.empty() && int(p) != foreign.front())
            continue;
        const std::uint64_t others = number & ~(std::uint64_t{0x1F} << shiftOf(p));
        for (const char c : chars.inAlphabetOrder) {
            if (char32_t(c) == text[p])
                continue;
            const auto symbol = std::uint64_t(chars.symbol[p][std::size_t(c)]);
            const ReadStatus status = statusOf<Mode>(others | symbol << shiftOf(p), edition);
            if (status == rsInvalid || (validOnly && status != rsValid))
                continue;
            // Only ASCII precedes a foreign position that is the only one, so
            // the character index is the byte index.
            std::string corrected = typed;
            corrected.replace(p, utf8(text[p]).size(), 1, c);
            out.corrections.push_back({std::move(corrected), int(p), status});
        }
    }
}

template <class Mode>
ModeReading<typename Mode::Progress, typename Mode::Inputs>
readMode(const std::u32string &text, const std::vector<int> &foreign, Edition edition,
         const ReadOptions &options)
{
    ModeReading<typename Mode::Progress, typename Mode::Inputs> out;
    out.status = rsInvalid;
    if (text.size() != kSymbolCount || !foreign.empty()) {
        if (text.size() == kSymbolCount && options.corrections)
            correct<Mode>(text, foreign, edition, false, out);
        return out;   // the problems are the characters' own: Reading::problems
    }
    const PasswordWords words = wordsOf(numberOf(*symbolsOf(text, edition)));
    const auto [inputs, check] = Mode::withLayout(edition, [&words](auto layout) {
        constexpr const Layout &l = decltype(layout)::value;
        return std::pair{Mode::inputsOf(svpuzzle::unpack<l>(words)), checkOf<l>(words)};
    });
    const Verdict verdict = Mode::judge(inputs, check);
    const Layout &layout = layoutOf<Mode>(edition);
    const std::uint64_t zeroBits = svpuzzle::zeroNumberBits(layout);
    out.status = verdict.status();
    if (verdict.check.zeroBits != 0)
        out.problems.push_back({pkZeroBits, positionsOf(zeroBits),
            "Bits that are always zero in a " + std::string(Mode::name) + " password are set (in "
                "character " + std::to_string(positionsOf(zeroBits).front() + 1) + ").", {}});
    if (!verdict.check.checkMatches())
        out.problems.push_back({pkCheck, positionsOf(svpuzzle::checkNumberBits(layout)),
                                checkMessage(verdict, Mode::checkIsCopy(edition)), {}});
    if (out.status != rsValid && options.corrections)
        correct<Mode>(text, foreign, edition, out.status == rsBeyondWindow, out);
    if (out.status == rsInvalid)
        return out;
    out.fields = inputs;
    if (out.status == rsBeyondWindow)
        Mode::describeRange(inputs, verdict, edition, out.problems);
    else
        Mode::fill(inputs, edition, out.fillings);
    return out;
}

// How well a reading of the undecided characters fares: modes valid, then
// modes beyond the window.
constexpr int kValidScore = 16;

int score(const Symbols &symbols, Edition edition)
{
    int result = 0;
    const auto count = [&result](ReadStatus status) {
        result += status == rsValid ? kValidScore : status == rsBeyondWindow ? 1 : 0;
    };
    const std::uint64_t number = numberOf(symbols);
    count(statusOf<PuzzleMode>(number, edition));
    if (hasVsMode(edition))
        count(statusOf<VsMode>(number, edition));
    count(statusOf<StageClearMode>(number, edition));
    return result;
}

// The entry with the undecided characters read by choice (bit k for the
// k-th of them), the changes noted in position order.
Entry decided(const Entry &entry, unsigned choice, Edition edition)
{
    Entry result = entry;
    for (std::size_t k = 0; k < entry.undecided.size(); ++k) {
        const auto at = std::size_t(entry.undecided[k]);
        const char reading = lookAlikes(edition, entry.text[at])[choice >> k & 1u];
        result.changes.push_back({int(at), utf8(entry.text[at]), std::string(1, reading)});
        result.text[at] = char32_t(reading);
    }
    std::sort(result.changes.begin(), result.changes.end(),
              [](const Change &a, const Change &b) { return a.position < b.position; });
    result.undecided.clear();
    return result;
}

// Tries every reading of the undecided characters and keeps the one the
// checks like best; none at all leaves them as typed. Returns the other
// readings that fare as well: valid in some mode where the best is, else
// beyond the window in some mode, in the order tried.
std::vector<Entry> decide(Entry &entry, Edition edition)
{
    if (entry.undecided.empty() || entry.text.size() != kSymbolCount)
        return {};
    const EditionCharacters &chars = charactersOf(edition);
    Symbols symbols{};
    for (std::size_t p = 0; p < kSymbolCount; ++p) {
        const char32_t c = entry.text[p];
        if (std::find(entry.undecided.begin(), entry.undecided.end(), int(p)) != entry.undecided.end())
            continue;
        if (!usedBy(edition, c))
            return {};   // a character no reading mends: the checks cannot decide
        symbols[p] = std::uint8_t(chars.symbol[p][c]);
    }
    const std::size_t n = entry.undecided.size();
    std::array<int, 1u << kSymbolCount> scores{};
    int bestScore = 0;
    unsigned best = 0;
    for (unsigned choice = 0; choice < (1u << n); ++choice) {
        for (std::size_t k = 0; k < n; ++k) {
            const auto at = std::size_t(entry.undecided[k]);
            const char reading = lookAlikes(edition, entry.text[at])[choice >> k & 1u];
            symbols[at] = std::uint8_t(chars.symbol[at][std::size_t(reading)]);
        }
        scores[choice] = score(symbols, edition);
        if (scores[choice] > bestScore) {
            bestScore = scores[choice];
            best = choice;
        }
    }
    if (bestScore == 0)
        return {};
    const int enough = bestScore >= kValidScore ? kValidScore : 1;
    std::vector<Entry> others;
    for (unsigned choice = 0; choice < (1u << n); ++choice)
        if (choice != best && scores[choice] >= enough)
            others.push_back(decided(entry, choice, edition));
    entry = decided(entry, best, edition);
    return others;
}

// What is wrong with the characters themselves, told once for every mode,
// and the positions of those the edition never uses.
std::vector<int> characterProblems(const std::u32string &text, Edition edition, std::vector<Problem> &out)
{
    const std::size_t length = text.size();
    if (length != kSymbolCount) {
        Problem problem{pkLength, {}, {}, {}};
        if (length == 0) {
            problem.message = "There is no password to read.";
        } else {
            problem.message = "The password has " + std::to_string(length) + " character"
                + (length == 1 ? "" : "s") + "; it needs 8.";
            for (std::size_t p = kSymbolCount; p < std::min(length, kSymbolCount + kExtraListed); ++p)
                problem.positions.push_back(int(p));
        }
        out.push_back(std::move(problem));
    }
    std::vector<int> foreign;
    for (std::size_t p = 0; p < length; ++p) {
        if (usedBy(edition, text[p]))
            continue;
        foreign.push_back(int(p));
        if (foreign.size() <= kForeignTold)
            out.push_back(characterProblem(text[p], int(p), edition));
    }
    if (foreign.size() > kForeignTold) {
        const std::size_t more = foreign.size() - kForeignTold;
        out.push_back({pkCharacter, std::vector<int>(foreign.begin() + long(kForeignTold), foreign.end()),
                       "and " + std::to_string(more) + " more character" + (more == 1 ? "" : "s") + " that "
                           + std::string(EditionNames[std::size_t(edition)]) + " passwords never use.",
                       {}});
    }
    return foreign;
}

Reading readEntry(Entry entry, Edition edition, const ReadOptions &options)
{
    Reading reading;
    reading.edition = edition;
    reading.sourcePositions = std::move(entry.sources);
    reading.changes = std::move(entry.changes);
    if (!entry.text.empty()) {
        reading.text.emplace();
        for (const char32_t c : entry.text)
            appendUtf8(*reading.text, c);
    }
    const std::vector<int> foreign = characterProblems(entry.text, edition, reading.problems);
    reading.puzzle = readMode<PuzzleMode>(entry.text, foreign, edition, options);
    if (hasVsMode(edition))
        reading.vs = readMode<VsMode>(entry.text, foreign, edition, options);
    else
        reading.vs.status = rsUnavailable;
    reading.stageClear = readMode<StageClearMode>(entry.text, foreign, edition, options);
    return reading;
}

// An input too long to be a password: told by its length and its start,
// with no mode read.
Reading tooLongReading(std::string_view typed, Edition edition, long dropped)
{
    Reading reading;
    reading.edition = edition;
    TooLong &tooLong = reading.tooLong.emplace();
    long characters = 0;
    for (std::size_t i = 0; i < typed.size(); ++characters) {
        const char32_t c = nextCharacter(typed, i);
        if (std::size_t(characters) < kTooLongShown)
            appendUtf8(tooLong.start, c);
    }
    tooLong.characters = characters + dropped;
    reading.problems.push_back({pkTooLong, {}, "The input has " + std::to_string(tooLong.characters)
                                    + " characters, too many to read as a password (a password has 8).", {}});
    if (!hasVsMode(edition))
        reading.vs.status = rsUnavailable;
    return reading;
}

Reading readIn(std::string_view typed, Edition edition, const ReadOptions &options)
{
    if (typed.size() > kLongestInput || options.charactersDropped > 0)
        return tooLongReading(typed, edition, std::max(options.charactersDropped, 0L));
    Entry entry = tidy(typed, edition);
    std::vector<Entry> others = decide(entry, edition);
    Reading reading = readEntry(std::move(entry), edition, options);
    reading.otherReadings.reserve(others.size());
    for (Entry &other : others)
        reading.otherReadings.push_back(readEntry(std::move(other), edition, options));
    return reading;
}

} // namespace

std::string_view statusKey(ReadStatus status)
{
    static constexpr std::array<std::string_view, 4> keys{"valid", "beyond_window", "invalid", "unavailable"};
    return keys[std::size_t(status)];
}

std::string_view problemKey(ProblemKind kind)
{
    static constexpr std::array<std::string_view, 6> keys{"length", "character", "zero_bits",
                                                          "check",  "range",     "too_long"};
    return keys[std::size_t(kind)];
}

std::string_view editionKey(Edition edition)
{
    return edition == svpuzzle::Morrowick ? "morrowick" : "skelvane";
}

std::string_view modeKey(ReadMode mode)
{
    static constexpr std::array<std::string_view, 3> keys{"puzzle", "vs", "stage_clear"};
    return keys[std::size_t(mode)];
}

std::string_view modeShortKey(ReadMode mode)
{
    static constexpr std::array<std::string_view, 3> keys{"puzzle", "vs", "clear"};
    return keys[std::size_t(mode)];
}

bool Reading::anyValid() const
{
    return puzzle.status == rsValid || vs.status == rsValid || stageClear.status == rsValid;
}

ReadStatus Reading::status(ReadMode mode) const
{
    switch (mode) {
    case ReadMode::Puzzle:
        return puzzle.status;
    case ReadMode::Vs:
        return vs.status;
    case ReadMode::StageClear:
        break;
    }
    return stageClear.status;
}

bool isSpace(char32_t c)
{
    switch (c) {
    case U' ': case U'\t': case U'\n': case U'\v': case U'\f': case U'\r':
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F:
    case 0x3000: case 0xFEFF:
        return true;
    default:
        // The typographic spaces and zero-width space.
        return c >= 0x2000 && c <= 0x200B;
    }
}

bool droppedOnEntry(char32_t c)
{
    return isSpaceOrDash(folded(c));
}

Reading read(std::string_view typed, Edition edition, const ReadOptions &options)
{
    edition = edition == svpuzzle::Morrowick ? svpuzzle::Morrowick : svpuzzle::Skelvane;
    Reading reading = readIn(typed, edition, options);
    // A password of the other edition is told when it is valid in no mode here.
    if (reading.text && !reading.anyValid()) {
        const Edition other = otherEdition(edition);
        const Reading there = readIn(typed, other, {.corrections = false});
        OtherEdition found{other, {}};
        for (const ReadMode mode : {ReadMode::Puzzle, ReadMode::Vs, ReadMode::StageClear})
            if (there.status(mode) == rsValid)
                found.valid.push_back(mode);
        if (!found.valid.empty())
            reading.otherEdition = std::move(found);
    }
    return reading;
}

} // namespace svmodel
