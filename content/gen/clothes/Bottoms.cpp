// Bottoms: skirts, shorts, jeans, trousers and the overall skirt. One part each, from the
// waistband at y 414 (under every top's hem) down; the long ones end over the shoes, which
// they cover at the ankle (bottoms lie in front of the shoes, except the two tucked-in ids).
#include "content/gen/clothes/Garment.h"
#include "content/gen/clothes/Tops.h"

#include <cmath>

namespace content::garment {

using namespace ink;
using body::kCx;
using body::sx;

namespace {

// The band covers y 413 to 428. Skirts, trousers and veils begin at or just under its top edge, so
// the waistband drawn after them hides their raw upper line. Move one of these numbers and the
// pockets, seams and bows placed on the band need checking too.
constexpr double kWaistTop = 413, kBand = 15;

// Goes by item id, not by name, so renaming a garment changes nothing here. Jeans and trousers
// both ask it: a match gives the hem at 884 and a flare of 2 or 3, which keeps the cloth close to
// the leg at the ankle.
bool tuckedIn(const Look& look)
{
    return look.item.id == "5005" || look.item.id == "5008";
}

// Takes its width from the torso at the band's top and bottom edges, so it follows the body if the
// torso is redrawn. Call it after the garment's main cloth and any veil, since it has to lie over
// their top edges.
void waistband(cairo_t* cr, const Colour& c, double extra = 0)
{
    const double h0 = body::torsoHalfAt(kWaistTop) + 2 + extra;
    const double h1 = body::torsoHalfAt(kWaistTop + kBand) + 2.5 + extra;
    cairo_new_path(cr);
    polygon(cr, {sharp(sx(-1, h0), kWaistTop), sharp(sx(1, h0), kWaistTop), sharp(sx(1, h1), kWaistTop + kBand),
                 sharp(sx(-1, h1), kWaistTop + kBand)});
    // Fill and shade must leave the path in place, because the ink outline at the end strokes the
    // same four corners.
    fillColourPreserve(cr, c);
    shade(cr, c, 0.5);
    strokeInk(cr, 2.2);
}

// A layer of tulle over a skirt, a little fuller than it, through which the skirt shows.
void tulleVeil(cairo_t* cr, const Look& look, double hemY, double hemHalf)
{
    const Colour veil = withAlpha(warmLighter(look.main, 0.6), 0.5);
    cairo_new_path(cr);
    curve(cr, skirtPiece(kWaistTop + 4, hemY, hemHalf, 6, 9));
    fillColourPreserve(cr, veil);
    strokeColour(cr, withAlpha(colours::kInk, 0.45), 1.3);
    // The multipliers 53 and 37 scatter the sparkles without a random source, so the same skirt
    // gets the same picture each time. With hemY 592 the vertical range is 592 - 413 - 50 = 129,
    // and i = 4 gives 148 % 129 = 19, so y 472. hemY has to stay at least 51 below kWaistTop, or
    // the remainder would be taken by zero.
    for (int i = 0; i < 7; ++i) {
        cairo_new_path(cr);
        star(cr, kCx - hemHalf * 0.6 + ((i * 53) % int(hemHalf * 1.2)),
             kWaistTop + 40 + ((i * 37) % int(hemY - kWaistTop - 50)), 3.5, 1.3, 4);
        fillColour(cr, withAlpha(colours::kWhite, 0.9));
    }
}

Path skirtOutline(double hemY, double hemHalf, double wave, int folds)
{
    return skirtPiece(kWaistTop, hemY, hemHalf, wave, folds);
}

// Two legs from the hips down to `hemY`, `extra` looser than the leg at the crotch and `flare`
// at the hem, joined over the hips.
Path trouserOutline(double hemY, double extra, double flare)
{
    const double waistHalf = body::torsoHalfAt(kWaistTop) + 2;
    Path right = {{kCx, kWaistTop},
                  sharp(sx(1, waistHalf), kWaistTop),
                  {sx(1, body::kHipHalf + 3), body::kHipY},
                  {sx(1, body::kHipHalf + 3), 530}};
    const int steps = 6;
    for (int i = 0; i <= steps; ++i) {
        const double y = 570 + (hemY - 570) * i / steps;
        // The looseness slides evenly from extra to flare on the way down. For jeans with hemY
        // 890, extra 5 and flare 7, i = 3 lies at y 730 and adds 6 to the leg's own half width.
        const double w = body::legHalfAt(y) + extra + (flare - extra) * i / steps;
        P p{body::legCentreAt(1, y) + w, y};
        // The last outer point and the first inner point both lie on hemY. Marking them sharp
        // keeps the hem's two corners from being rounded off by the curve.
        if (i == steps) {
            p.sharp = true;
        }
        right.push_back(p);
    }
    for (int i = steps; i >= 0; --i) {
        const double y = 575 + (hemY - 575) * i / steps;
        const double w = body::legHalfAt(y) + extra + (flare - extra) * i / steps;
        P p{body::legCentreAt(1, y) - w, y};
        if (i == steps) {
            p.sharp = true;
        }
        right.push_back(p);
    }
    // The legs part here, 14 below the body's crotch at 552, so the cloth covers it. The point
    // lies on the mirror axis, where the two halves meet.
    right.push_back(sharp(kCx, 566));
    return mirrored(right, kCx);
}

} // namespace

// Style 2 is the short tiered skirt and style 1 the widest one. The layers go on in order: cloth,
// tier, veil, waistband, then folds and trimmings on top.
void bottomSkirt(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const int style = look.pick(3, 1);
    const double hemY = style == 2 ? 568 : 588;
    const double hemHalf = style == 1 ? 104 : 92;
    fabric(cr, skirtOutline(hemY, hemHalf, 7, 6), look, {.vertical = true});
    if (style == 2 || look.named({"蛋糕", "层"})) {
        // A tiered skirt: a second flounce over the first.
        const Path tier = mirrored({{kCx, 492},
                                    sharp(sx(1, 66), 492),
                                    sharp(sx(1, 100), hemY + 20),
                                    {sx(1, 60), hemY + 26},
                                    {sx(1, 30), hemY + 20},
                                    {kCx, hemY + 26}},
                                   kCx);
        cairo_save(cr);
        // DEST_OVER puts new paint beneath the pixels already there, so the first flounce stays in
        // front and the tier shows mainly below its hem. The save and restore around it keep this
        // operator from reaching the veil and waistband drawn later.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
        fabric(cr, tier, look, {.vertical = true});
        cairo_restore(cr);
        seam(cr, {{sx(-1, 64), 494}, {kCx, 498}, {sx(1, 64), 494}}, 1.4);
    }
    if (look.tulle) {
        tulleVeil(cr, look, hemY + 4, hemHalf + 6);
    }
    waistband(cr, look.trim());
    for (double dx : {-50.0, -18.0, 18.0, 52.0}) {
        fold(cr, {{kCx + dx * 0.45, 440}, {kCx + dx * 0.8, 520}, {kCx + dx, hemY - 4}});
    }
    if (look.named({"蝴蝶结"})) {
        bow(cr, sx(1, 20), 421, 30, look.trim());
    }
    if (look.named({"蕾丝", "花边"})) {
        std::vector<P> edge;
        // Eleven points with ten steps of a fifth of the half width reach from one side to the
        // other. With hemHalf 92 they start at x 157, step 17.6 and end at 333.
        for (int i = 0; i <= 10; ++i) {
            edge.push_back({sx(-1, hemHalf - 4) + i * (hemHalf - 4) * 0.2, hemY + 5});
        }
        lace(cr, edge, colours::kPaper, 5);
    }
}

void bottomPleated(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const double hemY = 598, hemHalf = 84;
    Path right = {{kCx, kWaistTop}, sharp(sx(1, 39), kWaistTop), {sx(1, 59), body::kHipY}, sharp(sx(1, hemHalf), hemY)};
    // Cuts the hem into a zigzag from the side towards the centre, one pleat pitch (84 / 6.5,
    // about 12.9) at a time, alternating between y 604 and 598. It relies on smooth being false
    // below, as a curve through these points would turn the pleats into waves.
    for (int i = 1; i <= 6; ++i) {
        right.push_back(sharp(sx(1, hemHalf - i * hemHalf / 6.5), hemY + ((i % 2) ? 6 : 0)));
    }
    right.push_back(sharp(kCx, hemY + 6));
    fabric(cr, mirrored(right, kCx), look, {.smooth = false});
    // The pleat lines end at whole pitches from the centre, while the hem's corners lie at half
    // pitches, so each line meets the hem between two corners. At the top they are only 7 apart,
    // which keeps the outermost at 35, inside the waist's 39.
    for (int i = -5; i <= 5; ++i) {
        const double top = kCx + i * 7;
        const double bottom = kCx + i * hemHalf / 6.5;
        line(cr, {{top, kWaistTop + kBand + 2}, {bottom, hemY + ((std::abs(i) % 2) ? 5 : 0)}}, 1.3,
             withAlpha(warmDarker(look.main, 0.5), 0.6), false);
    }
    waistband(cr, look.main);
    if (look.named({"校", "制服"}) || look.pick(2, 1) == 0) {
        // At this height the skirt's edge is about 81.6 from the centre, so a stripe reaching 80
        // ends just inside the outline. Widening the stripe or raising it would push it past the
        // cloth.
        line(cr, {{sx(-1, 80), hemY - 10}, {sx(1, 80), hemY - 10}}, 2.4, look.trim(), false);
    }
}

void bottomLongskirt(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const double hemY = 860, hemHalf = 116;
    fabric(cr, skirtOutline(hemY, hemHalf, 8, 8), look, {.vertical = true});
    if (look.tulle) {
        // Here the veil ends 2 above the skirt's hem, whereas on the short skirt it hangs 4 below,
        // so a strip of the long skirt's own hem stays uncovered.
        tulleVeil(cr, look, hemY - 2, hemHalf + 4);
    }
    waistband(cr, look.trim());
    for (double dx : {-70.0, -35.0, 0.0, 35.0, 72.0}) {
        fold(cr, {{kCx + dx * 0.35, 450}, {kCx + dx * 0.7, 650}, {kCx + dx, hemY - 6}});
    }
    if (look.named({"开衩"}) || look.pick(3, 1) == 0) {
        seam(cr, {{sx(1, 55), 700}, {sx(1, 70), hemY}}, 1.4);
    }
}

void bottomShorts(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const double hemY = look.pick(2, 1) ? 600 : 575;
    fabric(cr, trouserOutline(hemY, 7, 11), look, {.vertical = true});
    waistband(cr, look.trim());
    // Ends at 560, a little above 566, where trouserOutline parts the legs.
    seam(cr, {{kCx, kWaistTop + kBand}, {kCx, 560}}, 1.3);
    for (int side : {-1, 1}) {
        const double y = hemY - 12;
        const double c = body::legCentreAt(side, y);
        const double w = body::legHalfAt(y) + 10.5;
        line(cr, {{c - w, y}, {c + w, y}}, 1.6, colours::kInk, false);
        // Pockets.
        line(cr, {{sx(side, 22), kWaistTop + kBand}, {sx(side, 36), 470}, {sx(side, 52), 478}}, 1.3);
    }
}

void bottomJeans(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const bool tucked = tuckedIn(look);
    // Cropped ones ("九分", "七分") stop above the ankle.
    const double hemY = tucked ? 884 : look.named({"九分", "七分"}) ? 846 : 890;
    fabric(cr, trouserOutline(hemY, 5, tucked ? 2 : 7), look, {.vertical = true});
    waistband(cr, look.main);
    const Colour thread = hex(0xe8b25a);
    if (look.named({"破洞"})) {
        // Rips across the knees: the skin behind, white threads across.
        for (int side : {-1, 1}) {
            const double c = body::legCentreAt(side, 706);
            cairo_new_path(cr);
            ellipse(cr, c, 706, 12, 6);
            // The rip is skin colour painted over the denim, not a hole, so it must come after the
            // cloth. Its height, 706, is the body's knee line and has to follow if that moves.
            fillColourPreserve(cr, colours::kSkin);
            strokeInk(cr, 1.2);
            for (const double dy : {-2.5, 0.5, 3.5}) {
                line(cr, {{c - 11, 706 + dy}, {c + 11, 706 + dy * 0.6}}, 1.2, colours::kWhite, false);
            }
        }
    }
    if (look.named({"铆钉"})) {
        // Studs down the outer side of each leg.
        for (int side : {-1, 1}) {
            // The loop stops 20 short of the hem to keep studs off the hem line. A hem at 890
            // gives twelve studs, the last at y 846; a cropped one at 846 gives eleven, the last
            // at 820.
            for (double y = 560; y < hemY - 20; y += 26) {
                const double x = body::legCentreAt(side, y) + side * (body::legHalfAt(y) - 3);
                cairo_new_path(cr);
                ellipse(cr, x, y, 3.6, 3.6);
                fillColourPreserve(cr, look.twoColours ? warmLighter(look.second, 0.4) : hex(0xd8dde6));
                strokeInk(cr, 1.1);
            }
        }
    }
    stitches(cr, {{sx(-1, 40), kWaistTop + kBand + 3}, {sx(1, 40), kWaistTop + kBand + 3}}, thread);
    for (int side : {-1, 1}) {
        stitches(cr, {{sx(side, 20), kWaistTop + kBand}, {sx(side, 34), 466}, {sx(side, 54), 474}}, thread);
        seam(cr, {{sx(side, 18), kWaistTop + kBand}, {sx(side, 32), 468}, {sx(side, 55), 476}}, 1.3);
        // The side seam down the leg.
        const double y0 = 600, y1 = hemY - 4;
        line(cr,
             {{body::legCentreAt(side, y0) + side * (body::legHalfAt(y0) + 1), y0},
              {body::legCentreAt(side, y1) + side * (body::legHalfAt(y1) + 3), y1}},
             1.1, withAlpha(colours::kInk, 0.45));
        const double c = body::legCentreAt(side, hemY - 10);
        const double w = body::legHalfAt(hemY - 10) + (tucked ? 3 : 7);
        line(cr, {{c - w, hemY - 10}, {c + w, hemY - 10}}, 1.4, withAlpha(colours::kInk, 0.6), false);
        fold(cr, {{body::legCentreAt(side, 700) - 6, 700}, {body::legCentreAt(side, 712) + 6, 712}}, 0.3);
    }
    seam(cr, {{kCx + 3, kWaistTop + kBand}, {kCx + 4, 520}, {kCx, 550}}, 1.3);
    button(cr, kCx, kWaistTop + 7, 4, thread);
}

void bottomTrousers(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const bool tucked = tuckedIn(look);
    // Plain suit trousers ("西裤") are straight; wide legs when the name says so.
    const bool wide = !tucked && (look.named({"阔腿"}) || (look.pick(2, 1) == 0 && !look.named({"西裤"})));
    const double hemY = tucked ? 884 : 894;
    fabric(cr, trouserOutline(hemY, 8, tucked ? 3 : (wide ? 22 : 11)), look, {.vertical = true});
    // The second colour, when there is one, on the waistband (two suits' trousers apart).
    waistband(cr, look.twoColours ? look.second : look.main);
    for (int side : {-1, 1}) {
        // The pressed crease down the front of each leg.
        line(cr, {{body::legCentreAt(side, 470), 470}, {body::legCentreAt(side, hemY - 2), hemY - 2}}, 1.2,
             withAlpha(colours::kInk, 0.4), false);
        line(cr, {{sx(side, 30), kWaistTop + kBand}, {sx(side, 46), 462}}, 1.3);
    }
    seam(cr, {{kCx, kWaistTop + kBand}, {kCx, 540}}, 1.2);
    if (look.named({"腰带"}) || look.pick(3, 2) == 0) {
        cairo_new_path(cr);
        // The buckle spans y 415 to 427, inside the band's 413 to 428, and is drawn late so that
        // the centre seam and band lie under it.
        roundedRect(cr, kCx - 9, kWaistTop + 2, 18, 12, 2);
        fillColourPreserve(cr, hex(0xe0c070));
        strokeInk(cr, 1.6);
    }
}

// Painted from the back forwards: the straps' lower ends at 336 go under the bib, which begins at
// 330, and the bib's bottom at 417 goes under the skirt, which begins at 413. There is no separate
// waistband; a seam at 417 marks the waist.
void bottomOverall(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    // The bib and the straps over the shoulders, then the skirt.
    for (int side : {-1, 1}) {
        const Path strap = {sharp(sx(side, 24), 336), sharp(sx(side, 36), 336), sharp(sx(side, 44), 258),
                            sharp(sx(side, 33), 254)};
        fabric(cr, strap, look, {.print = false, .smooth = false});
    }
    const Path bib =
        mirrored({{kCx, 330}, sharp(sx(1, 36), 330), sharp(sx(1, 37), kWaistTop + 4), {kCx, kWaistTop + 4}}, kCx);
    fabric(cr, bib, look, {.smooth = false});
    const double hemY = 586;
    fabric(cr, skirtOutline(hemY, 90, 6, 6), look, {.vertical = true});
    for (int side : {-1, 1}) {
        // Placed at y 340 and 30 from the centre, over the spot where each strap disappears behind
        // the bib, so it looks like the fastening.
        button(cr, sx(side, 30), 340, 5, hex(0xe8c26a));
    }
    // The bib's pocket and the seam at the waist.
    line(cr, {sharp(sx(-1, 18), 350), sharp(sx(-1, 18), 385), sharp(sx(1, 18), 385), sharp(sx(1, 18), 350)}, 1.4,
         colours::kInk, false);
    seam(cr, {{sx(-1, 40), kWaistTop + 4}, {sx(1, 40), kWaistTop + 4}}, 1.6);
    for (double dx : {-40.0, 0.0, 40.0}) {
        fold(cr, {{kCx + dx * 0.5, 450}, {kCx + dx, hemY - 4}});
    }
    if (look.named({"蝴蝶结"})) {
        bow(cr, kCx, 392, 26, look.trim());
    }
}

} // namespace content::garment
