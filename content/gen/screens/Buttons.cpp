// Every button the game names, with its pressed form ("_effect"; "M_renwu_effct-hd.png" is the
// game's own spelling), as a table: a row names the button's pictures (by the game's layout rows
// where the game has them), its caption, pictogram and fill, and its family, which gives the
// shape every button of the family shares. Each row's design starts from its family alone, so
// that nothing one button sets carries over to the next. The offer-wall and friends buttons have
// no pressed picture: the game shows their normal picture at half opacity.
#include "content/gen/screens/Pictures.h"
#include "content/gen/screens/Style.h"

#include "app/RoomLayout.h"
#include "dressing/MainLayerLayout.h"
#include "dressing/PickerLayout.h"
#include "tasks/TaskDialogueLayout.h"

#include <string>

namespace content::screens {

namespace {

// The shape a family of buttons shares.
struct Family {
    IconPlace place = IconPlace::Left;
    double captionSize = 34;
    double radius = 22;
    double iconSize = 0;
};

constexpr Family kColumn{IconPlace::Left, 38};       // the main screen's column on its frame
constexpr Family kColumnLong{IconPlace::Left, 32};   // the column's four-character captions
constexpr Family kSquare{IconPlace::Top, 24, 24};    // change clothes and options
constexpr Family kSmall{IconPlace::Top, 17, 18};     // the settings row
constexpr Family kCategory{IconPlace::Left, 36};     // the picker's category buttons
constexpr Family kBack{IconPlace::Left, 26, 20, 40}; // the way back, bottom left
constexpr Family kAnswer{IconPlace::Left, 34, 20, 42};
constexpr Family kTask{IconPlace::Left, 38, 24};

struct Row {
    const char* normal;
    const char* pressed; // "" for none
    const char* caption;
    Pictogram icon;
    Colour fill;
    Family family;
    double captionEnd = 0; // the caption ends this far left of the plate's right edge
};

void add(PictureJobs& jobs, const Row& row)
{
    ButtonDesign design;
    design.place = row.family.place;
    design.captionSize = row.family.captionSize;
    design.radius = row.family.radius;
    design.iconSize = row.family.iconSize;
    design.caption = row.caption;
    design.icon = row.icon;
    design.fill = row.fill;
    design.captionEnd = row.captionEnd;
    jobs.push_back({row.normal, [design](Canvas& c) { drawButton(c, design, false); }});
    if (*row.pressed)
        jobs.push_back({row.pressed, [design](Canvas& c) { drawButton(c, design, true); }});
}

// A category button's fill: its colour paled towards the paper.
Colour categoryFill(const Colour& colour)
{
    return draw::mix(colour, ui::paper, 0.35);
}

} // namespace

void addButtonPictures(PictureJobs& jobs)
{
    using namespace MainLayerLayout;
    const auto& category = PickerLayout::kCategoryButtons;
    const Row rows[] = {
        {kTaskButton.normal, kTaskButton.pressed, "任务", Pictogram::Scroll, ui::blush, kColumn},
        {kWardrobeButton.normal, kWardrobeButton.pressed, "衣橱", Pictogram::Hanger, ui::peach, kColumn},
        {kDiaryButton.normal, kDiaryButton.pressed, "日记", Pictogram::Book, ui::lavender, kColumn},
        {kOfferWallButton.normal, "", "免费金币", Pictogram::Coins, ui::butter, kColumnLong},
        // The game hangs its "tips.png" badge at 85 % of the width: the words stay left of it.
        {kFriendsButton.normal, "", "更多游戏", Pictogram::Friends, ui::sky, kColumnLong, 48},
        {kChangeClothesButton.normal, kChangeClothesButton.pressed, "换装", Pictogram::Dress, ui::rose, kSquare},
        {kOptionsButton.normal, kOptionsButton.pressed, "选项", Pictogram::Gear, ui::lilac, kSquare},
        {kHelpButton.normal, kHelpButton.pressed, "说明", Pictogram::Question, ui::butter, kSmall},
        {kCameraButton.normal, kCameraButton.pressed, "相机", Pictogram::Camera, ui::mint, kSmall},
        {kMusicOnButton.normal, kMusicOnButton.pressed, "音乐", Pictogram::Note, ui::sky, kSmall},
        // The switched-off look shows its own picture, pressed with the "on" one's.
        {kMusicOffButton.normal, "", "音乐", Pictogram::NoteOff, draw::mix(ui::sky, ui::paper, 0.55), kSmall},
        {category[0].normal, category[0].pressed, "发型", categoryPictogram(1), categoryFill(ui::blush), kCategory},
        {category[1].normal, category[1].pressed, "连衣裙", categoryPictogram(2), categoryFill(ui::peach), kCategory},
        {category[2].normal, category[2].pressed, "外套", categoryPictogram(3), categoryFill(ui::sky), kCategory},
        {category[3].normal, category[3].pressed, "上衣", categoryPictogram(4), categoryFill(ui::mint), kCategory},
        {category[4].normal, category[4].pressed, "下装", categoryPictogram(5), categoryFill(ui::lavender), kCategory},
        {category[5].normal, category[5].pressed, "袜子", categoryPictogram(6), categoryFill(ui::butter), kCategory},
        {category[6].normal, category[6].pressed, "鞋子", categoryPictogram(7), categoryFill(ui::blush), kCategory},
        {category[7].normal, category[7].pressed, "饰品", categoryPictogram(8), categoryFill(ui::peach), kCategory},
        {RoomLayout::kBackButton.normal, RoomLayout::kBackButton.pressed, "返回", Pictogram::BackArrow, ui::lilac,
         kBack},
        {"yes-hd.png", "yes_effect-hd.png", "是", Pictogram::Ring, ui::mint, kAnswer},
        {"no-hd.png", "no_effect-hd.png", "否", Pictogram::Cross, ui::blush, kAnswer},
        {TaskDialogueLayout::kAcceptButton.normal, TaskDialogueLayout::kAcceptButton.pressed, "接受", Pictogram::Check,
         ui::mint, kTask},
        {TaskDialogueLayout::kCompleteButton.normal, TaskDialogueLayout::kCompleteButton.pressed, "完成",
         Pictogram::Clipboard, ui::butter, kTask},
    };
    for (const Row& row : rows)
        add(jobs, row);
}

} // namespace content::screens
