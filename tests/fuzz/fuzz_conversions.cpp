// SPDX-License-Identifier: MIT
// The number and date conversions of the formatted edit, in any locale. A
// number written in the fixed-point form reads back as a number that is
// written the same; a text read as a date gives a whole, valid day, which
// written in the locale's order with its separator reads back as the same
// day; the separators found are characters a user can see and type.

#include "tests/fuzz/fuzzqt.h"

#include "controls/edit/Defproc.h"
#include "controls/edit/dsEditNumbers_p.h"
#include "controls/edit/dsRegional_p.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace {

bool IsVisibleSeparator(QChar c)
{
    return c.isPrint() && !c.isSpace() && !c.isLetterOrNumber()
        && c.category() != QChar::Other_Format;
}

// A day in the locale's field order, with a four-digit year.
QString DateText(const QDate &date, const TRegionalSettings &regional)
{
    const QString day = QString::number(date.day());
    const QString month = QString::number(date.month());
    const QString year = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    const QChar sep = regional.dateSeparator;
    switch (regional.dateOrder) {
    case TDateOrder::MonthDayYear: return month + sep + day + sep + year;
    case TDateOrder::DayMonthYear: return day + sep + month + sep + year;
    case TDateOrder::YearMonthDay: break;
    }
    return year + sep + month + sep + day;
}

const QDate DayZero(1899, 12, 30);

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TFuzzInput input(data, size);
    const QLocale locale = PickLocale(input);
    QLocale::setDefault(locale);
    const TRegionalSettings regional = RegionalSettings(locale);
    FUZZ_CHECK(IsVisibleSeparator(regional.dateSeparator) && IsVisibleSeparator(regional.timeSeparator),
               "separators U+%04X and U+%04X in %s", unsigned(regional.dateSeparator.unicode()),
               unsigned(regional.timeSeparator.unicode()), qPrintable(locale.name()));

    // A number and its fixed-point text.
    const double number = input.Double();
    const int digits = input.Range(-2, 20);
    const int decimals = input.Range(-2, 20);
    const QString fixed = FormatFixed(number, digits, decimals, u'.');
    const long double reread = StrToFloatSafe(fixed, std::numeric_limits<long double>::quiet_NaN());
    FUZZ_CHECK(!std::isnan(reread), "\"%s\" is not read", qPrintable(fixed));
    FUZZ_CHECK(FormatFixed(reread, digits, decimals, u'.') == fixed, "%.17g as \"%s\" reads as %.21Lg",
               number, qPrintable(fixed), reread);

    // Any text as a number and as a date.
    const QString text = PickText(input, 40);
    const long double value = StrToFloatSafe(text, std::numeric_limits<long double>::quiet_NaN());
    FUZZ_CHECK(std::isnan(value) || std::isfinite(value), "\"%s\" reads as %Lg", qPrintable(text),
               value);
    constexpr double NotADay = 0.5;
    const double day = StrToDateSafe(text, NotADay);
    if (day != NotADay) {
        FUZZ_CHECK(day == std::trunc(day), "\"%s\" reads as day %g", qPrintable(text), day);
        const QDate date = DayZero.addDays(qint64(day));
        FUZZ_CHECK(date.isValid() && date.year() >= 1, "\"%s\" reads as day %g", qPrintable(text), day);
        const QString written = DateText(date, regional);
        FUZZ_CHECK(StrToDateSafe(written, NotADay) == day, "\"%s\" (from \"%s\") reads otherwise",
                   qPrintable(written), qPrintable(text));
    }

    // Any day from 1 January 1 to 31 December 9999.
    const QDate date = DayZero.addDays(input.Range(0, 3652058) - 693593);
    const QString written = DateText(date, regional);
    FUZZ_CHECK(StrToDateSafe(written, NotADay) == double(DayZero.daysTo(date)),
               "\"%s\" in %s reads as day %g", qPrintable(written), qPrintable(locale.name()),
               StrToDateSafe(written, NotADay));
    const int year = ExpandTwoDigitYear(date.year() % 100);
    FUZZ_CHECK(year >= 1930 && year <= 2029 && year % 100 == date.year() % 100, "year %d", year);
    return 0;
}
