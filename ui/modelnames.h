// SPDX-License-Identifier: MIT
#pragma once

// The core's texts (UTF-8) and the progress model's names (svmodel.h) as the
// window shows them.

#include "engine/svlocale.h"

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline QStringList NameList(std::span<const std::string_view> names)
{
    QStringList list;
    list.reserve(qsizetype(names.size()));
    for (const std::string_view name : names)
        list << FromUtf8(name);
    return list;
}

// The same for names of the window's own choices, in the user's language
// (the game's names stay as the game spells them).
inline QStringList TranslatedNameList(std::span<const std::string_view> names, std::string_view context)
{
    QStringList list;
    list.reserve(qsizetype(names.size()));
    for (const std::string_view name : names)
        list << FromUtf8(svlocale::translatedIn(context, name));
    return list;
}
