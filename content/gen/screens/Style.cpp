/*
 * Draws the shared parts of the interface pictures with cairo, mostly back to front: shadow,
 * gradient body with its ink outline, then gloss, stitching or lettering. A button runs through a
 * chain: plateBox sizes the plate, raisedPlate paints it and returns where it landed, and
 * drawButton lays out the icon and caption inside that returned box. The other painters work
 * directly on the context or canvas they are given. Nothing is kept between calls; the one object
 * with state, Scatter, lives inside a single sparkles call.
 */
#include "content/gen/screens/Style.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace content::screens {

using namespace draw;

namespace {
// Room left under a plate for its shadow, and how far a pressed plate sinks.
constexpr double kShadowRoom = 7;
constexpr double kPressDepth = 4;
} // namespace

Font textFont(double size)
{
    return Font{kTextFamily, size, false};
}
Font displayFont(double size)
{
    return Font{kDisplayFamily, size, true};
}

// On a canvas 100 high the plate runs from y 2 to 92. Pressing moves it by kPressDepth to end at
// 96, so the sunk plate still fits; a larger depth has to stay within the 8 left below.
Box plateBox(const Canvas& canvas)
{
    return {3, 2, canvas.width() - 6.0, canvas.height() - 2 - kShadowRoom - 1};
}

// Content must be placed from the returned box, not from `plate`, or it would stay put while the
// pressed plate sinks.
Box raisedPlate(cairo_t* cr, const Box& plate, double radius, const Colour& fill, bool pressed)
{
    const Box box = pressed ? plate.moved(0, kPressDepth) : plate;
    const auto shape = [&](cairo_t* c) { roundedRect(c, box, radius); };
    if (!pressed)
        softShadow(cr, shape, 0, 4, 6, ui::shadow);
    else
        softShadow(cr, shape, 0, 1, 3, withAlpha(ui::ink, 0.18));
    const Colour base = pressed ? darker(fill, 0.12) : fill;
    roundedRect(cr, box, radius);
    fillGradientOutline(cr, lighter(base, 0.45), base, box.y, box.bottom(), ui::ink);
    // Gloss on the upper part; a pressed plate is lit from inside less.
    const Box gloss = {box.x + radius * 0.45, box.y + 4, box.w - radius * 0.9, box.h * 0.32};
    // The cap keeps the corners from exceeding half the gloss height: a box 90 high with radius 22
    // has a gloss 28.8 high, so its radius becomes 14.4.
    roundedRect(cr, gloss, std::min(radius, gloss.h / 2));
    setColour(cr, withAlpha(ui::white, pressed ? 0.16 : 0.38));
    cairo_fill(cr);
    if (pressed) {
        // A soft inner shade along the top edge reads as "pushed in".
        cairo_save(cr);
        // The clip can only be lifted by the restore below; without that pair, the icon and
        // caption drawn next would be cut to this shape too.
        roundedRect(cr, box.inset(1.5), radius);
        cairo_clip(cr);
        // The shade fades out over 12 units. A linear gradient extends its end colours, so the
        // paint leaves everything below that untouched.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, box.y, 0, box.y + 12);
        cairo_pattern_add_color_stop_rgba(p, 0, ui::ink.r, ui::ink.g, ui::ink.b, 0.22);
        cairo_pattern_add_color_stop_rgba(p, 1, ui::ink.r, ui::ink.g, ui::ink.b, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        // The context holds its own reference to the pattern, so this only gives up ours.
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    return box;
}

void drawButton(Canvas& canvas, const ButtonDesign& design, bool pressed)
{
    cairo_t* cr = canvas.cr();
    const Box plate = raisedPlate(cr, plateBox(canvas), design.radius, design.fill, pressed);
    const Box inner = plate.inset(8, 6);
    const Colour text = pressed ? mix(ui::ink, ui::cocoa, 0.3) : ui::ink;
    switch (design.place) {
    case IconPlace::Left: {
        const double side = design.iconSize > 0 ? std::min(design.iconSize, inner.h) : inner.h;
        drawPictogram(cr, design.icon, {inner.x, inner.cy() - side / 2, side, side});
        // Starts 4 after the icon and ends 2 + captionEnd before the inner right edge. With
        // inner.w 200, side 60 and captionEnd 0, it spans 64 to 198.
        const Box caption = {inner.x + side + 4, inner.y, inner.w - side - 6 - design.captionEnd, inner.h};
        drawCaption(cr, textFont(design.captionSize), design.caption, caption, text);
        break;
    }
    case IconPlace::Top: {
        const double iconH = inner.h * 0.6;
        drawPictogram(cr, design.icon, {inner.x, inner.y, inner.w, iconH});
        // Takes the 40% of the height left by the icon, and reaches 4 past the inner box on both
        // sides to give the words more width.
        const Box caption = {inner.x - 4, inner.y + iconH, inner.w + 8, inner.h - iconH};
        drawCaption(cr, textFont(design.captionSize), design.caption, caption, text);
        break;
    }
    case IconPlace::Only: drawPictogram(cr, design.icon, inner); break;
    case IconPlace::None: drawCaption(cr, textFont(design.captionSize), design.caption, inner, text); break;
    }
}

void paperPanel(cairo_t* cr, const Box& box, double radius, const Colour& fill, const Colour& trim)
{
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, box, radius); }, 0, 5, 9, ui::shadow);
    roundedRect(cr, box, radius);
    fillGradientOutline(cr, lighter(fill, 0.5), fill, box.y, box.bottom(), ui::ink);
    // Stitching just inside the edge.
    cairo_save(cr);
    const double dashes[] = {7, 6};
    // The dash pattern belongs to the graphics state, so the surrounding save and restore keep
    // later outlines solid.
    cairo_set_dash(cr, dashes, 2, 0);
    // The stitch corners are tighter than the panel's, but never below 4: radius 22 gives 14,
    // radius 10 gives 4.
    roundedRect(cr, box.inset(9), std::max(4.0, radius - 8));
    outline(cr, withAlpha(trim, 0.9), 2);
    cairo_restore(cr);
}

void pill(cairo_t* cr, const Box& box, const Colour& fill, const std::string& caption, double size, const Colour& text)
{
    roundedRect(cr, box, box.h / 2);
    fillGradientOutline(cr, lighter(fill, 0.4), fill, box.y, box.bottom(), ui::ink);
    // The side inset grows with the height to keep the words off the round ends: a pill 36 high
    // loses 10.8 at each side.
    drawCaption(cr, textFont(size), caption, box.inset(box.h * 0.3, 3), text);
}

void medal(cairo_t* cr, double cx, double cy, double radius, const Colour& fill, const std::string& letter,
           bool ribbons)
{
    // Ribbons go first so that the rim covers their upper ends. At radius 100 each is centred 42
    // to its side, with tails 105 below the centre and a notch cut up to 90.
    if (ribbons) {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            const double x = cx + side * radius * 0.42;
            cairo_move_to(cr, x - radius * 0.24, cy + radius * 0.3);
            cairo_line_to(cr, x - radius * 0.3 + side * radius * 0.12, cy + radius * 1.05);
            cairo_line_to(cr, x + side * radius * 0.05, cy + radius * 0.9);
            cairo_line_to(cr, x + radius * 0.3 + side * radius * 0.12, cy + radius * 1.05);
            cairo_line_to(cr, x + radius * 0.24, cy + radius * 0.3);
            cairo_close_path(cr);
            fillOutline(cr, side < 0 ? ui::rose : ui::sky, ui::ink);
        }
    }
    softShadow(
        cr, [&](cairo_t* c) { flower(c, cx, cy, radius, 12); }, 0, 3, 5, ui::shadow);
    flower(cr, cx, cy, radius, 12);
    fillGradientOutline(cr, lighter(fill, 0.35), fill, cy - radius, cy + radius, ui::ink);
    circle(cr, cx, cy, radius * 0.72);
    // The gradient spans the whole rim, not just this smaller disc, so the disc shows its middle
    // part, from about 14% to 86%.
    fillGradientOutline(cr, lighter(fill, 0.6), lighter(fill, 0.15), cy - radius, cy + radius, ui::ink, 2.5);
    const Box letterBox = {cx - radius * 0.6, cy - radius * 0.6, radius * 1.2, radius * 1.2};
    drawCaptionHalo(cr, displayFont(radius * 1.2), letter, letterBox, ui::ink, ui::paper, 3);
}

// Call this before drawing anything that must survive inside a window, since a window clears all
// that the canvas holds there. Where windows overlap, a later one also wipes the earlier one's
// edge.
void washWithWindows(Canvas& canvas, const Colour& tint, double alpha, const std::vector<Box>& windows, double radius)
{
    cairo_t* cr = canvas.cr();
    setColour(cr, withAlpha(tint, alpha));
    cairo_paint(cr);
    for (const Box& w : windows) {
        cairo_save(cr);
        // CLEAR erases whatever the source colour is. It must be undone before the edge is drawn,
        // or the outline would erase as well.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        roundedRect(cr, w, radius);
        cairo_fill(cr);
        cairo_restore(cr);
        // The fill used up the path, so it is built again for the edge.
        roundedRect(cr, w, radius);
        outline(cr, withAlpha(ui::ink, 0.35), 2);
    }
}

// Xorshift step on the state, whose low 24 bits are divided by 2^24: the result can be 0 but never
// reaches 1, and low bits of 0x800000 give 0.5. A nonzero state never turns into zero.
double Scatter::next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xffffff) / double(0x1000000);
}

void sparkles(cairo_t* cr, const Box& box, int count, unsigned seed, const Colour& colour, double size)
{
    Scatter s(seed);
    // Draws are taken in a fixed order: x, y, size, and for stars one more for the last argument.
    // Adding or reordering a draw changes the whole scatter after it for every seed. Centres stay
    // in the box, though shapes near its edge may stick out.
    for (int i = 0; i < count; ++i) {
        const double x = s.between(box.x, box.right());
        const double y = s.between(box.y, box.bottom());
        const double r = size * s.between(0.5, 1.0);
        // Every third mark is a dot, starting with the first: a count of 26 gives 9 dots and 17
        // stars.
        if (i % 3 == 0) {
            circle(cr, x, y, r * 0.35);
            setColour(cr, colour);
            cairo_fill(cr);
        } else {
            star(cr, x, y, r, r * 0.42, 4, s.between(0, 40));
            setColour(cr, colour);
            cairo_fill(cr);
        }
    }
}

void coin(cairo_t* cr, double cx, double cy, double r)
{
    circle(cr, cx, cy, r);
    fillGradientOutline(cr, lighter(ui::honey, 0.5), darker(ui::honey, 0.05), cy - r, cy + r, ui::ink,
                        std::min(3.0, r * 0.18));
    circle(cr, cx, cy, r * 0.72);
    outline(cr, withAlpha(darker(ui::honey, 0.3), 0.8), std::max(1.0, r * 0.08));
    star(cr, cx, cy, r * 0.45, r * 0.2, 5);
    setColour(cr, withAlpha(darker(ui::honey, 0.25), 0.9));
    cairo_fill(cr);
    // Glint.
    ellipse(cr, cx - r * 0.4, cy - r * 0.45, r * 0.18, r * 0.1);
    setColour(cr, withAlpha(ui::white, 0.8));
    cairo_fill(cr);
}

void coinStack(cairo_t* cr, double cx, double bottom, double r, int count)
{
    const double ry = r * 0.38, thick = r * 0.42;
    // Built from the bottom up, so each coin covers part of the face below. With r 50, ry is 19
    // and thick 21: the first coin's face is centred 40 above `bottom`, exactly where the second
    // coin's lower rim starts.
    for (int i = 0; i < count; ++i) {
        const double y = bottom - ry - i * thick;
        // The coin's edge, then its face.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, y - thick);
        cairo_line_to(cr, cx - r, y);
        // A cubic curve reaches three quarters of its control points' depth, so 1.33 * ry dips by
        // about ry and the first coin just touches `bottom`.
        cairo_curve_to(cr, cx - r, y + ry * 1.33, cx + r, y + ry * 1.33, cx + r, y);
        cairo_line_to(cr, cx + r, y - thick);
        cairo_close_path(cr);
        fillOutline(cr, darker(ui::honey, 0.08), ui::ink, 2.5);
        ellipse(cr, cx, y - thick, r, ry);
        fillGradientOutline(cr, lighter(ui::honey, 0.55), ui::honey, y - thick - ry, y - thick + ry, ui::ink, 2.5);
    }
    // The glint lies on the top coin's face, slightly left of and above its centre.
    ellipse(cr, cx - r * 0.35, bottom - ry - (count - 1) * thick - thick - ry * 0.2, r * 0.22, ry * 0.3);
    setColour(cr, withAlpha(ui::white, 0.8));
    cairo_fill(cr);
}

} // namespace content::screens
