// SPDX-License-Identifier: MIT
#include "controls/edit/Defproc.h"
#include "controls/edit/dsEditMask_p.h"
#include "controls/edit/dsEditNumbers_p.h"
#include "controls/edit/dsRegional_p.h"

#include <QDate>
#include <QLocale>
#include <QtTest>

#include <cmath>
#include <limits>

// The conversions behind the formatted edit: the number syntax, short dates,
// rounding, the display forms and the edit-mask translation.
class tst_dsEditConversions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a default
    // locale set inside one test, such as German or Arabic, can't leak into the next. Rows that
    // rely on month-first dates and "/" need it.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Qt Test pairs each slot with the slot of the same name plus "_data", which fills the table
    // of rows. The pairing is by name alone, so rename both together.
    void strToFloatSafe_data();
    void strToFloatSafe();
    void strToDateSafe_data();
    void strToDateSafe();
    void strToDateSafeFollowsDateOrder();
    void strToDateSafeInArabicScriptLocales();
    void twoNumbersTakeTheCurrentYear();
    void roundHalfAway_data();
    void roundHalfAway();
    void roundToDecimals_data();
    void roundToDecimals();
    void formatFixed_data();
    void formatFixed();
    void formatCurrency_data();
    void formatCurrency();
    void regionalSettings_data();
    void regionalSettings();
    void editMask_data();
    void editMask();
    void maskText_data();
    void maskText();
};

// Gives a date as the number of days since 30 December 1899, so 31 December 1899 is 1 and 1
// December 2003 is 37956. Earlier dates come out negative.
static long double DayOf(int year, int month, int day)
{
    // QDate::daysTo returns 0 when either date is invalid, which is also the serial of the base
    // day. Pass real dates only, or a mistyped expectation turns into a plausible 0.
    return QDate(1899, 12, 30).daysTo(QDate(year, month, day));
}

void tst_dsEditConversions::strToFloatSafe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    // Read only where isNumber is true. The 0.0 in the rejected rows is filler, as the test
    // expects the default there.
    QTest::addColumn<double>("value");

    QTest::newRow("integer") << "42" << true << 42.0;
    QTest::newRow("point with no fraction") << "5." << true << 5.0;
    QTest::newRow("fraction with no whole part") << ".5" << true << 0.5;
    QTest::newRow("negative fraction") << "-.5" << true << -0.5;
    // A point with no digits at all still counts as a number, and so does one followed by an
    // exponent. "e5" below is refused because it has neither a digit nor a point before the
    // exponent.
    QTest::newRow("lone point is zero") << "." << true << 0.0;
    QTest::newRow("lone point with exponent") << ".e3" << true << 0.0;
    QTest::newRow("plus sign") << "+5" << true << 5.0;
    QTest::newRow("leading spaces") << "   12.25" << true << 12.25;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("signed exponent") << "25E-2" << true << 0.25;
    QTest::newRow("exponent with plus") << "-1.5e+2" << true << -150.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("spaces alone") << "   " << false << 0.0;
    QTest::newRow("lone minus") << "-" << false << 0.0;
    QTest::newRow("lone plus") << "+" << false << 0.0;
    QTest::newRow("minus inside") << "1-2" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("two signs") << "--5" << false << 0.0;
    // Spaces are skipped in front only. One after the number makes the whole text invalid, and a
    // tab is refused even in front.
    QTest::newRow("trailing space") << "12 " << false << 0.0;
    QTest::newRow("trailing letters") << "12abc" << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("exponent sign without digits") << "1e-" << false << 0.0;
    QTest::newRow("exponent alone") << "e5" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("infinity word") << "inf" << false << 0.0;
    QTest::newRow("not-a-number word") << "nan" << false << 0.0;
    QTest::newRow("decimal comma") << "1,5" << false << 0.0;
    QTest::newRow("thousands separator") << "1,234.5" << false << 0.0;
    QTest::newRow("arabic-indic digits") << QString::fromUtf16(u"\u0661\u0662") << false << 0.0;
    QTest::newRow("tab before") << "\t5" << false << 0.0;
    // The syntax is valid here, but the value is too large for a long double, so overflow has to
    // give the default rather than infinity.
    QTest::newRow("out of range") << "1e99999" << false << 0.0;
}

void tst_dsEditConversions::strToFloatSafe()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);

    // No row holds 7.25 as its value, so a result of 7.25 can only be the default and can't be
    // mistaken for a parsed number. It is also exact in binary, so narrowing it to double changes
    // nothing.
    const long double defaultValue = 7.25L;
    const long double result = StrToFloatSafe(text, defaultValue);
    // QCOMPARE compares doubles with a small relative tolerance, which absorbs the narrowing from
    // long double. That tolerance shrinks to nothing around 0, so the zero rows need a true 0.
    QCOMPARE(double(result), isNumber ? value : double(defaultValue));
}

void tst_dsEditConversions::strToDateSafe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("day");

    // Must equal the default that strToDateSafe() passes. It can't be 0, because 0 is a valid
    // result: the "day zero" row expects it for 12/30/1899.
    const double fallback = -5;
    QTest::newRow("two-digit year") << "12/01/03" << double(DayOf(2003, 12, 1));
    QTest::newRow("four-digit year") << "12/01/2003" << double(DayOf(2003, 12, 1));
    QTest::newRow("single digits") << "1/2/03" << double(DayOf(2003, 1, 2));
    QTest::newRow("blanks around the numbers") << " 1 / 2 /03 " << double(DayOf(2003, 1, 2));
    // This row and the next pin the border for two-digit years: 29 still belongs to the 2000s, 30
    // already to the 1900s.
    QTest::newRow("year 29 is 2029") << "06/15/29" << double(DayOf(2029, 6, 15));
    QTest::newRow("year 30 is 1930") << "06/15/30" << double(DayOf(1930, 6, 15));
    QTest::newRow("day zero") << "12/30/1899" << 0.0;
    QTest::newRow("month 13") << "13/01/03" << fallback;
    QTest::newRow("30 February") << "02/30/03" << fallback;
    QTest::newRow("other separator") << "12-01-03" << fallback;
    // A second separator promises a third number, so a missing year is an error here. Without that
    // separator the current year is filled in, as twoNumbersTakeTheCurrentYear() checks.
    QTest::newRow("incomplete year") << "12/01/" << fallback;
    QTest::newRow("blank mask") << "  /  /  " << fallback;
    QTest::newRow("four numbers") << "12/01/03/04" << fallback;
    // The value would be a valid 12; it is the count of digits that makes the text invalid.
    QTest::newRow("five-digit number") << "00012/01/03" << fallback;
    QTest::newRow("text after the date") << "12/01/03x" << fallback;
    QTest::newRow("empty") << "" << fallback;
    QTest::newRow("one number") << "12" << fallback;
}

void tst_dsEditConversions::strToDateSafe()
{
    QFETCH(QString, text);
    QFETCH(double, day);
    QCOMPARE(StrToDateSafe(text, -5), day);
}

void tst_dsEditConversions::strToDateSafeFollowsDateOrder()
{
    // StrToDateSafe takes no locale, so the test switches the application-wide default to change
    // the order and separator it expects. init() puts the default back before the next test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(StrToDateSafe(QStringLiteral("01.12.03"), -5), double(DayOf(2003, 12, 1)));
    // The same text is 1 December 2003 under the United States default. Here "/" isn't the date
    // separator, so the fallback comes back.
    QCOMPARE(StrToDateSafe(QStringLiteral("12/01/03"), -5), -5.0);
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    QCOMPARE(StrToDateSafe(QStringLiteral("2003-12-01"), -5), double(DayOf(2003, 12, 1)));
}

void tst_dsEditConversions::strToDateSafeInArabicScriptLocales()
{
    for (const char *name : {"ar_AE", "ar_SA", "ar_EG"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        // The day comes first, so this is 1 February. The typed text has plain slashes and no
        // direction marks, and it must still match a locale whose own pattern contains such marks.
        QCOMPARE(StrToDateSafe(QStringLiteral("1/2/2003"), -1), double(DayOf(2003, 2, 1)));
    }
}

void tst_dsEditConversions::twoNumbersTakeTheCurrentYear()
{
    // The expected year comes from the clock, as a fixed one would fail once the year changed.
    const int year = QDate::currentDate().year();
    QCOMPARE(StrToDateSafe(QStringLiteral("12/01"), -5), double(DayOf(year, 12, 1)));
}

void tst_dsEditConversions::roundHalfAway_data()
{
    QTest::addColumn<long double>("x");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("rounded");

    // 2^63 is one more than the largest qint64. The border rows need a long double with at least
    // 64 bits of mantissa: in a plain double, 2^63 - 1 would round to 2^63 and the "largest" row
    // would test the wrong value.
    constexpr long double TwoTo63 = 9223372036854775808.0L;
    QTest::newRow("half up") << 2.5L << true << qint64(3);
    QTest::newRow("half down for negatives") << -2.5L << true << qint64(-3);
    QTest::newRow("below half") << 2.4999L << true << qint64(2);
    QTest::newRow("negative below half") << -0.4999L << true << qint64(0);
    QTest::newRow("whole") << 7.0L << true << qint64(7);
    QTest::newRow("largest") << TwoTo63 - 1 << true << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << -TwoTo63 << true << std::numeric_limits<qint64>::min();
    // The input itself is below 2^63, but the half rounds away from zero to exactly 2^63, which no
    // longer fits. The range therefore has to hold for the rounded value and not just for the
    // input.
    QTest::newRow("rounds past the largest") << TwoTo63 - 0.5L << false << qint64(0);
    QTest::newRow("above range") << TwoTo63 << false << qint64(0);
    QTest::newRow("below range") << -TwoTo63 - 1 << false << qint64(0);
    QTest::newRow("infinity") << std::numeric_limits<long double>::infinity() << false << qint64(0);
    QTest::newRow("not a number") << std::numeric_limits<long double>::quiet_NaN() << false
                                  << qint64(0);
}

void tst_dsEditConversions::roundHalfAway()
{
    QFETCH(long double, x);
    QFETCH(bool, ok);
    QFETCH(qint64, rounded);

    const std::optional<qint64> result = RoundHalfAway(x);
    QCOMPARE(result.has_value(), ok);
    // An empty optional must not be dereferenced, so the value is compared only where the row
    // expects one.
    if (ok)
        QCOMPARE(*result, rounded);
}

void tst_dsEditConversions::roundToDecimals_data()
{
    QTest::addColumn<long double>("v");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("rounded");

    QTest::newRow("to a whole number") << 2.5L << 0 << true << 3.0;
    // 0.125 is exact in binary, so this is a true half: 0.125 * 100 = 12.5, which rounds to 13 and
    // gives 0.13.
    QTest::newRow("two places") << 0.125L << 2 << true << 0.13;
    QTest::newRow("two places, negative") << -0.125L << 2 << true << -0.13;
    // Negative decimals round to the left of the point: 25 / 10 = 2.5, which rounds to 3 and gives
    // 30.
    QTest::newRow("to tens") << 25.0L << -1 << true << 30.0;
    // 1e17 * 100 = 1e19 is above the qint64 limit of about 9.22e18, so the result is empty
    // although the input would fit.
    QTest::newRow("scaled past 64 bits") << 1e17L << 2 << false << 0.0;
}

void tst_dsEditConversions::roundToDecimals()
{
    QFETCH(long double, v);
    QFETCH(int, decimals);
    QFETCH(bool, ok);
    QFETCH(double, rounded);

    const std::optional<long double> result = RoundToDecimals(v, decimals);
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(double(*result), rounded);
}

void tst_dsEditConversions::formatFixed_data()
{
    QTest::addColumn<long double>("v");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0L << 8 << 2 << "0.00";
    QTest::newRow("padded decimals") << 1234.5L << 8 << 2 << "1234.50";
    QTest::newRow("negative") << -1234.5L << 8 << 2 << "-1234.50";
    QTest::newRow("no decimals, no point") << 1234.0L << 8 << 0 << "1234";
    QTest::newRow("half away from zero") << 2.5L << 8 << 0 << "3";
    QTest::newRow("negative half away from zero") << -2.5L << 8 << 0 << "-3";
    QTest::newRow("rounding carries") << 99.5L << 5 << 0 << "100";
    // 2.675 has no exact binary form, yet the result must round as the decimal text reads, up to
    // 2.68.
    QTest::newRow("decimal half of an extended") << 2.675L << 8 << 2 << "2.68";
    QTest::newRow("carry into a new digit") << 9.995L << 8 << 2 << "10.00";
    // The value rounds to zero, and the sign goes with it: "0.00", not "-0.00".
    QTest::newRow("small negative shows no sign") << -0.004L << 8 << 2 << "0.00";
    QTest::newRow("below one") << 0.5L << 8 << 0 << "1";
    // The digits limit applies as well as the decimals: eight significant digits leave 1234567.9,
    // and the second decimal is filled with a zero.
    QTest::newRow("significant digits") << 1234567.891L << 8 << 2 << "1234567.90";
    QTest::newRow("few significant digits") << 0.000123456789L << 3 << 8 << "0.00012300";
    // The limit never cuts into the whole part: all ten digits stay although digits is 8.
    QTest::newRow("whole part wider than digits") << 1234567891.0L << 8 << 0 << "1234567891";
    QTest::newRow("very large") << 1e20L << 8 << 2 << "100000000000000000000.00";
    // With digits taken as 1, the whole part 123 is still kept and only the fraction is lost,
    // hence zeros after the point.
    QTest::newRow("digits below one act as one") << 123.456L << 0 << 2 << "123.00";
    QTest::newRow("negative decimals act as none") << 5.25L << 8 << -3 << "5";
    QTest::newRow("not a number") << std::numeric_limits<long double>::quiet_NaN() << 8 << 2
                                  << "NAN";
    QTest::newRow("infinity") << std::numeric_limits<long double>::infinity() << 8 << 2 << "INF";
    QTest::newRow("negative infinity") << -std::numeric_limits<long double>::infinity() << 8 << 2
                                       << "-INF";
}

void tst_dsEditConversions::formatFixed()
{
    QFETCH(long double, v);
    QFETCH(int, digits);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(FormatFixed(v, digits, decimals, u'.'), text);
}

void tst_dsEditConversions::formatCurrency_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<long double>("v");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QChar>("decimalPoint");
    QTest::addColumn<QString>("text");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale pa(QLocale::Spanish, QLocale::Panama);
    // A null QChar stands for no override: the rows that use it expect the decimal point of the
    // locale itself.
    const QChar own;
    QTest::newRow("positive") << us << 1234.5L << 2 << own << "$1,234.50";
    QTest::newRow("negative in parentheses") << us << -1234.5L << 2 << own << "($1,234.50)";
    QTest::newRow("zero") << us << 0.0L << 2 << own << "$0.00";
    QTest::newRow("no decimals") << us << 1234.5L << 0 << own << "$1,235";
    QTest::newRow("german") << de << 1234.5L << 2 << own
                            << QString::fromUtf16(u"1.234,50\u00A0\u20AC");
    QTest::newRow("german negative") << de << -1234.5L << 2 << own
                                     << QString::fromUtf16(u"-1.234,50\u00A0\u20AC");
    QTest::newRow("the locale's own decimal point given") << us << 1234.5L << 2 << QChar(u'.')
                                                          << "$1,234.50";
    // Overriding the point with the grouping character makes the two trade places, so "1,234.50"
    // becomes "1.234,50" and stays unambiguous.
    QTest::newRow("decimal comma, grouping points") << us << -1234.5L << 2 << QChar(u',')
                                                    << "($1.234,50)";
    // A double ends near 1.8e308, so the expected text has neither currency symbol nor grouping,
    // just a 1, 400 zeros and the decimals.
    QTest::newRow("beyond a double, written plain") << us << 1e400L << 2 << own
                                                 << QLatin1Char('1') + QString(400, u'0') + ".00";
    // The symbol "B/." has a dot of its own. Swapping separators across the finished text would
    // turn it into "B/,", so only the number may be changed.
    QTest::newRow("decimal comma, the symbol keeps its dots") << pa << 1234.5L << 2 << QChar(u',')
                                                              << "B/.1.234,50";
}

void tst_dsEditConversions::formatCurrency()
{
    QFETCH(QLocale, locale);
    QFETCH(long double, v);
    QFETCH(int, decimals);
    QFETCH(QChar, decimalPoint);
    QFETCH(QString, text);
    QCOMPARE(FormatCurrency(v, 8, decimals, locale, decimalPoint), text);
}

void tst_dsEditConversions::regionalSettings_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("order");
    QTest::addColumn<QChar>("dateSeparator");
    QTest::addColumn<QChar>("timeSeparator");
    QTest::addColumn<QChar>("decimalPoint");

    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates)
                                   << int(TDateOrder::MonthDayYear) << QChar(u'/') << QChar(u':')
                                   << QChar(u'.');
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany)
                             << int(TDateOrder::DayMonthYear) << QChar(u'.') << QChar(u':')
                             << QChar(u',');
    QTest::newRow("Sweden") << QLocale(QLocale::Swedish, QLocale::Sweden)
                            << int(TDateOrder::YearMonthDay) << QChar(u'-') << QChar(u':')
                            << QChar(u',');
    // Their short date "d\u200F/M\u200F/yyyy" has a right-to-left mark before each "/".
    for (const char *name : {"ar_AE", "ar_SA", "ar_EG"}) {
        // The expected decimal point is read from QLocale rather than written out, so the row
        // follows the locale data Qt has. The date separator is fixed at "/" to prove that the
        // mark isn't picked instead.
        const QLocale arabic(QString::fromLatin1(name));
        QTest::newRow(name) << arabic << int(TDateOrder::DayMonthYear) << QChar(u'/')
                            << QChar(u':') << arabic.decimalPoint().front();
    }
    QTest::newRow("C: no separator in its short date") << QLocale::c()
                                                       << int(TDateOrder::DayMonthYear)
                                                       << QChar(u'/') << QChar(u':')
                                                       << QChar(u'.');
}

void tst_dsEditConversions::regionalSettings()
{
    QFETCH(QLocale, locale);
    QFETCH(int, order);
    QFETCH(QChar, dateSeparator);
    QFETCH(QChar, timeSeparator);
    QFETCH(QChar, decimalPoint);

    const TRegionalSettings settings = RegionalSettings(locale);
    QCOMPARE(int(settings.dateOrder), order);
    QCOMPARE(settings.dateSeparator, dateSeparator);
    QCOMPARE(settings.timeSeparator, timeSeparator);
    QCOMPARE(settings.decimalPoint, decimalPoint);
}

void tst_dsEditConversions::editMask_data()
{
    QTest::addColumn<QString>("editMask");
    QTest::addColumn<QChar>("dateSeparator");
    QTest::addColumn<QString>("inputMask");
    QTest::addColumn<bool>("savesLiterals");

    // The source mask has three fields split by ";": the places, whether literals are saved, and
    // the blank. The result keeps the places and the blank, while the middle field becomes
    // SavesLiterals(). Qt writes an optional digit as 0 and a required one as 9, so the two digits
    // swap; the leading "!" is dropped.
    QTest::newRow("date") << "!99/99/99;1; " << QChar(u'/') << "00/00/00; " << true;
    QTest::newRow("date, other separator") << "!99/99/9999;1; " << QChar(u'.') << "00.00.0000; "
                                           << true;
    QTest::newRow("time with letter") << "!99:99l;1; " << QChar(u'/') << "00:00a; " << true;
    // Parentheses and the hyphen lose their backslash because they mean nothing special to Qt. The
    // x keeps it, since a bare x is a place for a character in a Qt mask.
    QTest::newRow("phone with extension") << "!\\(999\\)999\\-9999 \\x9999;1; " << QChar(u'/')
                                          << "(000)000-0000 \\x0000; " << true;
    QTest::newRow("required places and case") << "L>l<a<>C0#;0;*" << QChar(u'/')
                                              << "A>a<n!X9#;*" << false;
    QTest::newRow("literal that is a Qt directive") << "\\9\\A-00;1;_" << QChar(u'/')
                                                    << "\\9\\A-99;_" << true;
    // "_" becomes a plain space, and the bare x gains a backslash to remain a literal. With both
    // later fields absent, literals are saved and the blank is "_".
    QTest::newRow("space place and plain literals") << "00_xy" << QChar(u'/') << "99 \\xy;_"
                                                    << true;
    QTest::newRow("default blank") << "00;1" << QChar(u'/') << "99;_" << true;
    // The backslash stops the first ";" from ending the places field. It is then dropped from the
    // result, where a ";" would start Qt's blank character.
    QTest::newRow("escaped field separator is left out") << "0\\;0;1;_" << QChar(u'/') << "99;_"
                                                         << true;
}

void tst_dsEditConversions::editMask()
{
    QFETCH(QString, editMask);
    QFETCH(QChar, dateSeparator);
    QFETCH(QString, inputMask);
    QFETCH(bool, savesLiterals);

    const TdsEditMask mask(editMask, dateSeparator, u':');
    QCOMPARE(mask.InputMask(), inputMask);
    QCOMPARE(mask.SavesLiterals(), savesLiterals);
}

void tst_dsEditConversions::maskText_data()
{
    QTest::addColumn<QString>("editMask");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("text");

    QTest::newRow("literals saved, blanks kept in place") << "!99/99/99;1; " << "12/  /03"
                                                          << "12/  /03";
    // The unfilled "_" turns into a space and "/" is removed, so "1_/03" gives "1 03". The space
    // keeps the later digits in their positions.
    QTest::newRow("literals left out") << "99/99;0;_" << "1_/03" << "1 03";
    // The blank is whatever the mask's third field names, here "*". The one at the end becomes a
    // space too and isn't trimmed.
    QTest::newRow("other blank read as space") << "99/99;1;*" << "1*/0*" << "1 /0 ";
}

void tst_dsEditConversions::maskText()
{
    QFETCH(QString, editMask);
    QFETCH(QString, display);
    QFETCH(QString, text);
    QCOMPARE(TdsEditMask(editMask, u'/', u':').TextOf(display), text);
}

// Runs the tests without creating an application object, so code tested here must not depend on
// one.
QTEST_APPLESS_MAIN(tst_dsEditConversions)
#include "tst_dsEditConversions.moc"
