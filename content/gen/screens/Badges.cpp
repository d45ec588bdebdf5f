// Badges and small marks: the rank badges of the task list and of the appraisal (S, A, B, F as
// the game maps the file numbers), the task state badges and the lock, the new and
// exclamation marks, the worn mark and the question mark of the shop, the share button and
// its bonus, the coins and clothes of the awards, the diary's award frame and progress bar,
// and the offer wall's gift boxes.
#include "content/gen/screens/Pictures.h"
#include "content/gen/screens/Style.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace content::screens {

using namespace draw;

namespace {

// F has no case of its own: it takes the pale lilac of the default, as any other character would.
// A new rank letter therefore needs a case here, or its badge and medal come out in F's colour.
Colour rankColour(char rank)
{
    switch (rank) {
    case 'S': return ui::honey;
    case 'A': return ui::rose;
    case 'B': return ui::sky;
    default: return mix(ui::lilac, ui::paper, 0.35);
    }
}

// Place and size both come from half the width and the height is not looked at, so this suits a
// picture about as tall as it is wide. At a width of 60, c is 30 and the medal is asked for at
// (30, 29) with size 25.
void rankBadge(Canvas& canvas, char rank)
{
    const double c = canvas.width() / 2.0;
    medal(canvas.cr(), c, c - 1, c - 5, rankColour(rank), std::string(1, rank), false);
}

// Unlike in rankBadge the medal's size is fixed at 54 and just its place follows the width, so a
// much smaller picture would cut it off.
void rankMedal(Canvas& canvas, char rank)
{
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    // The glow has to come before the medal, since cairo paints over what is already there; its
    // circle of 56 then shows as a soft rim round the medal's 54.
    if (rank == 'S')
        glow(
            cr, [&](cairo_t* k) { circle(k, c, c - 12, 56); }, 18, withAlpha(ui::butter, 0.9));
    medal(cr, c, c - 14, 54, rankColour(rank), std::string(1, rank), true);
    // The stars come last so that they lie over the rim. The first sits 44 to the right of and 44
    // above the medal's centre at c - 14, about 62 away, so its points of 14 reach inside the
    // medal's 54.
    if (rank == 'S') {
        star(cr, c + 44, c - 58, 14, 6, 5);
        fillOutline(cr, ui::paper, ui::ink, 2);
        star(cr, c - 48, c - 52, 9, 4, 5);
        fillOutline(cr, ui::paper, ui::ink, 2);
    }
}

// The icon's square and the start of the caption both follow the plate's height, so the picture
// must be clearly wider than tall: the caption gets plate.w - plate.h - 12, which shrinks to
// nothing on a nearly square one.
void stateBadge(Canvas& canvas, const char* caption, const Colour& fill, Pictogram icon)
{
    cairo_t* cr = canvas.cr();
    // The plate leaves 4 free above and at the sides but 7 below, because its shadow is pushed
    // down by 3 and would otherwise be cut by the picture's edge.
    const Box plate = {4, 4, canvas.width() - 8.0, canvas.height() - 11.0};
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, plate, plate.h / 2); }, 0, 3, 5, ui::shadow);
    roundedRect(cr, plate, plate.h / 2);
    fillGradientOutline(cr, lighter(fill, 0.45), fill, plate.y, plate.bottom(), ui::ink);
    // A dash pattern stays set on the context until it is changed, so the save and restore keep it
    // away from the strokes of the pictogram and the caption.
    cairo_save(cr);
    const double dashes[] = {5, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    // The inset of 5 takes 10 off the height; half of what remains keeps the seam's ends round and
    // parallel to the plate's own.
    roundedRect(cr, plate.inset(5), (plate.h - 10) / 2);
    outline(cr, withAlpha(ui::paper, 0.95), 2);
    cairo_restore(cr);
    // The icon starts 10 in and is plate.h - 12 wide, so it ends at plate.h - 2; the caption
    // starts at plate.h and clears it by 2 at any size.
    drawPictogram(cr, icon, {plate.x + 10, plate.y + 6, plate.h - 12, plate.h - 12});
    drawCaption(cr, textFont(26), caption, {plate.x + plate.h, plate.y + 4, plate.w - plate.h - 12, plate.h - 8},
                ui::ink);
}

void lockOverlay(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box veil = {3, 3, canvas.width() - 6.0, canvas.height() - 6.0};
    // Opaque enough to hide the title under it: a locked task keeps its story to itself.
    const Colour grey = mix(ui::ink, ui::lavender, 0.45);
    roundedRect(cr, veil, 22);
    fillGradientOutline(cr, withAlpha(lighter(grey, 0.2), 0.96), withAlpha(grey, 0.96), veil.y, veil.bottom(), ui::ink,
                        2.5);
    cairo_save(cr);
    const double dashes[] = {6, 5};
    cairo_set_dash(cr, dashes, 2, 0);
    // Radius 16 is the veil's 22 less the inset of 6, which keeps the dashed line at an even
    // distance round the corners.
    roundedRect(cr, veil.inset(6), 16);
    outline(cr, withAlpha(ui::paper, 0.7), 2);
    cairo_restore(cr);
    // The lock spans 14 to 70 from the veil's left edge and the caption starts at 78. Its width of
    // veil.w - 92 leaves 14 free on the right, matching the left margin.
    drawPictogram(cr, Pictogram::Lock, {veil.x + 14, veil.y + 9, 56, 56});
    drawCaption(cr, textFont(28), "未解锁", {veil.x + 78, veil.y + 12, veil.w - 92, veil.h - 24}, ui::paper);
}

// All coordinates are fixed, so the mark does not grow with its picture.
void exclamation(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    bubble(cr, {3, 3, 34, 30}, 12, 14, 41, 10);
    // The bubble's body ends at 33, but the gradient runs on to 41, the same figure handed to
    // bubble, so the shading carries on below the body.
    fillGradientOutline(cr, lighter(ui::rose, 0.3), ui::rose, 3, 41, ui::ink, 2.5);
    drawCaptionHalo(cr, displayFont(26), "!", {8, 5, 24, 26}, ui::paper, ui::ink, 2);
}

// The pill follows the picture's size with a margin of 2, enough for the 1.25 by which half of the
// 2.5 outline lies outside the path.
void newBadge(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box box = {2, 2, canvas.width() - 4.0, canvas.height() - 4.0};
    roundedRect(cr, box, box.h / 2);
    fillGradientOutline(cr, lighter(ui::rose, 0.35), ui::rose, box.y, box.bottom(), ui::ink, 2.5);
    drawCaptionHalo(cr, displayFont(19), "NEW", box.inset(7, 4), ui::paper, ui::ink, 2);
}

// A fixed disc: centre 22 and radius 19 give the span 3 to 41 that the gradient uses, so change
// these numbers together.
void tips(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    circle(cr, 22, 22, 19);
    fillGradientOutline(cr, lighter(ui::rose, 0.35), ui::rose, 3, 41, ui::ink, 2.5);
    drawCaptionHalo(cr, displayFont(28), "!", {10, 6, 24, 32}, ui::paper, ui::ink, 2);
}

void inTaskTag(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box box = {2, 2, canvas.width() - 4.0, canvas.height() - 4.0};
    roundedRect(cr, box, box.h / 2);
    fillGradientOutline(cr, lighter(ui::mint, 0.3), ui::mint, box.y, box.bottom(), ui::ink, 2.5);
    // The flag starts 4 in and is box.h - 6 wide, so it ends at box.h - 2, exactly where the
    // caption's box begins.
    drawPictogram(cr, Pictogram::Flag, {box.x + 4, box.y + 3, box.h - 6, box.h - 6});
    drawCaption(cr, textFont(19), "任务中", {box.x + box.h - 2, box.y + 2, box.w - box.h - 4, box.h - 4}, ui::ink);
}

void wornMark(Canvas& canvas)
{
    // A ring round the icon, with a check in its lower-right corner; the icon stays visible.
    // The tab sits low: in the first row of the picker the status bar covers the mark's top.
    cairo_t* cr = canvas.cr();
    // The ring's centre line runs from 5 to 115, and with the 9 wide stroke it covers 0.5 to
    // 119.5, so it needs a picture of 120 by 120.
    roundedRect(cr, {5, 5, 110, 110}, 22);
    cairo_save(cr);
    cairo_set_line_width(cr, 9);
    setColour(cr, ui::ink);
    // Stroking normally clears the path; preserving it lets the 5 wide rose line follow the same
    // ring, leaving 2 of ink on either side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5);
    setColour(cr, ui::rose);
    cairo_stroke(cr);
    cairo_restore(cr);
    circle(cr, 96, 96, 19);
    fillGradientOutline(cr, lighter(ui::mint, 0.3), ui::mint, 77, 115, ui::ink, 2.5);
    drawPictogram(cr, Pictogram::Check, {82, 82, 28, 28});
    // The label ends at x = 66, short of the check's disc, which begins at 77, so neither covers
    // the other.
    pill(cr, {8, 86, 58, 26}, ui::rose, "穿着", 16, ui::paper);
}

void questionMark(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    glow(
        cr, [&](cairo_t* c) { circle(c, 60, 60, 30); }, 24, withAlpha(ui::paper, 0.45));
    // The same glyph is drawn twice in one box: first in ink with an edge of 4, then in paper with
    // an edge of 1, so the wider ink remains as a rim. Both calls need the same font and box to
    // stay aligned.
    drawCaptionHalo(cr, displayFont(92), "?", {26, 14, 68, 92}, ui::ink, ui::ink, 4);
    drawCaptionHalo(cr, displayFont(92), "?", {26, 14, 68, 92}, ui::paper, ui::lavender, 1);
    sparkles(cr, {10, 10, 100, 100}, 5, 81, withAlpha(ui::paper, 0.9), 8);
}

// Builds its own design from the defaults and draws the unpressed form, so this button has a
// single picture here, unlike most rows of the button table.
void shareButton(Canvas& canvas)
{
    ButtonDesign design;
    design.caption = "分享";
    design.icon = Pictogram::Share;
    design.place = IconPlace::Top;
    design.fill = ui::sky;
    design.captionSize = 24;
    design.radius = 26;
    drawButton(canvas, design, false);
}

void bonus(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box box = {2, 3, canvas.width() - 4.0, canvas.height() - 6.0};
    roundedRect(cr, box, box.h / 2);
    fillGradientOutline(cr, lighter(ui::rose, 0.35), ui::rose, box.y, box.bottom(), ui::ink, 2.5);
    // The coin reaches from 4 to 24 inside the box and the caption starts at 28, so the two keep
    // clear of each other.
    coin(cr, box.x + 14, box.cy(), 10);
    drawCaptionHalo(cr, displayFont(24), "+100", {box.x + 28, box.y + 3, box.w - 32, box.h - 6}, ui::paper, ui::ink, 2);
}

// Coin awards: a coin face on, and more stacks of coins beside it for the bigger awards; the
// coins fill the picture whatever its size.
void coinAward(Canvas& canvas, int size)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // The smallest award is one coin filling the shorter side, and it returns before the table
    // below is used; the table's first row just keeps size - 1 a valid index. Sizes must be 1 to
    // 4.
    if (size == 1) {
        coin(cr, w / 2, h / 2, std::min(w, h) / 2 - 4);
        return;
    }
    const int heights[][3] = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {4, 6, 3}};
    // The third stack of size 4 stands at 0.82 of the width: a radius of 0.17 ends it at 0.99,
    // while 0.2 would take it past the edge.
    const double r = w * (size == 4 ? 0.17 : 0.2);
    const double xs[] = {w * 0.62, w * 0.42, w * 0.82};
    // Stack 1 is raised by 8 and drawn first, so it stands behind the others where they overlap.
    // Size 3 gives four coins at 0.42 of the width, then three at 0.62; a height of 0 skips the
    // stack.
    for (int i : {1, 0, 2})
        if (heights[size - 1][i])
            coinStack(cr, xs[i], h - 4 - (i == 1 ? 8 : 0), r, heights[size - 1][i]);
    const double face = std::min(w, h) * (size == 4 ? 0.24 : 0.28);
    coin(cr, face + 4, h - face - 4, face);
}

// Coins under the amount: the game centres the amount at (54, 6) of this picture, so the coins
// lie in its lower two-thirds.
void awardCoins(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The tallest stack stands at x = 54, under the amount's centre, and the side stacks share its
    // base line at 86.
    coinStack(cr, 54, 86, 17, 6);
    coinStack(cr, 22, 86, 16, 3);
    coinStack(cr, 87, 86, 16, 4);
}

// Folded clothes tied with a ribbon: more folds for the bigger awards, a T-shirt on top.
void clothesAward(Canvas& canvas, int count)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // One colour for each fold, so count must not exceed 3.
    const Colour colours[] = {ui::sky, ui::mint, ui::lavender};
    const double layer = h * 0.17;
    for (int i = 0; i < count; ++i) {
        // Each fold moves in by 3 on both sides, which keeps the pile centred, and is 2 taller
        // than its layer so that no gap shows. At a height of 100 the first fold spans 77 to 96
        // and the second 60 to 79.
        const Box fold = {w * 0.06 + i * 3, h - 6 - (i + 1) * layer, w * 0.88 - i * 6, layer + 2};
        roundedRect(cr, fold, 7);
        fillGradientOutline(cr, lighter(colours[i], 0.35), colours[i], fold.y, fold.bottom(), ui::ink, 2.5);
    }
    const double topY = h - 6 - count * layer;
    // The shirt's box reaches 0.4 of a layer below the pile's top, so it seems to rest on the
    // folds; ribbon and heart follow, to lie over both.
    drawPictogram(cr, Pictogram::Top, {w * 0.1, 2, w * 0.8, topY + layer * 0.4});
    cairo_rectangle(cr, w / 2 - 5, topY + layer * 0.3, 10, h - 6 - topY - layer * 0.3);
    fillOutline(cr, ui::rose, ui::ink, 2);
    heart(cr, w / 2, topY + layer * 0.3, std::max(14.0, w * 0.2));
    fillOutline(cr, ui::rose, ui::ink, 2);
}

void awardFrame(Canvas& canvas)
{
    // A hollow frame round the award picture (centred at 75, 91 of this picture: (546, 175) on
    // the screen) so that the player sees what the badge pays.
    cairo_t* cr = canvas.cr();
    const double cx = 75, cy = 91;
    // Two outlines in one path: under the even-odd rule the inner circle of 54 becomes a hole,
    // through which the award shows. It sets the rule on the context it is given, hence the save
    // and restore round the call below.
    const auto ring = [&](cairo_t* c) {
        flower(c, cx, cy, 66, 14);
        circle(c, cx, cy, 54);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    };
    // The ribbon tails under the frame.
    for (int side : {-1, 1}) {
        // The tails start 56 to 58 below the centre, within the band from 54 to 66, so the frame
        // drawn afterwards hides their upper ends.
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 14, cy + 56);
        cairo_line_to(cr, cx + side * 30, cy + 76);
        cairo_line_to(cr, cx + side * 16, cy + 72);
        cairo_line_to(cr, cx + side * 6, cy + 78);
        cairo_line_to(cr, cx + side * 2, cy + 58);
        cairo_close_path(cr);
        fillOutline(cr, side < 0 ? ui::rose : ui::sky, ui::ink, 2.5);
    }
    softShadow(cr, ring, 0, 3, 5, ui::shadow);
    cairo_save(cr);
    ring(cr);
    fillGradientOutline(cr, lighter(ui::honey, 0.45), ui::honey, cy - 66, cy + 66, ui::ink);
    cairo_restore(cr);
}

void barTrack(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box box = {1.5, 1.5, canvas.width() - 3.0, canvas.height() - 3.0};
    roundedRect(cr, box, box.h / 2);
    fillOutline(cr, withAlpha(ui::paper, 0.95), ui::ink, 2.5);
}

void barFill(Canvas& canvas)
{
    // Inside the track's outline, so the track's edge stays visible over the fill.
    cairo_t* cr = canvas.cr();
    // The track's outline reaches 2.75 in from the edge and this fill starts at 4.5, so 1.75 of
    // paper stays visible when both pictures have the same size.
    const Box box = {4.5, 4.5, canvas.width() - 9.0, canvas.height() - 9.0};
    roundedRect(cr, box, box.h / 2);
    fillGradientOutline(cr, lighter(ui::rose, 0.4), ui::rose, box.y, box.bottom(), ui::ink, 0);
    // A pale gloss along the top; its radius is about half its own height, which rounds the ends.
    roundedRect(cr, {box.x + 6, box.y + 2, box.w - 12, box.h * 0.35}, box.h * 0.17);
    setColour(cr, withAlpha(ui::white, 0.45));
    cairo_fill(cr);
}

// Both forms use the same pictogram; the open one is told apart by its larger box, 108 wide
// against 84, and by the glow and sparkles.
void giftBox(Canvas& canvas, bool open)
{
    cairo_t* cr = canvas.cr();
    if (open) {
        glow(
            cr, [&](cairo_t* c) { circle(c, 56, 50, 40); }, 22, withAlpha(ui::butter, 0.9));
        drawPictogram(cr, Pictogram::Gift, {2, 0, 108, 104});
        sparkles(cr, {4, 2, 104, 40}, 7, 91, ui::paper, 9);
    } else {
        drawPictogram(cr, Pictogram::Gift, {14, 12, 84, 84});
    }
}

} // namespace

// Nothing is painted here: each job pairs a file name with a function that draws once it is given
// a canvas. Painters that need just the canvas are passed as they are, the others through a lambda
// that fixes their arguments.
void addBadgePictures(PictureJobs& jobs)
{
    // The file numbers do not follow the order of the ranks: 02 is S and 01 is A. The lambdas copy
    // the rank, because this table is gone by the time a job runs after this function returns.
    const struct {
        const char* name;
        char rank;
    } ranks[] = {
        {"R_rank02-hd.png", 'S'}, {"R_rank01-hd.png", 'A'}, {"R_rank03-hd.png", 'B'}, {"R_rank04-hd.png", 'F'}};
    for (const auto& r : ranks)
        jobs.push_back({r.name, [rank = r.rank](Canvas& c) { rankBadge(c, rank); }});
    const struct {
        const char* name;
        char rank;
    } medals[] = {{"P_huizhang03-hd.png", 'S'},
                  {"P_huizhang01-hd.png", 'A'},
                  {"P_huizhang02-hd.png", 'B'},
                  {"P_huizhang04-hd.png", 'F'}};
    for (const auto& m : medals)
        jobs.push_back({m.name, [rank = m.rank](Canvas& c) { rankMedal(c, rank); }});

    jobs.push_back({"R_renwuzhong-hd.png", [](Canvas& c) { stateBadge(c, "任务中", ui::rose, Pictogram::Flag); }});
    jobs.push_back(
        {"R_pingjiazhong-hd.png", [](Canvas& c) { stateBadge(c, "评价中", ui::butter, Pictogram::Hourglass); }});
    jobs.push_back({"R_yipingjia-hd.png", [](Canvas& c) { stateBadge(c, "已评价", ui::mint, Pictogram::Check); }});
    jobs.push_back({"R_renwu_locked-hd.png", lockOverlay});

    jobs.push_back({"M_gantanhao-hd.png", exclamation});
    jobs.push_back({"M_new-hd.png", newBadge});
    jobs.push_back({"tips.png", tips});
    jobs.push_back({"M_renwuing-hd.png", inTaskTag});
    jobs.push_back({"D_use-hd.png", wornMark});
    jobs.push_back({"wenhao-hd.png", questionMark});
    jobs.push_back({"P_fenxiang-hd.png", shareButton});
    jobs.push_back({"jia100-hd.png", bonus});

    jobs.push_back({"P_jianglicoin-hd.png", awardCoins});
    // The argument must stay within coinAward's table, 1 to 4; the clothes below likewise take 1
    // to 3.
    jobs.push_back({"dajinbi-hd.png", [](Canvas& c) { coinAward(c, 4); }});
    jobs.push_back({"jinbi-hd.png", [](Canvas& c) { coinAward(c, 3); }});
    jobs.push_back({"xiaojinbi-hd.png", [](Canvas& c) { coinAward(c, 2); }});
    jobs.push_back({"xiaoxiaojinbi-hd.png", [](Canvas& c) { coinAward(c, 1); }});
    jobs.push_back({"dayifu-hd.png", [](Canvas& c) { clothesAward(c, 3); }});
    jobs.push_back({"zhongyifu-hd.png", [](Canvas& c) { clothesAward(c, 2); }});
    jobs.push_back({"xiaoyifu-hd.png", [](Canvas& c) { clothesAward(c, 1); }});
    jobs.push_back({"bage_kong-hd.png", awardFrame});
    jobs.push_back({"N_jindutiao_kong-hd.png", barTrack});
    jobs.push_back({"N_jindutiao_man-hd.png", barFill});
    jobs.push_back({"X_lihe_xiao-hd.png", [](Canvas& c) { giftBox(c, false); }});
    jobs.push_back({"X_lihe_da-hd.png", [](Canvas& c) { giftBox(c, true); }});
}

} // namespace content::screens
