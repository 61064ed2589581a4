// SPDX-License-Identifier: MIT
#pragma once

// The progress model's names (svmodel.h) as the window's lists show them.

#include "engine/svlocale.h"

#include <QStringList>

#include <span>
#include <string_view>

inline QStringList NameList(std::span<const std::string_view> names)
{
    QStringList list;
    list.reserve(qsizetype(names.size()));
    for (const std::string_view name : names)
        list << QString::fromUtf8(name.data(), qsizetype(name.size()));
    return list;
}

// The same for names of the window's own choices, in the user's language
// (the game's names stay as the game spells them).
inline QStringList TranslatedNameList(std::span<const std::string_view> names, std::string_view context)
{
    QStringList list;
    list.reserve(qsizetype(names.size()));
    for (const std::string_view name : names) {
        const std::string_view shown = svlocale::translatedIn(context, name);
        list << QString::fromUtf8(shown.data(), qsizetype(shown.size()));
    }
    return list;
}
