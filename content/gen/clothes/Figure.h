#pragma once
// Figure: a character drawn whole from the heroine's body and the clothes drawings: a face, a
// set of clothes (made in code or taken from the manifest), stacked as the dressing room stacks
// its sprites, and drawn at any scale. The portraits, the sister and the small heroine are
// figures. Any thread.
#include "content/gen/clothes/Body.h"

#include <string>
#include <vector>

namespace content::figure {

struct Figure {
    body::Face face;
    std::vector<ClothesItem> clothes; // at most one a category; ids decide the depths
    bool baseTee = false;             // the plain T-shirt when nothing covers the body
};

// The figure's design box `box` drawn at `scale`, lines `weight` times as bold.
ink::Surface drawFigure(const Figure& f, const ink::Box& box, double scale, double weight = 1.0);

// A clothes item made in code: the colours are "#rrggbb" texts, the name may ask for details.
ClothesItem makeItem(const std::string& id, const std::string& shape, int parts, const std::string& main,
                     const std::string& second, const std::string& pattern = "", const std::string& name = "");

} // namespace content::figure
