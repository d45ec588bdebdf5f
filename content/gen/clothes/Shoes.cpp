// Shoes: drawn over the feet (and over the socks), under the bottoms' hems. Heels and knee boots
// have a second part that lies behind the body: the heel itself, the back of the shaft.
#include "content/gen/clothes/Garment.h"
#include "content/gen/clothes/Legwear.h"

#include <cmath>

namespace content::garment {

using namespace ink;
using body::sx;

namespace {

// Outlines here are written once, as offsets from the body's centre line with y already in design
// coordinates. Only x is rewritten, so the sharp corner marks and the point order survive. Hand it
// raw offsets: a path that has been through sx() once would be shifted a second time.
Path onSide(int side, const Path& right)
{
    Path out = right;
    for (P& p : out) {
        p.x = sx(side, p.x);
    }
    return out;
}

// A band of the sole along the bottom of a shoe: the shoe's own outline clipped below y.
void sole(cairo_t* cr, const Path& shoe, double y, const Colour& c)
{
    // The clip keeps the band inside the shoe, so a plain rectangle as wide as the design can be
    // filled. Clipping uses up the path, which is why the outline is traced again for each later
    // step.
    cairo_save(cr);
    cairo_new_path(cr);
    curve(cr, shoe);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, y, 640, 60);
    fillColour(cr, c);
    cairo_restore(cr);
    // The band has just covered the inner half of the shoe's outline along the bottom, so the
    // outline is inked again, after the restore has lifted the clip that would cut the stroke in
    // half.
    cairo_new_path(cr);
    curve(cr, shoe);
    strokeInk(cr);
    double x0, y0, x1, y1;
    cairo_save(cr);
    cairo_new_path(cr);
    curve(cr, shoe);
    // The extents must be read before cairo_clip, which clears the path. They give the line on top
    // of the sole its full reach from x0 to x1, and the clip then trims it to the shoe's real
    // width at y.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_clip(cr);
    line(cr, {{x0, y}, {x1, y}}, 1.6, colours::kInk, false);
    cairo_restore(cr);
}

// Offsets from the centre line with y in design coordinates, for onSide() to place. The toe points
// outwards, where the offsets are largest, about 50, and the heel lies near 6.
const Path kSneaker = {{8, 866},  {20, 862}, {33, 864}, {39, 892}, {49, 916}, {51, 934},
                       {45, 945}, {28, 947}, {12, 944}, {5, 930},  {6, 895}};
const Path kFlat = {{9, 902}, {22, 893}, {36, 898}, {47, 919}, {49, 934}, {43, 943}, {28, 945}, {14, 942}, {7, 928}};
const Path kPump = {{10, 899}, {24, 893}, {37, 899}, {47, 918}, {51, 936}, {48, 942}, {35, 943}, {20, 939}, {9, 926}};
// The boot's foot starts at 880 while the shafts run down to 890, so the two pieces overlap by 10
// points and fabricUnion can join them without a gap. Keep that overlap when either one moves.
const Path kBootFoot = {{8, 880},  {34, 880}, {39, 896}, {49, 917}, {51, 933},
                        {45, 943}, {28, 945}, {12, 942}, {6, 929},  {6, 898}};

// A light sole is paper whatever the shoe's colour. Otherwise it is derived from the main colour:
// above luminance 0.35 it is darkened by 0.45, below that by 0.25, since a dark shoe has less room
// to go darker.
Colour soleColour(const Look& look, bool light)
{
    if (light) {
        return colours::kPaper;
    }
    return luminance(look.main) > 0.35 ? warmDarker(look.main, 0.45) : warmDarker(look.main, 0.25);
}

} // namespace

// Everything goes on the front layer, each detail over the fabric. The sole is laid after the toe
// cap and the stripe, so its band from 932 down covers whatever reaches into it.
void shoesSneakers(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    for (int side : {-1, 1}) {
        const Path shoe = onSide(side, kSneaker);
        fabric(cr, shoe, look);
        // The toe cap and the side stripe.
        line(cr, {{sx(side, 28), 922}, {sx(side, 40), 912}, {sx(side, 50), 924}}, 1.5);
        line(cr, {{sx(side, 34), 880}, {sx(side, 40), 900}, {sx(side, 46), 912}}, 3.0, look.trim());
        sole(cr, shoe, 932, soleColour(look, true));
        // Laces across the tongue.
        for (int i = 0; i < 4; ++i) {
            // Four crosses, each 4 points high and 8 apart, at y 872, 880, 888 and 896. Each also
            // moves 1.5 outwards, so the last spans offsets 18.5 to 34.5 and the row follows the
            // slant of the foot.
            const double y = 872 + i * 8;
            line(cr, {{sx(side, 14 + i * 1.5), y}, {sx(side, 30 + i * 1.5), y + 4}}, 1.6, colours::kPaper, false);
            line(cr, {{sx(side, 14 + i * 1.5), y + 4}, {sx(side, 30 + i * 1.5), y}}, 1.6, colours::kPaper, false);
        }
        line(cr, {{sx(side, 10), 868}, {sx(side, 32), 866}}, 2.0, look.trim());
    }
}

void shoesFlats(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    // A name that mentions the strap settles it; otherwise the look's own pick does. It is read
    // once, before the loop, because the choice of bow further down depends on it too.
    const bool maryJane = look.named({"玛丽珍", "带"}) || look.pick(2, 1) == 0;
    for (int side : {-1, 1}) {
        const Path shoe = onSide(side, kFlat);
        fabric(cr, shoe, look);
        sole(cr, shoe, 938, soleColour(look, false));
        if (maryJane) {
            // The strap crosses the bare instep at 884 to 894, mostly above the shoe's opening,
            // which starts at about 893. Its corners are sharp and smoothing is off, so it stays a
            // straight band.
            const Path strap = onSide(side, {sharp(10, 884), sharp(34, 887), sharp(35, 894), sharp(11, 892)});
            fabric(cr, strap, look, {.print = false, .smooth = false});
            button(cr, sx(side, 31), 890, 2.6, colours::kPaper);
        }
        if (look.named({"兔"})) {
            // Bunny slippers: two ears over the toes and a little nose.
            for (const double dx : {-5.0, 5.0}) {
                // Each ear is centred 5 points to either side of offset 28 and reaches from 887 to
                // 907, so it stands up above the shoe's edge. The inner ear is a smaller ellipse
                // in the trim colour, without an outline.
                cairo_new_path(cr);
                ellipse(cr, sx(side, 28 + dx), 897, 4.2, 10);
                fillColourPreserve(cr, look.main);
                strokeInk(cr, 1.4);
                cairo_new_path(cr);
                ellipse(cr, sx(side, 28 + dx), 898, 2, 6.5);
                fillColour(cr, look.trim());
            }
            cairo_new_path(cr);
            ellipse(cr, sx(side, 30), 922, 3, 2.4);
            fillColourPreserve(cr, look.trim());
            strokeInk(cr, 1.0);
        } else if (look.named({"蝴蝶结"}) || (!maryJane && look.pick(2, 2) == 0)) {
            bow(cr, sx(side, 26), 902, 18, look.trim());
        }
    }
}

void shoesSandals(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    for (int side : {-1, 1}) {
        const Path bed =
            onSide(side, {{6, 935}, {28, 933}, {50, 934}, {52, 940}, {45, 947}, {28, 948}, {12, 946}, {5, 941}});
        // Wooden and straw sandals get a fixed cork colour, the others a paper bed. The fabric
        // call is handed the address of this local, so it has to stay alive until that call
        // returns.
        const Colour corkColour = look.named({"木", "草"}) ? hex(0xd8b48a) : soleColour(look, true);
        fabric(cr, bed, look, {.print = false, .shade = 0.6, .colour = &corkColour});
        // Straps: over the toes, over the instep and round the ankle.
        for (const Path& strap :
             {onSide(side, {{10, 914}, {28, 910}, {46, 916}}), onSide(side, {{11, 896}, {23, 891}, {36, 898}}),
              onSide(side, {{11, 874}, {21, 876}, {31, 874}})}) {
            // Each strap is a wide ink line with a narrower coloured one on top. Widths 8.0 and
            // 4.6 leave 1.7 points of ink showing on either side as the outline.
            line(cr, strap, 8.0, colours::kInk);
            line(cr, strap, 4.6, look.main);
        }
        // The upright strap joins the ankle strap to the one over the instep. It comes after them
        // so that its colour runs over their outlines at the joints.
        line(cr, onSide(side, {{27, 876}, {25, 892}}), 7.0, colours::kInk);
        line(cr, onSide(side, {{27, 876}, {25, 892}}), 3.8, look.main);
        if (look.named({"花"}) || look.pick(2, 1) == 0) {
            flower(cr, sx(side, 30), 912, 6, look.trim(), colours::kButter);
        }
    }
}

void shoesBoots(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    // The shaft starts at 812 or at 834. The fur, the line, and the buckle are all placed from
    // this value, so they move with it.
    const double top = look.pick(2, 1) ? 812 : 834;
    const bool fur = look.named({"毛", "雪地", "绒"});
    for (int side : {-1, 1}) {
        const std::vector<Path> parts = {legTube(side, top, 890, 5, 6.5, false), onSide(side, kBootFoot)};
        fabricUnion(cr, parts, look);
        sole(cr, onSide(side, kBootFoot), 936, soleColour(look, false));
        const double c = body::legCentreAt(side, top);
        const double w = body::legHalfAt(top) + 6;
        if (fur) {
            cairo_new_path(cr);
            for (int i = 0; i < 5; ++i) {
                // Five puffs spread evenly from one edge of the shaft to the other. With w at 20
                // the centres lie at -19, -9.5, 0, 9.5 and 19 from the leg's centre.
                ellipse(cr, c - w + 1 + i * (2 * w - 2) / 4, top + 2, 5.5, 5.5);
            }
            // The fur in the second colour when there is one (snow boots and fluffy ones apart).
            fillColourPreserve(cr, look.twoColours ? look.second : colours::kCream);
            strokeInk(cr, 1.6);
        } else {
            line(cr, {{c - w + 1, top + 8}, {c + w - 1, top + 8}}, 1.5);
            // A buckle or laces on the outer side.
            cairo_new_path(cr);
            // The buckle is 8 wide and its centre lies at w - 9 towards the outer side. The 4 is
            // taken off after the side is applied, because a rectangle is placed by its left edge
            // on both legs.
            roundedRect(cr, c + side * (w - 9) - 4, top + 24, 8, 10, 2);
            fillColourPreserve(cr, hex(0xe0c070));
            strokeInk(cr, 1.4);
        }
    }
}

// The pump and its trimmings go on the front layer and the heel on the back one. The toe
// decoration is chosen separately from the strap or bow, so a shoe can have both.
void shoesHeels(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    for (int side : {-1, 1}) {
        const Path pump = onSide(side, kPump);
        fabric(cr, pump, look);
        // The shine on the toe and a strap or a bow.
        line(cr, {{sx(side, 38), 916}, {sx(side, 44), 926}}, 2.0, withAlpha(colours::kWhite, 0.7));
        if (look.named({"带", "绑"}) || look.pick(3, 1) == 0) {
            line(cr, onSide(side, {{11, 874}, {21, 877}, {31, 874}}), 7.0, colours::kInk);
            line(cr, onSide(side, {{11, 874}, {21, 877}, {31, 874}}), 3.8, look.main);
        } else if (look.named({"蝴蝶结"}) || look.pick(3, 2) == 0) {
            bow(cr, sx(side, 24), 898, 16, look.trim());
        }
        // What the name puts on the toe.
        if (look.named({"珍珠"})) {
            for (const double dx : {-6.0, 0.0, 6.0}) {
                cairo_new_path(cr);
                // The outer two pearls sit 1.8 points lower than the middle one, which bends the
                // row along the shoe's opening. At 6 apart and 6.4 wide they just overlap.
                ellipse(cr, sx(side, 26 + dx), 902 + std::abs(dx) * 0.3, 3.2, 3.2);
                fillColourPreserve(cr, colours::kPaper);
                strokeInk(cr, 1.0);
            }
        } else if (look.named({"玫瑰", "花"})) {
            flower(cr, sx(side, 26), 903, 7, look.trim(), warmDarker(look.trim(), 0.2));
        }
        // The heel, behind the foot: only what shows below the sole matters.
        cairo_t* back = layers.back();
        const Path heel = onSide(side, {sharp(11, 924), sharp(22, 926), sharp(18, 948), sharp(14, 948)});
        fabric(back, heel, look, {.print = false, .smooth = false});
        cairo_new_path(back);
        // The tip ends at 949, one point below the heel, and is a point wider than it on either
        // side, so it covers the heel's lower outline.
        polygon(back, onSide(side, {{13, 945}, {19, 945}, {19, 949}, {13, 949}}));
        fillColourPreserve(back, warmDarker(look.main, 0.4));
        strokeInk(back, 1.5);
    }
}

// The same foot and join as the shorter boots, with the shaft carried up to 690. Name-driven
// extras are separate tests, so one boot can have several of them.
void shoesTallboots(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    cairo_t* back = layers.back();
    const double top = 690;
    for (int side : {-1, 1}) {
        const std::vector<Path> parts = {legTube(side, top, 890, 5, 6.5, false), onSide(side, kBootFoot)};
        fabricUnion(cr, parts, look);
        sole(cr, onSide(side, kBootFoot), 936, soleColour(look, false));
        const double c = body::legCentreAt(side, top);
        // The seam is measured from the leg's centre at each end, so it follows the leg as it
        // shifts between the rim and y 870.
        const double w = body::legHalfAt(top) + 5;
        line(cr, {{c - w + 1, top + 12}, {c + w - 1, top + 12}}, 1.4);
        seam(cr, {{c + side * (w - 6), top + 16}, {body::legCentreAt(side, 870) + side * 12, 870}}, 1.1);
        // What the name asks for: a cuff of the second colour (suede), studs down the outer
        // side, or a biker's buckled straps.
        if (look.named({"麂皮"}) && look.twoColours) {
            // The cuff covers the top 22 points, from 690 to 712, and is drawn late so that it
            // lies over the line at 702 and the start of the seam. Without a second colour there
            // is no cuff.
            const Path cuff = legTube(side, top, top + 22, 5.5, 5.5, false);
            fabric(cr, cuff, look, {.print = false, .shade = 0.5, .colour = &look.second});
        }
        if (look.named({"铆钉"})) {
            for (double y = top + 30; y < 860; y += 22) {
                // Centre and half width are looked up afresh at each height, so the studs follow
                // the curve of the calf. The loop places seven, from y 720 to 852.
                const double x = body::legCentreAt(side, y) + side * (body::legHalfAt(y) + 1);
                cairo_new_path(cr);
                ellipse(cr, x, y, 3, 3);
                fillColourPreserve(cr, hex(0xd8dde6)); // silver, to show on black leather
                strokeInk(cr, 1.0);
            }
        }
        if (look.named({"机车"})) {
            for (const double y : {760.0, 850.0}) {
                const double sc = body::legCentreAt(side, y), sw = body::legHalfAt(y) + 6;
                line(cr, {{sc - sw, y}, {sc + sw, y + 3}}, 8.0, colours::kInk, false);
                // The coloured line is one point shorter at each end than the ink beneath it, so
                // the strap's ends are outlined as well as its edges.
                line(cr, {{sc - sw + 1, y}, {sc + sw - 1, y + 3}}, 5.0, look.trim(), false);
                cairo_new_path(cr);
                roundedRect(cr, sc + side * (sw - 9) - 5, y - 4, 10, 10, 2);
                // The buckle is an open frame: 3.2 of ink with 1.6 of metal colour over it leaves
                // 0.8 of ink on each side, and the strap shows through the middle.
                strokeColour(cr, colours::kInk, 3.2);
                cairo_new_path(cr);
                roundedRect(cr, sc + side * (sw - 9) - 5, y - 4, 10, 10, 2);
                strokeColour(cr, hex(0xe0c070), 1.6);
            }
        }
        // The back of the shaft: it rises a little higher than the front, its lining shows.
        const Colour lining = warmDarker(look.main, 0.3);
        // The back starts at 680, 10 points above the front rim, and that strip is where the
        // lining shows. Its lower end stops at 880, hidden behind the front shaft, which goes on
        // to 890.
        const Path shaftBack = legTube(side, top - 10, 880, 6.5, 6, false);
        fabric(back, shaftBack, look, {.print = false, .colour = &lining});
        // The heel block ends at 946, just past the foot's lowest point at 945, so little more
        // than its lower edge shows behind the sole.
        const Path heel = onSide(side, {sharp(9, 930), sharp(24, 930), sharp(22, 946), sharp(11, 946)});
        const Colour heelColour = warmDarker(look.main, 0.4);
        fabric(back, heel, look, {.print = false, .smooth = false, .colour = &heelColour});
    }
}

} // namespace content::garment
