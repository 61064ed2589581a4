// SPDX-License-Identifier: MIT
#pragma once

// The progress model's names (svmodel.h) as the window's lists show them.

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
