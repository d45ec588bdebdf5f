#pragma once
// shownText: a piece of what the user gave (a script line, an option) as it may appear in a
// message: cut to a short prefix ("...") and with every byte that is not printable text written
// as \xNN, so that a 10 MB line or raw binary never reaches the terminal. Any thread.
#include <cstddef>
#include <string>
#include <string_view>

namespace desktop {

inline constexpr std::size_t kShownCharacters = 40;

std::string shownText(std::string_view text, std::size_t characters = kShownCharacters);

} // namespace desktop
