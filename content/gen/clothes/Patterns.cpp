/*
 * Paints fabric prints and single picture badges, both chosen by name. print() repeats small
 * figures over a rectangle on a grid that begins at multiples of the step, and the figures may run
 * past its edges, so the caller's clip decides where the pattern stops. motif() draws one figure
 * about a centre, with its measurements as fractions of one size and its pieces laid from back to
 * front. Pieces are added to the current path and used up by a fill or stroke before the next
 * colour. Both entry points save and restore the context and draw nothing for a name they do not
 * know.
 */
#include "content/gen/clothes/Patterns.h"

#include <cmath>

namespace content::pattern {

using namespace ink;

namespace {

// Rounds down to a multiple of step, for negative values too: with step 18, 25 gives 18 and -5
// gives -18. Starting here means the pattern's first column or row covers the edge, not begins
// after it.
double snapDown(double v, double step)
{
    return std::floor(v / step) * step;
}

void dots(cairo_t* cr, const Colour& c, double x0, double y0, double x1, double y1)
{
    const double step = 18;
    // Counts from the first row drawn, so which rows are shifted depends on where the area starts.
    int row = 0;
    for (double y = snapDown(y0, step); y < y1 + step; y += step, ++row) {
        const double off = (row % 2) * step / 2;
        // Starts a full step early because odd rows are shifted right by 9. For x0 = 40 the even
        // rows start at 18 and the odd ones at 27, both left of the edge.
        for (double x = snapDown(x0, step) - step + off; x < x1 + step; x += step) {
            ellipse(cr, x, y, 3.6, 3.6);
        }
    }
    fillColour(cr, c);
}

// Bands of 7 repeat every 17, leaving gaps of 10. The first may begin before the area: for x0 = 40
// it covers 34 to 41. vertical means that the bands run down the cloth.
void stripes(cairo_t* cr, const Colour& c, double x0, double y0, double x1, double y1, bool vertical)
{
    const double step = 17, band = 7;
    if (vertical) {
        for (double x = snapDown(x0, step); x < x1; x += step) {
            cairo_rectangle(cr, x, y0, band, y1 - y0);
        }
    } else {
        for (double y = snapDown(y0, step); y < y1; y += step) {
            cairo_rectangle(cr, x0, y, x1 - x0, band);
        }
    }
    fillColour(cr, c);
}

void checks(cairo_t* cr, const Colour& c, double x0, double y0, double x1, double y1)
{
    // Gingham: two sets of see-through bands, darker where they cross; a fine line between.
    const double step = 18, band = 9;
    for (double x = snapDown(x0, step); x < x1; x += step) {
        cairo_rectangle(cr, x, y0, band, y1 - y0);
    }
    // Filled before the second set is added. In one shared path the crossings would be painted
    // once; as two half-opaque layers they reach 75% cover.
    fillColour(cr, withAlpha(c, 0.5));
    for (double y = snapDown(y0, step); y < y1; y += step) {
        cairo_rectangle(cr, x0, y, x1 - x0, band);
    }
    fillColour(cr, withAlpha(c, 0.5));
    // The gap between bands runs from 9 to 18, so 9 + 4.5 puts the line in its middle.
    for (double x = snapDown(x0, step) + band + 4.5; x < x1; x += step) {
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x, y1);
    }
    strokeColour(cr, withAlpha(warmDarker(c, 0.3), 0.35), 1.0);
}

// Calls draw with the centre of each grid place, odd rows shifted by half a step, and a variant
// number from 0 to 4. The callback has to use up its own path, or its figure would be painted
// again with the next one.
template <typename Motif>
void scatter(double x0, double y0, double x1, double y1, double step, Motif&& draw)
{
    int row = 0;
    for (double y = snapDown(y0, step); y < y1 + step; y += step, ++row) {
        const double off = (row % 2) * step / 2;
        int col = 0;
        for (double x = snapDown(x0, step) - step + off; x < x1 + step; x += step, ++col) {
            // Row 0 runs 0, 3, 1, 4, 2 and row 1 runs 2, 0, 3, 1, 4, so neighbours in a row
            // differ. No random source is involved, so the same area gives the same picture.
            draw(x, y, (row * 7 + col * 3) % 5);
        }
    }
}

} // namespace

// Keeps the second colour if it stands out from the ground, and otherwise derives one from the
// ground itself. The distance adds the differences in luminance, red, green and blue; three
// channels 0.1 apart already give 0.3 and pass. The fallback is darker on a light ground and
// lighter on a dark one, so the print stays visible.
Colour printColour(const Colour& ground, const Colour& second)
{
    const double d = std::fabs(luminance(ground) - luminance(second)) + std::fabs(ground.r - second.r) +
                     std::fabs(ground.g - second.g) + std::fabs(ground.b - second.b);
    if (d > 0.25) {
        return second;
    }
    return luminance(ground) > 0.6 ? warmDarker(ground, 0.3) : warmLighter(ground, 0.55);
}

void print(cairo_t* cr, const std::string& name, const Colour& c, double x0, double y0, double x1, double y1,
           bool vertical)
{
    cairo_save(cr);
    // Drops a path left by the caller, which the first fill would otherwise paint in the print's
    // colour. A clip set by the caller stays in force.
    cairo_new_path(cr);
    if (name == "dots") {
        dots(cr, c, x0, y0, x1, y1);
    } else if (name == "stripes") {
        stripes(cr, c, x0, y0, x1, y1, vertical);
    } else if (name == "checks") {
        checks(cr, c, x0, y0, x1, y1);
    } else if (name == "flowers") {
        // Very light petals get a yellow centre, as a still lighter tint would hardly show on
        // them.
        const Colour centre = luminance(c) > 0.8 ? colours::kButter : warmLighter(c, 0.7);
        scatter(x0, y0, x1, y1, 30, [&](double x, double y, int k) {
            // Even variants have a radius of 6.5 and odd ones 7.5.
            const double r = 6.5 + (k % 2);
            cairo_new_path(cr);
            for (int i = 0; i < 5; ++i) {
                // -M_PI / 2 points up because y grows downwards; the petals follow 72 degrees
                // apart, and k turns the whole flower a little.
                const double a = -M_PI / 2 + i * 2 * M_PI / 5 + k * 0.3;
                // Petal centres lie at 0.55 r with a radius of 0.45 r, so their tips reach exactly
                // r.
                ellipse(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.45, r * 0.45);
            }
            fillColour(cr, c);
            ellipse(cr, x, y, r * 0.28, r * 0.28);
            fillColour(cr, centre);
        });
    } else if (name == "stars") {
        scatter(x0, y0, x1, y1, 26, [&](double x, double y, int k) {
            // The variant turns the star by 0 to 1 radian, in steps of 0.25.
            star(cr, x, y, 6.5, 2.8, 5, k * 0.25);
            fillColour(cr, c);
        });
    } else if (name == "hearts") {
        scatter(x0, y0, x1, y1, 24, [&](double x, double y, int k) {
            // Sizes alternate between 10 and 12 with the parity of k.
            heart(cr, x, y, 10 + (k % 2) * 2);
            fillColour(cr, c);
        });
    }
    cairo_restore(cr);
}

// The list has to match the names handled in motif(): a name added in one place must be added in
// the other. The comparison is exact, including case.
bool knownMotif(const std::string& n)
{
    for (const char* m :
         {"robot", "goat", "cat", "chick", "globe", "football", "hero", "fawn", "bear", "kitten", "heart", "photo"}) {
        if (n == m) {
            return true;
        }
    }
    return false;
}

namespace {

// Paints the ink over the edge of the fill and leaves the path empty, so the next piece starts
// clean. The width is further multiplied by the thread's line weight.
void filled(cairo_t* cr, const Colour& c, double outline = 2.0)
{
    fillColourPreserve(cr, c);
    strokeInk(cr, outline);
}

void dotEyes(cairo_t* cr, double cx, double cy, double dx, double r)
{
    ellipse(cr, cx - dx, cy, r, r * 1.2);
    ellipse(cr, cx + dx, cy, r, r * 1.2);
    fillColour(cr, colours::kInk);
    // Both highlights sit up and to the left and are not mirrored, which agrees with the light
    // direction used in shade().
    ellipse(cr, cx - dx - r * 0.3, cy - r * 0.4, r * 0.35, r * 0.35);
    ellipse(cr, cx + dx - r * 0.3, cy - r * 0.4, r * 0.35, r * 0.35);
    fillColour(cr, colours::kWhite);
}

// With u = 100 the head spans 55 above the centre to 7 below it, and the body 12 to 52 below. The
// aerial comes first, so the head's outline covers its foot.
void robot(cairo_t* cr, double cx, double cy, double u)
{
    line(cr, {{cx, cy - 0.55 * u}, {cx, cy - 0.75 * u}}, 2.0);
    ellipse(cr, cx, cy - 0.8 * u, 0.07 * u, 0.07 * u);
    filled(cr, colours::kRose);
    roundedRect(cr, cx - 0.42 * u, cy - 0.55 * u, 0.84 * u, 0.62 * u, 0.12 * u);
    filled(cr, hex(0xa9c6dd));
    roundedRect(cr, cx - 0.3 * u, cy - 0.42 * u, 0.6 * u, 0.34 * u, 0.08 * u);
    filled(cr, hex(0xe8f3fb), 1.5);
    ellipse(cr, cx - 0.14 * u, cy - 0.26 * u, 0.07 * u, 0.07 * u);
    ellipse(cr, cx + 0.14 * u, cy - 0.26 * u, 0.07 * u, 0.07 * u);
    fillColour(cr, hex(0x4fb3e8));
    roundedRect(cr, cx - 0.32 * u, cy + 0.12 * u, 0.64 * u, 0.4 * u, 0.08 * u);
    filled(cr, hex(0x8fb0c9));
    for (int i = 0; i < 3; ++i) {
        // Offsets of -0.14, 0 and 0.14 u centre the three dots on the body; they share one fill.
        ellipse(cr, cx - 0.14 * u + i * 0.14 * u, cy + 0.3 * u, 0.045 * u, 0.045 * u);
    }
    fillColour(cr, colours::kButter);
    for (int s : {-1, 1}) {
        // Placed 0.38 u out and 0.12 u wide, an arm spans 0.32 to 0.44 u and so begins exactly at
        // the body's side.
        roundedRect(cr, cx + s * 0.38 * u - 0.06 * u, cy + 0.14 * u, 0.12 * u, 0.3 * u, 0.05 * u);
        filled(cr, hex(0x8fb0c9), 1.5);
    }
}

// Horns and ears are drawn before the head so that it covers their roots.
void goat(cairo_t* cr, double cx, double cy, double u)
{
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + s * 0.12 * u, cy - 0.3 * u);
        // The first curve follows the horn's outer edge to the tip, the second comes back along
        // the inner edge, and closing the path joins the roots.
        cairo_curve_to(cr, cx + s * 0.2 * u, cy - 0.65 * u, cx + s * 0.45 * u, cy - 0.6 * u, cx + s * 0.4 * u,
                       cy - 0.35 * u);
        cairo_curve_to(cr, cx + s * 0.35 * u, cy - 0.5 * u, cx + s * 0.25 * u, cy - 0.45 * u, cx + s * 0.22 * u,
                       cy - 0.25 * u);
        cairo_close_path(cr);
        filled(cr, hex(0xd8c3a5), 1.5);
        ellipse(cr, cx + s * 0.36 * u, cy - 0.12 * u, 0.2 * u, 0.08 * u);
        filled(cr, colours::kWhite, 1.5);
    }
    curve(cr, {{cx, cy - 0.36 * u},
               {cx + 0.25 * u, cy - 0.25 * u},
               {cx + 0.2 * u, cy + 0.2 * u},
               {cx, cy + 0.38 * u},
               {cx - 0.2 * u, cy + 0.2 * u},
               {cx - 0.25 * u, cy - 0.25 * u}});
    filled(cr, colours::kWhite);
    // Begins at 0.34 u, above the chin at 0.38 u, so the beard overlaps the face and leaves no
    // gap.
    curve(cr, {{cx - 0.06 * u, cy + 0.34 * u}, {cx, cy + 0.55 * u}, {cx + 0.06 * u, cy + 0.34 * u}});
    filled(cr, hex(0xeeeeee), 1.5);
    dotEyes(cr, cx, cy - 0.08 * u, 0.11 * u, 0.045 * u);
    ellipse(cr, cx, cy + 0.16 * u, 0.1 * u, 0.06 * u);
    filled(cr, colours::kBlush, 1.2);
}

// Shared by the cat badge and the kitten, which differ in fur colour, size and stripes. The ears
// come first, and the head then hides their inner corners.
void catFace(cairo_t* cr, double cx, double cy, double u, const Colour& fur, bool stripesOn)
{
    for (int s : {-1, 1}) {
        polygon(
            cr,
            {{cx + s * 0.18 * u, cy - 0.3 * u}, {cx + s * 0.4 * u, cy - 0.5 * u}, {cx + s * 0.4 * u, cy - 0.1 * u}});
        filled(cr, fur);
        polygon(
            cr,
            {{cx + s * 0.26 * u, cy - 0.28 * u}, {cx + s * 0.37 * u, cy - 0.4 * u}, {cx + s * 0.37 * u, cy - 0.2 * u}});
        fillColour(cr, colours::kBlush);
    }
    ellipse(cr, cx, cy, 0.42 * u, 0.34 * u);
    filled(cr, fur);
    if (stripesOn) {
        for (int i = -1; i <= 1; ++i) {
            // The marks lean inwards a little, from 0.08 u at the top to 0.07 u at the bottom, and
            // take their colour from the fur so they suit a different coat as well.
            line(cr, {{cx + i * 0.08 * u, cy - 0.33 * u}, {cx + i * 0.07 * u, cy - 0.2 * u}}, 2.0,
                 warmDarker(fur, 0.25));
        }
    }
    dotEyes(cr, cx, cy - 0.02 * u, 0.17 * u, 0.05 * u);
    polygon(cr, {{cx - 0.04 * u, cy + 0.08 * u}, {cx + 0.04 * u, cy + 0.08 * u}, {cx, cy + 0.12 * u}});
    fillColour(cr, colours::kRose);
    line(cr, {{cx - 0.07 * u, cy + 0.17 * u}, {cx, cy + 0.13 * u}, {cx + 0.07 * u, cy + 0.17 * u}}, 1.4);
    for (int s : {-1, 1}) {
        // Whiskers run from 0.22 u to 0.5 u, past the edge of the head at 0.42 u, so they must be
        // drawn after it.
        line(cr, {{cx + s * 0.22 * u, cy + 0.08 * u}, {cx + s * 0.5 * u, cy + 0.04 * u}}, 1.1, colours::kInk, false);
        line(cr, {{cx + s * 0.22 * u, cy + 0.13 * u}, {cx + s * 0.5 * u, cy + 0.16 * u}}, 1.1, colours::kInk, false);
    }
}

void chick(cairo_t* cr, double cx, double cy, double u)
{
    ellipse(cr, cx, cy + 0.05 * u, 0.4 * u, 0.38 * u);
    filled(cr, hex(0xffe07a));
    // An open curve: it is stroked without a fill, leaving a loose tuft on the head.
    curve(cr, {{cx - 0.05 * u, cy - 0.32 * u}, {cx, cy - 0.45 * u}, {cx + 0.06 * u, cy - 0.33 * u}}, false);
    strokeInk(cr, 2);
    for (int s : {-1, 1}) {
        // The wings reach 0.48 u sideways while the body ends at 0.4 u, so they overlap its edge
        // and stand out from it.
        ellipse(cr, cx + s * 0.36 * u, cy + 0.1 * u, 0.12 * u, 0.18 * u);
        filled(cr, hex(0xffd24d), 1.5);
    }
    dotEyes(cr, cx, cy - 0.06 * u, 0.14 * u, 0.045 * u);
    polygon(cr, {{cx - 0.08 * u, cy + 0.03 * u}, {cx + 0.08 * u, cy + 0.03 * u}, {cx, cy + 0.14 * u}});
    filled(cr, hex(0xf7a04b), 1.3);
    for (int s : {-1, 1}) {
        ellipse(cr, cx + s * 0.24 * u, cy + 0.06 * u, 0.06 * u, 0.04 * u);
        fillColour(cr, withAlpha(colours::kRose, 0.6));
    }
}

void globe(cairo_t* cr, double cx, double cy, double u)
{
    ellipse(cr, cx, cy, 0.42 * u, 0.42 * u);
    fillColourPreserve(cr, hex(0x7cc4ea));
    cairo_save(cr);
    // cairo_clip uses up the disc's path, so the land starts from an empty one. The land may then
    // run over the rim and is cut off at the disc.
    cairo_clip(cr);
    curve(cr, {{cx - 0.3 * u, cy - 0.3 * u},
               {cx - 0.05 * u, cy - 0.25 * u},
               {cx - 0.1 * u, cy + 0.02 * u},
               {cx - 0.3 * u, cy + 0.1 * u},
               {cx - 0.42 * u, cy - 0.05 * u}});
    fillColour(cr, hex(0x8fd39b));
    curve(cr, {{cx + 0.1 * u, cy - 0.05 * u},
               {cx + 0.35 * u, cy - 0.12 * u},
               {cx + 0.3 * u, cy + 0.25 * u},
               {cx + 0.08 * u, cy + 0.35 * u},
               {cx + 0.02 * u, cy + 0.15 * u}});
    fillColour(cr, hex(0x8fd39b));
    ellipse(cr, cx, cy, 0.18 * u, 0.42 * u);
    // The move starts a separate subpath, so the equator is not joined to the narrow ellipse
    // before it and one stroke draws both.
    cairo_move_to(cr, cx - 0.42 * u, cy);
    cairo_line_to(cr, cx + 0.42 * u, cy);
    strokeColour(cr, withAlpha(colours::kWhite, 0.7), 1.2);
    cairo_restore(cr);
    // The disc is added again and inked after the restore. Inside the clip the outer half of the
    // line would be lost, and drawn earlier the land would cover it.
    ellipse(cr, cx, cy, 0.42 * u, 0.42 * u);
    strokeInk(cr, 2);
}

void football(cairo_t* cr, double cx, double cy, double u)
{
    ellipse(cr, cx, cy, 0.42 * u, 0.42 * u);
    fillColourPreserve(cr, colours::kWhite);
    cairo_save(cr);
    cairo_clip(cr);
    // Adds one pentagon to the path without painting it. With rot = 0 its first corner points up.
    auto pentagon = [&](double x, double y, double r, double rot) {
        cairo_new_sub_path(cr);
        for (int i = 0; i < 5; ++i) {
            const double a = rot - M_PI / 2 + i * 2 * M_PI / 5;
            if (i == 0) {
                cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
            } else {
                cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
            }
        }
        cairo_close_path(cr);
    };
    pentagon(cx, cy, 0.14 * u, 0);
    for (int i = 0; i < 5; ++i) {
        // The extra M_PI / 5 puts the outer pentagons midway between the corners of the central
        // one. They reach 0.38 u + 0.12 u = 0.5 u, beyond the ball's 0.42 u, so the clip trims
        // them and the ball looks round.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5 + M_PI / 5;
        pentagon(cx + std::cos(a) * 0.38 * u, cy + std::sin(a) * 0.38 * u, 0.12 * u, a);
    }
    fillColour(cr, hex(0x4a3f45));
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        const double b = a + M_PI / 5;
        // Each seam starts at a corner of the central pentagon, at 0.14 u, and ends at 0.3 u in
        // the direction of an outer one, just inside its near edge.
        cairo_move_to(cr, cx + std::cos(a) * 0.14 * u, cy + std::sin(a) * 0.14 * u);
        cairo_line_to(cr, cx + std::cos(b) * 0.3 * u, cy + std::sin(b) * 0.3 * u);
    }
    strokeColour(cr, hex(0x4a3f45), 1.4);
    cairo_restore(cr);
    ellipse(cr, cx, cy, 0.42 * u, 0.42 * u);
    strokeInk(cr, 2);
}

void hero(cairo_t* cr, double cx, double cy, double u)
{
    // A hero's badge: a shield with a star and a lightning bolt, under a flying cape.
    curve(cr, {{cx - 0.48 * u, cy - 0.3 * u},
               {cx - 0.2 * u, cy - 0.15 * u},
               {cx, cy + 0.3 * u},
               {cx + 0.2 * u, cy - 0.15 * u},
               {cx + 0.48 * u, cy - 0.3 * u},
               {cx + 0.3 * u, cy + 0.2 * u},
               {cx, cy + 0.48 * u},
               {cx - 0.3 * u, cy + 0.2 * u}});
    filled(cr, hex(0xe5566b));
    // Given as a polygon, since curve() would round off the shield's corners. It lies over the
    // middle of the cape, whose ends still show at the sides.
    polygon(cr, {{cx - 0.3 * u, cy - 0.38 * u},
                 {cx + 0.3 * u, cy - 0.38 * u},
                 {cx + 0.3 * u, cy},
                 {cx, cy + 0.38 * u},
                 {cx - 0.3 * u, cy}});
    filled(cr, hex(0x5a8fd8));
    star(cr, cx, cy - 0.08 * u, 0.2 * u, 0.09 * u);
    filled(cr, hex(0xffe07a), 1.5);
    polygon(cr, {{cx + 0.04 * u, cy + 0.04 * u},
                 {cx - 0.06 * u, cy + 0.16 * u},
                 {cx, cy + 0.16 * u},
                 {cx - 0.05 * u, cy + 0.28 * u},
                 {cx + 0.08 * u, cy + 0.12 * u},
                 {cx + 0.02 * u, cy + 0.12 * u}});
    filled(cr, colours::kWhite, 1.2);
}

void fawn(cairo_t* cr, double cx, double cy, double u)
{
    const Colour fur = hex(0xd69a62);
    for (int s : {-1, 1}) {
        ellipse(cr, cx + s * 0.38 * u, cy - 0.2 * u, 0.2 * u, 0.09 * u);
        filled(cr, fur);
        ellipse(cr, cx + s * 0.38 * u, cy - 0.2 * u, 0.12 * u, 0.04 * u);
        fillColour(cr, colours::kBlush);
    }
    curve(cr, {{cx, cy - 0.38 * u},
               {cx + 0.26 * u, cy - 0.28 * u},
               {cx + 0.22 * u, cy + 0.1 * u},
               {cx + 0.1 * u, cy + 0.36 * u},
               {cx - 0.1 * u, cy + 0.36 * u},
               {cx - 0.22 * u, cy + 0.1 * u},
               {cx - 0.26 * u, cy - 0.28 * u}});
    filled(cr, fur);
    ellipse(cr, cx, cy + 0.22 * u, 0.13 * u, 0.12 * u);
    fillColour(cr, hex(0xf6e3cf));
    for (int i = 0; i < 3; ++i) {
        // i % 2 lowers the middle spot by 0.04 u, so the three do not stand in a straight row.
        ellipse(cr, cx - 0.1 * u + i * 0.1 * u, cy - 0.27 * u + (i % 2) * 0.04 * u, 0.025 * u, 0.025 * u);
    }
    fillColour(cr, colours::kCream);
    dotEyes(cr, cx, cy - 0.04 * u, 0.12 * u, 0.05 * u);
    ellipse(cr, cx, cy + 0.18 * u, 0.05 * u, 0.035 * u);
    fillColour(cr, colours::kInk);
}

// Painted from back to front: ears, head, muzzle, eyes, nose. The nose at 0.08 u lies within the
// muzzle, which spans 0 to 0.24 u, so it has to come later.
void bear(cairo_t* cr, double cx, double cy, double u)
{
    const Colour fur = hex(0xa8785a);
    for (int s : {-1, 1}) {
        ellipse(cr, cx + s * 0.3 * u, cy - 0.28 * u, 0.13 * u, 0.13 * u);
        filled(cr, fur);
        ellipse(cr, cx + s * 0.3 * u, cy - 0.28 * u, 0.06 * u, 0.06 * u);
        fillColour(cr, colours::kPeach);
    }
    ellipse(cr, cx, cy, 0.4 * u, 0.35 * u);
    filled(cr, fur);
    ellipse(cr, cx, cy + 0.12 * u, 0.16 * u, 0.12 * u);
    filled(cr, hex(0xf0d6b8), 1.3);
    dotEyes(cr, cx, cy - 0.06 * u, 0.15 * u, 0.045 * u);
    ellipse(cr, cx, cy + 0.08 * u, 0.05 * u, 0.035 * u);
    fillColour(cr, colours::kInk);
}

void kitten(cairo_t* cr, double cx, double cy, double u)
{
    // A whole grey kitten sitting, tail curled round: unlike the cat, which is only a face.
    const Colour fur = hex(0xc9c3cf);
    // The tail is one curve stroked twice: ink 7 wide, then fur 4 wide, which leaves 1.5 of ink on
    // both sides. The stroke uses up the path, so the points are repeated and the two lists must
    // stay the same. These widths do not grow with u.
    curve(cr, {{cx + 0.2 * u, cy + 0.4 * u}, {cx + 0.5 * u, cy + 0.35 * u}, {cx + 0.45 * u, cy + 0.05 * u}}, false);
    strokeColour(cr, colours::kInk, 7);
    curve(cr, {{cx + 0.2 * u, cy + 0.4 * u}, {cx + 0.5 * u, cy + 0.35 * u}, {cx + 0.45 * u, cy + 0.05 * u}}, false);
    strokeColour(cr, fur, 4);
    ellipse(cr, cx, cy + 0.22 * u, 0.3 * u, 0.24 * u);
    filled(cr, fur);
    for (int s : {-1, 1}) {
        ellipse(cr, cx + s * 0.12 * u, cy + 0.42 * u, 0.08 * u, 0.05 * u);
        filled(cr, colours::kWhite, 1.3);
    }
    // At three quarters of the size and moved up by 0.15 u, the head reaches down to about 0.1 u
    // and covers the top of the body, so it is drawn last.
    catFace(cr, cx, cy - 0.15 * u, 0.75 * u, fur, false);
}

void photo(cairo_t* cr, double cx, double cy, double u)
{
    cairo_save(cr);
    // With the origin moved to the centre, the rotation tilts the print about its own middle,
    // roughly 7 degrees anticlockwise. The coordinates below are therefore relative to 0.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.12);
    roundedRect(cr, -0.42 * u, -0.42 * u, 0.84 * u, 0.9 * u, 0.04 * u);
    filled(cr, colours::kWhite);
    // The picture leaves a margin of 0.08 u at the top and sides but 0.22 u at the bottom, like an
    // instant photo.
    cairo_rectangle(cr, -0.34 * u, -0.34 * u, 0.68 * u, 0.6 * u);
    fillColour(cr, hex(0xbfe3f7));
    ellipse(cr, 0.16 * u, -0.16 * u, 0.08 * u, 0.08 * u);
    fillColour(cr, hex(0xffd866));
    // The hills rest on the picture's lower edge at 0.26 u and end at its sides, so no clip is
    // needed here.
    polygon(cr, {{-0.34 * u, 0.26 * u},
                 {-0.12 * u, -0.08 * u},
                 {0.02 * u, 0.1 * u},
                 {0.14 * u, -0.02 * u},
                 {0.34 * u, 0.26 * u}});
    fillColour(cr, hex(0x8fd39b));
    // The fill used up the first rectangle, so it is added again; inked last, its line covers the
    // edges of sky and hills.
    cairo_rectangle(cr, -0.34 * u, -0.34 * u, 0.68 * u, 0.6 * u);
    strokeInk(cr, 1.3);
    cairo_restore(cr);
}

} // namespace

// size is the unit the figures are built on, not an exact bound: the robot's aerial rises 0.87 of
// it above the centre.
void motif(cairo_t* cr, const std::string& name, double cx, double cy, double size)
{
    cairo_save(cr);
    // Several figures begin by adding to the current path, so leftovers from the caller have to go
    // first.
    cairo_new_path(cr);
    const double u = size;
    if (name == "robot") {
        robot(cr, cx, cy, u);
    } else if (name == "goat") {
        goat(cr, cx, cy, u);
    } else if (name == "cat") {
        catFace(cr, cx, cy, u, hex(0xf4b26b), true);
    } else if (name == "chick") {
        chick(cr, cx, cy, u);
    } else if (name == "globe") {
        globe(cr, cx, cy, u);
    } else if (name == "football") {
        football(cr, cx, cy, u);
    } else if (name == "hero") {
        hero(cr, cx, cy, u);
    } else if (name == "fawn") {
        fawn(cr, cx, cy, u);
    } else if (name == "bear") {
        bear(cr, cx, cy, u);
    } else if (name == "kitten") {
        kitten(cr, cx, cy, u);
    } else if (name == "heart") {
        // The heart is moved down slightly and drawn at 0.9 of the size; its pale highlight sits
        // at the upper left, as on the eyes.
        heart(cr, cx, cy + 0.02 * u, 0.9 * u);
        filled(cr, hex(0xe8506a));
        ellipse(cr, cx - 0.18 * u, cy - 0.12 * u, 0.07 * u, 0.05 * u);
        fillColour(cr, withAlpha(colours::kWhite, 0.8));
    } else if (name == "photo") {
        photo(cr, cx, cy, u);
    }
    cairo_restore(cr);
}

} // namespace content::pattern
