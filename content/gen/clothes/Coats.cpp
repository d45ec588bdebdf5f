// Coats: the outer layer, drawn over the top or the dress. Jackets, trench coats, hoodies and
// capes have a second part behind the body: the lining seen through the open front, the back
// panel between the legs, the hood behind the head.
#include "content/gen/clothes/Garment.h"
#include "content/gen/clothes/Tops.h"

#include <cmath>

namespace content::garment {

using namespace ink;
using body::kCx;
using body::sx;

namespace {

// One front panel of an open coat (the viewer's right for side +1): from the neck round the
// shoulder, down the side to the hem and back up along the opening.
Path frontPanel(int side, double hemY, double loose, double hemFlare, double gapTop, double gapTopY, double gapBottom)
{
    // The hem follows the body's width only down to y 548; a lower hem keeps the width the body
    // has there. The hems passed here, 502 and 472, stay above that limit.
    const double hemHalf = body::torsoHalfAt(std::min(hemY, 548.0)) + 4 + loose + hemFlare;
    // The first and last points are the two ends of the opening edge. Looseness counts half at the
    // shoulder point and in full from y 284 down, so the neck stays put however wide the coat is:
    // with loose 6 the shoulder goes from 64 to 67 and the next point from 74 to 80.
    Path right = {sharp(sx(1, gapTop), gapTopY),
                  sharp(sx(1, 16), 246),
                  {sx(1, 40), 255},
                  {sx(1, 64 + loose * 0.5), 265},
                  {sx(1, 74 + loose), 284},
                  {sx(1, 68 + loose), 306},
                  {sx(1, 54 + loose), 322},
                  {sx(1, 52 + loose), 360},
                  {sx(1, 45 + loose), 420},
                  sharp(sx(1, hemHalf), hemY),
                  sharp(sx(1, gapBottom), hemY + 2)};
    // Only the side +1 outline is spelled out; the other is its mirror image about the body's
    // centre line, so an edit to the points changes both panels alike.
    return side > 0 ? right : mirrorX(right, kCx);
}

// Adds both sleeves to the body pieces so that the caller can hand everything to one fabricUnion
// call. The default length is the one sleeveCuffs uses too; change them together or the cuffs
// leave the sleeve ends.
std::vector<Path> withSleeves(std::vector<Path> pieces, double extra, double flare, double length = 0.78)
{
    for (int side : {-1, 1}) {
        pieces.push_back(sleeve(side, 0.0, length, extra, flare));
    }
    return pieces;
}

// Draws nothing but the bands, so it must run after the sleeves are filled. Callers pass the flare
// of the sleeves they drew, and the length as well when it isn't 0.78, as the hoodie does.
void sleeveCuffs(cairo_t* cr, const Look& look, double flare, double length = 0.78)
{
    for (int side : {-1, 1}) {
        cuffBand(cr, side, length, flare, look.trim(), 16);
    }
}

// x is the middle of the flap and y its top edge; the height is fixed at 10. A flap at y 318
// therefore ends at 328, which the jacket's button and seam positions count on.
void pocketFlap(cairo_t* cr, const Look& look, double x, double y, double w)
{
    cairo_new_path(cr);
    polygon(cr, {sharp(x - w / 2, y), sharp(x + w / 2, y), sharp(x + w / 2, y + 10), sharp(x - w / 2, y + 10)});
    const Colour c = warmDarker(look.main, 0.12);
    fillColourPreserve(cr, c);
    strokeInk(cr, 1.6);
}

} // namespace

// Draws either two open panels or one closed, buttoned body, then lays the trims over it: hem
// band, edge bands, cuffs, pockets. Everything goes on the front layer.
void coatCardigan(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    // Both the name and the pick decide: a name matching 开衫 uses pick(2, 1), others pick(3, 1),
    // and 0 means open. The result is kept because the edge bands further down depend on it too.
    const bool open = look.named({"开衫"}) ? look.pick(2, 1) == 0 : look.pick(3, 1) == 0;
    const double hemY = 502, loose = 6;
    if (open) {
        // The panels stand 16 from the centre at y 262 and 22 at the hem, so the opening widens
        // from 32 to 44.
        fabricUnion(
            cr,
            withSleeves({frontPanel(1, hemY, loose, 2, 16, 262, 22), frontPanel(-1, hemY, loose, 2, 16, 262, 22)}, 6,
                        6),
            look);
    } else {
        TorsoCut cut;
        cut.vNeck = true;
        cut.neckWidth = 16;
        cut.neckDepth = 336;
        cut.hemY = hemY;
        cut.loose = loose;
        cut.hemFlare = 2;
        topWithSleeves(cr, look, cut, {0.78, 6, 6});
        // The trim retraces the V of the cut, 16 out at the neck and down to y 336. A change to
        // neckWidth or neckDepth has to be repeated here.
        line(cr, {{sx(-1, 16), 247}, {kCx, 336}, {sx(1, 16), 247}}, 4.5, look.trim(), false);
        seam(cr, {{kCx, 338}, {kCx, hemY + 2}}, 1.4);
        // Five buttons, at y 350, 380, 410, 440 and 470: the first lies below the V's point and
        // the last 32 above the hem.
        for (int i = 0; i < 5; ++i) {
            button(cr, sx(1, 4), 350 + i * 30, 3.6, look.trim());
        }
    }
    // The width allowance is the looseness plus the hem flare of 2, the same sum that both the
    // open and the closed body use.
    hemBand(cr, hemY, 14, loose + 2, look.trim());
    if (open) {
        // The bands down both front edges.
        for (int side : {-1, 1}) {
            // Centred 1 outside the panel edges (17 against 16, 23 against 22), the 4-wide stroke
            // covers the cut edge. It comes after the hem band so that it runs on over it.
            line(cr, {{sx(side, 17), 250}, {sx(side, 17), 262}, {sx(side, 23), hemY}}, 4.0, look.trim());
        }
    }
    sleeveCuffs(cr, look, 6);
    if (look.pick(2, 2) == 0 || look.named({"口袋"})) {
        for (int side : {-1, 1}) {
            line(cr,
                 {sharp(sx(side, 30), 440), sharp(sx(side, 30), 468), sharp(sx(side, 52), 468),
                  sharp(sx(side, 52), 440)},
                 1.5, colours::kInk, false);
        }
    }
}

// A closed body with a deep V, and lapels laid along that V. The neck depth of 384 is shared: the
// lapels meet there, the front seam starts at 386 and the first button sits at 398.
void coatBlazer(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    TorsoCut cut;
    cut.vNeck = true;
    cut.neckWidth = 16;
    cut.neckDepth = 384;
    cut.hemY = 506;
    cut.loose = 5;
    cut.hemFlare = 3;
    topWithSleeves(cr, look, cut, {0.78, 5, 5});
    // Lapels folded back on both sides, in a deeper shade.
    const Colour lapel = warmDarker(look.main, 0.14);
    for (int side : {-1, 1}) {
        // From the V's point up to the neck, out to the collar, in and out again for the notch at
        // y 266 to 274, then back down the outer edge. Smoothing is off below to keep the notch
        // angular.
        const Path l = {sharp(sx(side, 1), 384),  sharp(sx(side, 16), 247), sharp(sx(side, 26), 250),
                        sharp(sx(side, 25), 266), sharp(sx(side, 36), 274), sharp(sx(side, 14), 376)};
        fabric(cr, l, look, {.print = false, .shade = 0.6, .smooth = false, .colour = &lapel});
    }
    // The front edge swings from the centre to 12 on the viewer's right at the hem, where the
    // overlapping side curves away.
    seam(cr, {{kCx, 386}, {kCx + 1, 470}, {sx(1, 12), 508}}, 1.4);
    for (double y : {398.0, 440.0}) {
        button(cr, sx(1, 7), y, 4, warmDarker(look.main, 0.3));
    }
    for (int side : {-1, 1}) {
        pocketFlap(cr, look, sx(side, 38), 452, 28);
        // The sleeve button sits at 0.74 of the arm, just short of the sleeve's end at 0.78, and 5
        // towards the outer side.
        const P c = armAt(side, 0.74);
        button(cr, c.x + side * 5, c.y, 2.4, warmDarker(look.main, 0.3));
    }
    // Either condition is enough: a school or uniform name gets the crest whatever the pick gives.
    if (look.named({"校", "制服", "学院"}) || look.pick(2, 1) == 0) {
        // A crest on the breast pocket.
        cairo_new_path(cr);
        polygon(cr, {{sx(-1, 38), 318}, {sx(-1, 22), 318}, {sx(-1, 22), 334}, {sx(-1, 30), 342}, {sx(-1, 38), 334}});
        fillColourPreserve(cr, colours::kButter);
        strokeInk(cr, 1.4);
        cairo_new_path(cr);
        star(cr, sx(-1, 30), 328, 5, 2.2);
        fillColour(cr, hex(0xe0506a));
    }
    fold(cr, {{sx(1, 40), 480}, {sx(1, 44), 500}});
}

// Builds one half of the outline with a bulge for each quilted band, mirrors it, and then draws
// the quilting lines to fit those bulges.
void coatPuffer(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const double hemY = 482;
    // Puffy outline: each quilted band bulges out a little.
    Path right = {{kCx, 252},       sharp(sx(1, 20), 236), {sx(1, 40), 252}, {sx(1, 66), 264},
                  {sx(1, 80), 286}, {sx(1, 72), 312},      {sx(1, 62), 326}};
    // Each step adds a wide point and, 16 lower, a narrow one: 14 beyond the body at y 350, 10 at
    // 366, 14 again at 382.
    for (double y = 350; y < hemY; y += 32) {
        right.push_back({sx(1, body::torsoHalfAt(y) + 14), y});
        right.push_back({sx(1, body::torsoHalfAt(y + 16) + 10), y + 16});
    }
    right.push_back(sharp(sx(1, body::torsoHalfAt(hemY) + 10), hemY));
    right.push_back({kCx, hemY + 3});
    fabricUnion(cr, withSleeves({mirrored(right, kCx)}, 9, 9), look);
    // The same step of 32 as the outline puts the lines at 332, 364, 396 and so on, about where
    // the outline draws in (366, 398). Change both steps together, or the quilting no longer
    // matches the bulges.
    for (double y = 300; y < hemY - 10; y += 32) {
        const double h = body::torsoHalfAt(y) + 12;
        line(cr, {{sx(-1, h), y}, {kCx, y + 4}, {sx(1, h), y}}, 1.4, withAlpha(colours::kInk, 0.55));
    }
    // The allowance of 9 equals the extra width given to the sleeves above, so the lines reach
    // from edge to edge.
    for (int side : {-1, 1}) {
        for (double t : {0.25, 0.45, 0.62}) {
            const P a = armAt(side, t);
            const double w = armHalfAt(t) + 9;
            line(cr, {{a.x - w, a.y}, {a.x + w, a.y + 3}}, 1.3, withAlpha(colours::kInk, 0.55));
        }
    }
    // The stand collar and the zip.
    const Path collar = mirrored({{kCx, 248}, sharp(sx(1, 21), 241), sharp(sx(1, 23), 262), {kCx, 266}}, kCx);
    fabric(cr, collar, look, {.print = false, .shade = 0.6});
    // Drawn after the collar so that the zip line runs up across it.
    seam(cr, {{kCx, 247}, {kCx, hemY + 2}}, 1.6);
    cairo_new_path(cr);
    roundedRect(cr, kCx - 3, 262, 6, 12, 2);
    fillColourPreserve(cr, hex(0xd9d2d6));
    strokeInk(cr, 1.2);
    // Seven tufts 7 apart with radius 5.5 overlap into one fringe. Their centres span 21 to either
    // side, the half width of the collar's top corners, and the outer ones sit up to 4.5 higher.
    if (look.named({"毛", "绒"})) {
        cairo_new_path(cr);
        for (int i = -3; i <= 3; ++i) {
            ellipse(cr, kCx + i * 7, 244 - std::abs(i) * 1.5, 5.5, 5.5);
        }
        fillColourPreserve(cr, colours::kCream);
        strokeInk(cr, 1.4);
    }
}

void coatJacket(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const double hemY = 472, loose = 5;
    // The lining first, behind the body: seen through the open front.
    const Colour lining = warmDarker(look.main, 0.3);
    // The lining's neckline is at y 238, above the front opening's top at 256, and its hem is 4
    // below the front's, so it fills what the opening shows.
    TorsoCut back;
    back.neckDepth = 238;
    back.neckWidth = 14;
    back.hemY = hemY + 4;
    back.loose = loose;
    fabric(layers.back(), torsoPiece(back), look, {.print = false, .colour = &lining});

    fabricUnion(
        cr,
        withSleeves({frontPanel(1, hemY, loose, 1, 12, 256, 18), frontPanel(-1, hemY, loose, 1, 12, 256, 18)}, 5, 5),
        look);
    hemBand(cr, hemY, 14, loose + 1, warmDarker(look.main, 0.08));
    sleeveCuffs(cr, look, 5);
    // Spread collar, chest pockets with flaps and buttons, the seams.
    for (int side : {-1, 1}) {
        // The first point is the top corner of the front opening, 12 out at y 256 as passed to
        // frontPanel; move both together.
        const Path collar = {sharp(sx(side, 12), 256), sharp(sx(side, 16), 242), sharp(sx(side, 36), 252),
                             sharp(sx(side, 30), 284)};
        // Only the collar turns cream for a fur-collar name; flaps and bands keep shades of the
        // main colour.
        const Colour c = look.named({"毛领"}) ? colours::kCream : warmDarker(look.main, 0.1);
        fabric(cr, collar, look, {.print = false, .shade = 0.6, .smooth = false, .colour = &c});
        pocketFlap(cr, look, sx(side, 34), 318, 26);
        button(cr, sx(side, 34), 324, 2.6, hex(0xe0c070));
        // The seam starts just below the pocket flap, which ends at 328, and stops at the top of
        // the 14-high hem band.
        seam(cr, {{sx(side, 34), 330}, {sx(side, 32), hemY - 14}}, 1.2);
        stitches(cr, {{sx(side, 20), 330}, {sx(side, 21), hemY - 14}}, hex(0xe8b25a));
    }
}

void coatTrench(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const double hemY = 770;
    // Behind the legs: the coat's back panel, seen where the front skirt opens.
    const Colour backColour = warmDarker(look.main, 0.2);
    // The panel begins at y 440, where the skirts part, and ends 4 to 6 below hemY, so it backs
    // the whole opening between the legs.
    const Path backPanel = mirrored(
        {{kCx, 440}, sharp(sx(1, 50), 440), {sx(1, 70), 600}, sharp(sx(1, 84), hemY + 4), {kCx, hemY + 6}}, kCx);
    fabric(layers.back(), backPanel, look, {.print = false, .colour = &backColour});

    // The front: closed to the belt, then the two skirts part.
    Path right = {{kCx, 330},
                  sharp(sx(1, 16), 246),
                  {sx(1, 40), 255},
                  {sx(1, 66), 265},
                  {sx(1, 77), 285},
                  {sx(1, 71), 308},
                  {sx(1, 57), 322},
                  {sx(1, 54), 360},
                  {sx(1, 47), 420},
                  {sx(1, 62), body::kHipY},
                  {sx(1, 72), 620},
                  sharp(sx(1, 84), hemY),
                  sharp(sx(1, 40), hemY + 3),
                  sharp(sx(1, 3), 440)};
    Path left = mirrorX(right, kCx);
    left.back() = sharp(sx(-1, 12), 440);
    left.push_back(sharp(sx(-1, 12), 330));
    fabricUnion(cr, withSleeves({right, left}, 6, 7), look);
    // Lapels, double row of buttons, belt with buckle, epaulettes.
    const Colour lapel = warmDarker(look.main, 0.12);
    for (int side : {-1, 1}) {
        const Path l = {sharp(sx(side, 1), 330),  sharp(sx(side, 16), 247), sharp(sx(side, 28), 250),
                        sharp(sx(side, 28), 266), sharp(sx(side, 42), 276), sharp(sx(side, 16), 326)};
        fabric(cr, l, look, {.print = false, .shade = 0.6, .smooth = false, .colour = &lapel});
        // Two buttons on each side make the double row; both heights stay between the lapels'
        // point at 330 and the belt's top at 414.
        for (double y : {346.0, 380.0}) {
            button(cr, sx(side, 18), y, 3.6, warmDarker(look.main, 0.35));
        }
        const Path ep = {sharp(sx(side, 36), 254), sharp(sx(side, 62), 262), sharp(sx(side, 62), 270),
                         sharp(sx(side, 36), 262)};
        fabric(cr, ep, look, {.print = false, .shade = 0.5, .smooth = false, .colour = &lapel});
        cuffBand(cr, side, 0.74, 7, lapel, 10);
    }
    // The body is measured at the belt's top and bottom edges separately, so the belt's ends slant
    // with the waist instead of standing straight.
    const double h0 = body::torsoHalfAt(414) + 9, h1 = body::torsoHalfAt(434) + 10;
    cairo_new_path(cr);
    polygon(cr, {sharp(sx(-1, h0), 414), sharp(sx(1, h0), 414), sharp(sx(1, h1), 434), sharp(sx(-1, h1), 434)});
    fillColourPreserve(cr, lapel);
    strokeInk(cr, 2.2);
    cairo_new_path(cr);
    // The buckle reaches 2 above and 2 below the belt and is only stroked, so the belt shows
    // through its middle.
    roundedRect(cr, kCx - 10, 412, 20, 24, 3);
    strokeColour(cr, hex(0xc9a050), 3.0);
    // Retraces the right skirt's opening edge between the same two points; if the outline moves,
    // this line must move with it.
    seam(cr, {{sx(1, 3), 440}, {sx(1, 40), hemY + 3}}, 1.2);
    fold(cr, {{sx(-1, 40), 520}, {sx(-1, 56), 740}});
    fold(cr, {{sx(1, 50), 540}, {sx(1, 66), 740}});
}

void coatHoodie(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const double hemY = 492;
    // The hood lies behind the head and shows round the neck.
    const Colour inside = warmDarker(look.main, 0.22);
    // The outer hood is filled first and the darker inside is laid over it with a smaller outline,
    // which leaves a rim of the main fabric showing.
    const Path hood =
        mirrored({{kCx, 214}, {sx(1, 44), 220}, {sx(1, 66), 246}, {sx(1, 66), 292}, {sx(1, 30), 300}, {kCx, 300}}, kCx);
    fabric(layers.back(), hood, look);
    cairo_new_path(layers.back());
    curve(layers.back(), mirrored({{kCx, 226}, {sx(1, 36), 230}, {sx(1, 54), 252}, {sx(1, 46), 282}, {kCx, 286}}, kCx));
    fillColour(layers.back(), inside);

    TorsoCut cut;
    cut.neckWidth = 18;
    cut.neckDepth = 264;
    cut.hemY = hemY;
    cut.loose = 8;
    // The sleeves are 0.77 long here, not the usual 0.78, which is why the cuffs below are given
    // the length explicitly.
    topWithSleeves(cr, look, cut, {0.77, 7, 6});
    hemBand(cr, hemY, 16, 9, look.trim());
    sleeveCuffs(cr, look, 6, 0.77);
    // The hood's rim round the neck, the zip, strings and the pouch pocket.
    line(cr, {{sx(-1, 20), 248}, {sx(-1, 12), 266}, {kCx, 270}, {sx(1, 12), 266}, {sx(1, 20), 248}}, 5.0, inside);
    seam(cr, {{kCx, 268}, {kCx, hemY + 2}}, 1.8);
    for (int side : {-1, 1}) {
        line(cr, {{sx(side, 8), 268}, {sx(side, 10), 330}}, 2.0, colours::kPaper);
        cairo_new_path(cr);
        ellipse(cr, sx(side, 10), 332, 2.6, 3.5);
        fillColourPreserve(cr, colours::kPaper);
        strokeInk(cr, 1.0);
    }
    // The pouch is outlined but not filled, so the fabric and zip stay visible. Its bottom at y
    // 476 is the top of the hem band: 492 less 16.
    const Path pouch =
        mirrored({{kCx, 408}, sharp(sx(1, 28), 408), sharp(sx(1, 46), 466), sharp(sx(1, 44), 476), {kCx, 476}}, kCx);
    cairo_new_path(cr);
    curve(cr, pouch);
    strokeInk(cr, 1.6);
    // The ears go on the back layer after the hood, so they overlap it while anything on the front
    // layer still covers them.
    if (look.named({"猫", "熊", "兔"})) {
        // Ears on the hood, peeking over the shoulders.
        for (int side : {-1, 1}) {
            cairo_new_path(layers.back());
            ellipse(layers.back(), sx(side, 56), 222, 12, 14);
            fillColourPreserve(layers.back(), look.main);
            strokeInk(layers.back());
        }
    }
}

// The back and lining go on the back layer, the two front panels on the front one, with collar,
// clasp and fur on top. There are no sleeves, and the single hemY sets the length of all the
// parts.
void coatCape(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const double hemY = look.pick(2, 1) ? 470 : 520;
    const Colour lining = look.twoColours ? look.second : warmDarker(look.main, 0.25);
    // Behind: the cape's back and lining, seen through its opening and below its hem.
    const Path back = mirrored({{kCx, 240},
                                {sx(1, 50), 256},
                                {sx(1, 98), 320},
                                {sx(1, 110), hemY - 10},
                                sharp(sx(1, 108), hemY + 20),
                                {kCx, hemY + 22}},
                               kCx);
    // The back hangs 20 to 22 below hemY and is 108 wide on each side against the panels' 104, so
    // a strip of lining shows under the front.
    fabric(layers.back(), back, look, {.print = false, .colour = &lining});
    for (int side : {-1, 1}) {
        // The opening runs from 4 either side of the centre at the top to 20 at the hem, 8 wide
        // growing to 40.
        const Path panel = {sharp(sx(side, 4), 266),  sharp(sx(side, 16), 246),     {sx(side, 44), 254},
                            {sx(side, 82), 282},      {sx(side, 98), 360},          sharp(sx(side, 104), hemY),
                            {sx(side, 60), hemY + 6}, sharp(sx(side, 20), hemY + 2)};
        fabric(cr, panel, look);
    }
    // A round collar and the clasp at the throat.
    const Colour collar = look.trim();
    // Both collar halves start from the same centre point at y 262, so they meet at the throat
    // where the clasp then covers the join.
    for (int side : {-1, 1}) {
        const Path c = {{kCx, 262}, {sx(side, 16), 244}, {sx(side, 38), 250}, {sx(side, 40), 268}, {sx(side, 18), 278}};
        fabric(cr, c, look, {.print = false, .shade = 0.5, .colour = &collar});
    }
    // A bow name forces the bow; otherwise the pick chooses between bow and button. A red name
    // recolours the bow alone, not the collar.
    if (look.named({"蝴蝶结"}) || look.pick(2, 2) == 0) {
        bow(cr, kCx, 272, 34, look.named({"红"}) ? hex(0xe0506a) : collar);
    } else {
        button(cr, kCx, 270, 6, hex(0xe0c070));
    }
    if (look.named({"毛", "绒"})) {
        cairo_new_path(cr);
        // Twenty-five tufts 8.4 apart reach 100.8 to each side, close to the panels' 104 at the
        // hem. Radius 5 makes neighbours overlap, and the outermost sit 2.4 lower than the middle
        // one.
        for (int i = -12; i <= 12; ++i) {
            ellipse(cr, kCx + i * 8.4, hemY + 2 + std::abs(i) * 0.2, 5, 5);
        }
        fillColourPreserve(cr, colours::kCream);
        strokeInk(cr, 1.2);
    }
}

} // namespace content::garment
