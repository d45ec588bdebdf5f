#pragma once
// AppWallLayout: the offer-wall panel's layout table, the one copy of it: AppWallLayer builds
// itself by these rows and the content generator lays the panel out by them. Header only, no
// engine types; any thread.
#include "app/Placement.h"

#include <array>

namespace AppWallLayout {

using Placement::Picture;

inline constexpr Picture kMask{"R_zhezhao-hd.png", 0, 0};
inline constexpr Picture kFrame{"R_kuang-hd.png", 0, 42};

// The gift boxes, centred at their design points and shown 1.5 times their size, each with its
// caption (the data store's font at size 24, shown 1.5 times) 100 points below its centre.
struct Box {
    const char* caption;
    float x, y;
};
inline constexpr const char* kBoxPicture = "X_lihe_xiao-hd.png";
inline constexpr const char* kBoxPressedPicture = "X_lihe_da-hd.png";
inline constexpr float kBoxScale = 1.5f;
inline constexpr float kCaptionSize = 24;
inline constexpr float kCaptionBelowBox = 100;
inline constexpr std::array<Box, 5> kBoxes = {{
    {"神秘礼包", 220, 180},
    {"豪华礼包", 420, 180},
    {"假日礼包", 220, 580},
    {"庆典礼包", 420, 580},
    {"乐活礼包", 520, 400}, // never shown
}};

} // namespace AppWallLayout
