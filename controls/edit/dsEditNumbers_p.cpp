// SPDX-License-Identifier: MIT
#include "controls/edit/dsEditNumbers_p.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Significant digits the decimal expansion of an extended number is taken to
// before it is rounded for display.
constexpr int ExpansionDigits = 18;

// A non-negative number as ExpansionDigits significant decimal digits and the
// power of ten of the first one.
struct DecimalDigits
{
    std::string digits;     // ASCII digits, no leading zero unless the number is 0
    int exponent = 0;       // place of digits[0]: its value is 10^exponent
};

DecimalDigits Expand(long double magnitude)
{
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*Le", ExpansionDigits - 1, magnitude);
    DecimalDigits result;
    const char *p = buffer.data();
    for (; *p != 'e' && *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9')
            result.digits.push_back(*p);
    }
    if (*p == 'e')
        result.exponent = std::atoi(p + 1);
    return result;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void RoundDigits(DecimalDigits &number, int keep)
{
    if (keep >= int(number.digits.size()))
        return;
    const bool up = keep >= 0 && number.digits[std::size_t(keep)] >= '5';
    if (keep <= 0) {
        number = up ? DecimalDigits{"1", number.exponent + 1} : DecimalDigits{"0", 0};
        return;
    }
    number.digits.resize(std::size_t(keep));
    if (!up)
        return;
    int i = keep - 1;
    for (; i >= 0 && number.digits[std::size_t(i)] == '9'; --i)
        number.digits[std::size_t(i)] = '0';
    if (i >= 0) {
        ++number.digits[std::size_t(i)];
    } else {
        number.digits.insert(number.digits.begin(), '1');
        ++number.exponent;
    }
}

bool IsZero(const DecimalDigits &number)
{
    return std::all_of(number.digits.begin(), number.digits.end(),
                       [](char digit) { return digit == '0'; });
}

QString NonFiniteText(long double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The rounding of the display forms: `digits` significant digits (widened to
// the whole part) and `decimals` places.
DecimalDigits RoundForDisplay(long double v, int digits, int decimals)
{
    DecimalDigits number = Expand(std::fabs(v));
    if (IsZero(number))
        return DecimalDigits{"0", 0};
    const int wholeDigits = number.exponent + 1;
    const int significant = std::max(std::clamp(digits, 1, ExpansionDigits), wholeDigits);
    RoundDigits(number, std::min(significant, wholeDigits + decimals));
    if (IsZero(number))
        return DecimalDigits{"0", 0};
    return number;
}

QString FixedText(const DecimalDigits &number, bool negative, int decimals, QChar decimalPoint)
{
    const auto digitAt = [&number](int place) {
        const int index = number.exponent - place;
        return index >= 0 && index < int(number.digits.size())
            ? QLatin1Char(number.digits[std::size_t(index)]) : QLatin1Char('0');
    };
    QString text;
    text.reserve(std::max(number.exponent, 0) + decimals + 3);
    if (negative && !IsZero(number))
        text += QLatin1Char('-');
    for (int place = std::max(number.exponent, 0); place >= 0; --place)
        text += digitAt(place);
    if (decimals > 0) {
        text += decimalPoint;
        for (int place = -1; place >= -decimals; --place)
            text += digitAt(place);
    }
    return text;
}

// The locale's number text with `decimalPoint` for its decimal point; a
// grouping mark that is `decimalPoint` becomes the locale's decimal point.
QString WithDecimalPoint(QString number, const QLocale &locale, QChar decimalPoint)
{
    const QString point = locale.decimalPoint();
    const bool groupIsPoint = locale.groupSeparator() == QString(decimalPoint);
    const QChar newGroup = point.size() == 1 ? point.front() : QChar(u'.');
    for (qsizetype i = 0; i < number.size(); ++i) {
        if (!point.isEmpty() && QStringView(number).sliced(i).startsWith(point))
            number.replace(i, point.size(), decimalPoint);
        else if (groupIsPoint && number[i] == decimalPoint)
            number[i] = newGroup;
    }
    return number;
}

// The locale's digits as ASCII ones, those outside the BMP (Adlam's) too.
QString AsciiDigits(const QString &text)
{
    QString ascii;
    ascii.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const int digit = c > 0x7F ? QChar::digitValue(c) : -1;
        if (digit >= 0)
            ascii += QChar(u'0' + digit);
        else
            ascii += QStringView(QChar::fromUcs4(c));
    }
    return ascii;
}

int ClampDecimals(int decimals)
{
    return std::clamp(decimals, 0, ExpansionDigits);
}

} // namespace

std::optional<qint64> RoundHalfAway(long double x)
{
    constexpr long double Limit = 9223372036854775808.0L;   // 2^63
    const long double whole = std::trunc(x);
    if (!(whole >= -Limit && whole < Limit))
        return std::nullopt;
    const auto step = static_cast<qint64>(std::trunc(2 * (x - whole)));
    qint64 result = 0;
    if (__builtin_add_overflow(static_cast<qint64>(whole), step, &result))
        return std::nullopt;
    return result;
}

std::optional<long double> RoundToDecimals(long double v, int decimals)
{
    const long double scale = std::pow(10.0L, decimals);
    const std::optional<qint64> rounded = RoundHalfAway(v * scale);
    if (!rounded)
        return std::nullopt;
    return static_cast<long double>(*rounded) / scale;
}

QString FormatFixed(long double v, int digits, int decimals, QChar decimalPoint)
{
    if (!std::isfinite(v))
        return NonFiniteText(v);
    decimals = ClampDecimals(decimals);
    return FixedText(RoundForDisplay(v, digits, decimals), std::signbit(v), decimals,
                     decimalPoint);
}

QString CurrencySymbol(const QLocale &locale)
{
    const QString symbol = locale.currencySymbol();
    return symbol.isEmpty() ? locale.currencySymbol(QLocale::CurrencyIsoCode) : symbol;
}

QString FormatCurrency(long double v, int digits, int decimals, const QLocale &locale,
                       QChar decimalPoint)
{
    if (!std::isfinite(v))
        return NonFiniteText(v);
    decimals = ClampDecimals(decimals);
    const DecimalDigits rounded = RoundForDisplay(v, digits, decimals);
    const QString plain = FixedText(rounded, std::signbit(v), decimals, u'.');
    const double amount = plain.toDouble();
    // The locale writes doubles only; a larger amount is shown plain rather
    // than as an infinity that would read back as 0.
    if (!std::isfinite(amount)) {
        const QString point = locale.decimalPoint();
        const QChar mark = !decimalPoint.isNull() ? decimalPoint
            : point.isEmpty()                     ? QChar(u'.')
                                                  : point.front();
        return FixedText(rounded, std::signbit(v), decimals, mark);
    }
    QString text = locale.toCurrencyString(amount, CurrencySymbol(locale), decimals);
    if (!decimalPoint.isNull() && locale.decimalPoint() != QString(decimalPoint)) {
        // The amount is the locale's number text inside the currency form;
        // only its marks change, not those of the symbol (es_PA's "B/.").
        const QString number = locale.toString(std::fabs(amount), 'f', decimals);
        const qsizetype at = text.indexOf(number);
        if (at < 0)
            return FixedText(rounded, std::signbit(v), decimals, decimalPoint);
        text.replace(at, number.size(), WithDecimalPoint(number, locale, decimalPoint));
    }
    const QString minus = locale.negativeSign();
    if (minus != QLatin1String("-"))
        text.replace(minus, QStringLiteral("-"));
    return AsciiDigits(text);
}
