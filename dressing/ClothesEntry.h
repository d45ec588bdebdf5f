#pragma once
// ClothesEntry: one item of the clothes catalogue as the screens use it, read once from its
// catalogue entry (a dictionary of texts, data/DataFileKeys.h), with the names of its pictures by
// the rules of the girl, the picker's icons and the description card (ClothesPictures.h). The
// dressing room puts it on the girl; the wardrobe, the card and the verdict read the same fields.
// A plain value; reading is main-thread work, like the catalogue.
#include "platform/base/Geometry.h"
#include "platform/base/ValueDict.h"

#include <optional>
#include <string>

struct ClothesEntry {
    std::string id;
    int tag = 0;               // its category: the id's first digit (0 when that is no category)
    int parts = 1;             // "parts": how many worn pictures it has
    engine::Vec2 position;     // "position": design point of every worn picture's top-right corner
    engine::Vec2 cardPosition; // "desPosition": the same for its picture on the card
    float scale = 1;           // "scale": the card picture's own scale
    std::string price;         // "price", as written; kNotForSalePrice for an item not for sale
    bool owned = false;        // "hasbuy" is anything but "NO"
    std::string description;   // "description": the card's text

    // The item `id` as `entry` describes it. A field that is missing or cannot be read takes
    // its default (one picture, the corner), logged once for the item under `subsystem`.
    static ClothesEntry read(const std::string& id, const engine::ValueDict* entry, const char* subsystem);
    // The item as the data store's catalogue has it now; none when the catalogue has no `id`.
    static std::optional<ClothesEntry> find(const std::string& id, const char* subsystem);

    bool isForSale() const;
    std::string wornPicture(int part) const; // part 1 ... parts
    std::string iconFrame() const;           // in the category's icon sheet
    std::string cardPicture() const;
    bool hangsFromBottomOnCard() const; // its card picture is anchored by its lower edge
};
