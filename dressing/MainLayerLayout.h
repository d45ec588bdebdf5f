#pragma once
// MainLayerLayout: the main screen's layout table, the one copy of it: MainLayer builds itself by
// these rows, the content generator draws the button frame, the help overlay and the pictures
// that must fit the buttons by them, and a test compares the running screen with them. The room
// (background, time bar, flower, task tag) is RoomLayout's; the girl is OutfitRules'. Header only,
// no engine types; any thread.
#include "app/Placement.h"
#include "app/RoomLayout.h"

#include <array>

namespace MainLayerLayout {

using Placement::Anchor;
using Placement::Button;
using Placement::Picture;
using Placement::Scaling;

inline constexpr int kClockZ = 130;
inline constexpr int kButtonLayerTag = 1221;
inline constexpr int kFlashZ = 200;

// The column of buttons stands on a frame shown 1.6 times as tall as its picture.
inline constexpr Picture kButtonFrame{"M_kuang-hd.png",  362, 35, Anchor::TopLeft, 0, Scaling::Layout,
                                      Placement::kNoTag, 1.6f};
inline constexpr Button kTaskButton{"M_renwu-hd.png", "M_renwu_effct-hd.png", 384, 124, Anchor::TopLeft, 12};
inline constexpr Button kWardrobeButton{
    "M_yichu-hd.png", "M_yichu_effect-hd.png", 379, 232, Anchor::TopLeft, 13};
inline constexpr Button kDiaryButton{"M_riji-hd.png", "M_riji_effect-hd.png", 377, 334, Anchor::TopLeft, 14};
// The host's two buttons have no pressed picture: the same one shows at half opacity.
inline constexpr Button kOfferWallButton{"free-coins-hd.png", "", 385, 434};
inline constexpr Button kFriendsButton{"lanlan-friends.png", "", 385, 534};
inline constexpr Button kOptionsButton{
    "M_xuanxiang-hd.png", "M_xuanxiang_effect-hd.png", 527, 811, Anchor::TopLeft, 16};
inline constexpr Button kChangeClothesButton{
    "M_vestiro-hd.png", "M_vestiro_effect-hd.png", 522, 702, Anchor::TopLeft, 17};
// The settings row, folded out by the options button.
inline constexpr Button kMusicOnButton{
    "M_yinyue-hd.png", "M_yinyue_effect-hd.png", 445, 823, Anchor::TopLeft, 18};
inline constexpr Button kMusicOffButton{
    "M_yinyue_off-hd.png", "M_yinyue_effect-hd.png", 445, 823, Anchor::TopLeft, 18};
inline constexpr Button kHelpButton{
    "M_shuoming-hd.png", "M_shuoming_effect-hd.png", 285, 823, Anchor::TopLeft, 19};
inline constexpr Button kCameraButton{
    "M_xiangji-hd.png", "M_xiangji_effect-hd.png", 365, 823, Anchor::TopLeft, 19};

// The buttons that stand on the frame, top to bottom: the frame is drawn around them.
inline constexpr std::array<Button, 5> kFramedButtons = {
    kTaskButton, kWardrobeButton, kDiaryButton, kOfferWallButton, kFriendsButton,
};
// Every button of the screen, for what checks them all (the music toggle shows its "on" row).
inline constexpr std::array<Button, 10> kButtons = {
    kTaskButton,    kWardrobeButton,      kDiaryButton,   kOfferWallButton, kFriendsButton,
    kOptionsButton, kChangeClothesButton, kMusicOnButton, kHelpButton,      kCameraButton,
};

// The friends button's badge, centred at this fraction of the button's picture (y up), scaled
// 0.8 (0.4 times the uniform scale on the large tablet).
inline constexpr const char* kFriendsBadgePicture = "tips.png";
inline constexpr float kFriendsBadgeX = 0.85f, kFriendsBadgeY = 0.7f;
inline constexpr float kFriendsBadgeScale = 0.8f;
inline constexpr float kFriendsBadgeLargeTabletScale = 0.4f;

// The mark of new clothes, on the change-clothes button's corner.
inline constexpr Picture kNewClothesIndicator{"M_gantanhao-hd.png", 484, 703};

// The camera's flash, stretched over the whole window.
inline constexpr const char* kFlashPicture = "flash-hd.png";

// How far the girl steps left (design points) while the picker is open.
inline constexpr float kGirlAsideX = -64;

} // namespace MainLayerLayout
