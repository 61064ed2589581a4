// SPDX-License-Identifier: MIT
#pragma once

// The user's language: which catalogue of po/ the texts come from, and the
// one lookup every front end asks (the window through its translator, the
// command line and the page directly). The catalogues are built into the
// program, so nothing is read from disk at run time. English is the texts
// as written; a text without a translation stays English. No Qt here.

#include <span>
#include <string>
#include <string_view>

namespace svlocale {

// The languages with a catalogue, by their tags ("de", "es", "fr", "ja"),
// and "en-XA", the pseudo-language made from the template: every text
// longer by about 40 %, its letters accented and set in brackets.
std::span<const std::string_view> languages();

// The language gettext would choose from the environment: the first of
// LC_ALL, LC_MESSAGES and LANG that is set is the locale; "C" or "POSIX"
// (or none) is English, otherwise each of LANGUAGE's colon-separated
// entries is tried before the locale. An entry fits as it is ("de_AT" has
// no catalogue) or by its language ("de"); English ("en", "en_GB") ends the
// search. `environment` answers a variable's value or null.
std::string languageFromEnvironment(const char *(*environment)(const char *name));
// The same for this process's environment.
std::string systemLanguage();
// The first of a colon-separated list of languages ("fr-CA:de:en", as
// LANGUAGE or a browser's languages give them) that has a catalogue, as
// LANGUAGE's entries are tried; "" for English or none.
std::string languageFromList(std::string_view languages);
// The catalogue for `tag` ("de", "de-CH", "de_CH.UTF-8", "en-XA") as
// languageFromEnvironment matches an entry; empty for English and for a
// language without one.
std::string catalogueFor(std::string_view tag);

// Where the catalogues are not built in whole (SVPASS_CATALOGUES_BUILT_IN
// off: each holds its language's name alone, so that the web page fetches
// only the one chosen), gives tag's whole catalogue, the text of its .po
// (of the template for "en-XA"), before setLanguage chooses it.
void giveCatalogue(std::string_view tag, std::string text);

// Chooses the catalogue every lookup reads: one of languages(), or English
// for anything else (which it answers false to). Made once, at the start
// of a program (or when the page's language changes), not while another
// thread looks texts up.
bool setLanguage(std::string_view tag);
// The language chosen, "" for English.
std::string_view language();
// A language's name in itself ("Deutsch", "日本語"; "English" for ""), for a
// choice of languages.
std::string languageName(std::string_view tag);

// While one lives, every lookup answers English: for what scripts read
// (JSON, CSV), which never changes with the language.
class EnglishScope
{
public:
    EnglishScope();
    ~EnglishScope();
    EnglishScope(const EnglishScope &) = delete;
    EnglishScope &operator=(const EnglishScope &) = delete;
};

// A text in the chosen language, or `text` itself when there is no
// translation. What is returned lives as long as `text` or the program.
std::string_view translated(std::string_view text);
// The same, for a text that needs more than one translation where English
// has one word: `context` tells them apart (gettext's msgctxt).
std::string_view translatedIn(std::string_view context, std::string_view text);
// The form for `count` of a text with a singular and a plural, by the
// language's plural rule ("1 continue", "3 continues").
std::string_view translatedPlural(std::string_view singular, std::string_view plural, long count);

// Marks a text of a table for the catalogue, to be looked up where it is
// shown with translated(text) or translatedIn(context, text).
constexpr std::string_view translatable(std::string_view text)
{
    return text;
}
constexpr std::string_view translatable(std::string_view context, std::string_view text)
{
    static_cast<void>(context);
    return text;
}

} // namespace svlocale
