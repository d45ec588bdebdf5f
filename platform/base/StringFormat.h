#pragma once
// printf-style formatting into a std::string of exactly the length the text needs, so that no
// text is too long for it: the log and the game's StringWithFormat both format through it.
// Any thread.
#include <cstdarg>
#include <string>

namespace engine {

// `args` is used up, as by vsnprintf.
std::string formatStringV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

} // namespace engine
