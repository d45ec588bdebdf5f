/*
 * Pairs asset names with the pixel dimensions of their canvases at compile time, and declares the
 * two functions that consult those pairs. A caller hands pictureSize a concrete asset name and
 * gets back a copy of the row, or an empty optional that it must handle before reading a width or
 * height. matchesSizeName gives the rule by which a row holding '#' stands for concrete names,
 * while a row without it stands for its own name alone. The table is constant, so threads drawing
 * different pictures can read it together without a lock. Names registered as picture jobs must
 * agree with the names here to the letter.
 */
#pragma once
// The size of every interface picture, and why. One pixel is one point of the 640x960 design
// on the base phone. Positions below are design positions (from the top-left corner, y down)
// at which the screens place the pictures; "top-left at", "top-right at", "centred at" name
// the anchor the screen uses. The drawing code takes every canvas size from this table, and
// the layout checks (tests/screens) place the pictures with it, so a size changes here only.
// A name with '#' stands for a family: '#' matches the number (R_renwu_#-hd.png is every task
// icon).
#include <optional>
#include <string_view>

namespace content::screens {

// One row of the table, built by position from a braced list: name, width, height, reason. Width
// and height are both int, so exchanging those two fields, or two numbers in a row, still compiles
// and turns a 278x380 canvas into a 380x278 one. Text is held as plain pointers to string
// literals, which lets the whole table be a compile-time constant. Copying a row copies the
// pointers and not the characters, and the copy stays valid for the whole run because literals are
// never freed. A row built from a temporary string would not have that guarantee.
struct PictureSize {
    // The full asset name with its suffix and extension, since the ending is part of the name:
    // "page-hd.png" and "page.png" would be different pictures. A ".jpg" ending also goes with
    // being written as JPEG. Where '#' appears it needs at least one digit: "R_renwu_#-hd.png"
    // covers R_renwu_7-hd.png and R_renwu_12-hd.png, but not R_renwu_locked-hd.png, which
    // therefore has its own row. "i50#.png" covers the fillers i500.png to i509.png. Compare this
    // by its characters, for instance through a string_view, because == on two const char*
    // compares addresses.
    const char* name;
    // Pixels across before any scaling by the screen, so a scaled picture is sized backwards from
    // what it must cover: 582 x 1.1 = 640.2 just fills the 640-point window. The anchor decides
    // which edge moves when this changes. A picture placed by its top-left grows to the right, a
    // centred one grows by half on each side, and one placed by its top-right grows to the left:
    // the appraisal frame's right edge stays at 630, so its 620 puts the left edge at 10, and 630
    // would put it at 0.
    int width;
    // Pixels down before any stretching: the button column frame is 380 high, shown 1.6 times as
    // tall, which gives 608 and carries it from y 35 to 643. Its drawing is squeezed by the same
    // factor so that it looks right once stretched. The height can't be trimmed to the part that
    // is painted. The wardrobe mask's feet end at y 860, yet it has to stay 960 high because the
    // rack is placed by that height. For a bottom anchor the height sets the top edge: the lock,
    // 42 up in a 124-high icon, starts at 124 - 42 - 80 = 2.
    int height;
    // The arithmetic behind the two numbers, to be redone whenever they or a screen position
    // change. A range is the position plus the size: the tasks button at y 124 with height 92 ends
    // at 216, which leaves 16 points before the wardrobe button at 232. "Clear of" names the
    // neighbour that limits growth in that direction. Long reasons are adjacent literals that the
    // compiler joins, so each piece but the last must end with its own space, and a comma between
    // pieces would start an extra initialiser that the struct has no field for.
    const char* why;
};

// The array takes its length from its rows, and inline constexpr gives every source file the same
// object, ready before any code runs. No '#' pattern here also fits another row's name, so a name
// has one answer whatever order the rows are searched in; keep that true when adding a row.
// Pictures that replace each other in place, such as a button and its pressed form or the three
// hanger positions, share one size so that nothing shifts at the swap. Changing a row resizes the
// canvas but doesn't move shapes drawn at fixed coordinates: the page plate's right side stays at
// x 110, which leaves 4 pixels of its 114 for the outline.
inline constexpr PictureSize kPictureSizes[] = {
    // Title, logo, launch picture, frames of the other window sizes
    {"B_biaotijiemian-hd.jpg", 640, 960, "title screen, centred and scaled by the layout scales: the design screen"},
    {"i5_B_biaotijiemian-hd.jpg", 640, 1136, "title screen of the tall phone, unscaled"},
    {"B_biaotixingxing-hd.png", 120, 120, "star centred at (280, 740), turning: square so it spins in place"},
    {"B_biaotidianji-hd.png", 320, 80,
     "call to start, shown once taps count, centred 121 points above the title picture's bottom edge"},
    {"TiloLogo.png", 582, 949,
     "maker's logo at the window centre, scaled 1.1 x (1, 0.92): 640x960 on the base phone, "
     "and the window on the tablets too, so it covers the title until it fades"},
    {"TiloLogoL.png", 640, 1136, "maker's logo on the tall phone, unscaled: the whole window"},
    {"Default@2x.png", 640, 1044,
     "launch picture at the window centre scaled (1, 0.92) on the base phone: 1044 x 0.92 "
     "covers 960, and 1044 x 1.089 covers the tall phone's 1136"},
    {"yidaidi.png", 768, 1024,
     "tablet frame over the screen: the 640x960 design shows through its opening at (64, 32)"},
    {"i50#.png", 640, 176, "tall-phone filler: the 176-point strip under the 960-point design of a 640x1136 window"},
    {"flash-hd.png", 1536, 2048,
     "camera flash cut to the window rectangle (0, 0, W, H): as large as the largest window"},

    // Rooms, masks and frames: everything a screen lays over the whole design
    {"M_beijing-hd.png", 640, 960, "room background of every screen, top-left at (0, 0)"},
    {"W_zhezhao-hd.png", 640, 960,
     "wardrobe mask; its height is the maskH the rack is placed by, and the hanger hit "
     "rectangles match the hangers when it is 960 high"},
    {"R_zhezhao-hd.png", 640, 960, "task list mask, also the offer-wall panel's backdrop"},
    {"S_zhezhao-hd.png", 640, 960, "task dialogue mask"},
    {"N_zhezhao-hd.png", 640, 960, "diary mask"},
    {"P_zhezhao-hd.png", 640, 960, "appraisal panel: its height ph makes the panel's coordinates the design's"},
    {"zhujiemianshuoming-hd.png", 640, 960, "main screen help overlay, drawn from the top of the design"},
    {"renwujiemianxuanxiangshuoming-hd.png", 640, 960, "task list help overlay"},
    {"renwuduihuajiemianshuoming-hd.png", 640, 960, "task dialogue help overlay"},
    {"M_shijianlan-hd.png", 640, 60,
     "time bar centred at (320, 30): the top 60 points, under the clock and the flower"},
    {"M_hua-hd.png", 40, 40, "flower centred at (30, 20) in the time bar's left end; square, it turns"},
    {"M_kuang-hd.png", 278, 380,
     "button column frame, top-left at (362, 35), shown 1.6 times as tall: x 362..640, "
     "y 35..643, behind the tasks ... friends buttons"},
    {"page-hd.png", 114, 40, "page plate at the top-left corner; the page label is centred on it at (57, 19)"},
    {"R_kuang-hd.png", 640, 690,
     "task list frame, top-left at (0, 42): y 42..732 around the five icons (73..715); "
     "the offer-wall gift boxes and captions sit on it too"},
    {"S_duihuakuang-hd.png", 620, 780,
     "dialogue box, top-right at (630, 52): x 10..630, y 52..832, with the heroine's "
     "bubble round the label at (280, 156) and the speaker's round (84, 480)"},
    {"P_beijing-hd.png", 620, 728,
     "appraisal frame, top-right at panel (630, 52): y 52..780 round the small figure "
     "(about x 237..452, y 105..770)"},
    {"N_rijibeijing-hd.png", 600, 770, "diary page, top-right at (625, 58): x 25..625, y 58..828 round the four rows"},
    {"D_vestirolan1-hd.png", 260, 934,
     "picker panel, top-left at (380, 26): x 380..640, y 26..960 behind the eight "
     "category buttons and the item list (240 wide from x 400)"},

    // Main screen buttons (all top-left at their position)
    {"M_renwu-hd.png", 236, 92, "tasks button at (384, 124): x 384..620, y 124..216, clear of the wardrobe at 232"},
    {"M_renwu_effct-hd.png", 236, 92, "pressed tasks button"},
    {"M_yichu-hd.png", 236, 92, "wardrobe button at (379, 232): y 232..324, clear of the diary at 334"},
    {"M_yichu_effect-hd.png", 236, 92, "pressed wardrobe button"},
    {"M_riji-hd.png", 236, 92, "diary button at (377, 334): y 334..426, clear of the offer wall at 434"},
    {"M_riji_effect-hd.png", 236, 92, "pressed diary button"},
    {"free-coins-hd.png", 232, 88, "offer-wall button at (385, 434): y 434..522, clear of the friends button at 534"},
    {"lanlan-friends.png", 232, 88, "friends button at (385, 534): y 534..622, inside the frame (..643)"},
    {"tips.png", 44, 44, "friends badge at 0.8 scale centred at (0.85, 0.7) of the friends button: inside it"},
    {"M_vestiro-hd.png", 104, 100,
     "change-clothes button at (522, 702) and the picker's close button at (278, 702), "
     "which ends at 382 by the panel's edge (380)"},
    {"M_vestiro_effect-hd.png", 104, 100, "pressed change-clothes button"},
    {"M_xuanxiang-hd.png", 100, 100, "options button at (527, 811): x 527..627, under change clothes (..802)"},
    {"M_xuanxiang_effect-hd.png", 100, 100, "pressed options button"},
    {"M_shuoming-hd.png", 72, 72, "help button at (285, 823): the settings row is spaced 80 apart"},
    {"M_shuoming_effect-hd.png", 72, 72, "pressed help button"},
    {"M_xiangji-hd.png", 72, 72, "camera button at (365, 823)"},
    {"M_xiangji_effect-hd.png", 72, 72, "pressed camera button"},
    {"M_yinyue-hd.png", 72, 72, "music button at (445, 823): x 445..517, clear of options at 527"},
    {"M_yinyue_effect-hd.png", 72, 72, "pressed music button"},
    {"M_yinyue_off-hd.png", 72, 72, "music button, music off"},
    {"M_gantanhao-hd.png", 40, 44, "new-clothes mark, top-left at (484, 703): on the change-clothes button's corner"},
    {"M_renwuing-hd.png", 80, 36, "task-in-progress tag, top-right at (138, 2): x 58..138, right of the flower"},
    {"M_new-hd.png", 58, 30, "new badge on a picker button's top-left corner (392, y + 4) and on a diary row (72, 82)"},

    // Clothes picker
    {"D_faxing-hd.png", 228, 100, "hair button at (395, 66): x 395..623; the eight buttons are 108 apart"},
    {"D_faxing_effect-hd.png", 228, 100, "pressed hair button"},
    {"D_lianyiqun-hd.png", 228, 100, "dress button at (395, 175)"},
    {"D_lianyiqun_effect-hd.png", 228, 100, "pressed dress button"},
    {"D_waitao-hd.png", 228, 100, "coat button at (395, 283)"},
    {"D_waitao_effect-hd.png", 228, 100, "pressed coat button"},
    {"D_shangyi-hd.png", 228, 100, "top button at (395, 392)"},
    {"D_shangyi_effect-hd.png", 228, 100, "pressed top button"},
    {"D_xiazhuang-hd.png", 228, 100, "bottom button at (395, 501)"},
    {"D_xiazhuang_effect-hd.png", 228, 100, "pressed bottom button"},
    {"D_wazi-hd.png", 228, 100, "socks button at (395, 608)"},
    {"D_wazi_effect-hd.png", 228, 100, "pressed socks button"},
    {"D_xiezi-hd.png", 228, 100, "shoes button at (395, 717)"},
    {"D_xiezi_effect-hd.png", 228, 100, "pressed shoes button"},
    {"D_shipin-hd.png", 228, 100, "accessories button at (395, 827): y 827..927"},
    {"D_shipin_effect-hd.png", 228, 100, "pressed accessories button"},
    {"D_use-hd.png", 120, 120, "worn mark centred on the 120x120 icon of a 240x120 list cell"},

    // Wardrobe
    {"W_guagoujia-hd.png", 622, 580, "rack, top-left at mask (9, 64): three rods under the hanger rows (72, 329, 588)"},
    {"W_yijiayuan_zhong-hd.png", 148, 247,
     "hanger at rest: its size is the slot's hit box, x 11..159 (columns 149 "
     "apart), y 72..319 round the icon and the price; the last row ends at "
     "835, where the back button's box begins"},
    {"W_yijiayuan_zuo-hd.png", 148, 247, "hanger swung left; same size, the hit box does not move"},
    {"W_yijiayuan_you-hd.png", 148, 247, "hanger swung right"},
    {"W_guagou-hd.png", 504, 544, "hook clips of the twelve hangers, top-left at (70, 71), over the hangers' hooks"},
    {"W_jiagelan-hd.png", 590, 574,
     "price plates of the twelve slots, top-left at (22, 268): each plate centred on its "
     "price label (104 + 148.5 column, 306 + 257.5 row)"},
    {"W_dajiagelan-hd.png", 262, 76, "coin bar, top-left at (363, 862); the balance label starts at (453, 888)"},
    {"W_faxing-hd.png", 124, 166, "hair picture, top-right at (151, 147): on the first hanger, inside its hit box"},
    {"W_lianyiqun-hd.png", 124, 166, "dress picture, top-right at (300, 147)"},
    {"W_waitao-hd.png", 124, 166, "coat picture, top-right at (450, 147)"},
    {"W_shangyi-hd.png", 124, 166, "top picture, top-right at (598, 147)"},
    {"W_xiazhuang-hd.png", 124, 166, "bottom picture, top-right at (151, 403)"},
    {"W_wazi-hd.png", 124, 166, "socks picture, top-right at (300, 403)"},
    {"W_xiezi-hd.png", 124, 166, "shoes picture, top-right at (450, 403)"},
    {"W_shipin-hd.png", 124, 166, "accessories picture, top-right at (598, 403)"},
    {"wenhao-hd.png", 120, 120, "question mark over a 120x120 icon not owned, top-right at the icon's position"},
    {"W_yifushuoming-hd.png", 600, 470,
     "description card, top-right at (622, 254): x 22..622, y 254..724, round the "
     "picture (x 40..330), the text box (341..584, 334..557) and the status (479, 648)"},
    {"W_querengoumai-hd.png", 424, 270,
     "purchase question, by the dialogs' panel row (ConfirmationDialogLayout): round the yes and no "
     "buttons of their rows, both within its width, with room for the words above them"},
    {"W_goldbuzu-hd.png", 424, 270, "coin shortfall question, placed like the purchase question"},
    {"feimaipin-hd.png", 424, 200,
     "not-for-sale notice, by the dialogs' panel row: no buttons, a tap outside closes it"},
    {"yes-hd.png", 130, 76, "yes button, by its row in the dialogs' layout, left of the no button"},
    {"yes_effect-hd.png", 130, 76, "pressed yes button"},
    {"no-hd.png", 130, 76, "no button, by its row in the dialogs' layout"},
    {"no_effect-hd.png", 130, 76, "pressed no button"},
    {"fanhui-hd.png", 118, 88, "back button at (14, 835): x 14..132, clear of the accept button at 137"},
    {"fanhui_effect-hd.png", 118, 88, "pressed back button"},

    // Task list
    {"R_renwu_#-hd.png", 590, 124, "task icon at (23, 73 + 129 slot): x 23..613, 124 high in its 129-130 point slot"},
    {"R_rank01-hd.png", 80, 80, "A badge, top-left at (19, 33) in the icon: inside it (19..99, 33..113)"},
    {"R_rank02-hd.png", 80, 80, "S badge"},
    {"R_rank03-hd.png", 80, 80, "B badge"},
    {"R_rank04-hd.png", 80, 80, "F badge"},
    {"R_renwuzhong-hd.png", 136, 64, "in-progress badge, top-left at (435, 30) in the icon: 435..571, 30..94"},
    {"R_pingjiazhong-hd.png", 136, 64, "being-appraised badge, placed like the in-progress badge"},
    {"R_yipingjia-hd.png", 136, 64, "appraised badge, placed like the in-progress badge"},
    {"R_renwu_locked-hd.png", 204, 80,
     "lock, bottom-left at (224, 42 up) in the icon: 224..428, 2..82 from its top, "
     "over the icon's title, so a locked task shows its number only"},

    // Task dialogue
    {"S_accept-hd.png", 200, 90, "accept button at (137, 846): x 137..337, clear of complete at 382"},
    {"S_accept_effect-hd.png", 200, 90, "accept button pressed or disabled"},
    {"S_complete-hd.png", 200, 90, "complete button at (382, 847): x 382..582"},
    {"S_complete_effect-hd.png", 200, 90, "complete button pressed or disabled"},
    {"S_querenaccept-hd.png", 424, 270, "accept question, placed like the purchase question"},
    {"S_querencomplete-hd.png", 424, 270, "submit question, placed like the purchase question"},
    {"S_tishi-hd.png", 424, 200,
     "hint without a main garment, where the dialogs' panel row puts a question; the next tap removes it"},

    // Appraisal
    {"P_dmspeak-hd.png", 384, 206,
     "speech bubble, top-right at panel (420, 746): x 36..420, y 746..952 round the "
     "remark box (68..368, 788..946), its tail towards the cat (386..606)"},
    {"P_fenxiang-hd.png", 100, 100, "share button, top-right at (608, 70): x 508..608, y 70..170"},
    {"jia100-hd.png", 84, 40, "share bonus badge, top-left at (514, 188), under the share button"},
    {"P_huizhang01-hd.png", 150, 150, "A badge, top-right at panel (214, 76): x 64..214, left of the figure (237..)"},
    {"P_huizhang02-hd.png", 150, 150, "B badge"},
    {"P_huizhang03-hd.png", 150, 150, "S badge"},
    {"P_huizhang04-hd.png", 150, 150, "F badge"},
    {"P_jianglikuang-hd.png", 470, 236,
     "award panel, top-right at (554, 314): x 84..554, y 314..550 round the coin "
     "(120..230) and the icons (126..534, 388..508)"},
    {"P_jianglicoin-hd.png", 110, 90, "coins, top-left at (120, 434): the amount is centred over them at (174, 440)"},

    // Diary
    {"rj_#-hd.png", 560, 166, "diary entry, centred at (319.5, 175.5 + row): x 39.5..599.5, 166 high, rows 177 apart"},
    {"bage_kong-hd.png", 150, 170,
     "award badge, top-right at (621, 84 + row): a hollow frame centred on the award "
     "picture (546, 175)"},
    {"N_jindutiao_kong-hd.png", 290, 24, "empty progress bar, top-right at (406, 214 + row): x 116..406"},
    {"N_jindutiao_man-hd.png", 290, 24, "bar fill over the empty bar, same place and size"},
    {"N_xinchengjiu-hd.png", 400, 240,
     "new-achievement pop-up, by its row (DiaryLayout), in the screen it announces on"},
    {"dajinbi-hd.png", 110, 104, "big coin award, centred at (546, 175) inside the award badge's opening"},
    {"jinbi-hd.png", 96, 92, "coin award"},
    {"xiaojinbi-hd.png", 80, 78, "small coin award"},
    {"xiaoxiaojinbi-hd.png", 64, 62, "smallest coin award"},
    {"dayifu-hd.png", 110, 104, "big clothes award"},
    {"zhongyifu-hd.png", 96, 92, "clothes award"},
    {"xiaoyifu-hd.png", 80, 78, "small clothes award"},

    // Offer wall
    {"X_lihe_xiao-hd.png", 112, 104,
     "gift box shown 1.5 times: 168x156 centred at (220 or 420, 180 or 580), "
     "clear of its neighbour 200 away and of its caption 100 below"},
    {"X_lihe_da-hd.png", 112, 104, "gift box pressed: the same size, drawn bigger and open"},
};

// The size of a picture by its asset name, or none for a name of no picture of ours.
std::optional<PictureSize> pictureSize(std::string_view name);

// True when `name` is `pattern` with its '#' replaced by one or more digits (or equal to it).
bool matchesSizeName(std::string_view pattern, std::string_view name);

} // namespace content::screens
