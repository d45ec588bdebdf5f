#pragma once
// Fonts: the font table "fonts.txt" and the font files it names, cut down to the characters the
// game can draw. The game has no text input, so every character it shows is known when it is
// built: the texts of its data files and its language table (every .plist of the asset folder),
// the texts written in its code, the digits and the rest of printable ASCII (clocks, prices,
// counts). The faces come from the system's Debian fonts and keep only those characters' glyphs
// (HarfBuzz's subsetter). Throws std::runtime_error with a line saying what is wrong.
#include "content/gen/common/Output.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Every character of UTF-8 text at or above `lowest`; a byte that starts no character is
// skipped, as the texts are the game's own and a stray byte draws nothing.
void addCharacters(std::string_view utf8, std::set<char32_t>& characters, char32_t lowest = 0x20);

// The characters the game can draw: printable ASCII, every character of the asset folder's
// .plist files, and the characters above ASCII in the code of `sourceFolders` (.cpp and .h).
std::set<char32_t> drawableCharacters(const std::string& assetFolder, const std::vector<std::string>& sourceFolders);

// The first face of a font file (a collection's too) with only the glyphs of `characters`, as a
// TrueType file.
std::string subsetFont(const std::string& fontBytes, const std::set<char32_t>& characters);

// Writes the cut-down fonts and "fonts.txt", and removes any other file of the fonts folder (the
// whole fonts an older build copied there).
void installFonts(Output& out, const std::set<char32_t>& characters);

} // namespace content
