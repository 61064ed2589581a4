/*
 * Gives each mode a fixed key and derives other keys from names, character by character.
 */
#include "keys.h"

#include <algorithm>

namespace svcli {

std::string_view modeKey(Mode mode)
{
    switch (mode) {
    case Mode::Puzzle:
        return "puzzle";
    case Mode::Vs:
        return "vs";
    case Mode::StageClear:
        break;
    }
    return "stage_clear";
}

std::string keyOf(std::string_view name)
{
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](char c) {
        // Only ASCII A to Z is lowered, independent of the locale; other bytes pass unchanged.
        return c == ' ' ? '-' : (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    });
    return key;
}

} // namespace svcli
