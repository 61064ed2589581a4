// SPDX-License-Identifier: MIT
#include "cli/translation_p.h"
#include "cli/valueparsing.h"

#include "engine/svwords.h"

#include <climits>

namespace svcli {

// Reads numbers, pairs and names out of option values, and words values, ranges and lists for
// messages. The reading functions return an empty optional and report nothing, so the caller
// chooses the message. numberPair() builds on wholeNumber(), findName() compares both sides
// through nameKey(), and text from the core becomes Qt text through qtext().
QString qtext(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

namespace {

constexpr qsizetype kShownLength = 40;

QString nameKey(QStringView text)
{
    // "Very-Hard" and "very_hard" both become "veryhard".
    QString key;
    key.reserve(text.size());
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('_'))
            key.append(c);
    }
    return key.toCaseFolded();
}

} // namespace

QString shownValue(QStringView value)
{
    QString shown = value.left(kShownLength).toString();
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    }
    if (value.size() > kShownLength)
        shown += QChar(0x2026);   // …
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

std::optional<int> wholeNumber(QStringView text)
{
    // Without this check an empty text would pass the loop and read as 0.
    if (text.isEmpty())
        return std::nullopt;
    long long value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Capped at every digit, not once at the end: value stays at or below 2147483647, so the
        // next step reaches at most 21474836479, which fits a long long however many digits
        // follow.
        value = std::min<long long>(value * 10 + (c.unicode() - '0'), INT_MAX);
    }
    return int(value);
}

std::optional<std::pair<int, int>> numberPair(QStringView text, QChar separator)
{
    // The first separator splits the text: "3-7-1" gives "3" and "7-1", and the second is no whole
    // number, so there is no pair.
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return std::nullopt;
    const std::optional<int> first = wholeNumber(text.left(at));
    const std::optional<int> second = wholeNumber(text.mid(at + 1));
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

std::optional<int> findName(QStringView text, std::span<const std::string_view> names)
{
    const QString key = nameKey(text);
    // A text of only spaces, dashes or underscores names nothing.
    if (key.isEmpty())
        return std::nullopt;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = qtext(names[i]);
        // If two names have the same key, the first one wins.
        if (nameKey(name) == key)
            return int(i);
    }
    return std::nullopt;
}

QString listOf(const QStringList &items, ListEnd end)
{
    // The lines below need a last item and at least one before it.
    if (items.size() <= 1)
        return items.join(QString());
    // For a, b and c the head is "a, b", and the last item joins it through the template.
    const QString head = items.mid(0, items.size() - 1).join(tr(", "));
    return (end == ListEnd::Or ? tr("%1 or %2") : tr("%1 and %2")).arg(head, items.last());
}

QString rangeWords(svmodel::PageField field)
{
    return qtext(svwords::rangeWords(field));
}

QString rangeFromDefaultWords(svmodel::PageField field)
{
    const svmodel::FieldRange range = svmodel::PageFieldRanges[std::size_t(field)];
    return tr("%1 (the default) to %2").arg(QString::number(range.low), QString::number(range.high));
}

QString stageRangeWords(svmodel::StageParts last)
{
    return tr("%1 to %2").arg(stageWords(svmodel::puzzleStageParts(0)), stageWords(last));
}

QString stageWords(svmodel::StageParts stage)
{
    return qtext(svmodel::stageText(stage));
}

} // namespace svcli
