#pragma once
// PickerLayout: the clothes picker's layout table, the one copy of it: the two panels build
// themselves by these rows, the content generator draws the panel, the buttons and the help by
// them, and a test compares the running panels with them. Positions are design points of the
// panel shown at rest; a panel slides in from its hidden offset. Header only, no engine types;
// any thread.
#include "app/Placement.h"
#include "dressing/ClothesCategory.h"

#include <array>

namespace PickerLayout {

using Placement::Anchor;
using Placement::Button;
using Placement::Picture;

// Both panels stand on the same picture.
inline constexpr Picture kPanel{"D_vestirolan1-hd.png", 380, 26};

// The category menu: a button per category (tagged with the category's tag, in tag order) and
// its "new" badge, which hangs 4 points below the design's badge line.
inline constexpr std::array<Button, 8> kCategoryButtons = {{
    {"D_faxing-hd.png", "D_faxing_effect-hd.png", 395, 66, Anchor::TopLeft, ClothesTagHair},
    {"D_lianyiqun-hd.png", "D_lianyiqun_effect-hd.png", 395, 175, Anchor::TopLeft, ClothesTagDress},
    {"D_waitao-hd.png", "D_waitao_effect-hd.png", 395, 283, Anchor::TopLeft, ClothesTagCoat},
    {"D_shangyi-hd.png", "D_shangyi_effect-hd.png", 395, 392, Anchor::TopLeft, ClothesTagTop},
    {"D_xiazhuang-hd.png", "D_xiazhuang_effect-hd.png", 395, 501, Anchor::TopLeft, ClothesTagBottom},
    {"D_wazi-hd.png", "D_wazi_effect-hd.png", 395, 608, Anchor::TopLeft, ClothesTagSocks},
    {"D_xiezi-hd.png", "D_xiezi_effect-hd.png", 395, 717, Anchor::TopLeft, ClothesTagShoes},
    {"D_shipin-hd.png", "D_shipin_effect-hd.png", 395, 827, Anchor::TopLeft, ClothesTagAccessory},
}};
inline constexpr int kBadgeZ = 1;
inline constexpr std::array<Picture, 8> kBadges = {{
    {"M_new-hd.png", 392, 51 + 4, Anchor::TopLeft, kBadgeZ},
    {"M_new-hd.png", 392, 160 + 4, Anchor::TopLeft, kBadgeZ},
    {"M_new-hd.png", 392, 270 + 4, Anchor::TopLeft, kBadgeZ},
    {"M_new-hd.png", 392, 379 + 4, Anchor::TopLeft, kBadgeZ},
    {"M_new-hd.png", 392, 489 + 4, Anchor::TopLeft, kBadgeZ},
    {"M_new-hd.png", 392, 596 + 4, Anchor::TopLeft, kBadgeZ},
    {"M_new-hd.png", 392, 705 + 4, Anchor::TopLeft, kBadgeZ},
    {"M_new-hd.png", 392, 813 + 4, Anchor::TopLeft, kBadgeZ},
}};
inline constexpr Button kCloseButton{"M_vestiro-hd.png", "M_vestiro_effect-hd.png", 278, 702};

// The item list: a table of 240 x 920 design points with rows 120 high, its icon and the worn
// mark centred in each row. Its bottom edge: above the tall phone's filler, level with the
// frame's inner edge on the tablets, clear of the empty band at the bottom elsewhere; on the
// tablets it moves left with the design area inside the frame.
inline constexpr float kTableWidth = 240;
inline constexpr float kTableHeight = 920;
inline constexpr float kCellHeight = 120;
inline constexpr float kTallPhoneTableY = 176;
// The table's top stays under the time bar along the window's top (RoomLayout::kTimeBar, 60
// high), so that the first row shows whole: where the design's 920 would reach higher, the
// table is that much shorter, its bottom where the design puts it.
inline constexpr float kTableTopGap = 60;
inline constexpr float kTableYShare = 0.08f;
inline constexpr float kTabletShiftX = 120;
inline constexpr float kLargeTabletShiftX = 280;
inline constexpr const char* kWornMark = "D_use-hd.png";

// A panel at rest at the origin slides this far right (times sx) to hide, mostly off screen.
inline constexpr float kHiddenOffsetX = 246;
// Every slide of a panel, and the girl's step aside, is a move of this long eased in and out.
inline constexpr float kSlideSeconds = 0.5f;
inline constexpr float kSlideRate = 2.0f;

} // namespace PickerLayout
