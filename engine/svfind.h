// SPDX-License-Identifier: MIT
#pragma once

// Passwords inside a longer text: "FP?DTB!S is my password for 3-7" is not
// one password, but one of its words is. The text is taken apart into words
// at spaces and at the sentence punctuation no edition uses (full stops,
// commas, colons, semicolons, quotes and brackets; "?", "!", "&" and "%" are
// password characters and stay in their word), and each word and each run
// of adjacent words that reads, after forgiving entry, as eight characters
// is read: those valid in some mode of the edition are found. No Qt here.

#include "engine/svreader.h"

#include <string>
#include <string_view>
#include <vector>

namespace svreader {

// The most passwords found in one text: a paste is a sentence or two, and
// a list of passwords is better read a line each.
inline constexpr std::size_t kFoundMost = 8;

struct Found {
    // The words it was found in, as typed, from the first word's first
    // character to the last word's last (UTF-8).
    std::string typed;
    int start = 0;      // where typed begins, in characters of the input
    Reading reading;    // valid in some mode; without corrections
};

// The passwords of whole's edition in the text whole is the reading of, in
// the order they come, each once. None when the text reads as a password's
// eight characters (or as nothing, or is too long to read): a password is
// read as it stands.
std::vector<Found> findPasswords(std::string_view text, const Reading &whole);

} // namespace svreader
