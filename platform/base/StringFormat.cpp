#include "platform/base/StringFormat.h"

#include <cstdio>

namespace engine {

std::string formatStringV(const char* format, va_list args)
{
    // Measure first, then format into a buffer of exactly that size.
    va_list measure;
    va_copy(measure, args);
    const int size = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text;
    if (size > 0) {
        text.resize(static_cast<std::size_t>(size) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<std::size_t>(size));
    }
    return text;
}

} // namespace engine
