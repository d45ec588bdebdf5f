// The rooms and what the screens lay over them: the dressing room, the masks of the wardrobe,
// the task list, the dialogue, the diary and the appraisal, the time bar and its flower, the
// frames (button column, task list, dialogue box, appraisal frame, diary page, picker panel)
// and the page plate.
#include "content/gen/screens/Decor.h"
#include "content/gen/screens/Layout.h"
#include "content/gen/screens/Pictures.h"

#include "dressing/MainLayerLayout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace content::screens {

using namespace draw;

namespace {

void room(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    wallpaper(cr, {0, 0, 640, 780}, ui::blush, 1);
    bunting(cr, -10, 380, 46, 34, 8);
    window(cr, {34, 150, 190, 250}, true);
    // A picture frame and a shelf on the wall, to the right of the girl.
    roundedRect(cr, {432, 150, 130, 104}, 8);
    fillOutline(cr, ui::peach, ui::ink);
    roundedRect(cr, {444, 162, 106, 80}, 4);
    fillOutline(cr, lighter(ui::sky, 0.3), ui::ink, 2);
    heart(cr, 497, 202, 38);
    fillOutline(cr, ui::rose, ui::ink, 2.5);
    roundedRect(cr, {420, 430, 180, 14}, 5);
    fillOutline(cr, ui::cocoa, ui::ink);
    for (int i = 0; i < 4; ++i) {
        const Colour spines[] = {ui::rose, ui::sky, ui::butter, ui::lavender};
        roundedRect(cr, {440 + i * 22.0, 372 + (i % 2) * 8.0, 20, 58 - (i % 2) * 8.0}, 3);
        fillOutline(cr, spines[i], ui::ink, 2.5);
    }
    pottedPlant(cr, {530, 350, 60, 80});
    wainscot(cr, {0, 760, 640, 62}, ui::mint);
    woodFloor(cr, {0, 830, 640, 130}, ui::peach);
    rug(cr, 256, 922, 200, 34, ui::lavender);
    pottedPlant(cr, {8, 650, 96, 176});
}

// A translucent paper veil over a room, with lace along its top and bottom edges.
void veil(Canvas& canvas, const Colour& tint, double alpha, unsigned seed)
{
    cairo_t* cr = canvas.cr();
    setColour(cr, withAlpha(tint, alpha));
    cairo_paint(cr);
    sparkles(cr, canvas.bounds().inset(20), 40, seed, withAlpha(ui::paper, 0.55), 10);
    laceBand(cr, {0, 38, 640, 26}, withAlpha(ui::paper, 0.95), 20);
}

void wardrobeMask(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The open wardrobe: a wooden case from under the time bar down to the floor line, its
    // back panel behind the rack; below it the room's floor stays visible.
    const Box body = {0, 44, 640, 808};
    roundedRect(cr, body, 30);
    fillGradientOutline(cr, lighter(ui::peach, 0.2), ui::peach, body.y, body.bottom(), ui::ink, 4);
    const Box back = body.inset(10, 14);
    roundedRect(cr, back, 20);
    fillGradientOutline(cr, lighter(ui::cream, 0.4), ui::cream, back.y, back.bottom(), ui::ink, 2.5);
    cairo_save(cr);
    roundedRect(cr, back, 20);
    cairo_clip(cr);
    for (double x = back.x + 80; x < back.right(); x += 80) {
        cairo_move_to(cr, x, back.y);
        cairo_line_to(cr, x, back.bottom());
    }
    setColour(cr, withAlpha(ui::peach, 0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Crown moulding and the two feet.
    roundedRect(cr, {-10, 40, 660, 18}, 9);
    fillOutline(cr, ui::cocoa, ui::ink);
    for (double x : {40.0, 560.0}) {
        roundedRect(cr, {x, 846, 40, 14}, 5);
        fillOutline(cr, ui::cocoa, ui::ink, 2.5);
    }
}

void taskListMask(Canvas& canvas)
{
    veil(canvas, ui::cream, 0.82, 31);
}

void dialogueMask(Canvas& canvas)
{
    veil(canvas, ui::lavender, 0.45, 32);
    // A paper strip under the buttons at the bottom.
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, -4, 834, 648, 130);
    fillOutline(cr, withAlpha(ui::paper, 0.85), ui::ink, 2.5);
}

void diaryMask(Canvas& canvas)
{
    veil(canvas, ui::cream, 0.6, 33);
    cairo_t* cr = canvas.cr();
    // The desk the diary lies on.
    cairo_rectangle(cr, -4, 800, 648, 170);
    fillGradientOutline(cr, lighter(ui::cocoa, 0.35), lighter(ui::cocoa, 0.15), 800, 960, ui::ink);
    cairo_move_to(cr, 0, 812);
    cairo_line_to(cr, 640, 812);
    outline(cr, withAlpha(ui::paper, 0.6), 3);
}

void appraisalPanel(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // A little stage: light in the middle, curtains at the sides, boards at the bottom.
    cairo_pattern_t* p = cairo_pattern_create_radial(320, 380, 40, 320, 420, 520);
    const Colour centre = lighter(ui::butter, 0.7), edge = lighter(ui::lavender, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 0, centre.r, centre.g, centre.b);
    cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    woodFloor(cr, {0, 790, 640, 170}, ui::peach);
    drape(cr, {0, 40, 44, 920}, ui::rose, false);
    drape(cr, {596, 40, 44, 920}, ui::rose, true);
    laceBand(cr, {0, 36, 640, 30}, ui::rose, 16);
}

void timeBar(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 640, 40);
    setColour(cr, lighter(ui::cream, 0.3));
    cairo_fill(cr);
    scallops(cr, 0, 40, 640, 20, 12);
    fillOutline(cr, lighter(ui::cream, 0.3), ui::ink, 2.5);
    cairo_rectangle(cr, 0, 36, 640, 6);
    setColour(cr, lighter(ui::cream, 0.3));
    cairo_fill(cr);
    for (int i = 0; i < 20; ++i) {
        circle(cr, 16 + i * 32, 47, 3);
        setColour(cr, withAlpha(i % 2 ? ui::rose : ui::sky, 0.9));
        cairo_fill(cr);
    }
    // The clock's plate: a tab hung in the top-right corner, centred on the clock's digits (they
    // end 8 points from the right edge and reach up to the top), so they never touch its edge and
    // a status message centred on a tablet's wider window stops short of it. Its top and right
    // sides lie beyond the picture.
    roundedRect(cr, {536, -20, 130, 56}, 12);
    fillOutline(cr, ui::paper, ui::ink, 2.5);
}

void flowerPicture(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    flower(cr, 20, 20, 17, 5);
    fillGradientOutline(cr, lighter(ui::rose, 0.4), ui::rose, 3, 37, ui::ink, 2.5);
    circle(cr, 20, 20, 6);
    fillOutline(cr, ui::honey, ui::ink, 2);
}

// The column's panel in the frame's picture, in shown points (the picture is shown stretched):
// around the buttons that stand on the frame where the game puts them, with room above them for
// the ribbon, and never past the picture's edges (a button outside them fails the layout checks).
Box buttonColumnPanel()
{
    constexpr double kSide = 9, kRibbonRoom = 83, kBottom = 17, kShadow = 4;
    const ScreenLayout& main = screenLayout("main");
    const Box frame = placedBox(main, MainLayerLayout::kButtonFrame.picture);
    double left = frame.right(), top = frame.bottom(), right = frame.x, bottom = frame.y;
    for (const ::Placement::Button& button : MainLayerLayout::kFramedButtons) {
        const Box box = placedBox(main, button.normal);
        left = std::min(left, box.x);
        top = std::min(top, box.y);
        right = std::max(right, box.right());
        bottom = std::max(bottom, box.bottom());
    }
    left = std::max(left - kSide, frame.x + kShadow);
    top = std::max(top - kRibbonRoom, frame.y + kShadow);
    right = std::min(right + kSide, frame.right() - kShadow);
    bottom = std::min(bottom + kBottom, frame.bottom() - kShadow);
    return {left - frame.x, top - frame.y, right - left, bottom - top};
}

void buttonFrame(Canvas& canvas)
{
    // The game shows this picture stretched: draw it at its shown height, squeezed.
    cairo_t* cr = canvas.cr();
    const double stretch = MainLayerLayout::kButtonFrame.stretchY;
    cairo_save(cr);
    cairo_scale(cr, 1, 1 / stretch);
    const Box panel = buttonColumnPanel();
    paperPanel(cr, panel, 30, ui::cream, ui::rose);
    // A ribbon with the game's name across the top, above the first button.
    const Box ribbon = {panel.x + 20, panel.y + 12, panel.w - 40, 60};
    cairo_new_path(cr);
    cairo_move_to(cr, ribbon.x - 16, ribbon.y + 8);
    cairo_line_to(cr, ribbon.x + 10, ribbon.y + 8);
    cairo_line_to(cr, ribbon.x + 10, ribbon.bottom() + 6);
    cairo_line_to(cr, ribbon.x - 16, ribbon.bottom() + 6);
    cairo_line_to(cr, ribbon.x - 4, ribbon.cy() + 7);
    cairo_close_path(cr);
    fillOutline(cr, darker(ui::rose, 0.08), ui::ink);
    cairo_new_path(cr);
    cairo_move_to(cr, ribbon.right() + 16, ribbon.y + 8);
    cairo_line_to(cr, ribbon.right() - 10, ribbon.y + 8);
    cairo_line_to(cr, ribbon.right() - 10, ribbon.bottom() + 6);
    cairo_line_to(cr, ribbon.right() + 16, ribbon.bottom() + 6);
    cairo_line_to(cr, ribbon.right() + 4, ribbon.cy() + 7);
    cairo_close_path(cr);
    fillOutline(cr, darker(ui::rose, 0.08), ui::ink);
    roundedRect(cr, ribbon, 10);
    fillGradientOutline(cr, lighter(ui::rose, 0.35), ui::rose, ribbon.y, ribbon.bottom(), ui::ink);
    cairo_restore(cr);
    // The name is drawn unsqueezed in its squeezed place so that the letters stay round.
    cairo_save(cr);
    cairo_translate(cr, 0, ribbon.y / stretch);
    cairo_scale(cr, 1, 1 / stretch);
    drawCaptionHalo(cr, displayFont(38), "Vestiro", {ribbon.x + 10, 8, ribbon.w - 20, 44}, ui::ink, ui::paper, 4);
    cairo_restore(cr);
}

void pagePlate(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, -4, -4);
    cairo_line_to(cr, 110, -4);
    cairo_line_to(cr, 110, 22);
    cairo_curve_to(cr, 110, 34, 102, 37, 92, 37);
    cairo_line_to(cr, -4, 37);
    cairo_close_path(cr);
    fillGradientOutline(cr, ui::paper, lighter(ui::butter, 0.3), 0, 37, ui::ink, 2.5);
}

void taskListFrame(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box rim = {6, 4, 628, 680};
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, rim, 34); }, 0, 5, 10, ui::shadow);
    roundedRect(cr, rim, 34);
    fillGradientOutline(cr, lighter(ui::lilac, 0.3), ui::lilac, rim.y, rim.bottom(), ui::ink);
    const Box inside = rim.inset(12);
    roundedRect(cr, inside, 24);
    fillGradientOutline(cr, withAlpha(ui::paper, 0.95), withAlpha(ui::cream, 0.95), inside.y, inside.bottom(), ui::ink,
                        2.5);
    cairo_save(cr);
    const double dashes[] = {7, 6};
    cairo_set_dash(cr, dashes, 2, 0);
    roundedRect(cr, rim.inset(6), 28);
    outline(cr, withAlpha(ui::paper, 0.9), 2);
    cairo_restore(cr);
}

void dialogueBox(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box whole = {4, 4, 612, 772};
    roundedRect(cr, whole, 36);
    fillOutline(cr, withAlpha(ui::paper, 0.45), withAlpha(ui::ink, 0.5), 2.5);
    // The heroine speaks at the top, from her portrait on the left; the others at the bottom,
    // from theirs on the right. The game's labels (262x224) sit inside these bubbles.
    const Box top = {250, 78, 356, 278};
    softShadow(
        cr, [&](cairo_t* c) { bubble(c, top, 30, 212, 180, 40); }, 0, 4, 8, ui::shadow);
    bubble(cr, top, 30, 212, 180, 40);
    fillGradientOutline(cr, ui::paper, lighter(ui::blush, 0.45), top.y, top.bottom(), ui::ink);
    const Box bottom = {46, 404, 334, 278};
    softShadow(
        cr, [&](cairo_t* c) { bubble(c, bottom, 30, 414, 520, 40); }, 0, 4, 8, ui::shadow);
    bubble(cr, bottom, 30, 414, 520, 40);
    fillGradientOutline(cr, ui::paper, lighter(ui::sky, 0.35), bottom.y, bottom.bottom(), ui::ink);
    // The heroine's name tag on her bubble, and a "more" mark on the other one.
    pill(cr, {266, 62, 104, 32}, ui::rose, "苏蓝蓝", 20);
    cairo_new_path(cr);
    cairo_move_to(cr, 346, 660);
    cairo_line_to(cr, 364, 660);
    cairo_line_to(cr, 355, 671);
    cairo_close_path(cr);
    fillOutline(cr, ui::rose, ui::ink, 2);
}

void appraisalFrame(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box frame = {6, 6, 608, 716};
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, frame, 30); }, 0, 5, 10, ui::shadow);
    roundedRect(cr, frame, 30);
    fillGradientOutline(cr, lighter(ui::honey, 0.35), ui::honey, frame.y, frame.bottom(), ui::ink);
    const Box inside = frame.inset(16);
    roundedRect(cr, inside, 20);
    fillGradientOutline(cr, lighter(ui::sky, 0.55), lighter(ui::blush, 0.55), inside.y, inside.bottom(), ui::ink, 2.5);
    sparkles(cr, inside.inset(20), 24, 41, withAlpha(ui::paper, 0.95), 12);
    // The small figure stands on this spot (her feet at about (345, 768) on the screen).
    ellipse(cr, 335, 706, 120, 14);
    setColour(cr, withAlpha(ui::ink, 0.14));
    cairo_fill(cr);
    pill(cr, {224, 8, 172, 38}, ui::rose, "大喵的评价", 24);
}

void diaryPage(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box page = {6, 6, 588, 756};
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, page, 18); }, 0, 6, 10, ui::shadow);
    roundedRect(cr, page, 18);
    fillOutline(cr, ui::paper, ui::ink);
    cairo_save(cr);
    roundedRect(cr, page, 18);
    cairo_clip(cr);
    for (double y = page.y + 40; y < page.bottom() - 10; y += 30) {
        cairo_move_to(cr, page.x, y);
        cairo_line_to(cr, page.right(), y);
    }
    setColour(cr, withAlpha(ui::sky, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, page.x + 44, page.y);
    cairo_line_to(cr, page.x + 44, page.bottom());
    setColour(cr, withAlpha(ui::rose, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Washi tape at two corners.
    for (const auto& [x, y, turn] : {std::tuple{30.0, 16.0, -0.5}, std::tuple{560.0, 746.0, -0.5}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn);
        cairo_rectangle(cr, -40, -12, 80, 24);
        setColour(cr, withAlpha(ui::mint, 0.85));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void pickerPanel(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box panel = {4, 4, 290, 940}; // its right part runs off the screen's edge
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, panel, 36); }, -3, 0, 10, ui::shadow);
    roundedRect(cr, panel, 36);
    fillGradientOutline(cr, lighter(ui::lavender, 0.45), ui::lavender, panel.y, panel.bottom(), ui::ink);
    cairo_save(cr);
    const double dashes[] = {7, 6};
    cairo_set_dash(cr, dashes, 2, 0);
    roundedRect(cr, panel.inset(9), 28);
    outline(cr, withAlpha(ui::paper, 0.95), 2);
    cairo_restore(cr);
}

} // namespace

void addRoomPictures(PictureJobs& jobs)
{
    jobs.push_back({"M_beijing-hd.png", room});
    jobs.push_back({"W_zhezhao-hd.png", wardrobeMask});
    jobs.push_back({"R_zhezhao-hd.png", taskListMask});
    jobs.push_back({"S_zhezhao-hd.png", dialogueMask});
    jobs.push_back({"N_zhezhao-hd.png", diaryMask});
    jobs.push_back({"P_zhezhao-hd.png", appraisalPanel});
    jobs.push_back({"M_shijianlan-hd.png", timeBar});
    jobs.push_back({"M_hua-hd.png", flowerPicture});
    jobs.push_back({"M_kuang-hd.png", buttonFrame});
    jobs.push_back({"page-hd.png", pagePlate});
    jobs.push_back({"R_kuang-hd.png", taskListFrame});
    jobs.push_back({"S_duihuakuang-hd.png", dialogueBox});
    jobs.push_back({"P_beijing-hd.png", appraisalFrame});
    jobs.push_back({"N_rijibeijing-hd.png", diaryPage});
    jobs.push_back({"D_vestirolan1-hd.png", pickerPanel});
}

} // namespace content::screens
