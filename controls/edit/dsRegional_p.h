// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QLocale>

// The regional settings the formatted edit and Defproc rely on, read from a
// QLocale (the default locale unless told otherwise).

enum class TDateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct TRegionalSettings
{
    TDateOrder dateOrder = TDateOrder::MonthDayYear;
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QChar decimalPoint = u'.';
};

// Order and separators come from the locale's short date and time formats;
// a locale whose short format has no usable separator gets "/" and ":".
TRegionalSettings RegionalSettings(const QLocale &locale = QLocale());

// A year given with one or two digits placed in the hundred years that end
// with 2029 (30 to 99 are 1930 to 1999).
int ExpandTwoDigitYear(int year);
