#pragma once
// Utf8: where a text stops being well-formed UTF-8 (a stray continuation byte, a sequence cut
// short, an overlong form, a UTF-16 surrogate, a code point above U+10FFFF). The data files and
// the settings declare UTF-8; a reader refuses a file that is not, rather than write the bytes
// back into it. Any thread.
#include <cstddef>
#include <string_view>

namespace engine {

// The offset of the first byte that does not belong to a well-formed sequence, or npos.
std::size_t findInvalidUtf8(std::string_view text);

inline bool isValidUtf8(std::string_view text)
{
    return findInvalidUtf8(text) == std::string_view::npos;
}

} // namespace engine
