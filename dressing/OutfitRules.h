#pragma once
// OutfitRules: how an outfit is stacked into a picture of the girl, written once for every place
// that draws her: the dressing room's girl, the verdict's small figure, and the content
// generator's previews and portraits. It holds the depth of each category's pictures, the items
// drawn at depths of their own, the exclusions between categories, which parts each category's
// sprites can show, and the order in which the dressing room adds her sprites (it breaks ties of
// equal depth). depthOf() gives the depth of one picture under a stacking policy.
//
// Depths are child orders inside the girl: higher is drawn in front, negative lies behind the
// body (0); at equal depth, the sprite added or re-ordered last is drawn in front.
// Header only, no engine types (the generator includes it); any thread.
#include "dressing/ClothesCategory.h"

#include <array>
#include <string_view>

namespace OutfitRules {

// Two screens stack an outfit, by rules that differ: the dressing room draws some items at
// depths of their own; the verdict's small figure draws every category at one depth, bottoms
// lower than in the dressing room, and every part an item has.
enum class Stacking {
    DressingRoom,
    SmallFigure,
};

// The girl's own pictures, at design points (from the design's top-left corner, y down): the
// body by its top-left corner, the others by their top-right corners, like every garment.
struct DesignPoint {
    int x = 0, y = 0;
};
inline constexpr const char* kBodyPicture = "D_lanlan-hd.png";
inline constexpr DesignPoint kBodyAt{121, 121};
inline constexpr const char* kClosedEyesPicture = "biyan-hd.png";
inline constexpr DesignPoint kClosedEyesAt{290, 175};
inline constexpr const char* kBaseTshirtPicture = "jichuchangT-hd.png";
inline constexpr DesignPoint kBaseTshirtAt{338, 242};
inline constexpr DesignPoint kDefaultHairAt{386, 94}; // both parts of ClothesCategory::kDefaultHair

inline constexpr int kBodyDepth = 0;
inline constexpr int kBaseTshirtDepth = 2;

// Each category's depth, by tag (index 0 unused). A garment's further parts lie behind the body
// at the negative of it.
inline constexpr std::array<int, 9> kDressingRoomDepth = {0, 8, 6, 7, 5, 4, 1, 3, 9};
inline constexpr std::array<int, 9> kSmallFigureDepth = {0, 8, 6, 7, 5, 2, 1, 3, 9};

// How many pictures of an item the dressing room's sprites of each category show, by tag: top,
// bottom and socks have no back part, only the dress has a third.
inline constexpr std::array<int, 9> kDressingRoomParts = {0, 2, 3, 2, 1, 1, 1, 2, 2};

// Items of the dressing room drawn at depths of their own (ids as numbers: four digits).
inline constexpr int kUnderHairRangeFirst = 8049; // accessories under the hair: a range ...
inline constexpr int kUnderHairRangeLast = 8058;
inline constexpr std::array<int, 15> kUnderHairIds = {
    8001, 8002, 8005, 8008, 8009, 8010, 8011, 8013,
    8015, 8017, 8019, 8020, 8021, 8024, 8026}; // ... and these
inline constexpr std::array<int, 2> kBehindEverythingIds = {8023, 8027};
inline constexpr std::array<int, 8> kInFrontOfEverythingIds = {8059, 8061, 8062, 8063,
                                                               8064, 8065, 8066, 8068};
inline constexpr int kAnkletId = 8067;
inline constexpr std::array<int, 2> kLowBottomIds = {5005, 5008};
inline constexpr int kHighBottomId = 5039;

inline constexpr int kUnderHairDepth = 7;
inline constexpr int kBehindEverythingDepth = -10;
inline constexpr int kInFrontOfEverythingDepth = 11;
inline constexpr int kAnkletDepth = 1;      // in front of the socks, behind the shoes
inline constexpr int kLowBottomDepth = 2;   // tucked in behind the shoes
inline constexpr int kHighBottomDepth = 10; // over the hair and the accessories

// The number of a four-digit clothes id; -1 for any other text.
constexpr int itemNumber(std::string_view id)
{
    if (id.size() != 4) {
        return -1;
    }
    int number = 0;
    for (const char c : id) {
        if (c < '0' || c > '9') {
            return -1;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

template <std::size_t N>
constexpr bool listed(const std::array<int, N>& ids, int number)
{
    for (const int id : ids) {
        if (id == number) {
            return true;
        }
    }
    return false;
}

constexpr bool isUnderHair(int number)
{
    return (number >= kUnderHairRangeFirst && number <= kUnderHairRangeLast) || listed(kUnderHairIds, number);
}

// The depth of picture `part` (1 for the main picture) of the item `id` of category `tag`.
constexpr int depthOf(Stacking policy, int tag, std::string_view id, int part)
{
    if (!ClothesCategory::isTag(tag)) {
        return kBodyDepth;
    }
    const auto index = static_cast<std::size_t>(tag);
    const int category =
        policy == Stacking::DressingRoom ? kDressingRoomDepth[index] : kSmallFigureDepth[index];
    if (part > 1) {
        return -category;
    }
    if (policy == Stacking::SmallFigure) {
        return category;
    }
    const int number = itemNumber(id);
    if (tag == ClothesTagAccessory) {
        if (number == kAnkletId) {
            return kAnkletDepth;
        }
        if (listed(kInFrontOfEverythingIds, number)) {
            return kInFrontOfEverythingDepth;
        }
        if (isUnderHair(number)) {
            return kUnderHairDepth;
        }
        if (listed(kBehindEverythingIds, number)) {
            return kBehindEverythingDepth;
        }
    }
    if (tag == ClothesTagBottom) {
        if (number == kHighBottomId) {
            return kHighBottomDepth;
        }
        if (listed(kLowBottomIds, number)) {
            return kLowBottomDepth;
        }
    }
    return category;
}

// How many of an item's `parts` pictures the policy draws.
constexpr int partsShown(Stacking policy, int tag, int parts)
{
    if (!ClothesCategory::isTag(tag)) {
        return 0;
    }
    const int sprites = kDressingRoomParts[static_cast<std::size_t>(tag)];
    return policy == Stacking::SmallFigure || parts < sprites ? parts : sprites;
}

// A dress, a coat, a top or a bottom: with one on, the base T-shirt hides.
constexpr bool isMainGarment(int tag)
{
    return tag == ClothesTagDress || tag == ClothesTagCoat || tag == ClothesTagTop || tag == ClothesTagBottom;
}

// In the dressing room, putting on a garment of category `on` takes off one of `other`: a dress
// and a top or a bottom exclude each other. The hair never comes off.
constexpr bool excludes(int on, int other)
{
    if (on == ClothesTagDress) {
        return other == ClothesTagTop || other == ClothesTagBottom;
    }
    return (on == ClothesTagTop || on == ClothesTagBottom) && other == ClothesTagDress;
}
inline constexpr int kNeverOff = ClothesTagHair;

// The dressing room's girl as its set-up adds her sprites; the order breaks ties of equal depth.
enum class Piece {
    Body,
    ClosedEyes,
    BaseTshirt,
    Clothes, // the `part` picture of the category `tag`
};
struct GirlSprite {
    Piece piece;
    int tag = 0;
    int part = 0;
};
inline constexpr std::array<GirlSprite, 17> kGirlSprites = {{
    {Piece::Body},
    {Piece::ClosedEyes},
    {Piece::BaseTshirt},
    {Piece::Clothes, ClothesTagHair, 1},
    {Piece::Clothes, ClothesTagHair, 2},
    {Piece::Clothes, ClothesTagCoat, 1},
    {Piece::Clothes, ClothesTagCoat, 2},
    {Piece::Clothes, ClothesTagBottom, 1},
    {Piece::Clothes, ClothesTagShoes, 1},
    {Piece::Clothes, ClothesTagShoes, 2},
    {Piece::Clothes, ClothesTagTop, 1},
    {Piece::Clothes, ClothesTagAccessory, 1},
    {Piece::Clothes, ClothesTagAccessory, 2},
    {Piece::Clothes, ClothesTagSocks, 1},
    {Piece::Clothes, ClothesTagDress, 1},
    {Piece::Clothes, ClothesTagDress, 2},
    {Piece::Clothes, ClothesTagDress, 3},
}};

// The main pictures whose depth depends on the item: re-ordered each time they change, which
// puts them after every sprite of equal depth.
constexpr bool isReorderedOnChange(int tag)
{
    return tag == ClothesTagBottom || tag == ClothesTagAccessory;
}

// Where a clothes picture comes in the dressing room's drawing order among pictures of equal
// depth: its sprite's place in kGirlSprites, or after all of them when it is re-ordered.
constexpr int arrivalOf(int tag, int part)
{
    if (part == 1 && isReorderedOnChange(tag)) {
        return int(kGirlSprites.size());
    }
    for (std::size_t i = 0; i < kGirlSprites.size(); ++i) {
        if (kGirlSprites[i].piece == Piece::Clothes && kGirlSprites[i].tag == tag &&
            kGirlSprites[i].part == part) {
            return int(i);
        }
    }
    return int(kGirlSprites.size());
}

} // namespace OutfitRules
