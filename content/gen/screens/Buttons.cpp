// Every button the game names, with its pressed form ("_effect"; "M_renwu_effct-hd.png" is the
// game's own spelling). The offer-wall and friends buttons have no pressed picture: the game
// shows their normal picture at half opacity.
#include "content/gen/screens/Pictures.h"
#include "content/gen/screens/Style.h"

#include <string>

namespace content::screens {

namespace {

void addPair(PictureJobs& jobs, const std::string& normal, const std::string& pressed, const ButtonDesign& design)
{
    jobs.push_back({normal, [design](Canvas& c) { drawButton(c, design, false); }});
    if (!pressed.empty())
        jobs.push_back({pressed, [design](Canvas& c) { drawButton(c, design, true); }});
}

std::string effectName(const std::string& normal)
{
    const std::string tail = "-hd.png";
    return normal.substr(0, normal.size() - tail.size()) + "_effect" + tail;
}

} // namespace

void addButtonPictures(PictureJobs& jobs)
{
    // Main screen: the button column on its frame.
    ButtonDesign column;
    column.place = IconPlace::Left;
    column.captionSize = 38;
    column.caption = "任务";
    column.icon = Pictogram::Scroll;
    column.fill = ui::blush;
    addPair(jobs, "M_renwu-hd.png", "M_renwu_effct-hd.png", column);
    column.caption = "衣橱";
    column.icon = Pictogram::Hanger;
    column.fill = ui::peach;
    addPair(jobs, "M_yichu-hd.png", "M_yichu_effect-hd.png", column);
    column.caption = "日记";
    column.icon = Pictogram::Book;
    column.fill = ui::lavender;
    addPair(jobs, "M_riji-hd.png", "M_riji_effect-hd.png", column);
    column.captionSize = 32;
    column.caption = "免费金币";
    column.icon = Pictogram::Coins;
    column.fill = ui::butter;
    addPair(jobs, "free-coins-hd.png", "", column);
    column.caption = "更多游戏";
    column.icon = Pictogram::Friends;
    column.fill = ui::sky;
    // The game hangs its "tips.png" badge at 85 % of the width: keep the words left of it.
    column.captionEnd = 48;
    addPair(jobs, "lanlan-friends.png", "", column);

    ButtonDesign square;
    square.place = IconPlace::Top;
    square.captionSize = 24;
    square.radius = 24;
    square.caption = "换装";
    square.icon = Pictogram::Dress;
    square.fill = ui::rose;
    addPair(jobs, "M_vestiro-hd.png", "M_vestiro_effect-hd.png", square);
    square.caption = "选项";
    square.icon = Pictogram::Gear;
    square.fill = ui::lilac;
    addPair(jobs, "M_xuanxiang-hd.png", "M_xuanxiang_effect-hd.png", square);

    // The settings row: small square buttons.
    ButtonDesign small = square;
    small.captionSize = 17;
    small.radius = 18;
    small.caption = "说明";
    small.icon = Pictogram::Question;
    small.fill = ui::butter;
    addPair(jobs, "M_shuoming-hd.png", "M_shuoming_effect-hd.png", small);
    small.caption = "相机";
    small.icon = Pictogram::Camera;
    small.fill = ui::mint;
    addPair(jobs, "M_xiangji-hd.png", "M_xiangji_effect-hd.png", small);
    small.caption = "音乐";
    small.icon = Pictogram::Note;
    small.fill = ui::sky;
    addPair(jobs, "M_yinyue-hd.png", "M_yinyue_effect-hd.png", small);
    small.caption = "音乐";
    small.icon = Pictogram::NoteOff;
    small.fill = draw::mix(ui::sky, ui::paper, 0.55);
    addPair(jobs, "M_yinyue_off-hd.png", "", small);

    // The picker's category buttons.
    struct Category {
        const char* file;
        const char* caption;
        int tag;
    };
    const Category categories[] = {
        {"D_faxing-hd.png", "发型", 1},  {"D_lianyiqun-hd.png", "连衣裙", 2}, {"D_waitao-hd.png", "外套", 3},
        {"D_shangyi-hd.png", "上衣", 4}, {"D_xiazhuang-hd.png", "下装", 5},   {"D_wazi-hd.png", "袜子", 6},
        {"D_xiezi-hd.png", "鞋子", 7},   {"D_shipin-hd.png", "饰品", 8},
    };
    const Colour fills[] = {ui::blush, ui::peach, ui::sky, ui::mint, ui::lavender, ui::butter, ui::blush, ui::peach};
    for (const Category& c : categories) {
        ButtonDesign design;
        design.place = IconPlace::Left;
        design.caption = c.caption;
        design.icon = categoryPictogram(c.tag);
        design.fill = draw::mix(fills[c.tag - 1], ui::paper, 0.35);
        design.captionSize = 36;
        addPair(jobs, c.file, effectName(c.file), design);
    }

    // Back, yes and no, accept and complete.
    ButtonDesign back;
    back.place = IconPlace::Left;
    back.caption = "返回";
    back.icon = Pictogram::BackArrow;
    back.iconSize = 40;
    back.fill = ui::lilac;
    back.captionSize = 26;
    back.radius = 20;
    addPair(jobs, "fanhui-hd.png", "fanhui_effect-hd.png", back);

    ButtonDesign answer;
    answer.place = IconPlace::Left;
    answer.captionSize = 34;
    answer.iconSize = 42;
    answer.radius = 20;
    answer.caption = "是";
    answer.icon = Pictogram::Ring;
    answer.fill = ui::mint;
    addPair(jobs, "yes-hd.png", "yes_effect-hd.png", answer);
    answer.caption = "否";
    answer.icon = Pictogram::Cross;
    answer.fill = ui::blush;
    addPair(jobs, "no-hd.png", "no_effect-hd.png", answer);

    ButtonDesign task;
    task.place = IconPlace::Left;
    task.captionSize = 38;
    task.radius = 24;
    task.caption = "接受";
    task.icon = Pictogram::Check;
    task.fill = ui::mint;
    addPair(jobs, "S_accept-hd.png", "S_accept_effect-hd.png", task);
    task.caption = "完成";
    task.icon = Pictogram::Clipboard;
    task.fill = ui::butter;
    addPair(jobs, "S_complete-hd.png", "S_complete_effect-hd.png", task);
}

} // namespace content::screens
