#pragma once

#include <string>
#include <string_view>

namespace svcli {

// bytes as valid UTF-8: a bad sequence becomes U+FFFD, as the reader reads it.
std::string validUtf8(std::string_view bytes);

// bytes as valid UTF-8 that is safe on a terminal: control characters
// (escape sequences included) become U+FFFD too.
std::string printableText(std::string_view bytes);

} // namespace svcli
