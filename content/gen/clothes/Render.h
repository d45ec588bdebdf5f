#pragma once
// Render: turns one item of the manifest into its worn pictures. The item's drawing is made on
// design-sized pictures (one per part), then every part is cropped so that all of them share
// one top-right corner, the item's "position": the right and top edges of what any part drew.
// A few items have a corner the game fixes (hair 1055, the gift T-shirts); their pictures are
// cropped to that corner and must not reach past it. Also draws an item at any scale for the
// icons and the card pictures. Any thread; each call is independent.
#include "content/gen/clothes/Garment.h"

#include <optional>
#include <string>
#include <vector>

namespace content::render {

struct WornArt {
    std::string id;
    int category = 0;
    std::vector<ink::Surface> pictures;   // part 1, 2, 3, cropped
    std::vector<ink::Box> boxes;          // where each picture lies in design coordinates
    int right = 0, top = 0;               // the shared top-right corner
    ink::Box whole;                       // every part together
};

// The corner the game fixes for an item, if any.
std::optional<std::pair<int, int>> fixedCorner(const std::string& id);

// Throws std::runtime_error naming the item when its shape has no drawing, when it draws
// nothing, or when a fixed corner does not hold what it drew.
WornArt renderWorn(const ClothesItem& item);

// The item drawn whole (all parts, behind ones first) into a picture that holds the design
// box `box` at `scale`, lines `weight` times as bold. With `withHead` a hair item is drawn on
// a bare head, so that it reads as hair.
ink::Surface drawScaled(const ClothesItem& item, const ink::Box& box, double scale, double weight,
                        bool withHead = false);

// File names of the worn pictures: "ID-hd.png", or "ID-1-hd.png" ... by parts.
std::string wornName(const std::string& id, int parts, int part);

} // namespace content::render
