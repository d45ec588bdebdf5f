#pragma once
// WardrobeLayout: the wardrobe's layout tables, the one copy of them: the category menu
// (ClothespressMenuLayer), the pages (ClothespressLayer) and the description card
// (DescriptionLayer) build themselves by these rows, and the content generator can draw and
// check the rack, the hangers and the plates by them. The room (background, time bar, flower,
// task tag, back button) is RoomLayout's.
//
// Two kinds of positions. Rows of the screen are design points as everywhere (Placement.h).
// Rows "in the mask" are points of the mask picture itself, unscaled, measured from its
// top-left corner with y down: a screen puts them at (x, maskH - y) in the mask sprite, which
// carries the layout scale for all of them. Header only, no engine types; any thread.
#include "app/Placement.h"

#include <array>

namespace WardrobeLayout {

using Placement::Anchor;
using Placement::Button;
using Placement::Picture;
using Placement::Scaling;

// Sounds of the wardrobe.
inline constexpr const char* kHangerSound = "yichuanjian.wav";
inline constexpr const char* kPageSound = "yichuhuadong.wav";
inline constexpr const char* kBackSound = "anjianyin.wav";

// The language table's texts under a slot's icon and on the card.
inline constexpr const char* kOwnedTextKey = "hasbuyed";
inline constexpr const char* kNotForSaleTextKey = "nottosale";

// Both screens stand on the mask, whose unscaled height places the rack and what hangs on it.
inline constexpr Picture kMask{"W_zhezhao-hd.png", 0, 0, Anchor::TopLeft, 0};
// In the mask.
inline constexpr Picture kRack{"W_guagoujia-hd.png", 9, 64, Anchor::TopLeft, 1};
inline constexpr Picture kHook{"W_guagou-hd.png", 70, 71, Anchor::TopLeft, 3};

// The hangers: at rest, and the swing's frames (left, middle, right, middle).
inline constexpr const char* kHangerPicture = "W_yijiayuan_zhong-hd.png";
inline constexpr std::array<const char*, 4> kSwingFrames = {
    "W_yijiayuan_zuo-hd.png", "W_yijiayuan_zhong-hd.png", "W_yijiayuan_you-hd.png",
    "W_yijiayuan_zhong-hd.png"};

// The hanger grid, in the mask: the menu uses the first two rows, the pages all three.
inline constexpr int kColumns = 4;
inline constexpr std::array<float, kColumns> kHangerX = {11, 160, 309, 457};
inline constexpr std::array<float, 3> kHangerY = {72, 329, 588};

// The coin balance, bottom right of both screens.
inline constexpr Picture kCoinBar{"W_dajiagelan-hd.png", 363, 862, Anchor::TopLeft, 4};
inline constexpr Picture kCoinLabel{"", 453, 888, Anchor::TopLeft, 4, Scaling::Layout, 1};
inline constexpr const char* kCoinFont = "AppleGothic";
inline constexpr float kCoinFontSize = 34;

// The category menu.
namespace Menu {
inline constexpr int kHangerMenuZ = 2;
inline constexpr int kPictureZ = 3;
inline constexpr int kRows = 2;
// The category pictures (tag k = the category's position 0 ... 7), hung by their top-right
// corner beside their hanger, in the mask.
inline constexpr std::array<float, kColumns> kPictureX = {151, 300, 450, 598};
inline constexpr std::array<float, kRows> kPictureY = {147, 403};
inline constexpr std::array<const char*, 8> kCategoryPictures = {
    "W_faxing-hd.png",    "W_lianyiqun-hd.png", "W_waitao-hd.png", "W_shangyi-hd.png",
    "W_xiazhuang-hd.png", "W_wazi-hd.png",      "W_xiezi-hd.png",  "W_shipin-hd.png"};
inline constexpr Picture kSister{"W_jiejie-hd.png", 0, 614, Anchor::TopLeft, 6};
inline constexpr float kSwingSeconds = 0.1f; // a frame of the swing; the pages come on the fifth
} // namespace Menu

// The pages of a category.
namespace Page {
inline constexpr int kRows = 3;
inline constexpr int kSlots = kRows * kColumns; // twelve to a page
inline constexpr int kDecorZ = 128;
// The room's background hangs from the window's bottom edge, lifted where the window is taller
// than the design or framed: (0, 176) on the tall phone, (0, 32) and (0, 64) on the tablets.
inline constexpr float kTallPhoneBackgroundY = 176;
inline constexpr float kTabletBackgroundY = 32;
inline constexpr float kLargeTabletBackgroundY = 64;
inline constexpr Picture kPagePlate{"page-hd.png", 0, 0, Anchor::TopLeft, kDecorZ};
inline constexpr Picture kPageLabel{"", 57, 19, Anchor::Centre, kDecorZ, Scaling::Layout, 2};
inline constexpr const char* kPageFont = "Constantia";
inline constexpr float kPageFontSize = 28;
inline constexpr unsigned char kPageColour[3] = {75, 54, 45};
// In the page container (the mask's coordinates).
inline constexpr int kOldPageZ = 2;
inline constexpr int kContainerZ = 2;
inline constexpr int kHangerMenuZ = -1;
inline constexpr Picture kPricePlate{"W_jiagelan-hd.png", 22, 268, Anchor::TopLeft, 5};
inline constexpr std::array<float, kColumns> kIconX = {164, 312, 461, 609};
inline constexpr std::array<float, kRows> kIconY = {136, 394, 651};
inline constexpr std::array<float, kColumns> kPriceX = {104, 252, 401, 549};
inline constexpr std::array<float, kRows> kPriceY = {306, 564, 821};
inline constexpr int kIconZ = 3;
inline constexpr int kQuestionMarkZ = 4;
inline constexpr int kPriceZ = 6;
inline constexpr const char* kQuestionMark = "wenhao-hd.png";
inline constexpr const char* kPriceFont = "AppleGothic";
inline constexpr float kPriceFontSize = 26;
// An icon not owned is darkened; owned ones, and the login T-shirts 4208 ... 4212 always, show
// their own colours.
inline constexpr unsigned char kDarkened = 50;
inline constexpr int kFullColourFirst = 4208;
inline constexpr int kFullColourLast = 4212;
// The slide of one page for the next: both pages move a mask's width in this long, eased.
inline constexpr float kSlideSeconds = 0.5f;
inline constexpr float kSlideRate = 2;
inline constexpr float kSwingSeconds = 0.2f;
// The dialogs and the card stand over the page at this z-order.
inline constexpr int kDialogZ = 6;
} // namespace Page

// The description card of an owned item.
namespace Card {
inline constexpr Picture kCard{"W_yifushuoming-hd.png", 622, 254, Anchor::TopRight, 0};
inline constexpr float kDescriptionX = 341, kDescriptionY = 334; // top-left of the text box
inline constexpr float kDescriptionWidth = 243, kDescriptionHeight = 223;
inline constexpr float kDescriptionFontSize = 24;
inline constexpr Picture kStatus{"", 479, 648, Anchor::TopLeft, 0};
inline constexpr const char* kStatusFont = "AppleGothic";
inline constexpr float kStatusFontSize = 26;
} // namespace Card

} // namespace WardrobeLayout
