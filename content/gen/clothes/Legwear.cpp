// Socks and tights: drawn over the bare legs and feet, under everything else (the shoes cover
// their feet, bottoms and dresses their tops).
#include "content/gen/clothes/Garment.h"
#include "content/gen/clothes/Legwear.h"

#include <cmath>

namespace content::garment {

using namespace ink;
using body::kCx;
using body::sx;

// Moves the points straight away from the average of the outline by a fixed distance, not in
// proportion. A point at (3, 4) from the centre with grow = 5 ends at (6, 8). The sharp flags are
// kept.
Path footGrown(int side, double grow)
{
    Path foot = body::footOutline(side);
    double cx = 0, cy = 0;
    for (const P& p : foot) {
        cx += p.x;
        cy += p.y;
    }
    cx /= foot.size();
    cy /= foot.size();
    for (P& p : foot) {
        const double dx = p.x - cx, dy = p.y - cy;
        const double d = std::hypot(dx, dy);
        // A point lying exactly on the centre has no direction to move in and stays where it is,
        // which avoids a division by zero.
        if (d > 0) {
            p.x += dx / d * grow;
            p.y += dy / d * grow;
        }
    }
    return foot;
}

namespace {

void sock(cairo_t* cr, const Look& look, int side, double top, bool fabricPrint = true)
{
    // The foot grows by the same 1.8 that is passed for the leg, so the two parts agree at the
    // ankle, and both go to fabricUnion() together.
    const std::vector<Path> parts = {legTube(side, top, 884, 1.8, 1.8, false), footGrown(side, 1.8)};
    fabricUnion(cr, parts, look, {.print = fabricPrint});
}

// Measures the leg at the band's upper and lower edge, so the four corners follow its slant and
// taper, 2.5 beyond the leg on both sides.
void topBand(cairo_t* cr, int side, double y, double depth, const Colour& c, bool rib)
{
    const double c0 = body::legCentreAt(side, y), c1 = body::legCentreAt(side, y + depth);
    const double w0 = body::legHalfAt(y) + 2.5, w1 = body::legHalfAt(y + depth) + 2.5;
    cairo_new_path(cr);
    polygon(cr, {sharp(c0 - w0, y), sharp(c0 + w0, y), sharp(c1 + w1, y + depth), sharp(c1 - w1, y + depth)});
    fillColourPreserve(cr, c);
    shade(cr, c, 0.5);
    strokeInk(cr, 2.0);
    if (rib) {
        // Ribs stand 4.5 apart and keep clear of the sides. With w0 = 15 they run from -11 to 11.5
        // about the centre, which makes six.
        for (double x = c0 - w0 + 4; x < c0 + w0 - 2; x += 4.5) {
            line(cr, {{x, y + 2}, {x, y + depth - 2}}, 0.9, withAlpha(colours::kInk, 0.35), false);
        }
    }
}

} // namespace

void socksAnkle(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const double top = 852;
    for (int side : {-1, 1}) {
        sock(cr, look, side, top);
        // A lace name decides first; pick() matters just when the name says nothing. Without lace
        // the sock gets the ribbed band.
        if (look.named({"蕾丝", "花边"}) || look.pick(2, 1) == 0) {
            const double c = body::legCentreAt(side, top);
            const double w = body::legHalfAt(top) + 3;
            lace(cr, {{c - w - 2, top + 1}, {c + w + 2, top + 1}}, look.trim(), 4.2);
        } else {
            topBand(cr, side, top, 9, look.trim(), true);
        }
        if (look.named({"蝴蝶结"})) {
            // Multiplying by side shifts the two bows in opposite directions, so the pair is
            // symmetrical.
            bow(cr, body::legCentreAt(side, top) + side * 6, top + 4, 16, look.trim());
        }
    }
}

void socksKnee(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const double top = 686;
    for (int side : {-1, 1}) {
        sock(cr, look, side, top);
        topBand(cr, side, top, 13, look.trim(), true);
        // A printed sock gets no stripes, so the two patterns do not compete.
        if (look.print.empty() && look.pick(2, 1) == 0) {
            // Two stripes under the band, school-sock style.
            for (double y : {710.0, 720.0}) {
                const double c = body::legCentreAt(side, y), w = body::legHalfAt(y) + 1.8;
                line(cr, {{c - w + 1, y}, {c + w - 1, y}}, 3.0, look.trim(), false);
            }
        }
    }
}

void socksThigh(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const double top = 592;
    for (int side : {-1, 1}) {
        sock(cr, look, side, top);
        topBand(cr, side, top, 14, look.trim(), false);
        if (look.named({"蝴蝶结"}) || look.pick(3, 1) == 0) {
            bow(cr, body::legCentreAt(side, top) + side * 10, top + 6, 18, look.trim());
        }
    }
}

// Gathers hips, legs and feet in one list so that a single fabricUnion() call draws the garment.
void socksTights(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const bool sheer = look.named({"丝袜", "透"}) || look.pick(3, 1) == 0;
    std::vector<Path> parts;
    const Path hips = mirrored(
        {{kCx, 420}, sharp(sx(1, 38), 420), {sx(1, 58), body::kHipY}, {sx(1, 58), 540}, {sx(1, 50), 575}, {kCx, 578}},
        kCx);
    parts.push_back(hips);
    for (int side : {-1, 1}) {
        // The legs start at 540 while the hips reach down to about 578; this overlap keeps a gap
        // from opening between them.
        parts.push_back(legTube(side, 540, 884, 1.6, 1.6, false));
        parts.push_back(footGrown(side, 1.6));
    }
    if (sheer) {
        // See-through: the legs show under a tinted veil.
        cairo_push_group(cr);
        fabricUnion(cr, parts, look);
        cairo_pop_group_to_source(cr);
        // Opacity is applied once to the finished group. Painting the parts see-through one by one
        // would show darker patches where they overlap.
        cairo_paint_with_alpha(cr, 0.78);
    } else {
        fabricUnion(cr, parts, look);
    }
    for (int side : {-1, 1}) {
        fold(cr, {{body::legCentreAt(side, 700) - 5, 712}, {body::legCentreAt(side, 712) + 5, 712}}, 0.3);
    }
}

} // namespace content::garment
