#pragma once
// DiaryLayout: the diary's layout table, the one copy of it: DiaryLayer builds itself by these
// rows (the room's background and time bar are RoomLayout's, its back button too), the content
// generator draws the entry pictures, badges, bars and panels to fit them, and the tests compare
// the running screen with them. Four rows a page, 177 design points apart; row r's elements are
// the r-th of each array. The award panel and the new-achievement pop-up are here too. Header
// only, no engine types; any thread.
#include "app/Placement.h"

#include <array>

namespace DiaryLayout {

using Placement::Anchor;
using Placement::Button;
using Placement::Picture;

inline constexpr int kRows = 4;
inline constexpr int kPages = 6; // 21 entries, four a page

inline constexpr int kPageZ = 0;
inline constexpr int kBadgeMenuZ = 1; // over the rows, whose pictures the badges frame
inline constexpr int kLabelZ = 128;

inline constexpr Picture kMask{"N_zhezhao-hd.png", 0, 0, Anchor::TopLeft, kPageZ};
inline constexpr Picture kDiaryPage{"N_rijibeijing-hd.png", 625, 58, Anchor::TopRight, kPageZ};
inline constexpr Picture kPagePlate{"page-hd.png", 0, 0, Anchor::TopLeft, kPageZ};

// Texts: the page number ("%d/%d") on the plate and each row's progress ("%d/%d").
struct Text {
    const char* font = "";
    float size = 0;
    unsigned char red = 0, green = 0, blue = 0;
    float x = 0, y = 0;
    Anchor anchor = Anchor::Centre;
};
inline constexpr Text kPageLabel{"Constantia", 28, 75, 54, 45, 57, 17.5f, Anchor::Centre};
inline constexpr std::array<Text, kRows> kProgressLabels = {{
    {"Constantia", 13, 75, 54, 45, 406, 202, Anchor::TopLeft},
    {"Constantia", 13, 75, 54, 45, 406, 380, Anchor::TopLeft},
    {"Constantia", 13, 75, 54, 45, 406, 556, Anchor::TopLeft},
    {"Constantia", 13, 75, 54, 45, 406, 734, Anchor::TopLeft},
}};

// The rows. The entry picture and the award picture change with the page; these are the
// first page's.
inline constexpr const char* kEntryPictureFormat = "rj_%d-hd.png";
inline constexpr std::array<Picture, kRows> kEntryPictures = {{
    {"rj_1-hd.png", 319.5f, 175.5f, Anchor::Centre},
    {"rj_2-hd.png", 319.5f, 352.5f, Anchor::Centre},
    {"rj_3-hd.png", 319.5f, 529.5f, Anchor::Centre},
    {"rj_4-hd.png", 319.5f, 706.5f, Anchor::Centre},
}};
// The award badge: one picture for both states, tagged with its row.
inline constexpr std::array<Button, kRows> kAwardBadges = {{
    {"bage_kong-hd.png", "bage_kong-hd.png", 621, 84, Anchor::TopRight, 0},
    {"bage_kong-hd.png", "bage_kong-hd.png", 621, 258, Anchor::TopRight, 1},
    {"bage_kong-hd.png", "bage_kong-hd.png", 621, 436, Anchor::TopRight, 2},
    {"bage_kong-hd.png", "bage_kong-hd.png", 621, 612, Anchor::TopRight, 3},
}};
inline constexpr std::array<Picture, kRows> kBarFrames = {{
    {"N_jindutiao_kong-hd.png", 406, 214, Anchor::TopRight},
    {"N_jindutiao_kong-hd.png", 406, 392, Anchor::TopRight},
    {"N_jindutiao_kong-hd.png", 406, 568, Anchor::TopRight},
    {"N_jindutiao_kong-hd.png", 406, 746, Anchor::TopRight},
}};
// The fill grows from the bar's left edge, over the frame.
inline constexpr std::array<Picture, kRows> kBarFills = {{
    {"N_jindutiao_man-hd.png", 406, 214, Anchor::TopRight},
    {"N_jindutiao_man-hd.png", 406, 392, Anchor::TopRight},
    {"N_jindutiao_man-hd.png", 406, 568, Anchor::TopRight},
    {"N_jindutiao_man-hd.png", 406, 746, Anchor::TopRight},
}};
inline constexpr std::array<Picture, kRows> kNewMarkers = {{
    {"M_new-hd.png", 72, 82, Anchor::TopRight},
    {"M_new-hd.png", 72, 260, Anchor::TopRight},
    {"M_new-hd.png", 72, 436, Anchor::TopRight},
    {"M_new-hd.png", 72, 616, Anchor::TopRight},
}};
inline constexpr std::array<Picture, kRows> kAwardPictures = {{
    {"dajinbi-hd.png", 546, 175, Anchor::Centre},
    {"xiaoxiaojinbi-hd.png", 546, 353, Anchor::Centre},
    {"xiaojinbi-hd.png", 546, 529, Anchor::Centre},
    {"xiaojinbi-hd.png", 546, 707, Anchor::Centre},
}};

// The award panel, shown from a payment until the next touch begins. Everything of it carries
// kAwardTag so that one sweep takes it away.
inline constexpr int kAwardTag = 999;
inline constexpr int kAwardZ = 2;
inline constexpr Picture kAwardPanel{"P_jianglikuang-hd.png",    554,      314, Anchor::TopRight, kAwardZ,
                                     Placement::Scaling::Layout, kAwardTag};
inline constexpr Picture kAwardCoin{"P_jianglicoin-hd.png",     120,      434, Anchor::TopLeft, kAwardZ,
                                    Placement::Scaling::Layout, kAwardTag};
inline constexpr Text kAwardAmount{"AppleGothic", 24, 0, 0, 0, 174, 440, Anchor::Centre};
// The clothes' icons, the frame "icon" + id + ".png" of the icon sheets, one place per item.
inline constexpr std::array<Picture, 3> kAwardIcons = {{
    {"", 246, 388, Anchor::TopRight, kAwardZ, Placement::Scaling::Layout, kAwardTag},
    {"", 390, 388, Anchor::TopRight, kAwardZ, Placement::Scaling::Layout, kAwardTag},
    {"", 534, 388, Anchor::TopRight, kAwardZ, Placement::Scaling::Layout, kAwardTag},
}};
inline constexpr const char* kIconFrameFormat = "icon%s.png";
inline constexpr const char* kIconSheetFormat = "icon%d-hd.plist"; // 1 ... 8, one per category
inline constexpr int kIconSheets = 8;

// The new-achievement pop-up, added at kPopUpZ to the screen it announces on.
inline constexpr Picture kNewAchievement{"N_xinchengjiu-hd.png", 518, 310, Anchor::TopRight};
inline constexpr int kPopUpZ = 100;

} // namespace DiaryLayout
