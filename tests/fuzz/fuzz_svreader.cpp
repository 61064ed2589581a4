// SPDX-License-Identifier: MIT
// The password reader: any bytes as typed, or a password the engine made
// with a user's slips on top (characters changed, dropped or doubled,
// look-alikes, lower case, full-width forms, spaces and dashes), in either
// edition, with corrections or without. Under libFuzzer, a password-sized
// input is read in at most 20 µs (the replay test leaves that to the
// benchmark); every filling listed is a value of the page that makes the
// read password again, and so are the fields of a reading beyond the
// window; every correction is one character away and reads as its mode's
// password with the status listed; reading the reader's own text again
// changes nothing; and the engine's state is left alone. A password made
// with only the slips forgiving entry mends reads back as typed and as its
// mode's.

#include "tests/fuzz/fuzzinput.h"

#include "engine/makepassword.h"
#include "engine/svfind.h"
#include "engine/svpuzzle.h"
#include "engine/svmodel.h"
#include "engine/svreader.h"
#include "engine/svwords.h"
#include "engine/utf8.h"
#include "tests/engine/windowvalue.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using namespace svmodel;
using namespace svreader;

// A password as anyone types or pastes it (eight characters, full-width
// forms or separators among them) fits in this many bytes. A longer text
// gets the bound plus a share for each byte beyond, about twice what each
// character a password never has costs, so that its reading stays linear.
constexpr std::size_t PasswordBytes = 24;
constexpr double BoundMicroseconds = 20;
constexpr double MicrosecondsPerLongByte = 1;

// The bound is for an optimised build without sanitizers on a quiet
// machine. The fuzz programs run under AddressSanitizer and
// UndefinedBehaviorSanitizer with the fuzzer's coverage, some forty times
// slower, and on machines of any speed and load; so the bound is scaled by
// the slow-down of this build on this machine at this time: how long the
// reading the benchmark knows as the slowest of a typed password takes
// (eight look-alikes that no reading settles, all three modes' corrections)
// against the time it takes there (bench_svreader's BM_Read/undecided).
// It is measured at the start and again, side by side with the input, when
// an input seems to take too long.
const std::string ReferenceText = "OOOOOOOO";
constexpr double ReferenceOptimisedMicroseconds = 11;
double SlowDown = 1;

double MicrosecondsOf(const std::string &typed, Edition edition, const ReadOptions &options);

void MeasureSlowDown()
{
    double fastest = MicrosecondsOf(ReferenceText, svmodel::Edition::Skelvane, {});
    for (int i = 0; i < 20; ++i)
        fastest = std::min(fastest, MicrosecondsOf(ReferenceText, svmodel::Edition::Skelvane, {}));
    SlowDown = std::max(1.0, fastest / ReferenceOptimisedMicroseconds);
}

double BoundFor(std::size_t bytes)
{
    const double bound = BoundMicroseconds
        + (bytes > PasswordBytes ? double(bytes - PasswordBytes) * MicrosecondsPerLongByte : 0);
    return bound * SlowDown;
}

double MicrosecondsOf(const std::string &typed, Edition edition, const ReadOptions &options)
{
    const auto start = std::chrono::steady_clock::now();
    const Reading reading = read(typed, edition, options);
    const auto end = std::chrono::steady_clock::now();
    (void)reading;
    return std::chrono::duration<double, std::micro>(end - start).count();
}

// The engine's state, all of it that a reader could touch.
auto EngineState()
{
    using namespace svpuzzle;
    return std::make_tuple(PuzStage, PuzExtra, PuzHours, PuzMinutes, PuzSeconds, VsStage,
                           VsContinues, VsDifficulty, VsGoodEnding, VsCharacter, VsCharBank,
                           VsFreed, ClearScoreLow, ClearScoreHigh, ClearStageHigh, ClearStageLow,
                           ClearSpecial, ClearRound, ClearFinalState, PwWords, PwSymbols,
                           CharSetIndex, GameEdition);
}

// The characters of a UTF-8 text the reader wrote, each as its bytes.
std::vector<std::string> Characters(std::string_view text)
{
    std::vector<std::string> characters;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u || characters.empty())
            characters.emplace_back();
        characters.back() += c;
    }
    return characters;
}

bool ValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2
            : lead >= 0xE0 && lead < 0xF0                                     ? 3
            : lead >= 0xF0 && lead < 0xF5                                     ? 4
                                                                              : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0u) != 0x80u)
                return false;
        i += length;
    }
    return true;
}

std::string Make(const PuzzleProgress &p, Edition e) { return svpuzzle::makePassword(p, e); }
std::string Make(const StageClearProgress &p, Edition e) { return svpuzzle::makePassword(p, e); }
std::string Make(const VsProgress &p, Edition e) { return svpuzzle::makePassword(p, e).value_or("(none)"); }

void CheckProblems(const char *name, const std::vector<Problem> &problems, std::size_t length);

template <class Mode>
void CheckMode(Mode Reading::*member, const char *name, const Reading &reading, bool available,
               const ReadOptions &options)
{
    const Mode &mode = reading.*member;
    const Edition edition = reading.edition;
    if (!available) {
        FUZZ_CHECK(mode.status == rsUnavailable, "%s: status %d in Morrowick", name, int(mode.status));
        return;
    }
    FUZZ_CHECK(mode.status != rsUnavailable, "%s: unavailable", name);
    const std::string text = reading.text.value_or(std::string());
    const bool readable = mode.status == rsValid || mode.status == rsBeyondWindow;
    FUZZ_CHECK(readable == mode.fields.has_value(), "%s: status %d, fields %d", name,
               int(mode.status), int(mode.fields.has_value()));
    // An invalid mode's fault is its own or the characters'.
    FUZZ_CHECK((mode.problems.empty() && reading.problems.empty()) == (mode.status == rsValid),
               "%s: status %d with %zu problems and %zu of the characters", name, int(mode.status),
               mode.problems.size(), reading.problems.size());
    FUZZ_CHECK((mode.status == rsValid) == !mode.fillings.empty(), "%s: status %d, %zu fillings",
               name, int(mode.status), mode.fillings.size());
    if (mode.fields) {
        const std::string made = svpuzzle::makePassword(*mode.fields, edition);
        FUZZ_CHECK(made == text, "%s: the fields of \"%s\" make \"%s\"", name, text.c_str(), made.c_str());
    }
    for (const auto &filling : mode.fillings) {
        FUZZ_CHECK(isWindowValue(filling), "%s: a filling of \"%s\" the page cannot hold", name,
                   text.c_str());
        const std::string made = Make(filling, edition);
        FUZZ_CHECK(made == text, "%s: a filling of \"%s\" makes \"%s\"", name, text.c_str(), made.c_str());
    }
    if (mode.status == rsBeyondWindow) {
        FUZZ_CHECK(std::any_of(mode.problems.begin(), mode.problems.end(),
                               [](const Problem &p) { return p.kind == pkRange; }),
                   "%s: \"%s\" beyond the window without a field out of range", name, text.c_str());
    }
    CheckProblems(name, mode.problems, Characters(text).size());
    FUZZ_CHECK(std::none_of(mode.problems.begin(), mode.problems.end(),
                            [](const Problem &p) { return p.concernsEveryMode(); }),
               "%s: a problem of the characters listed as the mode's own", name);

    FUZZ_CHECK(mode.corrections.empty()
                   || ((mode.status == rsInvalid || mode.status == rsBeyondWindow) && options.corrections),
               "%s: %zu corrections with status %d", name, mode.corrections.size(), int(mode.status));
    const std::vector<std::string> characters = Characters(text);
    for (const Correction &correction : mode.corrections) {
        const std::vector<std::string> corrected = Characters(correction.text);
        const auto p = std::size_t(correction.position);
        FUZZ_CHECK(corrected.size() == 8 && characters.size() == 8 && p < 8
                       && corrected[p] != characters[p],
                   "%s: correction \"%s\" at %d of \"%s\"", name, correction.text.c_str(),
                   correction.position, text.c_str());
        for (std::size_t k = 0; k < 8; ++k)
            FUZZ_CHECK(k == p || corrected[k] == characters[k],
                       "%s: correction \"%s\" of \"%s\" changes character %zu too", name,
                       correction.text.c_str(), text.c_str(), k + 1);
        FUZZ_CHECK(correction.status == rsValid || (correction.status == rsBeyondWindow && mode.status == rsInvalid),
                   "%s: correction \"%s\" with status %d", name, correction.text.c_str(),
                   int(correction.status));
        const Reading again = read(correction.text, edition, {.corrections = false});
        const ReadStatus status = (again.*member).status;
        FUZZ_CHECK(again.text == correction.text && status == correction.status,
                   "%s: correction \"%s\" listed with status %d reads with status %d", name,
                   correction.text.c_str(), int(correction.status), int(status));
    }
}

void CheckProblems(const char *name, const std::vector<Problem> &problems, std::size_t length)
{
    for (const Problem &problem : problems) {
        const std::string message = svwords::problemSentence(problem);
        FUZZ_CHECK(!message.empty(), "%s: a problem of kind %d without a message", name,
                   int(problem.kind));
        FUZZ_CHECK(std::is_sorted(problem.positions.begin(), problem.positions.end())
                       && std::all_of(problem.positions.begin(), problem.positions.end(),
                                      [length](int p) { return p >= 0 && std::size_t(p) < length; }),
                   "%s: positions of \"%s\" outside its %zu characters", name,
                   message.c_str(), length);
    }
}

void CheckReading(const Reading &reading, Edition edition, const ReadOptions &options)
{
    const std::size_t length = reading.text ? Characters(*reading.text).size() : 0;
    CheckProblems("the characters", reading.problems, length);
    FUZZ_CHECK(std::all_of(reading.problems.begin(), reading.problems.end(),
                           [](const Problem &p) { return p.concernsEveryMode(); }),
               "a mode's own problem among the characters'");
    CheckMode(&Reading::puzzle, "Puzzle", reading, true, options);
    CheckMode(&Reading::vs, "Vs.", reading, edition == svmodel::Edition::Skelvane, options);
    CheckMode(&Reading::stageClear, "Stage Clear", reading, true, options);
    FUZZ_CHECK(reading.anyValid() == (reading.puzzle.status == rsValid || reading.vs.status == rsValid
                                      || reading.stageClear.status == rsValid),
               "anyValid disagrees with the modes");
}

// ---- Making a password and slipping on it ----

// Engine inputs within the bits each field takes, so that every password
// made is its mode's (valid, or beyond what the window offers).
std::string MadeFrom(TFuzzInput &input, Edition edition, int &mode)
{
    mode = input.Range(0, edition == svmodel::Edition::Skelvane ? 2 : 1);
    switch (mode) {
    case 0: {
        PuzzleInputs in;
        in.stage = input.Byte() & 0x7F;
        in.extra = input.Byte() & 1;
        in.hours = input.Byte() & 0xF;
        in.minutes = input.Byte() & 0x3F;
        in.seconds = input.Byte() & 0x3F;
        return svpuzzle::makePassword(in, edition);
    }
    case 1: {
        StageClearInputs in;
        in.scoreLow = input.Word();
        in.scoreHigh = input.Byte() & 1;
        in.stageHigh = input.Byte() & 0xF;
        in.stageLow = input.Byte() & 0x7;
        in.special = input.Byte() & 1;
        in.round = input.Byte() & 0xF;
        in.finalState = input.Byte() % 3;
        return svpuzzle::makePassword(in, edition);
    }
    default: {
        VsInputs in;
        in.stage = input.Byte() & 0xF;
        in.continues = input.Byte() & 0x7F;
        in.difficulty = input.Byte() & 0x3;
        in.goodEnding = input.Byte() & 1;
        const std::uint8_t freed = input.Byte();
        for (std::size_t i = 0; i < in.freed.size(); ++i)
            in.freed[i] = freed >> i & 1 ? 2 : 0;
        setCharacter(in, input.Range(0, int(kCharacterCount) - 1));
        return svpuzzle::makePassword(in, edition);
    }
    }
}

// A user's slips on `made`; `forgiven` stays true while forgiving entry
// mends every one of them.
std::string Slipped(TFuzzInput &input, const std::string &made, Edition edition, bool &forgiven)
{
    static const char *const separators[] = {" ", "-", "\t", "\u00A0", "\u2013", "\u2014",
                                             "\u2010", "\u2212", "\u3000", "\u200B", "\uFEFF", "\uFF0D"};
    static const char *const strangers[] = {"0", "O", "o", "I", "i", "V", "v", "L", "l", "*", "_",
                                            ".", "\u00E9", "\u20AC", "\u0661", "\U0001F600", "\xFF"};
    std::vector<std::string> characters = Characters(made);
    forgiven = true;
    for (int slips = input.Range(0, 4); slips > 0 && !input.AtEnd(); --slips) {
        const int op = input.Range(0, 7);
        const std::size_t at = input.Byte() % (characters.size() + 1);
        const bool inside = at < characters.size();
        switch (op) {
        case 0:   // a separator
            characters.insert(characters.begin() + std::ptrdiff_t(at),
                              separators[input.Byte() % std::size(separators)]);
            break;
        case 1:   // lower case
            for (std::string &c : characters)
                if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z')
                    c[0] = char(c[0] - 'A' + 'a');
            break;
        case 2:   // full width
            if (inside && characters[at].size() == 1 && characters[at][0] > 0x20
                && characters[at][0] < 0x7F) {
                const char32_t wide = char32_t(characters[at][0]) + 0xFEE0;
                characters[at] = {char(0xE0 | wide >> 12), char(0x80 | (wide >> 6 & 0x3F)),
                                  char(0x80 | (wide & 0x3F))};
            }
            break;
        case 3:   // the look-alike that is never in doubt
            if (inside && edition == svmodel::Edition::Skelvane && characters[at] == "1")
                characters[at] = "I";
            else if (inside && edition == svmodel::Edition::Morrowick && characters[at] == "U")
                characters[at] = "V";
            break;
        case 4:   // another character of the alphabet
            if (inside) {
                const std::string_view alphabet = edition == svmodel::Edition::Skelvane
                    ? "123456789BCDFGHJKLMNPQRSTXYZ&?!%"
                    : "123456789ABCDEFGHIJKLMNPQRSTUXYZ";
                characters[at] = std::string(1, alphabet[input.Byte() % alphabet.size()]);
                forgiven = false;
            }
            break;
        case 5:   // a character it is not
            if (inside) {
                characters[at] = strangers[input.Byte() % std::size(strangers)];
                forgiven = false;
            }
            break;
        case 6:   // one dropped
            if (inside) {
                characters.erase(characters.begin() + std::ptrdiff_t(at));
                forgiven = false;
            }
            break;
        default:   // one doubled
            if (inside) {
                characters.insert(characters.begin() + std::ptrdiff_t(at), characters[at]);
                forgiven = false;
            }
            break;
        }
    }
    std::string typed;
    for (const std::string &c : characters)
        typed += c;
    return typed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    svpuzzle::BuildCharTables();
    if (UnderFuzzer()) {
        MeasureSlowDown();
        std::fprintf(stderr, "Reading \"%s\": bounds scaled by %.1f\n", ReferenceText.c_str(),
                     SlowDown);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TFuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const Edition edition = flags & 1 ? svmodel::Edition::Morrowick : svmodel::Edition::Skelvane;
    const ReadOptions options{.corrections = (flags & 2) == 0};
    std::string typed;
    std::string made;
    int madeMode = -1;
    bool forgiven = false;
    if (flags & 4) {
        typed = input.Rest();
    } else {
        // Now and then a password of the other edition.
        const bool other = (flags & 0x18) == 0x18;
        const Edition makeIn = other ? otherEdition(edition) : edition;
        made = MadeFrom(input, makeIn, madeMode);
        typed = Slipped(input, made, edition, forgiven);
        forgiven = forgiven && !other;
    }

    svpuzzle::CharSetIndex = 5;   // any state, to see that the reader keeps it
    const auto engineBefore = EngineState();
    const auto start = std::chrono::steady_clock::now();
    const Reading reading = read(typed, edition, options);
    const auto end = std::chrono::steady_clock::now();
    FUZZ_CHECK(EngineState() == engineBefore, "reading \"%s\" changed the engine's state", typed.c_str());

    if (double microseconds = std::chrono::duration<double, std::micro>(end - start).count();
        UnderFuzzer() && microseconds > BoundFor(typed.size())) {
        // A machine shared with other work can stall any one run, or have
        // grown busier since the slow-down was measured: the slow-down is
        // measured again, and the fastest of five runs counts.
        MeasureSlowDown();
        for (int again = 0; again < 5; ++again)
            microseconds = std::min(microseconds, MicrosecondsOf(typed, edition, options));
        FUZZ_CHECK(microseconds <= BoundFor(typed.size()),
                   "reading %zu bytes took %.1f us, %.1f us in an optimised build (bound %.0f us)",
                   typed.size(), microseconds, microseconds / SlowDown, BoundFor(typed.size()) / SlowDown);
    }

    FUZZ_CHECK(reading.edition == edition, "edition %d read as %d", int(edition), int(reading.edition));
    FUZZ_CHECK(!reading.text || (!reading.text->empty() && ValidUtf8(*reading.text)),
               "the reading's text is not UTF-8");
    const std::size_t length = reading.text ? Characters(*reading.text).size() : 0;
    FUZZ_CHECK(reading.sourcePositions.size() == length
                   && std::adjacent_find(reading.sourcePositions.begin(), reading.sourcePositions.end(),
                                         std::greater_equal<int>()) == reading.sourcePositions.end()
                   && std::all_of(reading.sourcePositions.begin(), reading.sourcePositions.end(),
                                  [&typed](int p) { return p >= 0 && std::size_t(p) < typed.size(); }),
               "%zu source positions for %zu characters", reading.sourcePositions.size(), length);
    for (const Change &change : reading.changes)
        FUZZ_CHECK(change.position >= 0 && std::size_t(change.position) < length
                       && Characters(*reading.text)[std::size_t(change.position)] == change.to,
                   "a change to \"%s\" at %d", change.to.c_str(), change.position);

    CheckReading(reading, edition, options);
    // Too long an input is told, not read; anything shorter is read.
    FUZZ_CHECK(reading.tooLong.has_value() == (typed.size() > kLongestInput), "%zu bytes, too long %d",
               typed.size(), int(reading.tooLong.has_value()));
    if (reading.tooLong)
        FUZZ_CHECK(reading.tooLong->characters == svtext::characterCount(typed) && !reading.text,
                   "too long: %ld characters told of %ld", reading.tooLong->characters, svtext::characterCount(typed));
    // Every other reading of the look-alikes fares as well as the first,
    // and is a reading of its own text.
    for (const Reading &other : reading.otherReadings) {
        CheckReading(other, edition, options);
        FUZZ_CHECK(other.otherReadings.empty() && !other.otherEdition && other.text && other.text != reading.text
                       && other.anyValid() == reading.anyValid(),
                   "another reading \"%s\" of \"%s\"", other.text.value_or("(nothing)").c_str(),
                   reading.text.value_or("(nothing)").c_str());
        const Reading again = read(*other.text, edition, {.corrections = false});
        FUZZ_CHECK(again.puzzle.status == other.puzzle.status && again.vs.status == other.vs.status
                       && again.stageClear.status == other.stageClear.status,
                   "another reading \"%s\" reads otherwise on its own", other.text->c_str());
    }
    // The other edition is told only where this one has no valid mode, and
    // rightly.
    if (reading.otherEdition) {
        FUZZ_CHECK(!reading.anyValid() && reading.otherEdition->edition != edition
                       && !reading.otherEdition->valid.empty(),
                   "the other edition told of \"%s\"", typed.c_str());
        const Reading there = read(typed, reading.otherEdition->edition, {.corrections = false});
        for (const ReadMode mode : reading.otherEdition->valid)
            FUZZ_CHECK(there.status(mode) == rsValid, "\"%s\" is not valid in the other edition's mode %d",
                       typed.c_str(), int(mode));
    }

    if (reading.text) {
        const Reading again = read(*reading.text, edition, options);
        FUZZ_CHECK(again.text == reading.text && again.changes.empty()
                       && again.puzzle.status == reading.puzzle.status
                       && again.vs.status == reading.vs.status
                       && again.stageClear.status == reading.stageClear.status,
                   "\"%s\" read again as \"%s\"", reading.text->c_str(),
                   again.text.value_or("(nothing)").c_str());
    }

    // The passwords found in a text that is not one: each valid, each once,
    // each the reading of the words it was found in, at most kFoundMost;
    // none where the text reads as eight characters.
    const std::vector<Found> found = findPasswords(typed, reading);
    FUZZ_CHECK(found.size() <= kFoundMost && (found.empty() || length != 8), "%zu passwords found in \"%s\"",
               found.size(), typed.c_str());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Found &one = found[i];
        FUZZ_CHECK(one.reading.anyValid() && one.reading.text && Characters(*one.reading.text).size() == 8
                       && one.start >= 0 && typed.find(one.typed) != std::string::npos,
                   "\"%s\" found in \"%s\"", one.typed.c_str(), typed.c_str());
        for (std::size_t k = 0; k < i; ++k)
            FUZZ_CHECK(found[k].reading.text != one.reading.text, "\"%s\" found twice", one.reading.text->c_str());
    }

    if (forgiven) {
        const ReadStatus status = madeMode == 0 ? reading.puzzle.status
            : madeMode == 1                     ? reading.stageClear.status
                                                : reading.vs.status;
        FUZZ_CHECK(reading.text == made && (status == rsValid || status == rsBeyondWindow),
                   "\"%s\" typed as \"%s\" read as \"%s\" with status %d", made.c_str(),
                   typed.c_str(), reading.text.value_or("(nothing)").c_str(), int(status));
    }
    return 0;
}
