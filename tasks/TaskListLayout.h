#pragma once
// TaskListLayout: the rows of the task list (TaskLayer1) on top of the room it shares with the
// other screens (RoomLayout: background, time bar, back button, clock; no flower): the mask,
// the frame, the page plate with its label, the heroine's picture and the five icon slots, top
// to bottom. Every row is scaled with the layout scales. The generator reads them too.
// Header only, no engine types; any thread.
#include "app/Placement.h"

#include <array>

namespace TaskListLayout {

using Placement::Anchor;

inline constexpr Placement::Picture kMask{"R_zhezhao-hd.png", 0, 0, Anchor::TopLeft, 0};
inline constexpr Placement::Picture kFrame{"R_kuang-hd.png", 0, 42, Anchor::TopLeft, 0};
inline constexpr Placement::Picture kPagePlate{"page-hd.png", 0, 0, Anchor::TopLeft, 128};
inline constexpr Placement::Picture kHeroine{"R_xiaolanlan-hd.png", 104, 747, Anchor::TopLeft, 0};

// The page label "%d/%d", centred on the plate's number.
inline constexpr float kPageLabelX = 57, kPageLabelY = 19;
inline constexpr int kPageLabelZ = 128;
inline constexpr const char* kPageLabelFont = "Constantia";
inline constexpr float kPageLabelFontSize = 28;
inline constexpr unsigned char kTextRed = 75, kTextGreen = 54, kTextBlue = 45; // dark brown

// The icon slots with the first page's pictures; later pages show their tasks' pictures in the
// same places, and the slots' hit rectangles keep the first page's sizes.
inline constexpr int kSlots = 5;
inline constexpr std::array<Placement::Picture, kSlots> kIconSlots = {{
    {"R_renwu_1-hd.png", 23, 73, Anchor::TopLeft, 0},
    {"R_renwu_2-hd.png", 23, 202, Anchor::TopLeft, 0},
    {"R_renwu_3-hd.png", 23, 331, Anchor::TopLeft, 0},
    {"R_renwu_4-hd.png", 23, 461, Anchor::TopLeft, 0},
    {"R_renwu_5-hd.png", 23, 591, Anchor::TopLeft, 0},
}};

// On each icon (TaskMenu), in the icon picture's own points, unscaled: the best rank's badge and
// the state's badge hung by their top-left corners, y down from the icon's top; the lock
// overlay by its bottom-left corner, y up from the icon's bottom.
inline constexpr float kRankBadgeX = 19, kRankBadgeY = 33;
inline constexpr float kStateBadgeX = 435, kStateBadgeY = 30;
inline constexpr float kLockX = 224, kLockAboveBottom = 42;

} // namespace TaskListLayout
