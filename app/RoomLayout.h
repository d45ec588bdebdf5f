#pragma once
// RoomLayout: the rows of what most screens share, the room they stand in and their way back:
// the room background, the time bar along the top with the turning flower at its left end, the
// task-in-progress tag beside it, and the back button in the bottom-left corner. The clock is
// ClockLabel's. Screens take the rows they show (ScreenKit::addRoom); the generator reads them
// too. Header only, no engine types; any thread.
#include "app/Placement.h"

namespace RoomLayout {

using Placement::Anchor;
using Placement::Scaling;

inline constexpr int kBackgroundTag = 1;
inline constexpr int kTimeBarTag = 9;
inline constexpr int kDecorZ = 128; // the time bar, the flower and the task tag
inline constexpr int kClockZ = 255; // over everything; the main screen keeps it at 130

inline constexpr Placement::Picture kBackground{"M_beijing-hd.png", 0, 0, Anchor::TopLeft, 0, Scaling::Layout,
                                                kBackgroundTag};
inline constexpr Placement::Picture kTimeBar{"M_shijianlan-hd.png", 320,        30, Anchor::Centre, kDecorZ,
                                             Scaling::Layout,       kTimeBarTag};
// The flower keeps its proportions on the main screen and in the verdict; the wardrobe's menu
// scales it with the layout (ScreenKit::RoomParts::flowerScaling).
inline constexpr Placement::Picture kFlower{"M_hua-hd.png", 30,      20,
                                            Anchor::Centre, kDecorZ, Scaling::Uniform};
inline constexpr float kFlowerTurnSeconds = 1.5f; // one whole turn, for ever
inline constexpr Placement::Picture kTaskIndicator{"M_renwuing-hd.png", 138, 2, Anchor::TopRight, kDecorZ};

inline constexpr Placement::Button kBackButton{"fanhui-hd.png", "fanhui_effect-hd.png", 14, 835,
                                               Anchor::TopLeft};

} // namespace RoomLayout
