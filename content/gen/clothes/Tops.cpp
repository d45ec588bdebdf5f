// Tops: T-shirts, blouses, shirts, sweaters, tank tops, sailor tops and crop tops. One part
// each, drawn over the body and over the bottom's waistband (a top sits in front of the bottom),
// so every top but the crop top reaches below the waist.
#include "content/gen/clothes/Tops.h"

#include <cmath>

namespace content::garment {

using namespace ink;
using body::kCx;
using body::sx;

// Builds the right half as one run of points, from the middle of the neckline over the shoulder,
// down the side and back to the middle of the hem, then mirrors it about kCx. The points must stay
// in that order, and the first and last must lie on kCx, or the halves will not meet. The hem has
// to be below 355, the last fixed point of the side.
Path torsoPiece(const TorsoCut& c)
{
    const double l = c.loose;
    Path right;
    right.push_back({kCx, c.neckDepth});
    if (c.vNeck) {
        right.front().sharp = true;
        right.push_back(sharp(sx(1, c.neckWidth), c.shoulderY - 1));
    } else {
        // A round neck gets one more point, at 0.72 of its width and a quarter of the way up to
        // the shoulder. With width 17, depth 266 and shoulder 249 that is offset 12.24 at y
        // 261.75. The V neck skips it and keeps a sharp point at the centre.
        right.push_back({sx(1, c.neckWidth * 0.72), c.neckDepth - (c.neckDepth - c.shoulderY) * 0.25});
        right.push_back(sharp(sx(1, c.neckWidth), c.shoulderY - 1));
    }
    if (c.sleeveless) {
        // A strap ends at neckWidth + strap, and the edge then cuts inwards of the sleeved outline
        // to leave the shoulder bare. Both branches arrive at 53 + loose at y 322, so the side
        // below is the same for either.
        right.push_back({sx(1, c.neckWidth + c.strap * 0.5), c.shoulderY - 1.5});
        right.push_back(sharp(sx(1, c.neckWidth + c.strap), c.shoulderY));
        right.push_back({sx(1, 48 + l * 0.5), 290});
        right.push_back(sharp(sx(1, 53 + l), 322));
    } else {
        // With sleeves the body bulges out over the shoulder as far as 73 + loose and returns to
        // the armpit. The bulge lies under the top of the sleeve piece, so the union of the two
        // has no notch.
        right.push_back({sx(1, 40 + l * 0.3), c.shoulderY + 8});
        right.push_back({sx(1, 64 + l * 0.5), 266});
        right.push_back({sx(1, 73 + l), 284});
        right.push_back({sx(1, 67 + l), 306});
        right.push_back({sx(1, 53 + l), 322});
    }
    right.push_back({sx(1, 51 + l), 355});
    // A hem below 430 passes the waist, so the side is drawn in at y 420 and then widens halfway
    // to the hem. For a blouse with hem 476, looseness 2 and flare 8 that midpoint is offset 55 at
    // y 448. A shorter top has a single midpoint between 355 and its hem.
    if (c.hemY > 430) {
        right.push_back({sx(1, 43 + l * 1.2), 420});
        right.push_back({sx(1, 46 + (l + c.hemFlare) * 0.9), (420 + c.hemY) / 2});
    } else {
        right.push_back({sx(1, 46 + l * 1.1 + c.hemFlare * 0.5), (355 + c.hemY) / 2});
    }
    // A long hem takes its width from the body at that height plus 3, so it clears the hips. A
    // short one uses a fixed 44: the crop top, with looseness 2 and flare 3, comes to 49.
    const double hemHalf = c.hemY > 430 ? body::torsoHalfAt(c.hemY) + 3 + c.hemFlare + l : 44 + l + c.hemFlare;
    right.push_back(sharp(sx(1, hemHalf), c.hemY));
    if (c.curvedHem) {
        // hemY is the height at the sides only. The middle hangs 12 lower with a curved hem and 2
        // lower with a straight one, so a shirt with hem 488 reaches 500.
        right.push_back({sx(1, hemHalf * 0.55), c.hemY + 9});
        right.push_back({kCx, c.hemY + 12});
    } else {
        right.push_back({sx(1, hemHalf * 0.5), c.hemY + 2});
        right.push_back({kCx, c.hemY + 2});
    }
    return mirrored(right, kCx);
}

// The body and both sleeves go to fabricUnion together, so they are treated as one garment instead
// of three outlined pieces. A sleeve length of zero leaves out sleeves and cuffs. Cuffs come last,
// since they have to cover the ends of the sleeves.
void topWithSleeves(cairo_t* cr, const Look& look, const TorsoCut& cut, const SleeveCut& s, const Fabric& f)
{
    std::vector<Path> pieces = {torsoPiece(cut)};
    if (s.length > 0) {
        for (int side : {-1, 1}) {
            pieces.push_back(sleeve(side, 0.0, s.length, s.extra, s.flare));
        }
    }
    fabricUnion(cr, pieces, look, f);
    if (s.length > 0 && s.cuff) {
        for (int side : {-1, 1}) {
            cuffBand(cr, side, s.length, s.flare, look.trim());
        }
    }
}

// Draws a band that ends at t along the arm and starts `depth` above it. Use the t and flare the
// sleeve was made with, or the band will not sit on its end. Both ends are cut level, whatever the
// arm's slant.
void cuffBand(cairo_t* cr, int side, double t, double flare, const Colour& c, double depth)
{
    const P end = armAt(side, t);
    // Dividing by 253 turns the depth into a step along the arm, so a depth of 12 goes back about
    // 0.047. The clamp keeps the start from passing the shoulder when the sleeve is shorter than
    // the band.
    const P start = armAt(side, std::max(0.0, t - depth / 253.0));
    // The extra 0.5 on each side makes the band slightly wider than the arm and flare alone, so
    // that it covers the sleeve's own edge.
    const double w1 = armHalfAt(t) + flare + 0.5;
    const double w0 = armHalfAt(std::max(0.0, t - depth / 253.0)) + flare + 0.5;
    const Path band = {sharp(start.x - w0, start.y), sharp(start.x + w0, start.y), sharp(end.x + w1, end.y),
                       sharp(end.x - w1, end.y)};
    cairo_new_path(cr);
    polygon(cr, band);
    fillColourPreserve(cr, c);
    shade(cr, c, 0.6);
    strokeInk(cr, 2.2);
}

// The half widths follow the long-hem rule in torsoPiece(), body width plus 3 plus looseness, so
// `extra` should be the cut's looseness. The lower edge is at y + 2 to match the dip of a straight
// hem.
void hemBand(cairo_t* cr, double y, double depth, double extra, const Colour& c)
{
    const double h0 = body::torsoHalfAt(y - depth) + 3 + extra;
    const double h1 = body::torsoHalfAt(y) + 3 + extra;
    cairo_new_path(cr);
    polygon(cr, {sharp(sx(-1, h0), y - depth), sharp(sx(1, h0), y - depth), sharp(sx(1, h1), y + 2),
                 sharp(sx(-1, h1), y + 2)});
    // The path has to be kept here, because the shading and the outline that follow use the same
    // one.
    fillColourPreserve(cr, c);
    shade(cr, c, 0.5);
    strokeInk(cr, 2.2);
}

// Builds the right half from the waist down and along the hem to the centre, then mirrors it. topY
// must lie above hemY, since the width at the hips is found by dividing by their distance.
Path skirtPiece(double topY, double hemY, double hemHalf, double wave, int folds)
{
    const double topHalf = body::torsoHalfAt(topY) + 2;
    const double hipY = body::kHipY;
    Path right = {{kCx, topY}, sharp(sx(1, topHalf), topY)};
    if (hemY > hipY + 20) {
        // Over the hips the skirt must clear the body.
        const double atHip = topHalf + (hemHalf - topHalf) * (hipY - topY) / (hemY - topY);
        if (atHip < body::kHipHalf + 4) {
            right.push_back({sx(1, body::kHipHalf + 4), hipY});
        }
    }
    right.push_back(sharp(sx(1, hemHalf), hemY));
    for (int i = 1; i <= folds; ++i) {
        // The points step inwards and odd ones are moved by `wave`. Four folds give 0.78, 0.56,
        // 0.33 and 0.11 of the hem's half width. The 0.5 in the divisor stops the last one short
        // of the centre, which has its own point.
        const double f = 1.0 - static_cast<double>(i) / (folds + 0.5);
        right.push_back({sx(1, hemHalf * f), hemY + ((i % 2) ? wave : 0)});
    }
    // The centre carries on the alternation as if it were point folds + 1: after four folds it is
    // moved by `wave`, after three it is not.
    right.push_back({kCx, hemY + ((folds + 1) % 2 ? wave : 0)});
    return mirrored(right, kCx);
}

// The first line is half a step in, so the ribs sit evenly between the edges: 30 points at step 5
// give six lines. They stop 2 short at the top and bottom to stay off the outlines. The step must
// be above zero, or the loop would not end.
void ribLines(cairo_t* cr, double x0, double x1, double y0, double y1, double step)
{
    for (double x = x0 + step / 2; x < x1; x += step) {
        line(cr, {{x, y0 + 2}, {x, y1 - 2}}, 1.0, withAlpha(colours::kInk, 0.35), false);
    }
}

void topTshirt(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    TorsoCut cut;
    cut.neckWidth = 18;
    cut.neckDepth = look.pick(4, 1) == 0 ? 276 : 266;
    cut.hemY = 478;
    cut.loose = 1;
    // Sleeves end where every T-shirt stays left of x 331: the gift T-shirts are placed there.
    SleeveCut s{0.25, 3.5, 5.0};
    if (look.named({"长袖"})) {
        // Long sleeves replace the whole cut and turn the cuff on, which is why the hem lines
        // below are skipped for them.
        s = {0.76, 3, 3, true};
    }
    topWithSleeves(cr, look, cut, s);
    // The rib of the neck and the sleeve hems.
    line(cr,
         {{sx(-1, 18), cut.shoulderY},
          {sx(-1, 12), cut.neckDepth - 3},
          {kCx, cut.neckDepth + 1},
          {sx(1, 12), cut.neckDepth - 3},
          {sx(1, 18), cut.shoulderY}},
         3.0, look.trim());
    for (int side : {-1, 1}) {
        // The line is drawn 0.02 back from the sleeve's end and a point in from each edge, so it
        // reads as stitching inside the hem.
        const P a = armAt(side, s.length - 0.02);
        const double w = armHalfAt(s.length) + s.flare - 1;
        if (!s.cuff) {
            line(cr, {{a.x - w, a.y}, {a.x + w, a.y}}, 1.2, withAlpha(colours::kInk, 0.5));
        }
    }
    fold(cr, {{sx(-1, 30), 420}, {sx(-1, 24), 465}});
    fold(cr, {{sx(1, 36), 380}, {sx(1, 30), 440}});
    // A motif is drawn on any fabric, printed or not. The small chest shape is only for a T-shirt
    // with neither motif nor print.
    if (!look.motif.empty()) {
        pattern::motif(cr, look.motif, kCx, 360, 66);
    } else if (look.print.empty()) {
        // A plain T-shirt still carries a little print on the chest.
        const int k = look.pick(4, 2);
        const Colour c = look.trim();
        cairo_new_path(cr);
        if (k == 0) {
            star(cr, kCx, 345, 16, 7);
        } else if (k == 1) {
            heart(cr, kCx, 345, 28);
        } else if (k == 2) {
            // This one sits to the side, at offsets 18 to 40, like a pocket; the other three
            // shapes are centred on the chest at y 345.
            roundedRect(cr, sx(1, 18), 310, 22, 24, 4);
        } else {
            ellipse(cr, kCx, 345, 15, 15);
        }
        fillColourPreserve(cr, c);
        strokeInk(cr, 1.6);
    }
}

void topBlouse(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    TorsoCut cut;
    cut.neckWidth = 16;
    cut.neckDepth = 264;
    cut.hemY = 476;
    cut.loose = 2;
    cut.hemFlare = look.pick(2, 1) ? 8 : 2; // some have a peplum
    const bool longSleeves = look.named({"长袖"}) || look.pick(3, 2) == 0;
    // The short sleeve has no cuff, so the loop below finishes it with a trim line. The long one
    // gets its band from topWithSleeves().
    SleeveCut s = longSleeves ? SleeveCut{0.76, 4, 6, true} : SleeveCut{0.22, 8, 5};
    topWithSleeves(cr, look, cut, s);
    if (!longSleeves) {
        // Puffed sleeves gathered at the shoulder.
        for (int side : {-1, 1}) {
            for (double t : {0.05, 0.12}) {
                const P a = armAt(side, t);
                fold(cr, {{a.x - side * 6, a.y - 6}, {a.x + side * 2, a.y + 6}}, 0.3);
            }
            const P e = armAt(side, s.length - 0.01);
            const double w = armHalfAt(s.length) + s.flare;
            line(cr, {{e.x - w + 1, e.y - 2}, {e.x + w - 1, e.y - 2}}, 2.4, look.trim());
        }
    }
    // The round collar, a placket with buttons and a bow or a brooch at the throat.
    const Colour collar = look.twoColours ? look.second : colours::kPaper;
    for (int side : {-1, 1}) {
        const Path c = {{kCx, 266}, {sx(side, 16), 250}, {sx(side, 30), 256}, {sx(side, 30), 274}, {sx(side, 14), 284}};
        fabric(cr, c, look, {.print = false, .shade = 0.6, .colour = &collar});
    }
    seam(cr, {{kCx, 284}, {kCx, cut.hemY}}, 1.4);
    for (int i = 0; i < 5; ++i) {
        // The buttons run from 304 to 440 in steps of 34, 5 points to the side of the seam, so
        // that the seam reads as the edge of the overlap.
        button(cr, sx(1, 5), 304 + i * 34, 3.2, colours::kPaper);
    }
    if (look.named({"蝴蝶结"}) || look.pick(2, 3) == 0) {
        bow(cr, kCx, 280, 34, look.named({"蝴蝶结"}) ? look.trim() : colours::kRose);
    }
    if (look.named({"蕾丝", "花边"})) {
        std::vector<P> edge;
        for (int i = 0; i <= 8; ++i) {
            // Nine points 14 apart span 112, exactly from -56 to +56. Changing the start, the step
            // or the count alone would leave the lace off centre.
            edge.push_back({sx(-1, 56) + i * 14, cut.hemY + 1});
        }
        lace(cr, edge, colours::kPaper, 5);
    }
    fold(cr, {{sx(-1, 34), 380}, {sx(-1, 28), 450}});
}

void topShirt(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    TorsoCut cut;
    cut.neckWidth = 15;
    cut.neckDepth = 262;
    cut.hemY = 488;
    cut.loose = 3;
    cut.curvedHem = true;
    // A name that asks for long sleeves rules out the rolled ones. Both cuts have a cuff, and on
    // the short cut that band is the roll itself.
    const bool rolled = look.pick(3, 1) == 0 && !look.named({"长袖"});
    SleeveCut s = rolled ? SleeveCut{0.42, 5, 6, true} : SleeveCut{0.77, 4, 4.5, true};
    topWithSleeves(cr, look, cut, s);
    // The pointed collar and the button placket.
    const Colour collar = look.named({"撞色"}) || look.pick(4, 2) == 0 ? colours::kPaper : look.main;
    for (int side : {-1, 1}) {
        const Path c = {sharp(kCx, 268),
                        sharp(sx(side, 15), 246),
                        {sx(side, 24), 252},
                        sharp(sx(side, 32), 262),
                        sharp(sx(side, 14), 290)};
        fabric(cr, c, look, {.print = collar.r != look.main.r, .shade = 0.6, .colour = &collar});
    }
    cairo_new_path(cr);
    // The placket is outlined but not filled, so the shirt's fabric and print run through it. It
    // ends at 498, just inside the curved hem, which reaches 500 in the middle.
    polygon(cr, {sharp(sx(-1, 7), 268), sharp(sx(1, 7), 268), sharp(sx(1, 7), cut.hemY + 10),
                 sharp(sx(-1, 7), cut.hemY + 10)});
    strokeInk(cr, 1.3);
    for (int i = 0; i < 6; ++i) {
        button(cr, kCx, 292 + i * 33, 3, colours::kPaper);
    }
    // A breast pocket.
    line(cr,
         {sharp(sx(-1, 40), 318), sharp(sx(-1, 40), 346), sharp(sx(-1, 20), 346), sharp(sx(-1, 20), 318),
          sharp(sx(-1, 40), 318)},
         1.4, colours::kInk, false);
    if (look.named({"领带"}) || look.pick(4, 3) == 1) {
        const Colour tie = look.trim();
        cairo_new_path(cr);
        // The tie comes after the placket and hangs from 268 to 362, so it covers the upper
        // buttons. Its path is kept for the shading and the ink.
        polygon(cr, {{kCx - 5, 268},
                     {kCx + 5, 268},
                     {kCx + 4, 276},
                     {kCx + 9, 350},
                     {kCx, 362},
                     {kCx - 9, 350},
                     {kCx - 4, 276}});
        fillColourPreserve(cr, tie);
        shade(cr, tie, 0.6);
        strokeInk(cr, 2);
    }
    fold(cr, {{sx(1, 36), 390}, {sx(1, 30), 460}});
    fold(cr, {{sx(-1, 30), 420}, {sx(-1, 34), 470}});
}

void topSweater(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const bool turtle = look.named({"高领"}) || look.pick(3, 1) == 0;
    TorsoCut cut;
    // The turtleneck's body closes at 252 so that the separate roll, drawn down to 262, overlaps
    // its edge. The open neck goes down to 266 and gets a line of trim instead.
    cut.neckWidth = turtle ? 14 : 17;
    cut.neckDepth = turtle ? 252 : 266;
    cut.hemY = 486;
    cut.loose = 6;
    cut.shoulderY = 249;
    SleeveCut s{0.76, 6, 6, true};
    topWithSleeves(cr, look, cut, s);
    if (turtle) {
        // The roll of the turtleneck stays under the chin: the coat or top lies in front of it.
        const Path neck = {sharp(sx(-1, 15), 240), {kCx, 246}, sharp(sx(1, 15), 240),
                           sharp(sx(1, 18), 258),  {kCx, 262}, sharp(sx(-1, 18), 258)};
        fabric(cr, neck, look, {.print = false, .shade = 0.6});
        ribLines(cr, sx(-1, 15), sx(1, 15), 244, 258, 5);
    } else {
        line(cr, {{sx(-1, 17), 250}, {sx(-1, 12), 263}, {kCx, 270}, {sx(1, 12), 263}, {sx(1, 17), 250}}, 4.5,
             look.trim());
    }
    // The band runs from 472 to 488 and takes the cut's looseness so that it is as wide as the
    // body's hem. The ribs must follow it, or the fill would cover them.
    hemBand(cr, cut.hemY, 14, cut.loose, look.trim());
    ribLines(cr, sx(-1, 58), sx(1, 58), cut.hemY - 13, cut.hemY + 2, 6);
    // Knit: cables down the front, or a band of pattern across the chest.
    const int knit = look.named({"麻花"}) ? 0 : look.pick(3, 2);
    if (knit == 0 && look.print.empty()) {
        for (double dx : {-22.0, 0.0, 22.0}) {
            // Each cable is a column of crosses 8 high and 16 apart, so there is a gap as tall as
            // the cross between them. With the hem at 486 the rows run from 290 to 450, clear of
            // the ribbed band.
            for (double y = 290; y < cut.hemY - 20; y += 16) {
                line(cr, {{kCx + dx - 4, y}, {kCx + dx + 4, y + 8}}, 1.3, withAlpha(warmDarker(look.main, 0.4), 0.55),
                     false);
                line(cr, {{kCx + dx + 4, y}, {kCx + dx - 4, y + 8}}, 1.3, withAlpha(warmDarker(look.main, 0.4), 0.55),
                     false);
            }
        }
    } else if (knit == 1 && look.print.empty()) {
        // Two clips are applied in turn and cairo keeps their overlap: the strip from 330 to 356,
        // and within it the body without the sleeves. The restore must come before the two border
        // lines, which are not meant to be clipped.
        cairo_save(cr);
        cairo_rectangle(cr, 0, 330, 640, 26);
        cairo_clip(cr);
        cairo_new_path(cr);
        curve(cr, torsoPiece(cut));
        cairo_clip(cr);
        // The rectangle is traced again because the first one was used up by the clip.
        cairo_rectangle(cr, 0, 330, 640, 26);
        fillColour(cr, look.trim());
        for (int i = -6; i <= 6; ++i) {
            // Thirteen stars are gathered into one path and filled together. They reach 108 points
            // to either side, wider than the body, so that the clip and not the count decides
            // where the row ends.
            star(cr, kCx + i * 18, 343, 5, 2.2);
        }
        // Pale stars on a dark band, the jumper's own colour on a pale one (paper on a white
        // band left a blank strip like a label).
        fillColour(cr, luminance(look.trim()) > 0.75 ? warmDarker(look.main, 0.1) : colours::kPaper);
        cairo_restore(cr);
        line(cr, {{sx(-1, 60), 330}, {sx(1, 60), 330}}, 1.2, withAlpha(colours::kInk, 0.5), false);
        line(cr, {{sx(-1, 60), 356}, {sx(1, 60), 356}}, 1.2, withAlpha(colours::kInk, 0.5), false);
    }
    fold(cr, {{sx(-1, 36), 400}, {sx(-1, 30), 460}});
}

void topTank(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    TorsoCut cut;
    cut.neckWidth = 16;
    cut.neckDepth = 288;
    cut.hemY = 476;
    cut.loose = 1;
    cut.sleeveless = true;
    // The strap's outer edge lies at neckWidth + strap, so it is at 22 for thin straps and 30 for
    // wide ones.
    cut.strap = look.pick(2, 1) ? 6 : 14;
    // There are no sleeves to join, so the body is drawn directly, without topWithSleeves().
    fabric(cr, torsoPiece(cut), look);
    line(cr, {{sx(-1, 18), 252}, {sx(-1, 13), 276}, {kCx, 290}, {sx(1, 13), 276}, {sx(1, 18), 252}}, 2.2, look.trim());
    if (look.named({"蕾丝", "花边"}) || look.pick(3, 2) == 0) {
        std::vector<P> edge;
        for (int i = 0; i <= 8; ++i) {
            // The lace sits at hemY + 2, the height to which torsoPiece() lets a straight hem dip
            // in the middle.
            edge.push_back({sx(-1, 56) + i * 14, cut.hemY + 2});
        }
        lace(cr, edge, look.trim(), 5);
    }
    fold(cr, {{sx(-1, 30), 420}, {sx(-1, 24), 462}});
    fold(cr, {{sx(1, 32), 360}, {sx(1, 28), 420}});
}

void topSailor(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    TorsoCut cut;
    cut.neckWidth = 17;
    cut.neckDepth = 300;
    cut.vNeck = true;
    cut.hemY = 472;
    cut.loose = 3;
    const bool longSleeves = look.named({"长袖", "冬"}) || look.pick(2, 1) == 0;
    SleeveCut s = longSleeves ? SleeveCut{0.77, 4, 4, true} : SleeveCut{0.25, 4, 5, true};
    topWithSleeves(cr, look, cut, s);
    // The square sailor collar with its stripes, the scarf knotted in front.
    const Colour collar = look.twoColours ? look.second : hex(0x3f5a8a);
    for (int side : {-1, 1}) {
        // The inner edge runs from the shoulder to the centre at 302, along the V of the neckline,
        // whose point is at 300. Smoothing is off to keep the square corners. If the neck depth
        // changes, these points have to follow.
        const Path c = {sharp(kCx, 302), sharp(sx(side, 17), 247), sharp(sx(side, 60), 262), sharp(sx(side, 58), 300),
                        sharp(sx(side, 28), 300)};
        fabric(cr, c, look, {.print = false, .shade = 0.5, .smooth = false, .colour = &collar});
        line(cr, {{sx(side, 54), 266}, {sx(side, 53), 294}, {sx(side, 27), 294}}, 2.0, colours::kPaper, false);
    }
    // Red comes from the name or from a nonzero pick; what remains is a paper scarf.
    const Colour scarf = look.named({"红"}) || look.pick(2, 2) ? hex(0xe0506a) : colours::kPaper;
    cairo_new_path(cr);
    polygon(cr, {{kCx - 12, 300}, {kCx + 12, 300}, {kCx + 6, 314}, {kCx - 6, 314}});
    fillColourPreserve(cr, scarf);
    strokeInk(cr, 2);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // The tails start at 312, 2 points inside the knot that ends at 314, so no gap opens
        // between them. Multiplying by side makes them mirror each other and spread from 3 to 12
        // at the top to 8 to 20 at the bottom.
        polygon(cr, {{kCx + side * 3, 312}, {kCx + side * 12, 312}, {kCx + side * 20, 352}, {kCx + side * 8, 348}});
        fillColourPreserve(cr, scarf);
        shade(cr, scarf, 0.6);
        strokeInk(cr, 2);
    }
    // The stripe above the hem repeats the collar's colour, so it changes with the second colour
    // as well.
    line(cr, {{sx(-1, 50), cut.hemY - 14}, {sx(1, 50), cut.hemY - 14}}, 2.0, collar, false);
    fold(cr, {{sx(1, 32), 370}, {sx(1, 28), 440}});
}

void topCrop(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const bool offShoulder = look.named({"露肩"}) || look.pick(2, 1) == 0;
    TorsoCut cut;
    cut.hemY = 396;
    cut.loose = 2;
    cut.hemFlare = 3;
    // This neckline cannot be made by torsoPiece(), which always goes over the shoulder. The body
    // and the arm bands are one mirrored outline instead, and of the cut only hemY is used.
    if (offShoulder) {
        // Bardot: the neckline runs straight across the upper arms.
        const Path body = mirrored({{kCx, 290},
                                    {sx(1, 40), 286},
                                    sharp(sx(1, 80), 294),
                                    {sx(1, 82), 316},
                                    sharp(sx(1, 72), 326),
                                    {sx(1, 53), 330},
                                    {sx(1, 49), 360},
                                    sharp(sx(1, 48), cut.hemY),
                                    {kCx, cut.hemY + 3}},
                                   kCx);
        fabric(cr, body, look);
        // The lace repeats the neckline's points 2 lower, for example 292 under 290 at the centre.
        // The two lists have to be changed together.
        lace(cr, {{sx(-1, 80), 296}, {sx(-1, 40), 288}, {kCx, 292}, {sx(1, 40), 288}, {sx(1, 80), 296}}, look.trim(),
             5);
    } else {
        cut.neckWidth = 17;
        cut.neckDepth = 270;
        // The hem at 396 takes the short branch of torsoPiece(), where looseness and flare set the
        // width without asking the body.
        topWithSleeves(cr, look, cut, SleeveCut{0.2, 3, 4});
        line(cr, {{sx(-1, 17), 248}, {sx(-1, 12), 266}, {kCx, 272}, {sx(1, 12), 266}, {sx(1, 17), 248}}, 2.6,
             look.trim());
    }
    // Shared by both shapes, whose half widths at the hem are 48 and 49, so a line out to 47 stays
    // inside either.
    line(cr, {{sx(-1, 47), cut.hemY - 6}, {sx(1, 47), cut.hemY - 6}}, 1.4, withAlpha(colours::kInk, 0.5), false);
    if (look.named({"蝴蝶结"}) || look.pick(3, 2) == 0) {
        bow(cr, kCx, cut.hemY - 12, 30, look.trim());
    }
}

} // namespace content::garment
