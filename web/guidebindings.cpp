// SPDX-License-Identifier: MIT
// The guide sheet for the web page: one mode's sheet at the page's fields,
// as the HTML element of the core's one layout, and the style sheet it is
// drawn with. Each answer stays valid until the next call of these.

#include "engine/svguide.h"
#include "engine/svguidelayout.h"
#include "engine/svjson.h"
#include "engine/svlocale.h"
#include "web/pageinput_p.h"

#include <array>
#include <string>
#include <string_view>

namespace {

using namespace svguide;
using namespace svmodel;

std::string sheetAnswer;
std::string input;

GuideRequest requestOf(int edition, ReadMode mode)
{
    GuideRequest request;
    request.edition = editionFrom(edition);
    request.modes = {mode};
    return request;
}

const char *sheetOf(const GuideRequest &request)
{
    sheetAnswer = guideHtmlElement(guideSheet(request));
    return sheetAnswer.c_str();
}

} // namespace

extern "C" {

// A buffer for the next text argument, of size bytes.
char *sv_guide_input(int size)
{
    return sizedInput(input, size);
}

// The catalogue the page fetched for the core, in the first length bytes
// of the input buffer (pageinput_p.h).
void sv_guide_catalogue(int length)
{
    giveCatalogueFrom(inputText(input, length));
}

// The language of the sheet's words: the tag in the first length bytes of
// the input buffer, as the page's core chose it ("" for English).
void sv_guide_language(int length)
{
    svlocale::setLanguage(inputText(input, length));
}

const char *sv_guide_style()
{
    sheetAnswer = guideStyle();
    return sheetAnswer.c_str();
}

const char *sv_guide_puzzle(int edition, int hours, int minutes, int seconds, int extra)
{
    GuideRequest request = requestOf(edition, ReadMode::Puzzle);
    request.puzzle = {.hours = hours, .minutes = minutes, .seconds = seconds, .extra = extra != 0};
    return sheetOf(request);
}

// freed: bit i for freeable character i; character: CharacterNames index.
const char *sv_guide_vs(int edition, int continues, int bestEnding, int option, int freed, int character)
{
    GuideRequest request = requestOf(edition, ReadMode::Vs);
    request.vs.continues = continues;
    request.vs.bestEnding = bestEnding != 0;
    request.vs.option = CharOption(option);
    request.vs.freed = svjson::freedOfMask(freed);
    request.vs.character = character;
    return sheetOf(request);
}

const char *sv_guide_clear(int edition, int specialCleared, int score)
{
    GuideRequest request = requestOf(edition, ReadMode::StageClear);
    request.stageClear.specialCleared = specialCleared != 0;
    request.stageClear.score = score;
    return sheetOf(request);
}

} // extern "C"
