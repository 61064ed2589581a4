// SPDX-License-Identifier: MIT
#include "engine/svencoder.h"

namespace svpuzzle {

std::string passwordText(const PasswordSymbols &symbols, Edition edition)
{
    const bool morrowick = edition == Edition::Morrowick;
    std::string text(kSymbolCount, '\0');
    writeCharacters(symbols, morrowick ? MwSymbolMap : SvSymbolMap,
                    (morrowick ? MwCharSets : SvCharSets).data(), text.data());
    return text;
}

std::string password(const PuzzleInputs &in, Edition edition)
{
    return passwordText(symbolsOf(encodePuzzle(in, edition)), edition);
}

std::string password(const VsInputs &in, Edition edition)
{
    return passwordText(symbolsOf(encodeVs(in)), edition);
}

std::string password(const StageClearInputs &in, Edition edition)
{
    return passwordText(symbolsOf(encodeStageClear(in)), edition);
}

} // namespace svpuzzle
