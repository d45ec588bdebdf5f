/*
 * Paints the furnishings of a room and the game's title straight onto a cairo context, in the
 * shared palette. Each function takes a box or a few measures and keeps nothing between calls, so
 * the caller's order alone decides what covers what. The larger surfaces clip to their box and lay
 * a gradient first, then add pattern; parts meant to overhang are drawn after the clip is lifted.
 * Paths are mostly built here, while filling and inking go through the shared drawing helpers.
 */
#include "content/gen/screens/Decor.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace content::screens {

using namespace draw;

namespace {
// Cairo takes angles in radians: the window's arch runs from kPi to twice that, and the plant
// converts its degrees.
constexpr double kPi = 3.14159265358979323846;
} // namespace

// The rectangle joins whatever path is already open, so call this with an empty path or the
// leftover shape is filled too. Both colours keep their alpha.
void verticalGradient(cairo_t* cr, const Box& box, const Colour& top, const Colour& bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, box.y, 0, box.bottom());
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so ours can be dropped here; without
    // this each call would leak one.
    cairo_pattern_destroy(p);
}

// The seed affects just the flowers of the odd rows; stripes and hearts are the same for every
// seed.
void wallpaper(cairo_t* cr, const Box& box, const Colour& base, unsigned seed)
{
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    // Stripes and motifs are laid out past the right and lower edges without checks; the clip
    // trims them to the box.
    cairo_clip(cr);
    verticalGradient(cr, box, lighter(base, 0.55), lighter(base, 0.15));
    // Soft stripes, then a small motif between them.
    for (double x = box.x + 10; x < box.right(); x += 46) {
        cairo_rectangle(cr, x, box.y, 18, box.h);
        setColour(cr, withAlpha(ui::paper, 0.32));
        cairo_fill(cr);
    }
    Scatter s(seed);
    int row = 0;
    for (double y = box.y + 30; y < box.bottom(); y += 64, ++row) {
        // Stripes cover 10 to 28 and 56 to 74, so even rows, starting at 42, put hearts midway
        // between them. Odd rows shift by 23, half the spacing, to 65, the middle of a stripe.
        for (double x = box.x + 42 + (row % 2) * 23; x < box.right(); x += 46) {
            if (row % 2 == 0)
                heart(cr, x, y, 11);
            else
                flower(cr, x, y, 6, 5, s.between(0, 60));
            setColour(cr, withAlpha(row % 2 == 0 ? ui::rose : ui::lilac, 0.35));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void woodFloor(cairo_t* cr, const Box& box, const Colour& wood, bool skirting)
{
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    verticalGradient(cr, box, lighter(wood, 0.1), darker(wood, 0.06));
    // Planks run away from the viewer: lines fan out from a point far above the floor.
    const double vx = box.cx(), vy = box.y - box.h * 3;
    // The lines lean inwards towards the top, so they must start well outside the box at the
    // bottom, or the upper corners would stay bare.
    for (double x = box.x - box.w; x < box.right() + box.w; x += 58) {
        // The vanishing point is three box heights up, so t is 4/3 for any height above zero:
        // planks 58 apart at the bottom are 43.5 apart at the top.
        const double t = (box.bottom() - vy) / (box.y - vy);
        cairo_move_to(cr, vx + (x - vx) / t, box.y);
        cairo_line_to(cr, x, box.bottom());
    }
    // The lines were gathered into one path and are stroked once, so the translucent colour does
    // not darken where they meet.
    setColour(cr, withAlpha(darker(wood, 0.3), 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The step grows before it is added, so the first gap is 27.5, not 22: lines fall at 18, 45.5
    // and about 79.9, wider apart towards the viewer.
    for (double y = box.y + 18, step = 22; y < box.bottom(); step *= 1.25, y += step) {
        cairo_move_to(cr, box.x, y);
        cairo_line_to(cr, box.right(), y);
    }
    setColour(cr, withAlpha(darker(wood, 0.3), 0.18));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The skirting rises 10 above the box and passes its sides by 4, so it has to wait until the
    // clip is lifted.
    if (skirting) {
        cairo_rectangle(cr, box.x - 4, box.y - 10, box.w + 8, 12);
        fillOutline(cr, ui::paper, ui::ink, 2.5);
    }
}

void wainscot(cairo_t* cr, const Box& box, const Colour& colour)
{
    // Going 4 past each side puts the upright outlines outside the box, so the panelling seems to
    // run on.
    cairo_rectangle(cr, box.x - 4, box.y, box.w + 8, box.h);
    fillGradientOutline(cr, lighter(colour, 0.3), colour, box.y, box.bottom(), ui::ink, 2.5);
    // Panels are 40 wide with gaps of 20. A box 400 wide gets six, the last from 324 to 364.
    for (double x = box.x + 24; x < box.right() - 20; x += 60) {
        roundedRect(cr, {x, box.y + 12, 40, box.h - 22}, 6);
        outline(cr, withAlpha(ui::ink, 0.35), 2);
    }
    // The rail comes last and straddles the top edge, from 6 above to 2 below, covering the
    // outline there.
    cairo_rectangle(cr, box.x - 4, box.y - 6, box.w + 8, 8);
    fillOutline(cr, ui::paper, ui::ink, 2.5);
}

void cloud(cairo_t* cr, double cx, double cy, double width, const Colour& colour)
{
    const double u = width / 100;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 46 * u, cy + 12 * u);
    cairo_curve_to(cr, cx - 60 * u, cy + 10 * u, cx - 56 * u, cy - 14 * u, cx - 36 * u, cy - 10 * u);
    cairo_curve_to(cr, cx - 34 * u, cy - 32 * u, cx - 4 * u, cy - 34 * u, cx + 2 * u, cy - 16 * u);
    cairo_curve_to(cr, cx + 14 * u, cy - 30 * u, cx + 40 * u, cy - 24 * u, cx + 36 * u, cy - 6 * u);
    cairo_curve_to(cr, cx + 58 * u, cy - 8 * u, cx + 60 * u, cy + 14 * u, cx + 44 * u, cy + 12 * u);
    cairo_close_path(cr);
    fillOutline(cr, colour, withAlpha(ui::ink, 0.55), 2.5);
}

void window(cairo_t* cr, const Box& box, bool curtains)
{
    // The arch takes half the width from the height, so the box must be taller than that, with 24
    // more for the glass. Frame and glass share this value: at a width of 200 the frame's radius
    // is 100 and the glass's 88, centred 12 lower.
    const double arch = box.w / 2;
    const auto shape = [&](cairo_t* c, const Box& b) {
        cairo_new_sub_path(c);
        cairo_move_to(c, b.x, b.bottom());
        cairo_line_to(c, b.x, b.y + arch);
        cairo_arc(c, b.cx(), b.y + arch, b.w / 2, kPi, 2 * kPi);
        cairo_line_to(c, b.right(), b.bottom());
        cairo_close_path(c);
    };
    softShadow(
        cr, [&](cairo_t* c) { shape(c, box); }, 0, 4, 8, ui::shadow);
    shape(cr, box);
    fillOutline(cr, ui::paper, ui::ink);
    const Box glass = box.inset(12);
    // The clip keeps sky and clouds inside the arched glass; it must end before the bars, sill and
    // curtains, which reach beyond it.
    cairo_save(cr);
    shape(cr, {glass.x, glass.y, glass.w, glass.h});
    cairo_clip(cr);
    verticalGradient(cr, glass, lighter(ui::sky, 0.1), lighter(ui::sky, 0.6));
    cloud(cr, glass.x + glass.w * 0.3, glass.y + glass.h * 0.45, glass.w * 0.45, ui::paper);
    cloud(cr, glass.x + glass.w * 0.78, glass.y + glass.h * 0.72, glass.w * 0.35, ui::paper);
    cairo_restore(cr);
    // Clipping used up the path, so the shape is built again for its outline, now drawn at full
    // width.
    shape(cr, {glass.x, glass.y, glass.w, glass.h});
    outline(cr, ui::ink, 2.5);
    cairo_rectangle(cr, glass.cx() - 4, glass.y, 8, glass.h);
    cairo_rectangle(cr, glass.x, glass.y + glass.h * 0.55 - 4, glass.w, 8);
    fillOutline(cr, ui::paper, ui::ink, 2);
    // Sill.
    roundedRect(cr, {box.x - 12, box.bottom() - 6, box.w + 24, 16}, 5);
    fillOutline(cr, ui::paper, ui::ink);
    if (curtains) {
        for (int side : {-1, 1}) {
            // The curtain's outer edge, 20 outside the window. Subtracting side times a distance
            // moves inwards on either side, so one set of numbers draws both.
            const double x = side < 0 ? box.x - 20 : box.right() + 20;
            cairo_new_path(cr);
            cairo_move_to(cr, x, box.y - 6);
            cairo_line_to(cr, x - side * 58, box.y - 6);
            cairo_curve_to(cr, x - side * 30, box.y + box.h * 0.35, x - side * 6, box.y + box.h * 0.5, x - side * 14,
                           box.y + box.h * 0.62);
            cairo_curve_to(cr, x - side * 24, box.y + box.h * 0.8, x - side * 40, box.bottom(), x - side * 30,
                           box.bottom() + 30);
            cairo_line_to(cr, x + side * 4, box.bottom() + 30);
            cairo_close_path(cr);
            fillGradientOutline(cr, lighter(ui::rose, 0.35), ui::rose, box.y, box.bottom(), ui::ink);
            // The min gives the band's left end on both sides: it spans x - 2 to x + 28 on the
            // left and x - 28 to x + 2 on the right.
            roundedRect(cr, {std::min(x, x - side * 26) - 2, box.y + box.h * 0.58, 30, 12}, 6);
            fillOutline(cr, ui::butter, ui::ink, 2.5);
        }
        // Curtain rail.
        roundedRect(cr, {box.x - 34, box.y - 16, box.w + 68, 12}, 6);
        fillOutline(cr, ui::cocoa, ui::ink, 2.5);
    }
}

void bunting(cairo_t* cr, double x0, double x1, double y, double sag, int count)
{
    // A parabola that hangs exactly sag below y at t = 0.5. The cord's control points, at 4/3 of
    // sag, trace the same curve, so the flags' corners lie on it; change both together.
    const auto at = [&](double t) {
        const double x = x0 + (x1 - x0) * t;
        return std::pair{x, y + sag * 4 * t * (1 - t)};
    };
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + sag * 4 / 3, x0 + 2 * (x1 - x0) / 3, y + sag * 4 / 3, x1, y);
    outline(cr, ui::ink, 2);
    const Colour colours[] = {ui::rose, ui::butter, ui::mint, ui::sky, ui::lavender, ui::peach};
    for (int i = 0; i < count; ++i) {
        // Each flag fills the middle 70 % of its share: with ten flags the first runs from 0.015
        // to 0.085.
        const double t0 = (i + 0.15) / count, t1 = (i + 0.85) / count;
        const auto [ax, ay] = at(t0);
        const auto [bx, by] = at(t1);
        // The tip hangs 0.95 of the flag's width below its upper edge, which needs x0 left of x1;
        // otherwise the flags would point upwards.
        const double mx = (ax + bx) / 2, my = (ay + by) / 2 + (bx - ax) * 0.95;
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, mx, my);
        cairo_close_path(cr);
        fillOutline(cr, colours[i % 6], ui::ink, 2);
    }
}

void laceBand(cairo_t* cr, const Box& box, const Colour& colour, int count)
{
    // Count must be at least 1, as it divides the width.
    const double step = box.w / count;
    cairo_new_path(cr);
    cairo_move_to(cr, box.x, box.y);
    cairo_line_to(cr, box.right(), box.y);
    cairo_line_to(cr, box.right(), box.y + box.h * 0.45);
    // The scallops run from right to left to carry on the outline from its right end. A curve goes
    // three quarters of the way to its control points: at a height of 40 they hang from 18 down to
    // 34.5, not to 40.
    for (int i = count - 1; i >= 0; --i) {
        const double x0 = box.x + (i + 1) * step, x1 = box.x + i * step;
        cairo_curve_to(cr, x0, box.bottom() * 1.0, x1, box.bottom(), x1, box.y + box.h * 0.45);
    }
    cairo_close_path(cr);
    fillOutline(cr, colour, withAlpha(ui::ink, 0.8), 2);
    for (int i = 0; i < count; ++i) {
        // Sizing by the smaller of step and height keeps neighbouring dots apart when the scallops
        // are narrow.
        circle(cr, box.x + (i + 0.5) * step, box.y + box.h * 0.55, std::min(step, box.h) * 0.14);
        setColour(cr, withAlpha(ui::ink, 0.3));
        cairo_fill(cr);
    }
}

void rug(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& colour)
{
    ellipse(cr, cx, cy, rx, ry);
    fillOutline(cr, colour, ui::ink);
    ellipse(cr, cx, cy, rx * 0.8, ry * 0.72);
    outline(cr, withAlpha(ui::paper, 0.8), 3);
    ellipse(cr, cx, cy, rx * 0.55, ry * 0.45);
    setColour(cr, withAlpha(ui::paper, 0.35));
    cairo_fill(cr);
}

void pottedPlant(cairo_t* cr, const Box& box)
{
    const double cx = box.cx();
    const double potTop = box.y + box.h * 0.62;
    // Leaves: a few long rounded leaves from the pot.
    const double angles[] = {-70, -40, -15, 10, 35, 62};
    for (double a : angles) {
        // Angles count from upright: subtracting 90 turns 0 into straight up, as y grows downwards
        // in cairo.
        const double rad = (a - 90) * kPi / 180;
        const double len = box.h * 0.55;
        const double tx = cx + std::cos(rad) * len * 0.75, ty = potTop + std::sin(rad) * len;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, potTop);
        cairo_curve_to(cr, cx + (tx - cx) * 0.2 - 12, potTop + (ty - potTop) * 0.6, tx - 6, ty + 10, tx, ty);
        cairo_curve_to(cr, tx + 8, ty + 12, cx + (tx - cx) * 0.4 + 12, potTop + (ty - potTop) * 0.4, cx, potTop);
        cairo_close_path(cr);
        fillOutline(cr, mix(ui::mint, ui::ink, 0.12), ui::ink, 2.5);
    }
    // The pot follows the leaves to hide where they join, and its rim then covers the pot's upper
    // edge.
    cairo_new_path(cr);
    const double w = box.w * 0.62;
    cairo_move_to(cr, cx - w / 2, potTop);
    cairo_line_to(cr, cx + w / 2, potTop);
    cairo_line_to(cr, cx + w * 0.38, box.bottom());
    cairo_line_to(cr, cx - w * 0.38, box.bottom());
    cairo_close_path(cr);
    fillGradientOutline(cr, lighter(ui::peach, 0.3), ui::peach, potTop, box.bottom(), ui::ink);
    roundedRect(cr, {cx - w / 2 - 6, potTop - 6, w + 12, 14}, 5);
    fillOutline(cr, ui::rose, ui::ink, 2.5);
}

void drape(cairo_t* cr, const Box& box, const Colour& colour, bool gatherRight)
{
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    // Folds are about 22 wide, with at least two: a width of 100 gives four of 25, a width of 30
    // two of 15.
    const int folds = std::max(2, int(box.w / 22));
    const double step = box.w / folds;
    for (int i = 0; i < folds; ++i) {
        const double x = box.x + i * step;
        // The extra 1 closes the seam to the next fold, which paints over it; the clip cuts it off
        // after the last.
        cairo_rectangle(cr, x, box.y, step + 1, box.h);
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + step, 0);
        const Colour a = lighter(colour, 0.3), b = darker(colour, 0.08);
        cairo_pattern_add_color_stop_rgba(p, 0, b.r, b.g, b.b, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.5, a.r, a.g, a.b, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, 1);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
    // The ink line marks the side away from the gather. It is stroked after the restore, as the
    // clip would halve its width.
    const double edge = gatherRight ? box.x : box.right();
    cairo_move_to(cr, edge, box.y);
    cairo_line_to(cr, edge, box.bottom());
    outline(cr, ui::ink, 3);
}

void titleLettering(cairo_t* cr, double cx, double top, double scale)
{
    // The display face has no bold: the one the font library makes up narrows the gaps between
    // strokes until the ink edge fills them, and they read as outlines crossing the letters. The
    // regular face, given a little weight by stroking it in its own colour, keeps every gap open.
    Font big = displayFont(150 * scale);
    big.bold = false;
    const double weight = 2 * scale;
    const Box nameBox = {cx - 260 * scale, top, 520 * scale, 170 * scale};
    // Shadow, halo and fill: a thick paper edge over a soft shadow keeps it readable anywhere.
    const Colour shadow = withAlpha(ui::ink, 0.25);
    cairo_save(cr);
    cairo_translate(cr, 0, 8 * scale);
    drawCaptionHalo(cr, big, "换装", nameBox, shadow, shadow, weight);
    cairo_restore(cr);
    // The layers go from wide to narrow: at scale 1 paper of 12, ink of 5, then rose of 2, which
    // leaves 3 of ink showing.
    drawCaptionHalo(cr, big, "换装", nameBox, ui::ink, ui::paper, 12 * scale);
    drawCaptionHalo(cr, big, "换装", nameBox, ui::ink, ui::ink, 3 * scale + weight);
    // The fill again over the ink edge, in rose.
    drawCaptionHalo(cr, big, "换装", nameBox, ui::rose, ui::rose, weight);
    const Box latin = {cx - 220 * scale, top + 170 * scale, 440 * scale, 86 * scale};
    const Font word = displayFont(76 * scale);
    drawCaptionHalo(cr, word, "Vestiro", latin, ui::ink, ui::paper, 9 * scale);
    drawCaptionHalo(cr, word, "Vestiro", latin, ui::ink, ui::ink, 3 * scale);
    // This fill has no added weight, so the ink edge above is a plain 3 with nothing to make up
    // for.
    drawCaption(cr, word, "Vestiro", latin, ui::lilac);
}

} // namespace content::screens
