// SPDX-License-Identifier: MIT
#include "engine/svencoder.h"

#include "engine/svencoder_p.h"

namespace svpuzzle {

using svmodel::Edition;

namespace {

// The password of words in the edition's character set 0. Inlined whole
// into each caller, the symbols never leave the registers.
template <Edition E>
SVPUZZLE_INLINE std::string passwordText(const PasswordWords &words)
{
    constexpr bool morrowick = E == Edition::Morrowick;
    std::string text(kSymbolCount, '\0');
    writeMapped(symbolsOf(words), morrowick ? MwSymbolMap : SvSymbolMap, (morrowick ? MwCharSets : SvCharSets).data(),
                text.data());
    return text;
}

} // namespace

[[gnu::flatten]] std::string password(const PuzzleInputs &in, Edition edition)
{
    // Each edition's layout and tables fixed at compile time.
    return edition == Edition::Morrowick ? passwordText<Edition::Morrowick>(packPuzzle(in, Edition::Morrowick))
                                         : passwordText<Edition::Skelvane>(packPuzzle(in, Edition::Skelvane));
}

[[gnu::flatten]] std::string password(const VsInputs &in, Edition edition)
{
    const PasswordWords words = packVs(in);
    return edition == Edition::Morrowick ? passwordText<Edition::Morrowick>(words)
                                         : passwordText<Edition::Skelvane>(words);
}

[[gnu::flatten]] std::string password(const StageClearInputs &in, Edition edition)
{
    const PasswordWords words = packStageClear(in);
    return edition == Edition::Morrowick ? passwordText<Edition::Morrowick>(words)
                                         : passwordText<Edition::Skelvane>(words);
}

} // namespace svpuzzle
