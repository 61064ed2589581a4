// SPDX-License-Identifier: MIT
#include "ui/readmarks.h"

#include <QCoreApplication>
#include <QPalette>
#include <QTextCharFormat>

namespace {

// A colour between `base` and `hue`: far enough from the base to be seen,
// near enough that text of the palette reads on it in a light palette and
// in a dark one alike.
QColor Tint(const QColor &base, const QColor &hue, double share)
{
    const auto mix = [share](int from, int to) { return int(from + (to - from) * share); };
    return QColor(mix(base.red(), hue.red()), mix(base.green(), hue.green()),
                  mix(base.blue(), hue.blue()));
}

} // namespace

QTextCharFormat ReadMarkFormat(ReadMark mark, const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    QTextCharFormat format;
    format.setForeground(text);
    switch (mark) {
    case ReadMark::ForeignCharacter:
        format.setBackground(Tint(base, QColor(220, 0, 0), 0.45));
        format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        format.setUnderlineColor(text);
        break;
    case ReadMark::CharacterTooMany:
        format.setBackground(Tint(base, QColor(235, 150, 0), 0.45));
        format.setFontStrikeOut(true);
        break;
    case ReadMark::ChangedCharacter:
        format.setBackground(Tint(base, palette.color(QPalette::Highlight), 0.3));
        format.setFontWeight(QFont::Bold);
        format.setFontUnderline(true);
        break;
    }
    return format;
}

QString ReadMarkLook(ReadMark mark)
{
    switch (mark) {
    case ReadMark::ForeignCharacter:
        return QCoreApplication::translate("ReadMarks", "red, wavy underline");
    case ReadMark::CharacterTooMany:
        return QCoreApplication::translate("ReadMarks", "amber, struck through");
    case ReadMark::ChangedCharacter:
        break;
    }
    return QCoreApplication::translate("ReadMarks", "bold, underlined");
}
