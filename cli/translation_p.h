// SPDX-License-Identifier: MIT
#pragma once

// The command line's texts in the user's language: each a whole template of
// the core's catalogue (svlocale), its blanks filled with QString::arg (all
// at once where there are several, so that a value the user gave is never
// read as a blank).

#include "engine/svlocale.h"

#include <QString>

namespace svcli {

inline QString tr(const char *text)
{
    const std::string_view translated = svlocale::translated(text);
    return QString::fromUtf8(translated.data(), qsizetype(translated.size()));
}

} // namespace svcli
