// SPDX-License-Identifier: MIT
#pragma once

// Putting a sentence together from one whole template: "{name}" stands for
// a value, so that the words of a sentence may come in any order, and a
// sentence whose words depend on a count has its forms chosen by the
// count. Every template passes through source() before it is filled: the
// one place the catalogue of the user's language (svlocale) is asked. The
// English texts are the source texts. No Qt here.

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace svphrase {

// A placeholder's value: "{name}" in a template becomes value.
struct Arg {
    Arg(std::string_view name, std::string_view value) : name(name), value(value) {}
    Arg(std::string_view name, const std::string &value) : name(name), value(value) {}
    Arg(std::string_view name, std::string &&value) : name(name), value(std::move(value)) {}
    Arg(std::string_view name, const char *value) : name(name), value(value) {}
    template <class Number, std::enable_if_t<std::is_integral_v<Number> && !std::is_same_v<Number, bool>
                                                 && !std::is_same_v<Number, char>,
                                             int> = 0>
    Arg(std::string_view name, Number value) : name(name), value(std::to_string(value))
    {
    }
    std::string_view name;
    std::string value;
};

// The forms of a sentence by count, in the source language (English: one
// and the rest); the count is also its placeholder "{n}".
struct Plural {
    constexpr Plural(std::string_view one, std::string_view other) : one(one), other(other) {}
    std::string_view one;
    std::string_view other;
};

// The template as the user's language has it (svlocale's catalogue), the
// English source where it has none.
std::string_view source(std::string_view pattern);
// The form of a plural template for count.
std::string_view source(const Plural &forms, long count);

// The template with each "{name}" replaced by its value, in one pass: a
// value is never read again for placeholders, so "{" typed in a password
// stays as typed. A brace that opens no placeholder with a value is left as
// it is.
std::string format(std::string_view pattern, std::initializer_list<Arg> args = {});
// The form for count, with "{n}" the count and the others as above.
std::string format(const Plural &forms, long count, std::initializer_list<Arg> args = {});

// A template filled as format() does, in the two parts before and after the
// placeholder "{name}", for a front end that sets the value apart (bold, a
// link). Without the placeholder all of it is before.
struct Around {
    std::string before;
    std::string after;
};
Around formatAround(std::string_view pattern, std::string_view name, std::initializer_list<Arg> args = {});
Around formatAround(const Plural &forms, long count, std::string_view name, std::initializer_list<Arg> args = {});

// ---- Helpers of the words ----

// text in straight double quotes.
std::string quoted(std::string_view text);
// The items with separator between them and last before the last one:
// "A, B and C" for ", " and " and ".
std::string joined(const std::vector<std::string> &items, std::string_view separator, std::string_view last);
std::string joined(const std::vector<std::string> &items, std::string_view separator);

} // namespace svphrase
