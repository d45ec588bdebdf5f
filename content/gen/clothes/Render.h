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
    std::vector<ink::Surface> pictures; // part 1, 2, 3, cropped
    std::vector<ink::Box> boxes;        // where each picture lies in design coordinates
    int right = 0, top = 0;             // the shared top-right corner
    ink::Box whole;                     // every part together
};

// The corner the game fixes for an item, if any.
std::optional<std::pair<int, int>> fixedCorner(const std::string& id);

// Throws std::runtime_error naming the item when its shape has no drawing, when it draws
// nothing, or when a fixed corner does not hold what it drew.
WornArt renderWorn(const ClothesItem& item);

// What an item is shown on when it is drawn by itself: a head (hair), a dressmaker's head, the
// heroine's head and shoulders, or a pair of dressmaker's feet (shoes).
enum class Head { None, Face, Mannequin, Bust, Feet };

// Each part of the item drawn into its own picture that holds the design box `box` at
// `scale`, lines `weight` times as bold.
std::vector<ink::Surface> drawParts(const ClothesItem& item, const ink::Box& box, double scale, double weight);
// The parts laid together, behind ones first, in one picture of the same size, on what `head`
// names (drawn between the parts behind and the front part).
ink::Surface compose(const std::vector<ink::Surface>& parts, const ink::Box& box, double scale, Head head);
// Both at once.
ink::Surface drawScaled(const ClothesItem& item, const ink::Box& box, double scale, double weight,
                        Head head = Head::None);

} // namespace content::render
