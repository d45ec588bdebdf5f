#pragma once
// DesktopArt: the pictures only the desktop program uses, not the game: the strip its host shows
// where a phone's host would show its banner (a decoration in the game's style, nothing that
// reads as an advertisement), and the game's icon at the sizes a desktop's icon theme asks for
// (the window's icon, and the package's icons in the hicolor theme).
#include "content/gen/common/Output.h"

#include <array>
#include <string>

namespace content::screens {

inline constexpr const char* kDesktopBanner = "vestiro-banner.png";
inline constexpr int kBannerWidth = 1280, kBannerHeight = 154; // the 640x77 band, twice
inline constexpr std::array<int, 6> kIconSizes = {32, 48, 64, 128, 256, 512};
std::string iconName(int size); // "vestiro-icon-SIZE.png"
void writeDesktopArt(Output& out);

} // namespace content::screens
