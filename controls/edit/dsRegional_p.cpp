// SPDX-License-Identifier: MIT
#include "controls/edit/dsRegional_p.h"

#include <QString>

#include <array>

namespace {

constexpr int TwoDigitYearWindowEnd = 2029;

// The first character between fields of a date or time format: not a
// letter, not quoted text, not a space and not an invisible format
// character (the right-to-left marks that Arabic-script formats put before
// each separator), so that the separator is one a user can see and type.
QChar FieldSeparator(const QString &format, QChar fallback)
{
    bool quoted = false;
    bool seenField = false;
    for (QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && c.isLetter()) {
            seenField = true;
        } else if (!quoted && seenField && !c.isSpace() && c.category() != QChar::Other_Format) {
            return c;
        }
    }
    return fallback;
}

TDateOrder DateOrder(const QString &format)
{
    const qsizetype day = format.indexOf(u'd');
    const qsizetype month = format.indexOf(u'M');
    const qsizetype year = format.indexOf(u'y');
    if (year >= 0 && (month < 0 || year < month) && (day < 0 || year < day))
        return TDateOrder::YearMonthDay;
    if (day >= 0 && month >= 0 && day < month)
        return TDateOrder::DayMonthYear;
    return TDateOrder::MonthDayYear;
}

} // namespace

TRegionalSettings RegionalSettings(const QLocale &locale)
{
    const QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    TRegionalSettings settings;
    settings.dateOrder = DateOrder(dateFormat);
    settings.dateSeparator = FieldSeparator(dateFormat, u'/');
    settings.timeSeparator = FieldSeparator(locale.timeFormat(QLocale::ShortFormat), u':');
    const QString point = locale.decimalPoint();
    if (!point.isEmpty())
        settings.decimalPoint = point.front();
    return settings;
}

int ExpandTwoDigitYear(int year)
{
    const int windowStart = TwoDigitYearWindowEnd - 99;
    int full = windowStart / 100 * 100 + year;
    if (full < windowStart)
        full += 100;
    return full;
}
