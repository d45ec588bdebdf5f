#pragma once
// The pictures: one flat vector style with soft outlines and a pastel palette, drawn with
// cairo. drawClothes() draws every item's worn pictures, card picture and icon frame and
// returns where each lands on the heroine; drawScreens() draws everything else (the heroine,
// the rooms, buttons with their captions, panels, badges, the cat, diary pages, help
// overlays, title, logos) and every sprite sheet. Sheet format: content/SHEETS.md.
#include "content/gen/Manifest.h"
#include "content/gen/Output.h"

#include <map>
#include <string>

namespace content {

// Where an item's pictures go, in the 640x960 design space (origin top-left, y down).
struct ItemPlacement {
    int x = 0, y = 0;           // "position": top-right corner of every worn picture
    int cardX = 0, cardY = 0;   // "desPosition": anchor point of the card picture
    float cardScale = 1.0f;     // "scale" of the card picture
};

std::map<std::string, ItemPlacement> drawClothes(const Manifest& manifest, Output& out);
void drawScreens(const Manifest& manifest, Output& out);

} // namespace content
