// SPDX-License-Identifier: MIT
#pragma once

// A gettext catalogue (.po) as svlocale reads it: its entries, its plural
// rule, and the pseudo-language made from the template. The catalogue check
// of the tests reads the same.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace svlocale {

struct CatalogueEntry {
    std::string context;
    std::string text;                // msgid
    std::string plural;              // msgid_plural, empty without
    std::vector<std::string> forms;  // msgstr, or msgstr[0], msgstr[1], …
    bool fuzzy = false;
    int line = 0;                    // where its msgid is, for messages

    // Every form has a translation and the entry is not marked fuzzy.
    bool translated() const;
};

// gettext's plural expression, a small C expression in n ("(n != 1)",
// "n%10==1 && n%100!=11 ? 0 : …"), compiled once.
class PluralRule
{
public:
    // English's: n != 1.
    PluralRule();
    // Empty `error` when `expression` is well formed, else what is wrong.
    static PluralRule parse(std::string_view expression, std::string &error);
    unsigned long operator()(unsigned long n) const;

private:
    struct Node {
        enum Kind : unsigned char { Number, N, Not, Binary, Choice } kind;
        char op[3] = {};
        unsigned long value = 0;
        int first = -1, second = -1, third = -1;
    };
    unsigned long evaluate(int node, unsigned long n) const;
    std::vector<Node> m_nodes;
    friend class PluralParser;
};

class Catalogue
{
public:
    // Reads a .po or .pot text; an empty `error` when it is well formed,
    // else "line 12: …". Obsolete (#~) entries are left out.
    static Catalogue parse(std::string_view text, std::string &error);
    // Every entry of `templateCatalogue` translated as pseudoText does.
    static Catalogue pseudo(const Catalogue &templateCatalogue);

    const std::vector<CatalogueEntry> &entries() const { return m_entries; }
    // The entry for `text` in `context`, translated or not; null without.
    const CatalogueEntry *find(std::string_view context, std::string_view text) const;
    // The header's "Plural-Forms: nplurals=2; plural=(n != 1);".
    int pluralCount() const { return m_pluralCount; }
    std::size_t pluralIndex(long count) const;

private:
    std::vector<CatalogueEntry> m_entries;  // the header left out
    std::map<std::string, std::size_t, std::less<>> m_index;
    PluralRule m_plural;
    int m_pluralCount = 2;
};

// The pseudo-language's form of an English text: letters accented, about
// 40 % more characters, all in brackets ("[Ŕéàð àš {text} ···]"); what a
// program fills in or reads stays as it is: placeholders (%1, %n, {name}),
// tags (<b>), the letter after an access key's &.
std::string pseudoText(std::string_view text);
// The placeholders of a text, sorted: "%1", "%n", "{stage}".
std::vector<std::string> placeholders(std::string_view text);

// The catalogues of po/ built into the program (svcatalogues.cpp, made by
// the build), each by its language's tag, and the template they translate.
struct EmbeddedCatalogue {
    std::string_view tag;
    std::string_view text;
};
std::span<const EmbeddedCatalogue> embeddedCatalogues();
std::string_view embeddedTemplate();

} // namespace svlocale
