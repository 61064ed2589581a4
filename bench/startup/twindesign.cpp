// SPDX-License-Identifier: MIT
#include "bench/startup/twindesign.h"

#include <QUrl>

namespace {

// Turns a control into one line of ten fields separated by tabs, and such a line back into a
// control. The fields are known by position alone, so TwinLine() and TwinControlOf() must agree on
// their order, as FontFields() and FontOf() must on the seven parts of a font. Captions, items and
// font families are percent-encoded first, which leaves no tab, comma, space or line break in them
// to be taken for a separator.
QString Encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Decoded(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toLatin1());
}

// The commas between texts stay bare while those inside are encoded: "A,B" and "C" give "A%2CB,C",
// which Split() takes apart again.
QString Joined(const QStringList &texts)
{
    QStringList encoded;
    for (const QString &text : texts)
        encoded.append(Encoded(text));
    return encoded.join(u',');
}

QStringList Split(const QString &joined)
{
    QStringList texts;
    // Splitting an empty string would give one empty text instead of none.
    if (!joined.isEmpty())
        for (const QString &text : joined.split(u','))
            texts.append(Decoded(text));
    return texts;
}

// Only what the font sets of its own, so that the twin asks the font
// database for the same font the window asks for.
QString FontFields(const QFont &font)
{
    // One arg() call fills all the places in a single pass. With chained calls, the %2 of a "%2C"
    // in an encoded family name would be taken for a place marker.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(Joined(font.families()), QString::number(font.resolveMask()), QString::number(font.pixelSize()),
             QString::number(int(font.styleHint())), QString::number(int(font.styleStrategy())),
             QString::number(font.weight()), QString::number(int(font.fixedPitch())));
}

QFont FontOf(const QStringList &fields)
{
    QFont font;
    font.setFamilies(Split(fields.value(0)));
    // Setting a property also marks it as the font's own, so those the mask lacks are left alone
    // and can still be inherited.
    const uint resolved = fields.value(1).toUInt();
    if (resolved & QFont::SizeResolved)
        font.setPixelSize(fields.value(2).toInt());
    // Needed before the style hint: setStyleHint() sets the strategy too, and would reset it to
    // the default if called with the hint alone.
    const auto strategy = QFont::StyleStrategy(fields.value(4).toInt());
    if (resolved & QFont::StyleHintResolved)
        font.setStyleHint(QFont::StyleHint(fields.value(3).toInt()), strategy);
    else if (resolved & QFont::StyleStrategyResolved)
        font.setStyleStrategy(strategy);
    if (resolved & QFont::WeightResolved)
        font.setWeight(QFont::Weight(fields.value(5).toInt()));
    if (resolved & QFont::FixedPitchResolved)
        font.setFixedPitch(fields.value(6).toInt() != 0);
    return font;
}

} // namespace

QString TwinLine(const TwinControl &control)
{
    QStringList checks;
    for (bool checked : control.checks)
        checks.append(checked ? QStringLiteral("1") : QStringLiteral("0"));
    const QRect &g = control.geometry;
    // The kind is written as it is, so it must hold no tab. A "-" for the font can't be mistaken
    // for a real one, which has spaces between its parts.
    return QStringList{QString::number(control.id), QString::number(control.parent),
                       control.kind, QStringLiteral("%1 %2 %3 %4").arg(QString::number(g.x()), QString::number(g.y()),
                                                                  QString::number(g.width()),
                                                                  QString::number(g.height())),
                       QString::number(int(control.hidden)),
                       control.ownFont ? FontFields(control.font) : QStringLiteral("-"),
                       Encoded(control.text), Joined(control.items), checks.join(u','),
                       QString::number(control.state)}
        .join(u'\t');
}

// Reports no errors: a number that is missing or can't be read becomes 0.
TwinControl TwinControlOf(const QString &line)
{
    const QStringList fields = line.split(u'\t');
    TwinControl control;
    control.id = fields.value(0).toInt();
    control.parent = fields.value(1).toInt();
    control.kind = fields.value(2);
    const QStringList g = fields.value(3).split(u' ');
    control.geometry = QRect(g.value(0).toInt(), g.value(1).toInt(), g.value(2).toInt(),
                             g.value(3).toInt());
    control.hidden = fields.value(4) == QLatin1String("1");
    control.ownFont = fields.value(5) != QLatin1String("-");
    if (control.ownFont)
        control.font = FontOf(fields.value(5).split(u' '));
    control.text = Decoded(fields.value(6));
    control.items = Split(fields.value(7));
    if (!fields.value(8).isEmpty())
        for (const QString &checked : fields.value(8).split(u','))
            control.checks.append(checked == QLatin1String("1"));
    control.state = fields.value(9).toInt();
    return control;
}
