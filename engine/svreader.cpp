// SPDX-License-Identifier: MIT
#include "engine/svreader.h"

#include "engine/svencoder_p.h"
#include "engine/utf8.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace svreader {

// The reader reads the model's pages and names throughout.
using namespace svmodel;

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
    // The order in which corrections try replacement characters, and so the order in which they
    // are listed for a position.
    std::array<char, kSetSize> inAlphabetOrder;  // the characters of set 0
};

// Row 0 of the lookup is enough to tell membership, because every position shows the same 32
// characters in a different arrangement. For the same reason next stops at 32 and fills the array
// exactly.
constexpr std::array<char, kSetSize> inAlphabetOrder(std::string_view alphabet, const svpuzzle::SymbolLookup &symbol)
{
    std::array<char, kSetSize> result{};
    std::size_t next = 0;
    // The alphabet's leading zero byte and the characters the edition does not use have -1 in the
    // lookup, so they drop out here.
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
    return edition == Edition::Morrowick ? MwCharacters : SvCharacters;
}

// Position 0 answers for all eight positions, since they share one set of characters. The range
// test must come first: it keeps larger code points from indexing past the 128 entries.
bool usedBy(Edition edition, char32_t c)
{
    return c < 128 && charactersOf(edition).symbol[0][c] >= 0;
}

// ---- Words and bit places ----

// The 40-bit number the engine cuts the symbols from (svsymbols.h).
using svpuzzle::symbolShift;
using svpuzzle::wordsOf;

std::uint64_t numberOf(const Symbols &symbols)
{
    return svpuzzle::numberOfSymbols(symbols);
}

// The positions whose five bits meet the given bits.
std::vector<int> positionsOf(std::uint64_t bits)
{
    std::vector<int> positions;
    positions.reserve(kSymbolCount);
    for (int k = 0; k < int(kSymbolCount); ++k)
        if (bits >> symbolShift(std::size_t(k)) & 0x1Fu)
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
    // found is what the check field holds; needed is what checkOfWords works out from the same
    // words.
    unsigned found = 0, needed = 0;
    bool checkMatches() const { return found == needed; }
    // Both conditions count: a matching check does not excuse a set bit that should be zero.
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
    // The lambda's explicit reference return type matters. A deduced type would return a copy, and
    // this function would then hand out a reference to a dead temporary. The layout itself lives
    // as long as the program.
    return Mode::withLayout(edition, [](auto layout) -> const Layout & { return decltype(layout)::value; });
}

// Joins the game's own checks with the limits of the window. Each mode's judge fills outOfRange
// with that mode's flags, and describeRange later turns the flags into problems.
struct Verdict {
    Check check;
    unsigned outOfRange = 0;   // one bit per field of the mode

    ReadStatus status() const
    {
        // The checks come first, because field values from a password that fails them mean
        // nothing; outOfRange decides only between valid and beyond the window.
        if (!check.passes())
            return rsInvalid;
        return outOfRange != 0 ? rsBeyondWindow : rsValid;
    }
};

// A field outside the window's range, by the bits that hold it; the caller
// sets the value and the range.
Problem rangeProblem(Edition edition, ReadMode mode, std::string field, std::uint64_t bits)
{
    Problem problem{.kind = pkRange, .positions = positionsOf(bits), .field = std::move(field), .edition = edition, .mode = mode};
    return problem;
}

Problem rangeProblem(Edition edition, ReadMode mode, std::string field, std::uint64_t bits, long value, FieldRange range)
{
    Problem problem = rangeProblem(edition, mode, std::move(field), bits);
    problem.value = value;
    problem.low = range.low;
    problem.high = range.high;
    return problem;
}

// ---- Puzzle ----

struct PuzzleMode {
    using Inputs = PuzzleInputs;
    using Progress = PuzzleProgress;
    static constexpr ReadMode mode = ReadMode::Puzzle;

    // Separate bits, so that one Verdict can carry several fields out of range at once.
    enum { fStage = 1, fHours = 2, fMinutes = 4, fSeconds = 8 };

    // Skelvane keeps a check word, Morrowick a second copy of W0.
    template <class F>
    static decltype(auto) withLayout(Edition edition, F &&f)
    {
        return edition == Edition::Morrowick ? f(LayoutOf<svpuzzle::PuzzleMorrowickLayout>{})
                                              : f(LayoutOf<svpuzzle::PuzzleSkelvaneLayout>{});
    }

    static Inputs inputsOf(const FieldValues &values) { return svpuzzle::puzzleInputsOf(values); }

    static Verdict judge(const Inputs &in, const Check &check)
    {
        Verdict v{check};
        // The last stage goes through the same conversion as other stage numbers, so the
        // comparison is between plain indexes.
        constexpr int lastStage = puzzleStageIndex(kLastPuzzleStage.high, kLastPuzzleStage.low);
        // Every field is tested, with no stop at the first failure, so the user hears of all of
        // them together.
        v.outOfRange = (in.stage > lastStage ? fStage : 0) | (!inFieldRange(pfPuzHours, in.hours) ? fHours : 0)
            | (!inFieldRange(pfPuzMinutes, in.minutes) ? fMinutes : 0)
            | (!inFieldRange(pfPuzSeconds, in.seconds) ? fSeconds : 0);
        return v;
    }

    static bool checkIsCopy(Edition edition) { return edition == Edition::Morrowick; }

    static void describeRange(const Inputs &in, const Verdict &v, Edition edition, std::vector<Problem> &out)
    {
        using namespace svpuzzle;
        const Layout &l = layoutOf<PuzzleMode>(edition);
        constexpr FieldRange stages{0, puzzleStageIndex(kLastPuzzleStage.high, kLastPuzzleStage.low)};
        if (v.outOfRange & fStage)
            out.push_back(rangeProblem(edition, mode, "stage", bitsOf(l, {pfStage}), in.stage, stages));
        if (v.outOfRange & fHours)
            out.push_back(rangeProblem(edition, mode, "hours", bitsOf(l, {pfHours}), in.hours,
                                       PageFieldRanges[pfPuzHours]));
        if (v.outOfRange & fMinutes)
            out.push_back(rangeProblem(edition, mode, "minutes", bitsOf(l, {pfMinutes}), in.minutes,
                                       PageFieldRanges[pfPuzMinutes]));
        if (v.outOfRange & fSeconds)
            out.push_back(rangeProblem(edition, mode, "seconds", bitsOf(l, {pfSeconds}), in.seconds,
                                       PageFieldRanges[pfPuzSeconds]));
    }

    // The inputs lead to exactly one filling here; the other two modes can offer several for one
    // password.
    static void fill(const Inputs &in, Edition, std::vector<Progress> &out)
    {
        out.push_back(progressOf(in));
    }
};

// ---- Vs. ----

struct VsMode {
    using Inputs = VsInputs;
    using Progress = VsProgress;
    static constexpr ReadMode mode = ReadMode::Vs;

    enum { fStage = 1, fCharacter = 2 };

    template <class F>
    static decltype(auto) withLayout(Edition, F &&f) { return f(LayoutOf<svpuzzle::VsLayout>{}); }

    static Inputs inputsOf(const FieldValues &values) { return svpuzzle::vsInputsOf(values); }

    static Verdict judge(const Inputs &in, const Check &check)
    {
        Verdict v{check};
        // The stage limit depends on the difficulty in the same password, so the same index can be
        // valid at one difficulty and beyond the window at another. The character is out of range
        // when characterOf finds none for its code and bank.
        v.outOfRange = (int(in.stage) >= vsStagesOffered(in.difficulty) ? fStage : 0)
            | (characterOf(in) ? 0 : fCharacter);
        return v;
    }

    static bool checkIsCopy(Edition) { return false; }

    static void describeRange(const Inputs &in, const Verdict &v, Edition edition, std::vector<Problem> &out)
    {
        using namespace svpuzzle;
        if (v.outOfRange & fStage) {
            // A stage with a name is offered from a difficulty on; one past
            // the list by no difficulty, so it is told by the stages offered.
            const FieldRange offered = in.stage < kVsStageCount
                ? FieldRange{vsStageDifficulty(int(in.stage)), dfVeryHard}
                : FieldRange{0, vsStagesOffered(in.difficulty) - 1};
            Problem problem = rangeProblem(edition, mode, "stage", bitsOf(VsLayout, {vfStage}), in.stage, offered);
            problem.difficulty = in.difficulty;
            out.push_back(std::move(problem));
        }
        if (v.outOfRange & fCharacter) {
            Problem problem = rangeProblem(edition, mode, "character", bitsOf(VsLayout, {vfCharacter, vfBank}));
            problem.value = in.character;
            problem.bank = in.bank;
            out.push_back(std::move(problem));
        }
    }

    static void fill(const Inputs &in, Edition, std::vector<Progress> &out)
    {
        // Runs only for a valid verdict, which means characterOf found a character; the
        // dereference of progress.character below relies on that.
        VsProgress progress = progressOf(in);
        // Stage Sync where it fits, else Custom, which keeps any checks and
        // offers all nine; the shortcuts that give the same checks after them.
        for (const CharOption option : {coStageSync, coCustom, coAllFreed, coNoneFreed}) {
            // An option fits only if applying it at this stage gives back the very checks the
            // password holds; any other option would change what was read.
            if (optionFreed(option, progress.stage, progress.freed) != progress.freed)
                continue;
            if (!isOffered(option, progress.freed, *progress.character))
                continue;
            // One progress object is reused and push_back copies it, so the fillings differ in
            // their option alone. Their order is the order of preference.
            progress.option = option;
            out.push_back(progress);
        }
    }
};

// ---- Stage Clear ----

struct StageClearMode {
    using Inputs = StageClearInputs;
    using Progress = StageClearProgress;
    static constexpr ReadMode mode = ReadMode::StageClear;

    enum { fScore = 1, fStage = 2, fSpecialCleared = 4 };

    template <class F>
    static decltype(auto) withLayout(Edition, F &&f) { return f(LayoutOf<svpuzzle::StageClearLayout>{}); }

    static Inputs inputsOf(const FieldValues &values) { return svpuzzle::stageClearInputsOf(values); }



    static Verdict judge(const Inputs &in, const Check &check)
    {
        Verdict v{check};
        // The score is spread over two fields, so it is put together before it is compared with
        // the window's limit.
        if (clearScore(in) > PageFieldRanges[pfClearScore].high)
            v.outOfRange |= fScore;
        // A custom stage is accepted as it stands, except that its special flag must be one the
        // window can set for that first number. A final stage needs the flag set. The special
        // stage has no case of its own: its fields pass only by meeting one of these two.
        if (isCustomStage(in)) {
            if (in.special && !specialClearedAvailable(ctCustom, in.stageHigh))
                v.outOfRange |= fSpecialCleared;
        } else if (!(isFinalStage(in) && in.special)) {
            v.outOfRange |= fStage;
        }
        return v;
    }

    static bool checkIsCopy(Edition) { return false; }

    static void describeRange(const Inputs &in, const Verdict &v, Edition edition, std::vector<Problem> &out)
    {
        using namespace svpuzzle;
        const std::uint64_t stageBits = bitsOf(StageClearLayout, {cfStageLow, cfStageHigh, cfRound, cfSpecial});
        const StageParts stage{in.stageHigh, in.stageLow};
        if (v.outOfRange & fScore)
            out.push_back(rangeProblem(edition, mode, "score", bitsOf(StageClearLayout, {cfScoreLow, cfScoreHigh}),
                                       clearScore(in), PageFieldRanges[pfClearScore]));
        if (v.outOfRange & fSpecialCleared) {
            Problem problem = rangeProblem(edition, mode, "special_cleared", bitsOf(StageClearLayout, {cfSpecial, cfStageHigh}),
                                           0, {kSpecialStage.high, kLastClearStage.high});
            problem.stage = stage;
            out.push_back(std::move(problem));
        }
        if (v.outOfRange & fStage) {
            Problem problem = rangeProblem(edition, mode, "stage", stageBits);
            problem.stage = stage;
            problem.round = in.round;
            problem.special = in.special != 0;
            out.push_back(std::move(problem));
        }
    }

    static void fill(const Inputs &in, Edition edition, std::vector<Progress> &out)
    {
        // The narrowing is harmless here: fill runs after judge has found the score within the
        // window's limit.
        const int s = int(clearScore(in));
        // Valid: a custom stage's tick is where the window offers it.
        if (isCustomStage(in))
            out.push_back({ctCustom, in.stageHigh, in.stageLow, in.special != 0, s});
        // The special stage's fields with the flag the edition's way.
        if (isSpecialStage(in) && in.special == specialStageFlag(edition))
            out.push_back(stageTypeChosen({.score = s}, ctSpecial));
        // The flag has to be set for the final stage in any case, so it cannot tell whether the
        // special stage was cleared. Both fillings are offered, the one with specialCleared
        // second.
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
    // Comes before the lower-case step so that a full-width small letter gets both: U+FF41 becomes
    // 'a' here and 'A' below.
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
        return edition == Edition::Skelvane ? "1" : "";
    case U'V':
        return edition == Edition::Morrowick ? "U" : "";
    case U'|':
    case 0xA6:   // the broken bar
        return edition == Edition::Morrowick ? "1I" : "1";
    default:
        return "";
    }
}

// The typed text on its way to being read. A position in changes or undecided is an index into
// text, while sources leads from there back to what was typed.
struct Entry {
    // One element per character, so positions are character positions even where the UTF-8 form
    // takes several bytes.
    std::u32string text;
    // For each character of text, its index among the typed characters, skipped ones included.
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
    // nextCharacter moves i by bytes while index counts characters. The count sits in the loop
    // header so that a skipped separator still counts: "NX-T" gives the sources 0, 1 and 3.
    for (std::size_t i = 0; i < typed.size(); ++index) {
        char32_t c = folded(nextCharacter(typed, i));
        if (isSpaceOrDash(c))
            continue;
        const int position = int(entry.text.size());
        if (!usedBy(edition, c)) {
            const std::string_view readings = lookAlikes(edition, c);
            if (readings.size() == 1) {
                // The change records the character after folding, so a typed 'v' read for
                // Morrowick is noted as "V" to "U".
                entry.changes.push_back({position, utf8(c), std::string(readings)});
                c = char32_t(readings[0]);
            } else if (readings.size() > 1) {
                // The typed character stays in the text for now; decide chooses a reading once the
                // whole password is known.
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
    // Reads eight characters without testing the length, so the caller must have made sure of it.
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
    // Tests the checks before unpacking. Correcting a password calls this up to 248 times per
    // mode, 8 positions with 31 other characters each, and failures can then leave early.
    return Mode::withLayout(edition, [&words](auto layout) {
        constexpr const Layout &l = decltype(layout)::value;
        const Check check = checkOf<l>(words);
        if (!check.passes())
            return rsInvalid;
        return Mode::judge(Mode::inputsOf(svpuzzle::unpack<l>(words)), check).status();
    });
}

Problem characterProblem(char32_t c, int position, Edition edition)
{
    Problem problem{.kind = pkCharacter, .positions = {position}, .edition = edition};
    problem.count = 1;
    problem.character = c;
    problem.otherEditionUses = usedBy(otherEdition(edition), c);
    if (const std::string_view readings = lookAlikes(edition, c); readings.size() > 1)
        problem.misreadOf = readings;
    return problem;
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
        const std::uint64_t others = number & ~(std::uint64_t{0x1F} << symbolShift(p));
        for (const char c : chars.inAlphabetOrder) {
            if (char32_t(c) == text[p])
                continue;
            const auto symbol = std::uint64_t(chars.symbol[p][std::size_t(c)]);
            const ReadStatus status = statusOf<Mode>(others | symbol << symbolShift(p), edition);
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
    if (verdict.check.zeroBits != 0) {
        Problem problem{.kind = pkZeroBits, .positions = positionsOf(zeroBits), .edition = edition, .mode = Mode::mode};
        out.problems.push_back(std::move(problem));
    }
    if (!verdict.check.checkMatches()) {
        Problem problem{.kind = pkCheck, .positions = positionsOf(svpuzzle::checkNumberBits(layout)), .edition = edition,
                        .mode = Mode::mode};
        problem.found = verdict.check.found;
        problem.needed = verdict.check.needed;
        problem.copy = Mode::checkIsCopy(edition);
        out.problems.push_back(std::move(problem));
    }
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
        // At most three modes are counted, so readings beyond the window can never add up to one
        // valid mode: one valid and two beyond score 18, three beyond score 3.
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
        // Looks up the reading from the untouched entry, so replacing characters in result cannot
        // disturb it. Bit k set takes the second reading: 'Q' rather than 'D' for an 'O'.
        const char reading = lookAlikes(edition, entry.text[at])[choice >> k & 1u];
        result.changes.push_back({int(at), utf8(entry.text[at]), std::string(1, reading)});
        result.text[at] = char32_t(reading);
    }
    // tidy noted its changes before these, so the two groups can interleave. A position has at
    // most one change, which leaves no ties for the sort.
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
    // The length test also bounds the work: at most eight undecided characters means at most 256
    // choices, the size of scores.
    if (entry.undecided.empty() || entry.text.size() != kSymbolCount)
        return {};
    const EditionCharacters &chars = charactersOf(edition);
    Symbols symbols{};
    for (std::size_t p = 0; p < kSymbolCount; ++p) {
        const char32_t c = entry.text[p];
        // Undecided places are left open here and set anew for each choice below.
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
    // Each choice is a bit pattern over the undecided characters. With two typed 'O', choice 2 is
    // binary 10, so the first is read as 'D' and the second as 'Q'.
    for (unsigned choice = 0; choice < (1u << n); ++choice) {
        for (std::size_t k = 0; k < n; ++k) {
            const auto at = std::size_t(entry.undecided[k]);
            const char reading = lookAlikes(edition, entry.text[at])[choice >> k & 1u];
            symbols[at] = std::uint8_t(chars.symbol[at][std::size_t(reading)]);
        }
        scores[choice] = score(symbols, edition);
        // The strict comparison lets the earliest choice win a tie, which favours the first
        // reading of each pair.
        if (scores[choice] > bestScore) {
            bestScore = scores[choice];
            best = choice;
        }
    }
    // The entry stays as typed, and its undecided characters are then reported as ones the edition
    // never uses.
    if (bestScore == 0)
        return {};
    // If the best reading is valid in some mode, rivals must be too, though they may score lower:
    // with a best of 32, a 16 is still listed. Otherwise a single mode beyond the window is
    // enough.
    const int enough = bestScore >= kValidScore ? kValidScore : 1;
    std::vector<Entry> others;
    for (unsigned choice = 0; choice < (1u << n); ++choice)
        if (choice != best && scores[choice] >= enough)
            others.push_back(decided(entry, choice, edition));
    // Must come after the loop above: it replaces the typed characters and empties undecided,
    // which the other readings are built from.
    entry = decided(entry, best, edition);
    return others;
}

// What is wrong with the characters themselves, told once for every mode,
// and the positions of those the edition never uses.
std::vector<int> characterProblems(const std::u32string &text, Edition edition, std::vector<Problem> &out)
{
    const std::size_t length = text.size();
    if (length != kSymbolCount) {
        Problem problem{.kind = pkLength, .edition = edition, .count = long(length)};
        for (std::size_t p = kSymbolCount; p < std::min(length, kSymbolCount + kExtraListed); ++p)
            problem.positions.push_back(int(p));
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
        const std::size_t told = kForeignTold;
        out.push_back({.kind = pkCharacter, .positions = std::vector<int>(foreign.begin() + long(told), foreign.end()),
                       .edition = edition, .count = long(foreign.size() - told)});
    }
    return foreign;
}

Reading readEntry(Entry entry, Edition edition, const ReadOptions &options)
{
    Reading reading;
    reading.edition = edition;
    reading.sourcePositions = std::move(entry.sources);
    reading.changes = std::move(entry.changes);
    // text stays unset when nothing but separators was typed, and read uses that to skip the try
    // in the other edition.
    if (!entry.text.empty()) {
        reading.text.emplace();
        for (const char32_t c : entry.text)
            appendUtf8(*reading.text, c);
    }
    // Comes before the modes are read: each of them needs the foreign positions, while the
    // messages are told once for the whole reading.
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
    reading.problems.push_back({.kind = pkTooLong, .edition = edition, .count = tooLong.characters});
    if (!hasVsMode(edition))
        reading.vs.status = rsUnavailable;
    return reading;
}

Reading readIn(std::string_view typed, Edition edition, const ReadOptions &options)
{
    // The length is measured in bytes before any decoding. Dropped characters alone also suffice,
    // since a cut-off input must not be read as if it were complete. A negative count is taken as
    // 0.
    if (typed.size() > kLongestInput || options.charactersDropped > 0)
        return tooLongReading(typed, edition, std::max(options.charactersDropped, 0L));
    Entry entry = tidy(typed, edition);
    // May rewrite entry to the best reading, so it has to run before entry is moved into
    // readEntry.
    std::vector<Entry> others = decide(entry, edition);
    Reading reading = readEntry(std::move(entry), edition, options);
    reading.otherReadings.reserve(others.size());
    // Each rival is read in full, with its own changes, problems and corrections.
    for (Entry &other : others)
        reading.otherReadings.push_back(readEntry(std::move(other), edition, options));
    return reading;
}

} // namespace

std::string_view statusKey(ReadStatus status)
{
    // Indexed by the enumerator's value with no range check, so the order here must follow that of
    // ReadStatus, and a new status needs its key added.
    static constexpr std::array<std::string_view, 4> keys{"valid", "beyond_window", "invalid", "unavailable"};
    return keys[std::size_t(status)];
}

std::string_view problemKey(ProblemKind kind)
{
    // Tied to the order of ProblemKind in the same way.
    static constexpr std::array<std::string_view, 6> keys{"length", "character", "zero_bits",
                                                          "check",  "range",     "too_long"};
    return keys[std::size_t(kind)];
}

std::string_view modeKey(ReadMode mode)
{
    // Again in enumerator order, here that of ReadMode.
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
        // Leaves the switch for the common return, so a value outside the enumerators also gets
        // the Stage Clear status and no path ends without a result.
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
    Reading reading = readIn(typed, edition, options);
    // A password of the other edition is told when it is valid in no mode here.
    if (reading.text && !reading.anyValid()) {
        const Edition other = otherEdition(edition);
        const Reading there = readIn(typed, other, {.corrections = false});
        OtherEdition found{other, {}};
        for (const ReadMode mode : ReadModes)
            if (there.status(mode) == rsValid)
                found.valid.push_back(mode);
        if (!found.valid.empty())
            reading.otherEdition = std::move(found);
    }
    return reading;
}

} // namespace svreader
