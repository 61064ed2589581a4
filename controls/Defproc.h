#pragma once

class QString;

// Conversions that never fail: a text that does not convert gives the default.

// A short date in the system's date order and separator, as days counted from
// 30 December 1899.
double StrToDateSafe(const QString &text, double defaultDate);

// A number: optional leading spaces, an optional sign, digits with at most one
// ".", then an optional power of ten ("e" or "E", optional sign, digits).
long double StrToFloatSafe(const QString &text, long double defaultValue);
