// The tall phone's fillers: ten 640x176 strips shown under the 960-point design of a 640x1136
// window (one drawn at random each time a screen is built), continuing the room's wooden floor
// with a few things lying about, different on each. They are frames "i500.png" ... "i509.png"
// of the sheet "iphone5Add.plist".
#include "content/gen/common/SheetWriter.h"
#include "content/gen/screens/Decor.h"
#include "content/gen/screens/Pictures.h"
#include "content/gen/screens/Sizes.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace content::screens {

using namespace draw;

namespace {

// The ball has radius 26, but its loose thread runs on to cx + 120, so a caller must leave room on
// the right: at cx = 440 the thread ends at 560, inside the 640-wide strip.
void yarn(cairo_t* cr, double cx, double cy)
{
    circle(cr, cx, cy, 26);
    fillGradientOutline(cr, lighter(ui::rose, 0.3), ui::rose, cy - 26, cy + 26, ui::ink);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx - 20, cy + i * 10 - 6);
        cairo_curve_to(cr, cx - 6, cy + i * 10 - 16, cx + 8, cy + i * 10 + 4, cx + 22, cy + i * 10 - 4);
    }
    outline(cr, withAlpha(ui::ink, 0.5), 2);
    cairo_move_to(cr, cx + 24, cy + 10);
    cairo_curve_to(cr, cx + 60, cy + 30, cx + 80, cy - 10, cx + 120, cy + 20);
    outline(cr, ui::rose, 3);
}

// Both boxes stand on `bottom`, one 90 high and one 62. The small one starts 20 before the big one
// ends and is drawn second, so it stands in front; the pair takes 132 across.
void giftBoxes(cairo_t* cr, double x, double bottom)
{
    drawPictogram(cr, Pictogram::Gift, {x, bottom - 90, 90, 90});
    drawPictogram(cr, Pictogram::Gift, {x + 70, bottom - 62, 62, 62});
}

void books(cairo_t* cr, double x, double bottom)
{
    const Colour colours[] = {ui::sky, ui::rose, ui::butter, ui::mint};
    for (int i = 0; i < 4; ++i) {
        // Book i lies 20 above the one before, is 6 narrower and, when i is odd, sits 8 to the
        // right: book 3 runs from x + 8 to x + 100 with its top at bottom - 80.
        const Box b = {x + (i % 2) * 8.0, bottom - 20 - i * 20.0, 110 - i * 6.0, 20};
        roundedRect(cr, b, 4);
        fillOutline(cr, colours[i], ui::ink, 2.5);
        cairo_move_to(cr, b.x + 12, b.y + 10);
        cairo_line_to(cr, b.right() - 12, b.y + 10);
        outline(cr, withAlpha(ui::paper, 0.8), 2);
    }
}

void hatbox(cairo_t* cr, double cx, double bottom)
{
    const double h = 70, r = 56;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, bottom - h);
    cairo_line_to(cr, cx - r, bottom - 12);
    // The control points lie 4 below `bottom` so that the curve itself just touches it: halfway
    // along, its height is a quarter of -12 plus three quarters of +4, which is 0.
    cairo_curve_to(cr, cx - r, bottom + 4, cx + r, bottom + 4, cx + r, bottom - 12);
    cairo_line_to(cr, cx + r, bottom - h);
    cairo_close_path(cr);
    fillGradientOutline(cr, lighter(ui::lavender, 0.3), ui::lavender, bottom - h, bottom, ui::ink);
    // The lid is drawn after the body because it has to cover the body's straight top edge.
    ellipse(cr, cx, bottom - h, r + 4, 14);
    fillOutline(cr, ui::lilac, ui::ink);
    cairo_rectangle(cr, cx - r, bottom - h * 0.55, 2 * r, 10);
    fillOutline(cr, ui::rose, ui::ink, 2);
}

void cushion(cairo_t* cr, double cx, double cy)
{
    star(cr, cx, cy, 50, 30, 5, 8);
    fillGradientOutline(cr, lighter(ui::butter, 0.4), ui::butter, cy - 50, cy + 50, ui::ink);
    circle(cr, cx - 10, cy - 4, 3);
    circle(cr, cx + 10, cy - 4, 3);
    setColour(cr, ui::ink);
    cairo_fill(cr);
}

void basket(cairo_t* cr, double cx, double bottom)
{
    // The flowers come before the basket so that its front hides their lower parts: the low ones
    // reach down to bottom - 47, past the rim at bottom - 52.
    for (int i = 0; i < 5; ++i) {
        const Colour colours[] = {ui::rose, ui::butter, ui::lavender, ui::sky, ui::blush};
        flower(cr, cx - 40 + i * 20, bottom - 62 - (i % 2) * 12, 15, 5, i * 12);
        fillOutline(cr, colours[i], ui::ink, 2);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 56, bottom - 52);
    cairo_line_to(cr, cx + 56, bottom - 52);
    cairo_line_to(cr, cx + 44, bottom);
    cairo_line_to(cr, cx - 44, bottom);
    cairo_close_path(cr);
    fillGradientOutline(cr, lighter(ui::cocoa, 0.45), lighter(ui::cocoa, 0.2), bottom - 52, bottom, ui::ink);
    for (double y = bottom - 40; y < bottom; y += 12) {
        cairo_move_to(cr, cx - 50, y);
        cairo_line_to(cr, cx + 50, y);
    }
    outline(cr, withAlpha(ui::ink, 0.4), 2);
}

// Draws strip `n`, from 0 to 9; the default case is strip 9. The positions are fixed numbers for a
// 640x176 canvas, and the floor's tone changes with n % 3, so neighbouring numbers differ in wood
// as well as in things.
void filler(Canvas& canvas, int n)
{
    cairo_t* cr = canvas.cr();
    const Colour woods[] = {ui::peach, mix(ui::peach, ui::cocoa, 0.15), mix(ui::peach, ui::butter, 0.3)};
    // The room's floor goes on below the design: no skirting, the planks run on.
    woodFloor(cr, {0, 0, 640, 176}, woods[n % 3], false);
    switch (n) {
    case 0:
        basket(cr, 140, 158);
        cushion(cr, 470, 104);
        break;
    case 1:
        yarn(cr, 150, 110);
        drawPictogram(cr, Pictogram::Shoes, {420, 50, 110, 110});
        break;
    case 2:
        giftBoxes(cr, 80, 160);
        pottedPlant(cr, {500, 16, 100, 150});
        break;
    case 3:
        books(cr, 60, 160);
        cushion(cr, 470, 104);
        break;
    case 4:
        hatbox(cr, 150, 160);
        yarn(cr, 440, 116);
        break;
    case 5:
        hatbox(cr, 140, 160);
        basket(cr, 480, 158);
        break;
    case 6:
        cushion(cr, 130, 104);
        giftBoxes(cr, 420, 162);
        break;
    case 7:
        pottedPlant(cr, {40, 16, 100, 150});
        books(cr, 420, 160);
        break;
    case 8:
        books(cr, 70, 160);
        pottedPlant(cr, {480, 16, 100, 150});
        break;
    default:
        hatbox(cr, 500, 160);
        drawPictogram(cr, Pictogram::Socks, {120, 56, 100, 100});
        break;
    }
}

} // namespace

void writeFillerSheet(Output& out)
{
    const auto size = pictureSize("i500.png");
    // The frames are given the canvases' surfaces, so the canvases are kept here until the sheet
    // is written. All ten take the size listed for the first, which must be in the size table.
    std::vector<std::unique_ptr<Canvas>> canvases;
    std::vector<SheetFrame> frames;
    for (int n = 0; n < 10; ++n) {
        canvases.push_back(std::make_unique<Canvas>(size->width, size->height));
        filler(*canvases.back(), n);
        // One digit is appended to "i50", which gives the right names just as long as n stays
        // below 10.
        frames.push_back({"i50" + std::to_string(n) + ".png", canvases.back()->surface()});
    }
    writeSheet(out, "iphone5Add.png", {"iphone5Add.plist"}, frames);
}

} // namespace content::screens
