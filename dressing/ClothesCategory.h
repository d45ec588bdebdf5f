#pragma once
// ClothesCategory: the eight clothes categories, the one table of them for the game and the
// content generator. A category's tag (1 ... 8) is the first digit of every clothes id of the
// category, the tag of the girl's main sprite for it and of its button in the clothes picker;
// its category id ("toufa" ... "shipin") is the key of every outfit dictionary and of the
// catalogue; its position (0 ... 7) is its place in the catalogue, which the wardrobe counts
// its categories by. Header only, no engine types; any thread.
#include "data/DataFileKeys.h"

#include <array>
#include <string>
#include <string_view>

enum ClothesTag {
    ClothesTagHair = 1,      // "toufa"
    ClothesTagDress = 2,     // "lianyiqun"
    ClothesTagCoat = 3,      // "waitao"
    ClothesTagTop = 4,       // "shangyin"
    ClothesTagBottom = 5,    // "xiazhuang"
    ClothesTagSocks = 6,     // "wazi"
    ClothesTagShoes = 7,     // "xiezi"
    ClothesTagAccessory = 8, // "shipin"
};

namespace ClothesCategory {

struct Category {
    int tag;
    const char* id;
    int position; // in the catalogue
};

inline constexpr std::array<Category, 8> kCategories = {{
    {ClothesTagHair, ClothesKeys::kCategoryIds[0], 0},
    {ClothesTagDress, ClothesKeys::kCategoryIds[1], 1},
    {ClothesTagCoat, ClothesKeys::kCategoryIds[2], 2},
    {ClothesTagTop, ClothesKeys::kCategoryIds[3], 3},
    {ClothesTagBottom, ClothesKeys::kCategoryIds[4], 4},
    {ClothesTagSocks, ClothesKeys::kCategoryIds[5], 5},
    {ClothesTagShoes, ClothesKeys::kCategoryIds[6], 6},
    {ClothesTagAccessory, ClothesKeys::kCategoryIds[7], 7},
}};

inline constexpr int kFirstTag = ClothesTagHair;
inline constexpr int kLastTag = ClothesTagAccessory;
inline constexpr int kCount = 8;

constexpr bool isTag(int tag)
{
    return tag >= kFirstTag && tag <= kLastTag;
}

// The category id of a tag; the empty text for a number that is no tag.
inline std::string idOfTag(int tag)
{
    return isTag(tag) ? kCategories[static_cast<std::size_t>(tag - 1)].id : std::string();
}

// The tag of a category id; 0 for a text that is none.
constexpr int tagOfId(std::string_view id)
{
    for (const Category& category : kCategories) {
        if (id == category.id) {
            return category.tag;
        }
    }
    return 0;
}

// The category's place in the catalogue, and back; -1 and 0 for what is none.
constexpr int positionOfTag(int tag)
{
    return isTag(tag) ? kCategories[static_cast<std::size_t>(tag - 1)].position : -1;
}
constexpr int tagOfPosition(int position)
{
    for (const Category& category : kCategories) {
        if (category.position == position) {
            return category.tag;
        }
    }
    return 0;
}

// The tag of a clothes id: its first digit; 0 when that is no tag.
constexpr int tagOfItem(std::string_view itemId)
{
    const int digit = itemId.empty() ? 0 : itemId.front() - '0';
    return isTag(digit) ? digit : 0;
}

// The hair every girl starts in, and that the outfit holds before anything else is put on.
inline constexpr const char* kDefaultHair = "1055";

} // namespace ClothesCategory
