#pragma once
// ClothesCategory: the eight clothes categories as the dressing room sees them. A category's tag
// (1 ... 8) is the first digit of every clothes id of the category, the tag of the girl's main
// sprite for it and of its button in the clothes picker; its category id ("toufa" ... "shipin")
// is the key of every outfit dictionary. Header only.
#include "data/DataFileKeys.h"

#include <string>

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

inline constexpr int kFirstTag = ClothesTagHair;
inline constexpr int kLastTag = ClothesTagAccessory;
inline constexpr int kCount = 8;

inline bool isTag(int tag)
{
    return tag >= kFirstTag && tag <= kLastTag;
}

// The category id of a tag; the empty text for a number that is no tag.
inline std::string idOfTag(int tag)
{
    return isTag(tag) ? ClothesKeys::kCategoryIds[static_cast<std::size_t>(tag - 1)] : std::string();
}

// The hair every girl starts in, and that the outfit holds before anything else is put on.
inline constexpr const char* kDefaultHair = "1055";

} // namespace ClothesCategory
