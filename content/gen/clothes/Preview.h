#pragma once
// Preview: the girl dressed as the dressing room stacks her sprites, by the game's own rules
// (dressing/OutfitRules.h): body, closed eyes, base T-shirt, every worn part at its depth, in the
// order the dressing room adds them. Used to look at outfits and by the tests that check that
// garments land on the body; never shipped as an asset.
#include "content/gen/clothes/Render.h"

#include <vector>

namespace content::preview {

struct BodyArt {
    cairo_surface_t* body = nullptr;       // "D_lanlan-hd.png", top-left at (121, 121)
    cairo_surface_t* closedEyes = nullptr; // top-right at (290, 175)
    cairo_surface_t* baseTee = nullptr;    // top-right at (338, 242)
    ink::Box closedEyesBox, baseTeeBox;
};

// The whole 640x960 design with the girl in `outfit` (at most one item a category) over a
// plain background. `blink` shows the closed eyes.
ink::Surface dressGirl(const BodyArt& art, const std::vector<const render::WornArt*>& outfit, bool blink = false);

} // namespace content::preview
