// SPDX-License-Identifier: MIT
#include "engine/svencoder.h"

#include "engine/svencoder_p.h"

namespace svpuzzle {

using svmodel::Edition;

PasswordWords encodePuzzle(const PuzzleInputs &in, Edition edition)
{
    return packPuzzle(in, edition);
}

PasswordWords encodeVs(const VsInputs &in)
{
    return packVs(in);
}

PasswordWords encodeStageClear(const StageClearInputs &in)
{
    return packStageClear(in);
}

std::string_view characterSets(Edition edition)
{
    const CharTable &sets = edition == Edition::Morrowick ? MwCharSets : SvCharSets;
    return {sets.data(), sets.size()};
}

void writeCharacters(const PasswordSymbols &symbols, Edition edition, const char *set, char *out)
{
    writeMapped(symbols, edition == Edition::Morrowick ? MwSymbolMap : SvSymbolMap, set, out);
}

std::string passwordText(const PasswordSymbols &symbols, Edition edition)
{
    std::string text(kSymbolCount, '\0');
    writeCharacters(symbols, edition, characterSets(edition).data(), text.data());
    return text;
}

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
