// SPDX-License-Identifier: MIT
#include "engine/svencoder.h"

#include "engine/svencoder_p.h"

namespace svpuzzle {

using svmodel::Edition;

namespace {

// The password of symbols in the edition's character set 0.
std::string passwordText(const PasswordSymbols &symbols, Edition edition)
{
    const bool morrowick = edition == Edition::Morrowick;
    std::string text(kSymbolCount, '\0');
    writeMapped(symbols, morrowick ? MwSymbolMap : SvSymbolMap, (morrowick ? MwCharSets : SvCharSets).data(),
                text.data());
    return text;
}

} // namespace

std::string password(const PuzzleInputs &in, Edition edition)
{
    return passwordText(symbolsOf(packPuzzle(in, edition)), edition);
}

std::string password(const VsInputs &in, Edition edition)
{
    return passwordText(symbolsOf(packVs(in)), edition);
}

std::string password(const StageClearInputs &in, Edition edition)
{
    return passwordText(symbolsOf(packStageClear(in)), edition);
}

} // namespace svpuzzle
