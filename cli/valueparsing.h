// SPDX-License-Identifier: MIT
#pragma once

// Reading the values of options: whole numbers, stages "3-7", times
// "1:02:03" and names, and showing a value inside an error message.

#include "engine/svmodel.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace svcli {

// A name or key of the core (UTF-8) as Qt text.
QString qtext(std::string_view text);

// value quoted for a message: cut after 40 characters, control characters
// shown as "?", so that a long or odd argument gives a readable line.
QString shownValue(QStringView value);

// A whole number written with digits 0-9 only; none for anything else (a
// sign, spaces, an empty text). Numbers too large for int read as INT_MAX.
std::optional<int> wholeNumber(QStringView text);

// "A-B" with whole numbers A and B.
std::optional<std::pair<int, int>> numberPair(QStringView text, QChar separator);

// The index of the name that text names, or none. Names match without
// regard to case, spaces, dashes and underscores ("very-hard" is "Very
// Hard", "vashtor" is "Vash Tor").
std::optional<int> findName(QStringView text, std::span<const std::string_view> names);

// The pages' ranges as the help and the messages give them: "0 to 127" for
// a field, "1-1 to 6-5" for the stages up to last, "4-1" for one stage.
QString rangeWords(svmodel::PageField field);
// "0 (the default) to 127": a field whose default is the low end.
QString rangeFromDefaultWords(svmodel::PageField field);
QString stageRangeWords(svmodel::StageParts last);
QString stageWords(svmodel::StageParts stage);

// "a, b and c", or "a, b or c".
enum class ListEnd { And, Or };
QString listOf(const QStringList &items, ListEnd end = ListEnd::And);

} // namespace svcli
