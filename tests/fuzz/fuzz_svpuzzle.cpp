// SPDX-License-Identifier: MIT
// The engine: any inputs of any mode, or any password words, in either
// edition and with any character set. The symbols are 0 to 31 and carry the
// words' 40 bits; the password is eight characters of the edition's
// alphabet, or, for a Skelvane character set that does not exist, an error
// report and no characters.

#include "tests/fuzz/fuzzinput.h"

#include "engine/svpuzzle.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Thirty-two characters, one for each value a symbol can take. The test only looks characters up
// here, so a password with the right characters in the wrong places would still pass.
constexpr std::string_view SkelvaneCharacters = "123456789BCDFGHJKLMNPQRSTXYZ&?!%";
constexpr std::string_view MorrowickCharacters = "123456789ABCDEFGHIJKLMNPQRSTUXYZ";

// Runs on across inputs and is never reset, so a check compares it with its value just before the
// call.
int Errors = 0;

// The first byte picks one of the three encoders or raw words. Field values go in unmasked, so the
// encoders also meet numbers far outside what a field should hold.
void EncodeFrom(TFuzzInput &input)
{
    using namespace svpuzzle;
    switch (input.Byte() % 4) {
    case 0:
        PuzStage = input.Word();
        PuzExtra = input.Word();
        PuzHours = input.Word();
        PuzMinutes = input.Word();
        PuzSeconds = input.Word();
        EncodePuzzleMode();
        break;
    case 1:
        VsStage = input.Word();
        VsContinues = input.Word();
        VsDifficulty = input.Word();
        VsGoodEnding = input.Word();
        VsCharacter = input.Word();
        VsCharBank = input.Word();
        for (std::uint8_t &freed : VsFreed)
            freed = input.Byte();
        EncodeVsMode();
        break;
    case 2:
        ClearScoreLow = input.Word();
        ClearScoreHigh = input.Word();
        ClearStageHigh = input.Word();
        ClearStageLow = input.Word();
        ClearSpecial = input.Word();
        ClearRound = input.Word();
        ClearFinalState = input.Word();
        EncodeStageClearMode();
        break;
    default:
        for (std::uint16_t &word : PwWords)
            word = input.Word();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    svpuzzle::BuildCharTables();
    svpuzzle::SetErrorReporter([](const std::string &) { ++Errors; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace svpuzzle;
    TFuzzInput input(data, size);
    GameEdition = input.Bool() ? Morrowick : Skelvane;
    // A first byte below 0xF0 keeps the set within 0 to 7, so most inputs get past the error case:
    // 0x10 then 0x0B gives set 3, while 0xF5 then 0x0B gives set 11.
    const std::uint8_t charSet = input.Byte() < 0xF0 ? input.Byte() % 8 : input.Byte();
    EncodeFrom(input);

    SplitIntoSymbols();
    std::uint64_t bits = 0;
    for (const std::uint16_t symbol : PwSymbols) {
        FUZZ_CHECK(symbol <= 31, "symbol %u", unsigned(symbol));
        // The first symbol ends up in the highest bits. A symbol above 31 would spill into its
        // neighbour's bits, hence the check before it.
        bits = bits << 5 | symbol;
    }
    // Only the low byte of the third word counts: words 0x0001, 0x0002, 0xAB03 give 0x0300020001.
    // The casts widen before shifting, as a shift by 32 would not fit an int.
    const std::uint64_t words = std::uint64_t(PwWords[2] & 0xFFu) << 32
        | std::uint64_t(PwWords[1]) << 16 | PwWords[0];
    FUZZ_CHECK(bits == words, "symbols carry %010llx, words %010llx",
               static_cast<unsigned long long>(bits), static_cast<unsigned long long>(words));

    CharSetIndex = charSet;
    // Starts non-empty so that the error case proves the text was cleared.
    std::string text = "stale";
    const int errorsBefore = Errors;
    SymbolsToPassword(text);
    if (GameEdition == Skelvane && charSet > 7) {
        FUZZ_CHECK(text.empty() && Errors == errorsBefore + 1, "set %u gave \"%s\"",
                   unsigned(charSet), text.c_str());
        return 0;
    }
    FUZZ_CHECK(Errors == errorsBefore, "an error for set %u", unsigned(charSet));
    const std::string_view alphabet =
        GameEdition == Skelvane ? SkelvaneCharacters : MorrowickCharacters;
    FUZZ_CHECK(text.size() == 8, "password \"%s\"", text.c_str());
    FUZZ_CHECK(std::all_of(text.begin(), text.end(),
                           [alphabet](char c) { return alphabet.find(c) != alphabet.npos; }),
               "password \"%s\" outside the alphabet", text.c_str());
    // Morrowick accepts any set number, even above 7, and must reset it to 0.
    if (GameEdition == Morrowick)
        FUZZ_CHECK(CharSetIndex == 0, "Morrowick left set %u", unsigned(CharSetIndex));
    return 0;
}
