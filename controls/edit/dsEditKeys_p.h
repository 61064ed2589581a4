// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>

// The typed-character filters of the formatted edit. Codes outside a
// filter's set (all codes from 127 up included) are refused; the null
// character passes every filter.
enum class TKeyFilter {
    AlphaNumeric,   // soAlphaOnly with soNumericOnly: control keys, space, ",-.", digits, letters
    Alpha,          // soAlphaOnly: control keys, space, ",-.", letters
    Numeric,        // soNumericOnly: control keys, ",.", digits
    NumericFormat,  // numeric formats: control keys, ",-.", digits
};

constexpr bool KeyAllowed(TKeyFilter filter, QChar key)
{
    const char16_t c = key.unicode();
    const bool control = c < 32;
    const bool digit = c >= u'0' && c <= u'9';
    const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    const bool sign = c == u',' || c == u'-' || c == u'.';
    switch (filter) {
    case TKeyFilter::AlphaNumeric: return control || c == u' ' || sign || digit || letter;
    case TKeyFilter::Alpha: return control || c == u' ' || sign || letter;
    case TKeyFilter::Numeric: return control || c == u',' || c == u'.' || digit;
    case TKeyFilter::NumericFormat: return control || sign || digit;
    }
    return false;
}
