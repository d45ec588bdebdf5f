// The panels that carry their words as art: the five questions and the two notices, the
// description card, the cat's speech bubble, the new-achievement pop-up and the award panel.
#include "content/gen/screens/Pictures.h"
#include "content/gen/screens/Style.h"

#include "tasks/TaskDialogueLayout.h"
#include "wardrobe/ConfirmationDialogLayout.h"
#include "wardrobe/WardrobeLayout.h"

#include <cairo.h>

#include <string>

namespace content::screens {

using namespace draw;

namespace {

// A question panel. The game hangs its yes and no buttons from a line this far below the
// panel's top (the dialogs' rows), so the words end a little above it.
constexpr double kButtonsTop = ConfirmationDialogLayout::kButtonsBelowPanelTop;
constexpr double kWordsAboveButtons = 11;

struct Question {
    const char* title;
    const char* text;
    Pictogram icon;
    Colour trim;
    bool buttons;
};

void questionPanel(Canvas& canvas, const Question& q)
{
    cairo_t* cr = canvas.cr();
    const Box panel = canvas.bounds().inset(4, 4).moved(0, -1);
    const Box body = {panel.x, panel.y, panel.w, panel.h - 6};
    paperPanel(cr, body, 30, ui::paper, q.trim);
    drawPictogram(cr, q.icon, {24, 22, 74, 74});
    drawCaption(cr, displayFont(34), q.title, {108, 20, 290, 44}, ui::ink);
    const double textBottom = q.buttons ? kButtonsTop - kWordsAboveButtons : body.bottom() - 40;
    drawWrapped(cr, textFont(26), q.text, {108, 68, 292, textBottom - 68}, ui::ink, Align::Left, true);
    if (!q.buttons)
        drawCaption(cr, textFont(19), q.title == std::string("小提示") ? "点一下任意地方继续" : "点面板外面关闭",
                    {40, body.bottom() - 38, body.w - 80, 26}, ui::cocoa);
}

void card(Canvas& canvas)
{
    // Hung by its top-right corner on the screen; the item picture goes in the left part, the
    // description and the status where the card's rows put them.
    using namespace WardrobeLayout::Card;
    const double left = kCard.x - canvas.width(), top = kCard.y;
    const double textX = kDescriptionX - left, textY = kDescriptionY - top;
    const double statusX = kStatus.x - left, statusY = kStatus.y - top;
    cairo_t* cr = canvas.cr();
    const Box body = {4, 4, 592, 460};
    paperPanel(cr, body, 32, ui::paper, ui::rose);
    // The spotlight the item stands in.
    const Box stage = {20, 18, 290, 432};
    roundedRect(cr, stage, 24);
    cairo_pattern_t* p = cairo_pattern_create_radial(stage.cx(), stage.cy() - 30, 20, stage.cx(), stage.cy(), 260);
    const Colour a = lighter(ui::butter, 0.6), b = lighter(ui::sky, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, ui::ink, 2.5);
    sparkles(cr, stage.inset(14), 12, 51, withAlpha(ui::paper, 0.95), 10);
    // The heading over the description, and its lined paper around the text box.
    pill(cr, {330, 24, 150, 40}, ui::blush, "衣服说明", 24);
    const Box lines = {textX - 7, textY - 8, kDescriptionWidth + 21, kDescriptionHeight + 21};
    roundedRect(cr, lines, 14);
    fillOutline(cr, lighter(ui::cream, 0.5), withAlpha(ui::ink, 0.6), 2);
    for (double y = lines.y + 36; y < lines.bottom() - 6; y += 32) {
        cairo_move_to(cr, lines.x + 10, y);
        cairo_line_to(cr, lines.right() - 10, y);
    }
    setColour(cr, withAlpha(ui::sky, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The status line: the game writes the price or "owned" from its row's point.
    drawText(cr, textFont(24), "状态：", statusX - 5, statusY + 24, ui::cocoa, Align::Right);
    roundedRect(cr, {statusX - 7, statusY - 10, 128, 42}, 12);
    fillOutline(cr, withAlpha(ui::butter, 0.9), ui::ink, 2);
    drawCaption(cr, textFont(16), "点卡片外面关闭", {330, 430, 240, 20}, withAlpha(ui::cocoa, 0.9));
}

void catBubble(Canvas& canvas)
{
    // On the panel: x 36..420, y 746..952; the remark box is 68..368 x 788..946, the cat to the right.
    cairo_t* cr = canvas.cr();
    const Box box = {4, 4, 352, 198};
    softShadow(
        cr, [&](cairo_t* c) { bubble(c, box, 40, 381, 96, 40); }, 0, 4, 8, ui::shadow);
    bubble(cr, box, 40, 381, 96, 40);
    fillGradientOutline(cr, ui::paper, lighter(ui::butter, 0.55), box.y, box.bottom(), ui::ink);
    pill(cr, {24, 8, 88, 30}, ui::butter, "大喵", 20);
}

void newAchievement(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box body = {4, 4, 392, 228};
    paperPanel(cr, body, 34, lighter(ui::butter, 0.45), ui::rose);
    glow(
        cr, [&](cairo_t* c) { star(c, 76, 110, 52, 24, 5); }, 20, withAlpha(ui::honey, 0.7));
    star(cr, 76, 112, 56, 25, 5);
    fillGradientOutline(cr, lighter(ui::honey, 0.5), ui::honey, 56, 168, ui::ink);
    sparkles(cr, {20, 20, 120, 190}, 8, 61, ui::paper, 10);
    drawCaptionHalo(cr, displayFont(40), "达成新成就！", {140, 40, 240, 54}, ui::rose, ui::paper, 4);
    drawWrapped(cr, textFont(22), "快去日记里领取奖励吧", {146, 104, 240, 64}, ui::ink, Align::Left, true);
    drawCaption(cr, textFont(18), "点一下关闭", {140, 184, 240, 24}, ui::cocoa);
}

void awardPanel(Canvas& canvas)
{
    // On the screen: x 84..554, y 314..550. The coin goes at (120, 434) with its amount above
    // it at (174, 440); clothes icons (120x120) at top-right x 246, 390, 534, y 388.
    cairo_t* cr = canvas.cr();
    const Box body = {4, 18, 462, 210};
    paperPanel(cr, body, 30, lighter(ui::butter, 0.5), ui::honey);
    // The heading ribbon, over the panel's top edge and above the icons (from 74).
    const Box ribbon = {160, 4, 150, 52};
    for (int side : {-1, 1}) {
        const double x = side < 0 ? ribbon.x : ribbon.right();
        cairo_new_path(cr);
        cairo_move_to(cr, x, ribbon.y + 12);
        cairo_line_to(cr, x + side * 34, ribbon.y + 12);
        cairo_line_to(cr, x + side * 22, ribbon.y + 32);
        cairo_line_to(cr, x + side * 34, ribbon.bottom() + 4);
        cairo_line_to(cr, x, ribbon.bottom() + 4);
        cairo_close_path(cr);
        fillOutline(cr, darker(ui::rose, 0.08), ui::ink);
    }
    roundedRect(cr, ribbon, 12);
    fillGradientOutline(cr, lighter(ui::rose, 0.35), ui::rose, ribbon.y, ribbon.bottom(), ui::ink);
    drawCaptionHalo(cr, displayFont(30), "奖励", ribbon.inset(10, 6), ui::ink, ui::paper, 3);
    sparkles(cr, {20, 60, 430, 150}, 10, 71, withAlpha(ui::paper, 0.9), 9);
}

} // namespace

void addPanelPictures(PictureJobs& jobs)
{
    const auto add = [&](const char* name, Question q) {
        jobs.push_back({name, [q](Canvas& c) { questionPanel(c, q); }});
    };
    add(ConfirmationDialogLayout::kPurchasePanel,
        {"购买", "确定要花金币买下这件衣服吗？", Pictogram::Coins, ui::rose, true});
    add(ConfirmationDialogLayout::kShortfallPanel,
        {"金币不足", "金币不够啦！要去领取免费金币吗？", Pictogram::Coins, ui::honey, true});
    add(ConfirmationDialogLayout::kNotForSalePanel,
        {"非卖品", "这件衣服不卖哦，完成任务、写满日记就能得到。", Pictogram::Gift, ui::lilac, false});
    add(ConfirmationDialogLayout::kAcceptPanel,
        {"接受任务", "确定要接受这个任务吗？接受后回房间换好衣服吧。", Pictogram::Scroll, ui::mint, true});
    add(ConfirmationDialogLayout::kSubmitPanel,
        {"提交搭配", "确定穿着现在这身衣服，交给大喵评价吗？", Pictogram::Clipboard, ui::honey, true});
    add(TaskDialogueLayout::kHint.picture,
        {"小提示", "还没换上衣服呢！先穿上连衣裙、外套、上衣或下装，再来提交吧。", Pictogram::Dress, ui::rose, false});
    jobs.push_back({"W_yifushuoming-hd.png", card});
    jobs.push_back({"P_dmspeak-hd.png", catBubble});
    jobs.push_back({"N_xinchengjiu-hd.png", newAchievement});
    jobs.push_back({"P_jianglikuang-hd.png", awardPanel});
}

} // namespace content::screens
