// SPDX-License-Identifier: MIT
#include "controls/edit/Defproc.h"

#include "controls/edit/dsRegional_p.h"

#include <QDate>
#include <QString>

#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace {

// Reads the number syntax exactly, building a canonical ASCII form that
// std::from_chars (which is locale-independent) converts.
class NumberScanner
{
public:
    explicit NumberScanner(const QString &text) : m_text(text) {}

    // Works once per scanner, since m_pos only moves forward. A result needs the whole text to fit
    // the syntax; there is no partial value for a valid start.
    std::optional<long double> Scan()
    {
        // Only leading spaces are skipped. A tab or a trailing space stays unread and fails the
        // end check below.
        while (Peek() == u' ')
            ++m_pos;
        std::string number;
        number.reserve(std::size_t(m_text.size()) + 4);
        if (Peek() == u'+' || Peek() == u'-')
            number += char(m_text[m_pos++].unicode());
        const std::size_t wholeStart = number.size();
        ScanDigits(number);
        const bool hasWhole = number.size() > wholeStart;
        bool hasPoint = false;
        // The point is a full stop whatever the locale. Zeros fill a missing side: ".5" becomes
        // "0.5", "5." becomes "5.0", and a lone "." reads as 0.
        if (Peek() == u'.') {
            hasPoint = true;
            ++m_pos;
            if (!hasWhole)
                number += '0';
            number += '.';
            const std::size_t fractionStart = number.size();
            ScanDigits(number);
            if (number.size() == fractionStart)
                number += '0';
        }
        // Empty text, a lone sign and "e5" stop here, so Convert never gets an empty string, on
        // which front() would be undefined.
        if (!hasWhole && !hasPoint)
            return std::nullopt;
        if (Peek() == u'e' || Peek() == u'E') {
            ++m_pos;
            number += 'e';
            if (Peek() == u'+' || Peek() == u'-')
                number += char(m_text[m_pos++].unicode());
            // An exponent mark needs digits after it: "1e" and "1e+" are rejected, not read as 1.
            const std::size_t exponentStart = number.size();
            ScanDigits(number);
            if (number.size() == exponentStart)
                return std::nullopt;
        }
        if (m_pos != m_text.size())
            return std::nullopt;
        return Convert(number);
    }

private:
    // Past the end this gives the null character, which equals none of the characters Scan looks
    // for, so callers need no bounds check.
    QChar Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : QChar(); }

    void ScanDigits(std::string &out)
    {
        for (; m_pos < m_text.size() && IsAsciiDigit(m_text[m_pos]); ++m_pos)
            out += char(m_text[m_pos].unicode());
    }

    // QChar::isDigit would also accept digits of other scripts, which the narrowing to char in
    // ScanDigits would garble.
    static bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    static std::optional<long double> Convert(const std::string &number)
    {
        // from_chars takes no leading "+".
        const char *first = number.data() + (number.front() == '+' ? 1 : 0);
        long double value = 0;
        const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
        // Catches values out of range too: a huge exponent such as "1e99999" yields nothing, not
        // infinity.
        if (error != std::errc() || end != number.data() + number.size())
            return std::nullopt;
        return value;
    }

    // A reference, so the string must outlive the scanner.
    const QString &m_text;
    qsizetype m_pos = 0;
};

// Reads the short-date syntax: numbers of up to four digits separated by
// the date separator, blanks allowed before each item and at the end.
class DateScanner
{
public:
    DateScanner(const QString &text, QChar separator) : m_text(text), m_separator(separator) {}

    struct Number
    {
        int value = 0;
        // Counts leading zeros, which tells the year "0024" from "24".
        int digits = 0;
    };

    std::optional<Number> ScanNumber()
    {
        SkipBlanks();
        Number number;
        // A fifth digit is left unread, so the separator or end check that follows rejects
        // "12345".
        for (; m_pos < m_text.size() && number.digits < 4 && m_text[m_pos] >= u'0'
               && m_text[m_pos] <= u'9';
             ++m_pos, ++number.digits)
            number.value = number.value * 10 + (m_text[m_pos].unicode() - u'0');
        if (number.digits == 0)
            return std::nullopt;
        return number;
    }

    bool ScanSeparator()
    {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == m_separator) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool AtEnd()
    {
        SkipBlanks();
        return m_pos == m_text.size();
    }

private:
    void SkipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
    }

    const QString &m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
};

std::optional<QDate> ScanShortDate(const QString &text, const TRegionalSettings &settings)
{
    DateScanner scanner(text, settings.dateSeparator);
    std::array<DateScanner::Number, 3> numbers{};
    int count = 0;
    for (; count < 3; ++count) {
        // A missing separator after two numbers ends the loop with count at 2; one with no number
        // after it, as in "3/4/", fails the scan.
        if (count > 0 && !scanner.ScanSeparator())
            break;
        const auto number = scanner.ScanNumber();
        if (!number)
            return std::nullopt;
        numbers[std::size_t(count)] = *number;
    }
    if (count < 2 || !scanner.AtEnd())
        return std::nullopt;

    // Month and day alone (in the order of the system) take the current year.
    const bool hasYear = count == 3;
    // Four digits keep the current year clear of the two-digit expansion below.
    DateScanner::Number year{QDate::currentDate().year(), 4};
    int month = 0;
    int day = 0;
    switch (settings.dateOrder) {
    case TDateOrder::MonthDayYear:
        month = numbers[0].value;
        day = numbers[1].value;
        year = hasYear ? numbers[2] : year;
        break;
    case TDateOrder::DayMonthYear:
        day = numbers[0].value;
        month = numbers[1].value;
        year = hasYear ? numbers[2] : year;
        break;
    case TDateOrder::YearMonthDay:
        year = hasYear ? numbers[0] : year;
        // Without a year the other items move up one place: "3/4" gives month 3 from index 0 and
        // day 4 from index 1.
        month = numbers[hasYear ? 1 : 0].value;
        day = numbers[hasYear ? 2 : 1].value;
        break;
    }
    // Goes by digits typed, not by value: "024" stays the year 24.
    const int fullYear = year.digits <= 2 ? ExpandTwoDigitYear(year.value) : year.value;
    // Also rejects February 29 typed without a year when the current year is not a leap year.
    if (fullYear < 1 || !QDate::isValid(fullYear, month, day))
        return std::nullopt;
    return QDate(fullYear, month, day);
}

} // namespace

double StrToDateSafe(const QString &text, double defaultDate)
{
    const std::optional<QDate> date = ScanShortDate(text, RegionalSettings());
    if (!date)
        return defaultDate;
    // Whole days from 1899-12-30: 1900-01-01 gives 2, and earlier dates are negative.
    return double(QDate(1899, 12, 30).daysTo(*date));
}

long double StrToFloatSafe(const QString &text, long double defaultValue)
{
    // Any failed scan, overflow included, gives defaultValue, so callers cannot tell it from that
    // same number typed in.
    return NumberScanner(text).Scan().value_or(defaultValue);
}
