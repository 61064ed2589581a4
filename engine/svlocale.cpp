// SPDX-License-Identifier: MIT
#include "engine/svlocale.h"

#include "engine/svcatalogue_p.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace svlocale {

namespace {

// Picks the language of the texts and looks up their translations, with the English source text as
// the answer wherever no translation stands. A requested name goes through match() to a known tag,
// catalogueOf() parses that tag's catalogue on first use, and setLanguage() keeps the result in
// the one Chosen that the whole process shares. The translated functions then read that state on
// every call, so a language change shows from the next look-up on. An empty tag stands for English
// throughout.
constexpr std::string_view kPseudo = "en-XA";

// Changes ASCII letters only, so the result does not depend on the C locale in force.
std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// The embedded tags in their own order, then the pseudo language. match() takes the first tag that
// fits.
const std::vector<std::string_view> &tags()
{
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> list;
        for (const EmbeddedCatalogue &catalogue : embeddedCatalogues())
            list.push_back(catalogue.tag);
        list.push_back(kPseudo);
        return list;
    }();
    return all;
}

// What one locale name or LANGUAGE entry asks for: a catalogue's tag, ""
// for English, nothing when no catalogue fits.
std::optional<std::string> match(std::string_view entry)
{
    // "de_CH.UTF-8@euro": the codeset and the modifier do not choose.
    entry = entry.substr(0, entry.find_first_of(".@"));
    std::string wanted = lowered(entry);
    // Locale names use an underscore where tags use a hyphen: "de_CH" is compared as "de-ch".
    for (char &c : wanted)
        if (c == '_')
            c = '-';
    if (wanted.empty())
        return std::nullopt;
    const std::string language = wanted.substr(0, wanted.find('-'));
    // The whole name goes first, so a regional catalogue wins over its bare language, and "en-XA"
    // is found before the test for English below can take it.
    for (const std::string_view tag : tags())
        if (lowered(tag) == wanted)
            return std::string(tag);
    // An engaged but empty answer: English was asked for and is available, which ends a search
    // through a list, while nullopt lets it go on.
    if (language == "en")
        return std::string();
    // With no catalogue for "de-ch", one tagged "de" serves.
    for (const std::string_view tag : tags())
        if (lowered(tag) == language)
            return std::string(tag);
    return std::nullopt;
}

// Each catalogue is read once, when first asked for.
// Each catalogue as read, by its tag, null for one that is not well formed.
std::map<std::string, std::unique_ptr<Catalogue>, std::less<>> &readCatalogues()
{
    static std::map<std::string, std::unique_ptr<Catalogue>, std::less<>> read;
    return read;
}

// The catalogues given at run time (giveCatalogue), by their tags.
std::map<std::string, std::string, std::less<>> &givenCatalogues()
{
    static std::map<std::string, std::string, std::less<>> given;
    return given;
}

const Catalogue *catalogueOf(const std::string &tag)
{
    auto &read = readCatalogues();
    // A null entry counts as found, so a malformed catalogue is not parsed again at each request.
    if (const auto found = read.find(tag); found != read.end())
        return found->second.get();
    std::string error;
    std::unique_ptr<Catalogue> catalogue;
    const auto given = givenCatalogues().find(tag);
    if (tag == kPseudo) {
        // The pseudo language is derived from a template, the given one before the embedded one.
        const std::string_view text = given != givenCatalogues().end() ? given->second : embeddedTemplate();
        catalogue = std::make_unique<Catalogue>(Catalogue::pseudo(Catalogue::parse(text, error)));
    } else if (given != givenCatalogues().end()) {
        catalogue = std::make_unique<Catalogue>(Catalogue::parse(given->second, error));
    } else {
        for (const EmbeddedCatalogue &embedded : embeddedCatalogues())
            if (embedded.tag == tag)
                catalogue = std::make_unique<Catalogue>(Catalogue::parse(embedded.text, error));
    }
    // The tests see every catalogue parse; should one not, English stands.
    if (!error.empty())
        catalogue.reset();
    return read.emplace(tag, std::move(catalogue)).first->second.get();
}

// The first entry of a colon-separated list that match() answers.
std::optional<std::string> firstMatch(std::string_view entries)
{
    while (!entries.empty()) {
        const std::size_t colon = entries.find(':');
        // Tests whether there is an answer, not whether the tag is non-empty. An empty entry, as
        // in "::de", matches nothing and is passed over.
        if (const std::optional<std::string> tag = match(entries.substr(0, colon)))
            return tag;
        entries = colon == std::string_view::npos ? std::string_view() : entries.substr(colon + 1);
    }
    return std::nullopt;
}

// The catalogue is borrowed from readCatalogues(), which owns it; null means English.
struct Chosen {
    std::string tag;
    const Catalogue *catalogue = nullptr;
    int englishScopes = 0;

    const Catalogue *asked() const { return englishScopes > 0 ? nullptr : catalogue; }
};

Chosen &chosen()
{
    static Chosen current;
    return current;
}

// Falls back to the English text when the entry is absent, untranslated or has too few forms. The
// view points into the entry or is the caller's own text.
std::string_view form(const CatalogueEntry *entry, std::size_t index, std::string_view english)
{
    if (entry == nullptr || !entry->translated() || index >= entry->forms.size())
        return english;
    return entry->forms[index];
}

} // namespace

std::span<const std::string_view> languages()
{
    return tags();
}

std::string languageFromEnvironment(const char *(*environment)(const char *name))
{
    std::string_view locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to the empty string counts as unset, and the next one is tried.
        if (const char *value = environment(name); value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    // gettext leaves LANGUAGE aside in the C locale, whose texts are English.
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    // LANGUAGE outranks the locale, but the locale still decides when no entry of the list
    // matches.
    if (const char *list = environment("LANGUAGE"); list != nullptr)
        if (const std::optional<std::string> tag = firstMatch(list))
            return *tag;
    return match(locale).value_or(std::string());
}

std::string languageFromList(std::string_view languages)
{
    return firstMatch(languages).value_or(std::string());
}

std::string systemLanguage()
{
    return languageFromEnvironment([](const char *name) -> const char * { return std::getenv(name); });
}

// Returns "" both for English and for a language without a catalogue.
std::string catalogueFor(std::string_view tag)
{
    return match(tag).value_or(std::string());
}

void giveCatalogue(std::string_view tag, std::string text)
{
    const std::string known = catalogueFor(tag);
    // Text for English or for an unknown language is dropped, so this replaces catalogues but adds
    // no new tag.
    if (known.empty())
        return;
    givenCatalogues()[known] = std::move(text);
    readCatalogues().erase(known);   // read again, whole, when it is asked
}

// False means that English is in force, whether it was asked for or fell back to.
bool setLanguage(std::string_view tag)
{
    Chosen &current = chosen();
    current.tag = catalogueFor(tag);
    current.catalogue = current.tag.empty() ? nullptr : catalogueOf(current.tag);
    // Keeps language() in step with the texts shown when the catalogue could not be read.
    if (current.catalogue == nullptr)
        current.tag.clear();
    return current.catalogue != nullptr;
}

std::string_view language()
{
    return chosen().tag;
}

// Reads the named language's own catalogue, whatever language is chosen and even inside an
// EnglishScope.
std::string languageName(std::string_view tag)
{
    // Each catalogue has the language's own name as its translation of this.
    constexpr std::string_view english = translatable("language name", "English");
    const std::string wanted = catalogueFor(tag);
    const Catalogue *catalogue = wanted.empty() ? nullptr : catalogueOf(wanted);
    const CatalogueEntry *entry = catalogue ? catalogue->find("language name", english) : nullptr;
    return std::string(form(entry, 0, english));
}

EnglishScope::EnglishScope()
{
    // A count rather than a flag, so scopes can nest: translations return when the last one ends.
    ++chosen().englishScopes;
}

EnglishScope::~EnglishScope()
{
    --chosen().englishScopes;
}

std::string_view translated(std::string_view text)
{
    return translatedIn({}, text);
}

std::string_view translatedIn(std::string_view context, std::string_view text)
{
    const Catalogue *catalogue = chosen().asked();
    return catalogue == nullptr ? text : form(catalogue->find(context, text), 0, text);
}

std::string_view translatedPlural(std::string_view singular, std::string_view plural, long count)
{
    // English takes the singular for exactly 1, so 0 and -1 take the plural.
    const std::string_view english = count == 1 ? singular : plural;
    const Catalogue *catalogue = chosen().asked();
    if (catalogue == nullptr)
        return english;
    // The entry is found by its singular alone, and the catalogue's own rule picks the form for
    // count.
    return form(catalogue->find({}, singular), catalogue->pluralIndex(count), english);
}

} // namespace svlocale
