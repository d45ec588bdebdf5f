/*
 * Draws small vector icons with cairo. A caller gives drawPictogram a context, an icon and a box;
 * it maps a 100x100 square onto the middle of that box and hands a Pen to the function that draws
 * the icon. Those functions build a path on the context and then paint it through the Pen, so the
 * context's current path is the state passed from step to step. Order matters: later shapes cover
 * earlier ones, and many icons use that to hide loose ends and joints. categoryPictogram turns a
 * number from 1 to 8 into the icon of a hair, clothing or accessory group, ready for
 * drawPictogram.
 */
#include "content/gen/screens/Pictograms.h"

#include "content/gen/screens/Style.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace content::screens {

using namespace draw;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Drawing in the 100x100 space of a pictogram: `k` is pixels per unit, so an outline of
// kOutline pixels is kOutline / k units.
struct Pen {
    // Borrowed from the caller of drawPictogram; the Pen neither references nor destroys it.
    cairo_t* cr;
    // Must be the scale now set on `cr` and must not be zero, since the pixel widths below are
    // divided by it.
    double k;

    // Paints the current path, so the shape has to be built first. An outlineScale below 1 thins
    // the ink on small parts, which a full outline would crowd: 0.8 gives four fifths of the usual
    // width.
    void fill(const Colour& c, double outlineScale = 1) const
    {
        fillOutline(cr, c, ui::ink, kOutline * outlineScale / k);
    }
    // y0 and y1 are in pictogram units and are normally the top and bottom of the shape: the paler
    // tint belongs to y0 and the plain colour to y1. When a shape is moved, its two values have to
    // move with it.
    void gradient(const Colour& c, double y0, double y1) const
    {
        fillGradientOutline(cr, lighter(c, 0.45), c, y0, y1, ui::ink, kOutline / k);
    }
    // For details without an ink edge, such as highlights and eyes. cairo_fill clears the path, so
    // the next shape starts fresh.
    void flat(const Colour& c) const
    {
        setColour(cr, c);
        cairo_fill(cr);
    }
    // A thick line of `c`, `width` units wide, outlined in ink.
    void band(const Colour& c, double width) const
    {
        // Keeps the caps, joins, width and colour set here from leaking into later strokes. The
        // path is not part of what cairo saves, so the one built by the caller is still there to
        // be stroked.
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on its path, so the added 2 * kOutline / k units show as kOutline
        // pixels of ink on either side once the coloured stroke covers the middle.
        cairo_set_line_width(cr, width + 2 * kOutline / k);
        setColour(cr, ui::ink);
        // The path has to survive this pass, because the narrower coloured stroke below runs along
        // it again; that second stroke then clears it.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, width);
        setColour(cr, c);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Unlike band, this takes its width in pixels and adds no ink edge, so fine lines keep their
    // weight at any icon size. With k = 0.74, a width of 3 becomes about 4.05 units, which the
    // scale turns back into 3 pixels.
    void line(const Colour& c, double widthPixels) const
    {
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, widthPixels / k);
        setColour(cr, c);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
};

// Adds an open polyline to the current path and paints nothing. It begins with a move, so it
// starts a new sub-path without dropping what is already there; the caller closes it if needed and
// then paints. An empty list adds nothing.
void moveLine(cairo_t* cr, std::initializer_list<std::pair<double, double>> points)
{
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
}

void scroll(const Pen& p)
{
    cairo_t* cr = p.cr;
    roundedRect(cr, {24, 16, 52, 68}, 4);
    p.gradient(ui::cream, 16, 84);
    for (double y : {32.0, 44.0, 56.0}) {
        cairo_move_to(cr, 33, y);
        // The last line of writing stops at x 55 instead of 67 to leave room for the star centred
        // at (64, 66). The exact comparison works because both sides are the same literal, so
        // change them together.
        cairo_line_to(cr, y == 56.0 ? 55 : 67, y);
        p.line(withAlpha(ui::cocoa, 0.8), 3);
    }
    // The rollers cover y 7..21 and 79..93, so they hide the top and bottom edges of the sheet,
    // which runs from 16 to 84.
    for (double y : {14.0, 86.0}) {
        roundedRect(cr, {16, y - 7, 68, 14}, 7);
        p.gradient(ui::peach, y - 7, y + 7);
    }
    star(cr, 64, 66, 11, 5, 5);
    p.fill(ui::honey);
}

void hanger(const Pen& p)
{
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 40, 26);
    cairo_curve_to(cr, 40, 10, 62, 10, 61, 24);
    cairo_curve_to(cr, 60, 32, 50, 32, 50, 42);
    p.band(ui::cocoa, 5);
    moveLine(cr, {{50, 42}, {8, 74}, {92, 74}, {50, 42}});
    // The last point repeats the first, and closing the path makes the corner at (50, 42) a round
    // join instead of two loose line ends.
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_set_line_width(cr, 9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, ui::ink.r, ui::ink.g, ui::ink.b, 1);
    // The same two passes as in Pen::band: ink first, wider by one outline on either side, then
    // the 9-unit coloured bar along the preserved path.
    cairo_set_line_width(cr, 9 + 2 * kOutline / p.k);
    cairo_stroke_preserve(cr);
    setColour(cr, ui::peach);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Drawn last to cover the place where the hook meets the bar.
    circle(cr, 50, 42, 4);
    p.fill(ui::honey);
}

void book(const Pen& p)
{
    cairo_t* cr = p.cr;
    // The pages are the same size as the cover but lie 6 units right and 4 down, so once the cover
    // is drawn only a strip shows at the right and bottom.
    roundedRect(cr, {22, 14, 62, 74}, 6);
    p.fill(ui::paper);
    roundedRect(cr, {16, 10, 62, 74}, 7);
    p.gradient(ui::lilac, 10, 84);
    cairo_rectangle(cr, 22, 10, 6, 74);
    p.flat(withAlpha(ui::ink, 0.25));
    heart(cr, 50, 44, 28);
    p.fill(ui::rose);
    roundedRect(cr, {34, 66, 32, 6}, 3);
    p.flat(withAlpha(ui::paper, 0.85));
}

void dress(const Pen& p)
{
    cairo_t* cr = p.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 8);
    cairo_curve_to(cr, 42, 18, 58, 18, 62, 8);
    cairo_line_to(cr, 68, 12);
    cairo_line_to(cr, 62, 40);
    cairo_curve_to(cr, 74, 58, 86, 76, 90, 90);
    cairo_curve_to(cr, 64, 96, 36, 96, 10, 90);
    cairo_curve_to(cr, 14, 76, 26, 58, 38, 40);
    cairo_line_to(cr, 32, 12);
    cairo_close_path(cr);
    p.gradient(ui::rose, 8, 94);
    // Waist ribbon with a bow.
    cairo_move_to(cr, 37, 42);
    cairo_line_to(cr, 63, 42);
    p.band(ui::paper, 5);
    heart(cr, 44, 42, 12);
    p.fill(ui::blush, 0.8);
    heart(cr, 56, 42, 12);
    p.fill(ui::blush, 0.8);
    // The folds spread towards the hem in proportion to their distance from the middle: the one at
    // x 30 ends at 23, the one at 50 stays upright, and the one at 70 ends at 77.
    for (double x : {30.0, 50.0, 70.0}) {
        cairo_move_to(cr, x, 60);
        cairo_line_to(cr, x + (x - 50) * 0.35, 88);
        p.line(withAlpha(ui::ink, 0.3), 2);
    }
}

void gear(const Pen& p)
{
    cairo_t* cr = p.cr;
    cairo_new_path(cr);
    const int teeth = 8;
    // Four points make one tooth: 0 and 3 lie on the inner radius 34, 1 and 2 on the outer radius
    // 44. With 8 teeth that is 32 points, 11.25 degrees apart. Point 0 is (84, 50), and point 1
    // steps out to about (93.2, 58.6). The full circle is left to cairo_close_path, as i stops at
    // 31.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * kPi / (teeth * 4);
        const double r = (i % 4 == 1 || i % 4 == 2) ? 44 : 34;
        const double x = 50 + r * std::cos(a), y = 50 + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    p.gradient(ui::lavender, 6, 94);
    circle(cr, 50, 50, 14);
    p.fill(ui::paper);
}

void note(const Pen& p, bool off)
{
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 36, 72);
    cairo_line_to(cr, 36, 22);
    cairo_line_to(cr, 78, 12);
    cairo_line_to(cr, 78, 62);
    p.band(ui::sky, 6);
    cairo_move_to(cr, 36, 26);
    cairo_line_to(cr, 78, 16);
    p.band(ui::sky, 10);
    // The note heads come after the stems so that they cover the stems' round ends at (36, 72) and
    // (78, 62).
    ellipse(cr, 27, 74, 13, 10);
    p.fill(ui::sky);
    ellipse(cr, 69, 64, 13, 10);
    p.fill(ui::sky);
    // The muted form is the same note with a bar across it, drawn last so that it crosses
    // everything.
    if (off) {
        cairo_move_to(cr, 14, 14);
        cairo_line_to(cr, 86, 86);
        p.band(ui::rose, 8);
    }
}

void camera(const Pen& p)
{
    cairo_t* cr = p.cr;
    // The hump reaches down to y 34, and the body, which starts at 28, is drawn over its lower
    // part, so the two join without a gap.
    roundedRect(cr, {30, 18, 28, 16}, 4);
    p.fill(ui::lilac);
    roundedRect(cr, {10, 28, 80, 58}, 12);
    p.gradient(ui::sky, 28, 86);
    circle(cr, 50, 57, 20);
    p.fill(ui::paper);
    circle(cr, 50, 57, 12);
    p.gradient(ui::lavender, 45, 69);
    circle(cr, 45, 52, 4);
    p.flat(withAlpha(ui::white, 0.9));
    roundedRect(cr, {70, 34, 12, 8}, 3);
    p.fill(ui::butter, 0.7);
}

void question(const Pen& p)
{
    cairo_t* cr = p.cr;
    bubble(cr, {10, 10, 80, 66}, 22, 30, 92, 18);
    // The gradient runs to 92, beyond the box's bottom at 76, to take in the bubble's point.
    p.gradient(ui::butter, 10, 92);
    // The font size is in pictogram units here, so the letter grows and shrinks with the icon,
    // while outlines keep their pixel width. At k = 0.74 the 54 comes out at about 40 pixels.
    drawCaption(cr, displayFont(54), "?", {30, 14, 40, 58}, ui::ink);
}

void backArrow(const Pen& p)
{
    cairo_t* cr = p.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 80, 78);
    cairo_curve_to(cr, 84, 44, 64, 34, 40, 36);
    p.band(ui::paper, 12);
    cairo_new_path(cr);
    // The head is painted after the shaft and hides the shaft's round end at (40, 36), which lies
    // inside the triangle.
    moveLine(cr, {{44, 14}, {14, 37}, {44, 60}});
    cairo_close_path(cr);
    p.fill(ui::paper);
}

void check(const Pen& p)
{
    cairo_t* cr = p.cr;
    moveLine(cr, {{16, 52}, {40, 76}, {86, 24}});
    p.band(ui::mint, 13);
}

void cross(const Pen& p)
{
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 22, 22);
    cairo_line_to(cr, 78, 78);
    // The strokes are painted one at a time, so the second lies whole across the first, ink edges
    // included. Stroked as a single path they would merge into one shape.
    p.band(ui::rose, 13);
    cairo_move_to(cr, 78, 22);
    cairo_line_to(cr, 22, 78);
    p.band(ui::rose, 13);
}

void ring(const Pen& p)
{
    cairo_t* cr = p.cr;
    // cairo_arc joins itself to an existing current point with a straight line, so the path has to
    // be empty before a free-standing circle.
    cairo_new_path(cr);
    cairo_arc(cr, 50, 50, 32, 0, 2 * kPi);
    p.band(ui::mint, 13);
}

void coins(const Pen& p)
{
    cairo_t* cr = p.cr;
    // The pile is built from the bottom up, at y 82, 72, 62 and 52, so that each coin lies over
    // the one beneath it. The large coin then covers part of the pile's right side.
    for (int i = 0; i < 4; ++i) {
        const double y = 82 - i * 10;
        ellipse(cr, 36, y, 24, 9);
        p.fill(ui::honey);
    }
    circle(cr, 64, 50, 28);
    p.gradient(ui::honey, 22, 78);
    circle(cr, 64, 50, 20);
    p.line(withAlpha(darker(ui::honey, 0.3), 0.8), 2);
    star(cr, 64, 50, 12, 5, 5);
    p.flat(withAlpha(darker(ui::honey, 0.25), 0.9));
    ellipse(cr, 54, 38, 5, 3);
    p.flat(withAlpha(ui::white, 0.8));
}

void gift(const Pen& p)
{
    cairo_t* cr = p.cr;
    roundedRect(cr, {16, 44, 68, 46}, 5);
    p.gradient(ui::rose, 44, 90);
    roundedRect(cr, {10, 32, 80, 16}, 5);
    p.gradient(ui::blush, 32, 48);
    // The ribbon runs from the lid's top at 32 to the box's bottom at 90, so it has to follow both
    // of them.
    cairo_rectangle(cr, 44, 32, 12, 58);
    p.fill(ui::butter);
    // Bow.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 30);
        // `side` mirrors the loop about x 50: the end point is (40, 30) for -1 and (60, 30) for 1.
        // The knot drawn afterwards covers the spot where the loops meet.
        cairo_curve_to(cr, 50 + side * 6, 8, 50 + side * 34, 10, 50 + side * 10, 30);
        cairo_close_path(cr);
        p.fill(ui::butter);
    }
    circle(cr, 50, 30, 5);
    p.fill(ui::honey);
}

void share(const Pen& p)
{
    cairo_t* cr = p.cr;
    roundedRect(cr, {14, 36, 56, 52}, 10);
    p.gradient(ui::paper, 36, 88);
    cairo_new_path(cr);
    // The arrow starts inside the box and leaves across its right edge at x 70, so the box has to
    // be painted first.
    cairo_move_to(cr, 40, 62);
    cairo_curve_to(cr, 44, 36, 60, 26, 78, 26);
    p.band(ui::rose, 9);
    moveLine(cr, {{70, 10}, {92, 26}, {70, 42}});
    cairo_close_path(cr);
    p.fill(ui::rose);
}

void heartPictogram(const Pen& p)
{
    heart(p.cr, 50, 52, 82);
    p.gradient(ui::rose, 12, 92);
    ellipse(p.cr, 33, 36, 8, 5);
    p.flat(withAlpha(ui::white, 0.7));
}

void friends(const Pen& p)
{
    cairo_t* cr = p.cr;
    // The right-hand figure is painted second and overlaps the left one: the shoulders span x
    // 14..58 and 42..86.
    for (const auto& [x, c] : {std::pair{36.0, ui::peach}, std::pair{64.0, ui::blush}}) {
        cairo_new_path(cr);
        // With y pointing down, angles from pi to 2 pi trace the upper half of the circle, giving
        // shoulders that rise to y 66; closing the path adds the flat base at 88.
        cairo_arc(cr, x, 88, 22, kPi, 2 * kPi);
        cairo_close_path(cr);
        p.fill(x < 50 ? ui::sky : ui::rose);
        circle(cr, x, 44, 17);
        p.fill(c);
        circle(cr, x - 6, 42, 2.2);
        p.flat(ui::ink);
        circle(cr, x + 6, 42, 2.2);
        p.flat(ui::ink);
        cairo_new_path(cr);
        // These angles lie below the centre because y points down, so the mouth curves into a
        // smile.
        cairo_arc(cr, x, 48, 6, 0.2 * kPi, 0.8 * kPi);
        p.line(ui::ink, 2);
    }
    heart(cr, 50, 18, 18);
    p.fill(ui::rose, 0.8);
}

void lock(const Pen& p)
{
    cairo_t* cr = p.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 48);
    cairo_line_to(cr, 32, 34);
    cairo_curve_to(cr, 32, 8, 68, 8, 68, 34);
    cairo_line_to(cr, 68, 48);
    // The shackle's ends at y 48 lie below the top of the body at 44, so the body painted next
    // hides their round caps.
    p.band(ui::lavender, 9);
    roundedRect(cr, {18, 44, 64, 46}, 9);
    p.gradient(ui::honey, 44, 90);
    circle(cr, 50, 62, 7);
    p.flat(ui::ink);
    cairo_move_to(cr, 50, 64);
    cairo_line_to(cr, 50, 78);
    p.line(ui::ink, 4);
}

void hourglass(const Pen& p)
{
    cairo_t* cr = p.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 16);
    cairo_line_to(cr, 74, 16);
    cairo_curve_to(cr, 74, 38, 56, 44, 56, 50);
    cairo_curve_to(cr, 56, 56, 74, 62, 74, 84);
    cairo_line_to(cr, 26, 84);
    cairo_curve_to(cr, 26, 62, 44, 56, 44, 50);
    cairo_curve_to(cr, 44, 44, 26, 38, 26, 16);
    cairo_close_path(cr);
    p.fill(withAlpha(ui::sky, 0.9));
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 30);
    cairo_line_to(cr, 66, 30);
    cairo_line_to(cr, 50, 46);
    cairo_close_path(cr);
    // The upper sand is a triangle narrowing to (50, 46), just above the neck, which is 12 units
    // wide at y 50. The lower heap rises from 82 to about 71.5.
    p.flat(ui::honey);
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 82);
    cairo_curve_to(cr, 36, 68, 64, 68, 68, 82);
    cairo_close_path(cr);
    p.flat(ui::honey);
    // The end bars cover y 6..18 and 82..94, hiding the flat edges of the glass at 16 and 84.
    for (double y : {12.0, 88.0}) {
        roundedRect(cr, {18, y - 6, 64, 12}, 5);
        p.fill(ui::cocoa);
    }
}

void flag(const Pen& p)
{
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 26, 92);
    cairo_line_to(cr, 26, 10);
    p.band(ui::cocoa, 6);
    cairo_new_path(cr);
    // The cloth starts at x 29, the right edge of the pole's 6-unit colour band centred on 26.
    cairo_move_to(cr, 29, 12);
    cairo_curve_to(cr, 50, 4, 62, 22, 86, 14);
    cairo_line_to(cr, 80, 36);
    cairo_line_to(cr, 88, 56);
    cairo_curve_to(cr, 64, 64, 52, 46, 29, 54);
    cairo_close_path(cr);
    p.gradient(ui::rose, 6, 64);
    star(cr, 54, 33, 9, 4, 5);
    p.flat(ui::paper);
}

void clipboard(const Pen& p)
{
    cairo_t* cr = p.cr;
    roundedRect(cr, {16, 14, 68, 80}, 8);
    p.gradient(ui::cocoa, 14, 94);
    roundedRect(cr, {24, 24, 52, 62}, 4);
    p.fill(ui::paper);
    roundedRect(cr, {36, 8, 28, 14}, 5);
    p.fill(ui::honey);
    for (double y : {40.0, 54.0, 68.0}) {
        // Each tick hangs on its row's y: for 40 it runs (31, 40), (35, 44), (41, 37).
        moveLine(cr, {{31, y}, {35, y + 4}, {41, y - 3}});
        p.line(ui::rose, 3.5);
        cairo_move_to(cr, 46, y);
        cairo_line_to(cr, 68, y);
        p.line(withAlpha(ui::ink, 0.6), 3);
    }
}

void hair(const Pen& p)
{
    cairo_t* cr = p.cr;
    const Colour brown = mix(ui::cocoa, ui::peach, 0.25);
    cairo_new_path(cr);
    // The outline goes down the outside on the right, back up the inner edge to the fringe near y
    // 34, and down again on the left. The space between the two side locks is therefore outside
    // the shape and stays unpainted.
    cairo_move_to(cr, 50, 8);
    cairo_curve_to(cr, 82, 8, 88, 34, 86, 56);
    cairo_curve_to(cr, 85, 74, 90, 86, 94, 94);
    cairo_curve_to(cr, 78, 96, 70, 90, 68, 80);
    cairo_curve_to(cr, 70, 60, 70, 44, 64, 34);
    cairo_curve_to(cr, 56, 40, 44, 40, 34, 34);
    cairo_curve_to(cr, 30, 46, 30, 62, 32, 80);
    cairo_curve_to(cr, 30, 90, 22, 96, 6, 94);
    cairo_curve_to(cr, 10, 86, 15, 74, 14, 56);
    cairo_curve_to(cr, 12, 34, 18, 8, 50, 8);
    cairo_close_path(cr);
    p.gradient(brown, 8, 96);
    cairo_move_to(cr, 30, 22);
    cairo_curve_to(cr, 40, 16, 56, 14, 68, 20);
    p.line(withAlpha(ui::white, 0.5), 3);
    // A bow on one side.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 74, 22);
        cairo_curve_to(cr, 74 + side * 8, 6, 74 + side * 22, 12, 74 + side * 6, 24);
        cairo_close_path(cr);
        p.fill(ui::rose, 0.8);
    }
    circle(cr, 74, 22, 4);
    p.fill(ui::blush, 0.7);
}

void coat(const Pen& p)
{
    cairo_t* cr = p.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 36, 8);
    cairo_line_to(cr, 64, 8);
    cairo_line_to(cr, 86, 20);
    cairo_line_to(cr, 94, 64);
    cairo_line_to(cr, 80, 66);
    cairo_line_to(cr, 76, 42);
    cairo_line_to(cr, 78, 94);
    cairo_line_to(cr, 22, 94);
    cairo_line_to(cr, 24, 42);
    cairo_line_to(cr, 20, 66);
    cairo_line_to(cr, 6, 64);
    cairo_line_to(cr, 14, 20);
    cairo_close_path(cr);
    p.gradient(ui::sky, 8, 94);
    // Lapels and the opening.
    moveLine(cr, {{36, 8}, {50, 40}, {64, 8}});
    // The path is left open: a fill closes it by itself, while a stroke adds no line across the
    // neck from (64, 8) to (36, 8), where the coat's own edge already runs.
    p.fill(ui::paper);
    cairo_move_to(cr, 50, 40);
    cairo_line_to(cr, 50, 94);
    p.line(ui::ink, 2.5);
    for (double y : {52.0, 66.0, 80.0}) {
        circle(cr, 57, y, 3.5);
        p.fill(ui::honey, 0.7);
    }
    roundedRect(cr, {28, 66, 14, 10}, 2);
    p.fill(lighter(ui::sky, 0.3), 0.7);
}

void top(const Pen& p)
{
    cairo_t* cr = p.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 36, 14);
    cairo_curve_to(cr, 42, 24, 58, 24, 64, 14);
    cairo_line_to(cr, 90, 26);
    cairo_line_to(cr, 82, 46);
    cairo_line_to(cr, 72, 42);
    cairo_line_to(cr, 72, 88);
    cairo_line_to(cr, 28, 88);
    cairo_line_to(cr, 28, 42);
    cairo_line_to(cr, 18, 46);
    cairo_line_to(cr, 10, 26);
    cairo_close_path(cr);
    p.gradient(ui::mint, 14, 88);
    heart(cr, 50, 56, 20);
    p.fill(ui::rose, 0.8);
}

void bottom(const Pen& p)
{
    cairo_t* cr = p.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 16);
    cairo_line_to(cr, 70, 16);
    cairo_line_to(cr, 90, 84);
    cairo_curve_to(cr, 64, 90, 36, 90, 10, 84);
    cairo_close_path(cr);
    p.gradient(ui::lavender, 16, 88);
    roundedRect(cr, {28, 10, 44, 12}, 4);
    p.fill(ui::lilac);
    for (double x : {24.0, 37.0, 50.0, 63.0, 76.0}) {
        cairo_move_to(cr, 40 + (x - 50) * 0.45, 26);
        cairo_line_to(cr, x, 84);
        p.line(withAlpha(ui::ink, 0.35), 2);
    }
}

void socks(const Pen& p)
{
    cairo_t* cr = p.cr;
    for (const auto& [dx, c] : {std::pair{-14.0, ui::butter}, std::pair{14.0, ui::butter}}) {
        cairo_save(cr);
        // The shape is written around x 0 and moved to 36 and then 64. The left toe reaches about
        // x 60 and the right leg starts at 54, so the second sock covers part of the first.
        cairo_translate(cr, 50 + dx, 0);
        cairo_new_path(cr);
        cairo_move_to(cr, -10, 10);
        cairo_line_to(cr, 10, 10);
        cairo_line_to(cr, 10, 62);
        cairo_curve_to(cr, 10, 70, 22, 72, 24, 82);
        cairo_curve_to(cr, 26, 94, 4, 96, -4, 88);
        cairo_curve_to(cr, -10, 82, -10, 74, -10, 66);
        cairo_close_path(cr);
        p.gradient(c, 10, 94);
        for (double y : {22.0, 34.0}) {
            cairo_rectangle(cr, -9, y, 18, 5);
            p.flat(withAlpha(ui::rose, 0.9));
        }
        // Undoes the shift before the next pass; without it the second sock would be placed at 36
        // + 64 = 100.
        cairo_restore(cr);
    }
}

void shoes(const Pen& p)
{
    cairo_t* cr = p.cr;
    for (double y : {40.0, 70.0}) {
        // The upper shoe starts at x 8 and the lower one at 20; the lower is painted second and so
        // stands in front.
        const double x = y < 50 ? 8 : 20;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + 12);
        cairo_curve_to(cr, x, y - 6, x + 24, y - 8, x + 40, y);
        cairo_curve_to(cr, x + 56, y - 2, x + 74, y + 2, x + 74, y + 14);
        cairo_curve_to(cr, x + 74, y + 22, x + 4, y + 24, x, y + 12);
        cairo_close_path(cr);
        p.gradient(ui::rose, y - 8, y + 22);
        cairo_move_to(cr, x + 26, y - 3);
        cairo_curve_to(cr, x + 34, y + 8, x + 44, y + 8, x + 50, y - 1);
        p.line(ui::ink, 3);
        circle(cr, x + 50, y, 3);
        p.fill(ui::butter, 0.6);
    }
}

void accessory(const Pen& p)
{
    cairo_t* cr = p.cr;
    // A string of pearls under a ribbon bow.
    for (int i = 0; i <= 8; ++i) {
        // The angles run from 27 to 153 degrees, and with y down a positive sine hangs the string
        // below its centre. The fifth of the nine pearls, at 90 degrees, is the lowest, at (50,
        // 84).
        const double a = kPi * (0.15 + 0.7 * i / 8.0);
        circle(cr, 50 + 34 * std::cos(a), 46 + 38 * std::sin(a), 6);
        p.fill(ui::paper, 0.7);
    }
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 32);
        cairo_curve_to(cr, 50 + side * 12, 8, 50 + side * 40, 12, 50 + side * 34, 34);
        cairo_curve_to(cr, 50 + side * 30, 46, 50 + side * 12, 40, 50, 32);
        cairo_close_path(cr);
        p.gradient(ui::rose, 10, 46);
        cairo_new_path(cr);
        cairo_move_to(cr, 50 + side * 4, 34);
        cairo_line_to(cr, 50 + side * 18, 58);
        cairo_line_to(cr, 50 + side * 8, 56);
        cairo_close_path(cr);
        p.fill(ui::rose, 0.8);
    }
    circle(cr, 50, 32, 7);
    p.fill(ui::blush);
    star(cr, 50, 78, 9, 4, 5);
    p.fill(ui::honey, 0.7);
}

void hand(const Pen& p)
{
    cairo_t* cr = p.cr;
    for (double r : {14.0, 24.0}) {
        cairo_new_path(cr);
        // The rings are centred on the fingertip and painted before the hand, so the finger covers
        // the parts it crosses.
        cairo_arc(cr, 40, 24, r, 0, 2 * kPi);
        p.line(withAlpha(ui::rose, 0.8), 3);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 24);
    cairo_curve_to(cr, 34, 16, 46, 16, 46, 24);
    cairo_line_to(cr, 46, 52);
    cairo_curve_to(cr, 60, 48, 76, 52, 78, 62);
    cairo_curve_to(cr, 80, 78, 72, 94, 56, 94);
    cairo_curve_to(cr, 44, 94, 34, 86, 26, 74);
    cairo_curve_to(cr, 20, 66, 24, 60, 34, 66);
    cairo_close_path(cr);
    p.gradient(ui::peach, 16, 94);
}

} // namespace

// Leaves the context's transform and drawing settings as they were, but not its current path,
// which is dropped. The box needs a positive width and height: a scale of zero is an invalid
// matrix and puts a cairo context into an error state.
void drawPictogram(cairo_t* cr, Pictogram pictogram, const Box& box)
{
    // Returns before the context is touched, so None also keeps the caller's path.
    if (pictogram == Pictogram::None)
        return;
    // The shorter side sets the size and the icon is centred along the longer one: a 120x60 box
    // gives side 60 and k 0.6, with 30 units free at the left and right.
    const double side = std::min(box.w, box.h);
    const double k = side / 100.0;
    cairo_save(cr);
    cairo_translate(cr, box.cx() - side / 2, box.cy() - side / 2);
    cairo_scale(cr, k, k);
    // cairo_save does not set the path aside, so anything the caller left there would be painted
    // with the first shape.
    cairo_new_path(cr);
    const Pen p{cr, k};
    // There is no default, so a new Pictogram value draws nothing until it gets a case here.
    switch (pictogram) {
    case Pictogram::None: break;
    case Pictogram::Scroll: scroll(p); break;
    case Pictogram::Hanger: hanger(p); break;
    case Pictogram::Book: book(p); break;
    case Pictogram::Dress: dress(p); break;
    case Pictogram::Gear: gear(p); break;
    case Pictogram::Note: note(p, false); break;
    case Pictogram::NoteOff: note(p, true); break;
    case Pictogram::Camera: camera(p); break;
    case Pictogram::Question: question(p); break;
    case Pictogram::BackArrow: backArrow(p); break;
    case Pictogram::Check: check(p); break;
    case Pictogram::Cross: cross(p); break;
    case Pictogram::Ring: ring(p); break;
    case Pictogram::Star:
        // The centre sits at 54 rather than 50 because a five-pointed star standing on two points
        // reaches 46 units up but only about 37 down; this puts it at roughly y 8..91.
        star(cr, 50, 54, 46, 20, 5);
        p.gradient(ui::honey, 8, 96);
        break;
    case Pictogram::Coins: coins(p); break;
    case Pictogram::Gift: gift(p); break;
    case Pictogram::Share: share(p); break;
    case Pictogram::Heart: heartPictogram(p); break;
    case Pictogram::Friends: friends(p); break;
    case Pictogram::Lock: lock(p); break;
    case Pictogram::Hourglass: hourglass(p); break;
    case Pictogram::Flag: flag(p); break;
    case Pictogram::Clipboard: clipboard(p); break;
    case Pictogram::Hair: hair(p); break;
    case Pictogram::Coat: coat(p); break;
    case Pictogram::Top: top(p); break;
    case Pictogram::Bottom: bottom(p); break;
    case Pictogram::Socks: socks(p); break;
    case Pictogram::Shoes: shoes(p); break;
    case Pictogram::Accessory: accessory(p); break;
    case Pictogram::Hand: hand(p); break;
    }
    // Pairs with the cairo_save above, so a case must break and not return, or the caller would
    // keep the scaled transform.
    cairo_restore(cr);
}

// A tag outside 1..8 gives None, which drawPictogram skips, so an unknown category leaves its
// place empty instead of failing.
Pictogram categoryPictogram(int tag)
{
    switch (tag) {
    case 1: return Pictogram::Hair;
    case 2: return Pictogram::Dress;
    case 3: return Pictogram::Coat;
    case 4: return Pictogram::Top;
    case 5: return Pictogram::Bottom;
    case 6: return Pictogram::Socks;
    case 7: return Pictogram::Shoes;
    case 8: return Pictogram::Accessory;
    default: return Pictogram::None;
    }
}

} // namespace content::screens
