// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>

#include <optional>

class QLocale;

// Number helpers of the formatted edit. All of them work on extended
// precision and never throw.

// x rounded half away from zero: the whole part of x plus the whole part of
// twice its fraction. Empty when x, or the sum, lies outside the signed
// 64-bit range (or x is not a number).
std::optional<qint64> RoundHalfAway(long double x);

// v rounded half away from zero to `decimals` places, through RoundHalfAway
// of v x 10^decimals; empty when that fails.
std::optional<long double> RoundToDecimals(long double v, int decimals);

// Fixed-point text: "-" for a negative non-zero result, at least one digit
// before `decimalPoint`, exactly `decimals` digits after it (none and no
// point for 0), no grouping, ASCII digits. The number is first rounded to
// `digits` significant digits and to `decimals` places, halves away from
// zero; a whole part wider than `digits` is shown in full so that the text
// reads back as the same number. Not-a-number and infinities give "NAN",
// "INF" and "-INF".
QString FormatFixed(long double v, int digits, int decimals, QChar decimalPoint);

// The locale's currency form of v (symbol, grouping, negative form) after the
// same rounding as FormatFixed, with ASCII digits and "-" as the minus sign so
// that stripping it gives back the number. A `decimalPoint` other than the
// locale's takes the place of the amount's decimal point, and a grouping
// mark equal to it becomes the locale's decimal point, so that a text read
// with that decimal point gives back the amount; the symbol keeps its marks.
// An amount beyond the range of a double is written in the fixed-point form.
QString FormatCurrency(long double v, int digits, int decimals, const QLocale &locale,
                       QChar decimalPoint = {});

// The currency symbol FormatCurrency writes for the locale: its own, or its
// ISO code when it has none. Its dots and digits are no part of the amount.
QString CurrencySymbol(const QLocale &locale);
