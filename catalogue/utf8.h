#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvado {

// Decodes UTF-8 into UTF-16, at most maxUnits units. Each maximal invalid subsequence becomes
// U+FFFD. When the text does not fit, it is cut after the last whole character that does, so a
// surrogate pair is never split.
std::u16string Utf8ToUtf16(std::string_view utf8, std::size_t maxUnits);

} // namespace kelvado
