// SPDX-License-Identifier: MIT
#pragma once

class QString;

// Conversions that never fail: a text that does not convert gives the default.

// The text as a short date in the default locale's date order, with its date
// separator: two or three numbers (month and day alone take the current
// year), spaces allowed around them; a year of one or two digits is placed
// by ExpandTwoDigitYear. The result counts days from 30 December 1899.
double StrToDateSafe(const QString &text, double defaultDate);

// The text as a number: optional leading spaces, an optional "+" or "-",
// digits with at most one "." (either side may be empty: "5.", ".5" and "."
// are numbers), then optionally "E" or "e", an optional sign and at least one
// digit. Nothing may follow. A number out of the extended range is not
// converted either.
long double StrToFloatSafe(const QString &text, long double defaultValue);
