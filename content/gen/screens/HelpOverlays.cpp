/*
 * Draws the help pictures laid over three of the game's screens: a light veil, dashed rings round
 * the explained buttons, and paper plates of words with arrows to them. One table gives each
 * picture its screen and notes, and each drawing job looks its targets up in that screen's layout
 * by picture name, so rings and arrows follow a button that moves there. The plates' own boxes are
 * fixed numbers in the table and do not follow.
 */
#include "content/gen/screens/HelpOverlays.h"

#include "content/gen/screens/Layout.h"
#include "content/gen/screens/Pictures.h"
#include "content/gen/screens/Style.h"

#include "app/RoomLayout.h"
#include "dressing/MainLayerLayout.h"
#include "tasks/TaskDialogueLayout.h"
#include "tasks/TaskListLayout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace content::screens {

using namespace draw;

const std::vector<HelpOverlay>& helpOverlays()
{
    // A note is its words, its plate's box and the picture it points at; an empty target gives it
    // a hand pictogram instead of a ring and an arrow.
    static const std::vector<HelpOverlay> overlays = {
        {"zhujiemianshuoming-hd.png",
         "main",
         {
             {"任务：接下大家的穿搭任务", {14, 126, 318, 64}, MainLayerLayout::kTaskButton.normal},
             {"衣橱：用金币买新衣服", {14, 236, 290, 64}, MainLayerLayout::kWardrobeButton.normal},
             {"日记：达成成就，领取奖励", {14, 338, 290, 64}, MainLayerLayout::kDiaryButton.normal},
             {"换装：给蓝蓝穿上你的衣服", {110, 634, 340, 60}, MainLayerLayout::kChangeClothesButton.normal},
             {"选项：音乐、拍照和说明", {110, 744, 320, 60}, MainLayerLayout::kOptionsButton.normal},
             {"点一下任意地方，开始吧！", {150, 900, 340, 48}, ""},
         }},
        {"renwujiemianxuanxiangshuoming-hd.png",
         "task list",
         {
             {"点任务卡片，看看大家说了什么", {150, 212, 340, 60}, TaskListLayout::kIconSlots[0].picture},
             {"评价中：大喵正在打分，评好了点卡片看结果", {30, 462, 400, 62}, "R_pingjiazhong-hd.png"},
             {"左右滑动，翻到别的任务", {320, 752, 300, 56}, ""},
             {"返回房间", {150, 872, 170, 52}, RoomLayout::kBackButton.normal},
         }},
        {"renwuduihuajiemianshuoming-hd.png",
         "dialogue",
         {
             {"点一下屏幕，继续对话", {170, 380, 320, 60}, ""},
             {"读完对话，点这里接受任务", {40, 740, 300, 64}, TaskDialogueLayout::kAcceptButton.normal},
             {"回房间换好衣服，再点这里交给大喵评价", {300, 620, 320, 90}, TaskDialogueLayout::kCompleteButton.normal},
         }},
    };
    return overlays;
}

namespace {

// The point of `box` nearest to `p`, pulled a little inside.
std::pair<double, double> nearestInside(const Box& box, double px, double py, double inset)
{
    // The inset stops 1 short of half the side, so a small box keeps a range 2 wide and std::clamp
    // never gets a low bound above its high one: a height of 12 with inset 10 uses 5.
    const Box in = box.inset(std::min(inset, box.w / 2 - 1), std::min(inset, box.h / 2 - 1));
    return {std::clamp(px, in.x, in.right()), std::clamp(py, in.y, in.bottom())};
}

void overlay(Canvas& canvas, const HelpOverlay& help)
{
    cairo_t* cr = canvas.cr();
    const ScreenLayout& screen = screenLayout(help.screen);
    std::vector<Box> rings;
    for (const HelpNote& note : help.notes)
        if (!note.target.empty())
            rings.push_back(placedBox(screen, note.target).inset(-7));
    // A light veil, with the explained buttons left clear.
    washWithWindows(canvas, ui::ink, 0.16, {}, 0);
    // CLEAR erases the veil inside the ring to full transparency; the save and restore keep that
    // operator from the strokes that follow.
    for (const Box& ring : rings) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        roundedRect(cr, ring, 18);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_save(cr);
        const double dashes[] = {10, 7};
        cairo_set_dash(cr, dashes, 2, 0);
        roundedRect(cr, ring, 18);
        cairo_set_line_width(cr, 7);
        setColour(cr, withAlpha(ui::paper, 0.9));
        // The path is kept for the second stroke: 4 of rose over 7 of paper leaves a pale rim of
        // 1.5 on either side.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 4);
        setColour(cr, ui::rose);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    for (const HelpNote& note : help.notes) {
        if (!note.target.empty()) {
            const Box target = placedBox(screen, note.target).inset(-7);
            const auto [tx, ty] = nearestInside(target, note.plate.cx(), note.plate.cy(), 0);
            // The tail starts up to 10 inside the plate, which is painted later and hides it.
            const auto [sx, sy] = nearestInside(note.plate, tx, ty, 10);
            const double bend = (tx > sx) == (ty > sy) ? 0.18 : -0.18;
            arrow(cr, sx, sy, tx, ty, bend, ui::rose, ui::ink, 6);
        }
    }
    for (const HelpNote& note : help.notes) {
        paperPanel(cr, note.plate, 18, ui::paper, ui::rose);
        Box text = note.plate.inset(14, 8);
        if (note.target.empty()) {
            drawPictogram(cr, Pictogram::Hand, {text.x, text.y, text.h, text.h});
            // A plate {150, 900, 340, 48} leaves {164, 908, 312, 32}: the hand takes a 32 square
            // and the words get {200, 908, 276, 32}.
            text = {text.x + text.h + 4, text.y, text.w - text.h - 4, text.h};
        }
        drawWrapped(cr, textFont(24), note.text, text, ui::ink, Align::Centre, true, 1.25, 14);
    }
}

} // namespace

void addHelpOverlays(PictureJobs& jobs)
{
    // The job may hold `help` by reference because the table is static and outlives it.
    for (const HelpOverlay& help : helpOverlays())
        jobs.push_back({help.picture, [&help](Canvas& c) { overlay(c, help); }});
}

} // namespace content::screens
