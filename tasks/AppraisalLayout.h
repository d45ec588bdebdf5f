#pragma once
// AppraisalLayout: the rows of the verdict (AppraisalLayer) on top of the room it shares with the
// other screens (RoomLayout: background, time bar, flower, clock; no back button). Most of it
// lies on the panel, which hangs from the screen's top-left corner scaled with the layout
// scales: a panel row's (x, y) is measured from the panel picture's top-left corner, unscaled
// (the panel scales it). The share button and the share bonus badge are placed on the screen
// with the layout scales and scaled by the smaller scale. The generator reads these rows too.
// Header only, no engine types; any thread.
#include "app/Placement.h"

#include <array>

namespace AppraisalLayout {

using Placement::Anchor;

// On the screen.
inline constexpr Placement::Picture kPanel{"P_zhezhao-hd.png", 0, 0, Anchor::TopLeft, 0};
inline constexpr Placement::Button kShareButton{"P_fenxiang-hd.png", "P_fenxiang-hd.png", 608, 70,
                                                Anchor::TopRight};
inline constexpr int kShareMenuTag = 123321;
inline constexpr unsigned char kSharePressedGrey = 166; // the pressed look: the picture tinted grey
inline constexpr Placement::Picture kBonusBadge{"jia100-hd.png", 514, 188, Anchor::TopLeft, 0};

// On the panel, in the order they come: what is there from the start ...
inline constexpr Placement::Picture kFrame{"P_beijing-hd.png", 630, 52, Anchor::TopRight, 0};
inline constexpr Placement::Picture kBubble{"P_dmspeak-hd.png", 420, 746, Anchor::TopRight, 0};
inline constexpr Placement::Picture kCat{"P_dm01-hd.png", 606, 736, Anchor::TopRight, 0};
struct TextBox {
    float x, y;
    float width, height;
};
inline constexpr TextBox kRemark{68, 788, 300, 158}; // dialogue font, black, left aligned
inline constexpr float kRemarkFontSize = 26;
// The small figure of the girl: her design points land at (x, ph - y) in a container at this
// point, scaled by 0.8 of the panel's vertical scale in both directions.
inline constexpr float kFigureX = 140, kFigureY = 776;
inline constexpr float kFigureScale = 0.8f;

// ... and what the reveal adds: the rank badge, the coins, the award-only items.
inline constexpr float kRankBadgeX = 214, kRankBadgeY = 76; // anchor top-right
inline constexpr Placement::Picture kCoinFrame{"P_jianglikuang-hd.png", 554, 314, Anchor::TopRight, 0};
inline constexpr Placement::Picture kCoin{"P_jianglicoin-hd.png", 120, 434, Anchor::TopLeft, 0};
inline constexpr float kCoinsX = 174, kCoinsY = 440; // the amount, centred
inline constexpr const char* kCoinsFont = "AppleGothic";
inline constexpr float kCoinsFontSize = 24;
// The items' icons (120 points square) hang by their top-right corners on one row of the coin
// frame, right of the coins: two places, or three as on the diary's award panel. The diary
// shows no coins beside its items; here the three icons are drawn at three quarters of their
// size in the room right of the coins (x 230 ... 545), so the amount stays in sight.
inline constexpr float kItemsY = 388;
inline constexpr std::array<float, 2> kTwoItemsX = {390, 534};
inline constexpr std::array<float, 3> kThreeItemsX = {336, 435, 534};
inline constexpr float kThreeItemsScale = 0.75f;

} // namespace AppraisalLayout
