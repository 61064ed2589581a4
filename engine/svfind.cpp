// SPDX-License-Identifier: MIT
#include "engine/svfind.h"

#include "engine/utf8.h"

#include <optional>
#include <set>

namespace svreader {

using namespace svmodel;

namespace {

// Sentence punctuation that ends a word: no edition's password has it.
// Their full-width forms end a word too.
bool endsWord(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E)
        c -= 0xFEE0;
    switch (c) {
    case U'.': case U',': case U':': case U';': case U'"': case U'\'': case U'`':
    case U'(': case U')': case U'[': case U']': case U'{': case U'}': case U'<': case U'>':
    case 0xAB: case 0xBB:              // guillemets
    case 0x3001: case 0x3002:          // ideographic comma and full stop
        return true;
    default:
        return (c >= 0x2018 && c <= 0x201F) || c == 0x2039 || c == 0x203A;   // typographic quotes
    }
}

struct Word {
    std::size_t begin = 0, end = 0;   // bytes of the input
    int start = 0;                    // characters of the input before it
    long kept = 0;                    // its characters after forgiving entry drops dashes
};

std::vector<Word> wordsOf(std::string_view text)
{
    std::vector<Word> words;
    std::optional<Word> word;
    int index = 0;
    for (std::size_t i = 0; i < text.size(); ++index) {
        const std::size_t at = i;
        const char32_t c = svtext::nextCharacter(text, i);
        if (isSpace(c) || endsWord(c)) {
            if (word && word->kept > 0)
                words.push_back(*word);
            word.reset();
            continue;
        }
        if (!word)
            word = Word{at, at, index, 0};
        word->end = i;
        if (!droppedOnEntry(c))
            ++word->kept;
    }
    if (word && word->kept > 0)
        words.push_back(*word);
    return words;
}

} // namespace

std::vector<Found> findPasswords(std::string_view text, const Reading &whole)
{
    std::vector<Found> found;
    if (whole.tooLong || !whole.text || svtext::characterCount(*whole.text) == long(kPasswordLength))
        return found;
    const std::vector<Word> words = wordsOf(text);
    std::set<std::string> tried;
    std::set<std::string> passwords;
    // A run of words that reads as eight characters has at most eight words,
    // each giving one at least: the runs from each word end within eight.
    for (std::size_t first = 0; first < words.size() && found.size() < kFoundMost; ++first) {
        std::string joined;
        long characters = 0;
        for (std::size_t last = first; last < words.size() && characters < long(kPasswordLength); ++last) {
            joined += text.substr(words[last].begin, words[last].end - words[last].begin);
            characters += words[last].kept;
            if (characters != long(kPasswordLength) || !tried.insert(joined).second)
                continue;
            Reading reading = read(joined, whole.edition, {.corrections = false});
            if (!reading.anyValid() || !passwords.insert(reading.text.value_or(std::string())).second)
                continue;
            found.push_back({std::string(text.substr(words[first].begin, words[last].end - words[first].begin)),
                             words[first].start, std::move(reading)});
            if (found.size() == kFoundMost)
                break;
        }
    }
    return found;
}

} // namespace svreader
