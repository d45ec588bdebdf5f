#pragma once
// ClothesPictures: the names of an item's pictures, spelled once for the screens that show
// clothes and for the content generator that draws them. Worn pictures (the girl and the small
// figure): "ID-hd.png" for an item of one part, "ID-N-hd.png" for part N of a larger one. Icons:
// the frame "iconID.png" of the category's sheet "iconT-hd.plist". The description card: a
// drawing of its own ("DID-hd.png") for the ids of kCardPictureIds, else the worn picture of a
// one-part item or the whole item in one drawing ("IDquan-hd.png"); the ids of
// kBottomAnchorIds hang from their lower edge. Header only, no engine types; any thread.
#include "dressing/OutfitRules.h"

#include <array>
#include <string>
#include <string_view>

namespace ClothesPictures {

inline constexpr std::array<int, 48> kCardPictureIds = {
    1029, 1030, 1034, 1036, 1039, 1041, 1042, 1043, 1045, 1049, 2009, 2010, 2041, 3001, 3004, 3005,
    3006, 3011, 3013, 3014, 3015, 4002, 6016, 7004, 7012, 7015, 7016, 7017, 7019, 7020, 7021, 7022,
    7024, 7030, 7031, 7038, 7039, 7040, 7043, 7047, 7050, 7052, 7053, 7054, 8023, 8027, 8032, 8040};
inline constexpr std::array<int, 6> kBottomAnchorIds = {6103, 7100, 7101, 7102, 7103, 7104};

// Picture `part` (1 ... parts) of an item drawn in `parts` pictures.
inline std::string worn(std::string_view id, int parts, int part)
{
    std::string name(id);
    if (parts != 1) {
        name += "-" + std::to_string(part);
    }
    return name + "-hd.png";
}

inline std::string iconFrame(std::string_view id)
{
    return "icon" + std::string(id) + ".png";
}

// The icon sheet of category `tag`.
inline std::string iconSheet(int tag)
{
    return "icon" + std::to_string(tag) + "-hd.plist";
}

inline bool hasOwnCardPicture(std::string_view id)
{
    return OutfitRules::listed(kCardPictureIds, OutfitRules::itemNumber(id));
}

inline bool hangsFromBottomOnCard(std::string_view id)
{
    return OutfitRules::listed(kBottomAnchorIds, OutfitRules::itemNumber(id));
}

inline std::string card(std::string_view id, int parts)
{
    if (hasOwnCardPicture(id)) {
        return "D" + std::string(id) + "-hd.png";
    }
    return parts == 1 ? worn(id, 1, 1) : std::string(id) + "quan-hd.png";
}

} // namespace ClothesPictures
