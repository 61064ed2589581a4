// SPDX-License-Identifier: MIT
#include "engine/svphrase.h"

#include "engine/svlocale.h"

namespace svphrase {

namespace {

// Every format overload and both halves of around() end here, with the pattern already passed
// through source(). count points to the decimal text for "{n}" and is null where the template has
// no count.
std::string filled(std::string_view pattern, std::initializer_list<Arg> args, const std::string *count)
{
    std::string text;
    text.reserve(pattern.size() + 32);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) {
            text += pattern.substr(i);
            break;
        }
        text += pattern.substr(i, open - i);
        // The name runs to the first closing brace, so "{a {name}" looks up "a {name" and, with no
        // such argument, stays whole.
        const std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) {
            text += pattern.substr(open);
            break;
        }
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        // The count comes before an argument also named "n", and of two arguments with one name
        // the first is used.
        const std::string *value = count && name == "n" ? count : nullptr;
        for (const Arg &arg : args)
            if (!value && arg.name == name)
                value = &arg.value;
        if (value)
            text += *value;
        else
            text += pattern.substr(open, close + 1 - open);
        i = close + 1;
    }
    return text;
}

} // namespace

std::string_view source(std::string_view pattern)
{
    return svlocale::translated(pattern);
}

std::string_view source(const Plural &forms, long count)
{
    return svlocale::translatedPlural(forms.one, forms.other, count);
}

std::string format(std::string_view pattern, std::initializer_list<Arg> args)
{
    return filled(source(pattern), args, nullptr);
}

std::string format(const Plural &forms, long count, std::initializer_list<Arg> args)
{
    // A named local, because filled() takes its address and reads it until it returns.
    const std::string n = std::to_string(count);
    return filled(source(forms, count), args, &n);
}

namespace {

Around around(std::string_view pattern, std::string_view name, std::initializer_list<Arg> args, const std::string *count)
{
    const std::string placeholder = "{" + std::string(name) + "}";
    // The split is found before any value goes in, so a value that contains "{name}" cannot move
    // it. Only the first occurrence splits: "Use {key} now" gives "Use " and " now", and a later
    // "{key}" is filled from args or left as it is.
    const std::size_t at = pattern.find(placeholder);
    if (at == std::string_view::npos)
        return {filled(pattern, args, count), {}};
    return {filled(pattern.substr(0, at), args, count), filled(pattern.substr(at + placeholder.size()), args, count)};
}

} // namespace

Around formatAround(std::string_view pattern, std::string_view name, std::initializer_list<Arg> args)
{
    return around(source(pattern), name, args, nullptr);
}

Around formatAround(const Plural &forms, long count, std::string_view name, std::initializer_list<Arg> args)
{
    const std::string n = std::to_string(count);
    return around(source(forms, count), name, args, &n);
}

std::string quoted(std::string_view text)
{
    return format("\"{text}\"", {{"text", text}});
}

std::string joined(const std::vector<std::string> &items, std::string_view separator, std::string_view last)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator goes in front of an item, so no items give an empty text and one item
        // stands alone. With two items, i = 1 is already the final one and only last is used.
        if (i > 0)
            text += i + 1 == items.size() ? last : separator;
        text += items[i];
    }
    return text;
}

std::string joined(const std::vector<std::string> &items, std::string_view separator)
{
    return joined(items, separator, separator);
}

} // namespace svphrase
