// Dresses: a bodice and a skirt in one piece over the body (a dress takes the place of the top
// and the bottom). The long ones have parts behind the body: the back of the skirt, the
// kimono's hanging sleeves, a gown's train and back bow, a ball gown's petticoat and cape.
#include "content/gen/clothes/Garment.h"
#include "content/gen/clothes/Tops.h"

#include <cmath>

namespace content::garment {

using namespace ink;
using body::kCx;
using body::sx;

namespace {

// Height (y down) at which the front skirts begin. The bodices joined to them run on to 446, so
// the two pieces overlap by 28 units and fabricUnion can melt them into one shape with no line
// between. Moving this below 446 without lengthening the bodices would open a gap at the waist.
constexpr double kWaist = 418;

// Measurements from which dressFront builds a dress. hemY is a height in design coordinates and
// hemHalf the half width at the hem; wave and folds go straight to skirtPiece. The default sleeve
// length of 0 means no sleeves are added.
struct DressCut {
    TorsoCut bodice;
    SleeveCut sleeves{0, 0, 0};
    double hemY = 640;
    double hemHalf = 110;
    double wave = 7;
    int folds = 7;
};

// Builds the front as one union of bodice, skirt and optional sleeves, so a print and the outline
// run across the joins. An override replaces its piece outright: with bodiceOverride nothing in
// d.bodice counts, with skirtOverride hemY, hemHalf, wave and folds are ignored. The overrides are
// copied into the list, so they need to live only for the call.
void dressFront(cairo_t* cr, const Look& look, const DressCut& d, const Path* bodiceOverride = nullptr,
                const Path* skirtOverride = nullptr)
{
    // Works on a copy because the bodice hem is forced to 446 here, whatever the caller put in it;
    // that keeps the overlap with the skirt.
    TorsoCut bodice = d.bodice;
    bodice.hemY = 446;
    std::vector<Path> pieces = {
        bodiceOverride ? *bodiceOverride : torsoPiece(bodice),
        skirtOverride ? *skirtOverride : skirtPiece(kWaist, d.hemY, d.hemHalf, d.wave, d.folds)};
    // Sleeves start at fraction 0 of the arm, at the shoulder, so that they overlap the bodice and
    // merge with it in the union.
    if (d.sleeves.length > 0) {
        for (int side : {-1, 1}) {
            pieces.push_back(sleeve(side, 0.0, d.sleeves.length, d.sleeves.extra, d.sleeves.flare));
        }
    }
    fabricUnion(cr, pieces, look, {.vertical = true});
}

// Draws n folds fanning out from the waist to the hem. They begin at 450, just under the bodice's
// end, and stop 5 units above hemY so that they do not touch the outline.
void skirtFolds(cairo_t* cr, double hemY, double hemHalf, int n)
{
    for (int i = 0; i < n; ++i) {
        // Spreads the folds evenly over -1 .. 1 without reaching either edge: n = 5 gives -0.8,
        // -0.4, 0, 0.4, 0.8. With hemHalf 112 the last one starts 19 units from the centre, passes
        // 49 halfway down and ends at 76.
        const double f = (i + 0.5) / n * 2 - 1;
        fold(cr,
             {{kCx + f * 24, 450}, {kCx + f * hemHalf * 0.55, (450 + hemY) / 2}, {kCx + f * hemHalf * 0.85, hemY - 5}});
    }
}

// The sash or seam at the waist, and a bow when the name asks for one.
void waist(cairo_t* cr, const Look& look, bool sash)
{
    if (sash) {
        // The sash takes the torso's own half width at its top and bottom edge plus 3.5, so it
        // follows the body and stands out slightly on both sides.
        const double h0 = body::torsoHalfAt(408) + 3.5, h1 = body::torsoHalfAt(426) + 3.5;
        cairo_new_path(cr);
        polygon(cr, {sharp(sx(-1, h0), 408), sharp(sx(1, h0), 408), sharp(sx(1, h1), 426), sharp(sx(-1, h1), 426)});
        const Colour c = look.trim();
        // The fill and the shading keep the path for the ink stroke, which consumes it; the bow
        // after them starts afresh.
        fillColourPreserve(cr, c);
        shade(cr, c, 0.5);
        strokeInk(cr, 2.2);
        // Besides the name, one variant in two gets a bow. It hangs on this branch, so a caller
        // that wants the name's bow honoured must ask for the sash too, as dressAline does.
        if (look.named({"蝴蝶结"}) || look.pick(2, 7) == 0) {
            bow(cr, sx(1, 16), 417, 36, c);
        }
    } else {
        seam(cr, {{sx(-1, 39), kWaist}, {kCx, kWaist + 3}, {sx(1, 39), kWaist}}, 1.5);
    }
}

// Bodice cut straight across the bust, as a right half from the top of the centre line to its
// bottom, the order mirrored() needs. It ends at 446 like the other bodices, to overlap a skirt
// starting at kWaist.
Path strapless()
{
    return mirrored({{kCx, 296},
                     {sx(1, 28), 290},
                     sharp(sx(1, 53), 294),
                     {sx(1, 51), 330},
                     {sx(1, 45), 385},
                     sharp(sx(1, 41), 446),
                     {kCx, 446}},
                    kCx);
}

// Like strapless(), but the centre top is a sharp point at 300 between curves rising to 290, which
// gives the notch of a heart. Without the sharp mark the curve would round the notch away.
Path sweetheart()
{
    return mirrored({sharp(kCx, 300),
                     {sx(1, 16), 290},
                     {sx(1, 38), 292},
                     sharp(sx(1, 53), 300),
                     {sx(1, 51), 332},
                     {sx(1, 45), 385},
                     sharp(sx(1, 41), 446),
                     {kCx, 446}},
                    kCx);
}

// Two straps from (x0, y0) on either side of the centre up to the shoulders, 38 units out. Call it
// before drawing the bodice and put y0 below the bodice's top edge, so that the fabric covers the
// lower ends.
void straps(cairo_t* cr, const Look& look, double x0, double y0, double width)
{
    for (int side : {-1, 1}) {
        const Path s = {sharp(sx(side, x0 - width / 2), y0), sharp(sx(side, x0 + width / 2), y0),
                        sharp(sx(side, 38 + width / 2), 254), sharp(sx(side, 38 - width / 2), 252)};
        fabric(cr, s, look, {.print = false, .smooth = false});
    }
}

// Chooses the sleeves: a name with 长袖 settles it, otherwise the salt picks one of four cuts. The
// first cut has length 0, so callers must set bodice.sleeveless from the result to keep the torso
// outline in step with the sleeves.
SleeveCut sleevesFor(const Look& look, int salt)
{
    if (look.named({"长袖"})) {
        return {0.77, 4, 5, true};
    }
    switch (look.pick(4, salt)) {
    case 0: return {0, 0, 0};
    case 1: return {0.12, 4, 5};
    case 2: return {0.2, 9, 5};
    default: return {0.45, 4, 9};
    }
}

} // namespace

// Draws the dress first, then folds, waist, collar and lace on top of it. Each choice has its own
// salt, so neckline, sleeves and waist vary independently; changing a salt redraws existing items.
void dressAline(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    DressCut d;
    d.bodice.neckWidth = 17;
    // neckDepth is a height on the page, not a distance from the neck: 290 is the lower neckline.
    // The collar below starts from the same value.
    d.bodice.neckDepth = look.pick(2, 1) ? 272 : 290;
    d.bodice.vNeck = look.pick(3, 2) == 0;
    d.bodice.loose = 1;
    d.sleeves = sleevesFor(look, 3);
    d.bodice.sleeveless = d.sleeves.length == 0;
    d.hemY = 646;
    d.hemHalf = 112;
    dressFront(cr, look, d);
    skirtFolds(cr, d.hemY, d.hemHalf, 5);
    waist(cr, look, look.pick(2, 4) == 0 || look.named({"腰带", "蝴蝶结"}));
    if (look.pick(3, 5) == 0 || look.named({"领"})) {
        const Colour collar = colours::kPaper;
        for (int side : {-1, 1}) {
            // Each collar half starts at the lowest point of the neckline and meets the neck 17
            // units out, the bodice's neckWidth; change the two together.
            const Path c = {{kCx, d.bodice.neckDepth},
                            {sx(side, 17), 249},
                            {sx(side, 30), 256},
                            {sx(side, 29), 272},
                            {sx(side, 12), d.bodice.neckDepth + 8}};
            fabric(cr, c, look, {.print = false, .shade = 0.5, .colour = &collar});
        }
    }
    if (look.named({"蕾丝", "花边"})) {
        std::vector<P> edge;
        for (int i = 0; i <= 12; ++i) {
            // Thirteen points from one side of the hem to the other: with hemHalf 112 they run
            // from -106 to 106 in steps of about 17.7, 5 units below hemY.
            edge.push_back({sx(-1, d.hemHalf - 6) + i * (d.hemHalf - 6) / 6, d.hemY + 5});
        }
        lace(cr, edge, colours::kPaper, 6);
    }
}

// The straps go down first because the sweetheart bodice has to cover their lower ends at 298. The
// cut's sleeve length stays 0, so dressFront adds no sleeves, and its bodice fields play no part.
void dressSundress(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    DressCut d;
    d.hemY = 622;
    d.hemHalf = 120;
    d.wave = 9;
    const Path bodice = sweetheart();
    straps(cr, look, 36, 298, 6);
    dressFront(cr, look, d, &bodice);
    skirtFolds(cr, d.hemY, d.hemHalf, 6);
    if (look.pick(2, 1) == 0 || look.named({"荷叶"})) {
        // A ruffle along the neckline.
        lace(cr, {{sx(-1, 50), 302}, {sx(-1, 30), 294}, {kCx, 302}, {sx(1, 30), 294}, {sx(1, 50), 302}}, look.trim(),
             5);
    }
    waist(cr, look, look.pick(3, 2) == 0);
    // A flower in the name is pinned on as a single bloom when the fabric has no print. A motif
    // does not count as a print, so such an item still gets the bloom.
    if (look.named({"花"}) && look.print.empty()) {
        flower(cr, sx(-1, 30), 300, 10, look.trim(), colours::kButter);
    }
}

// A narrow dress whose skirt is given as points: 38 units at the waist, 58 at the hip and 55 at
// the hem, so it hugs the body instead of flaring. The hem at 772 is set by those points and not
// by the cut's hemY; the slit and the piping repeat it and must move with it.
void dressQipao(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    DressCut d;
    d.bodice.neckWidth = 15;
    d.bodice.neckDepth = 250;
    d.bodice.loose = 1;
    d.sleeves = look.named({"长袖"}) ? SleeveCut{0.77, 3, 4} : SleeveCut{0.13, 3, 4};
    const Path skirt = mirrored({{kCx, kWaist},
                                 sharp(sx(1, 38), kWaist),
                                 {sx(1, 58), body::kHipY},
                                 {sx(1, 57), 600},
                                 sharp(sx(1, 55), 772),
                                 {kCx, 772}},
                                kCx);
    dressFront(cr, look, d, nullptr, &skirt);
    const Colour edge = look.trim();
    // The mandarin collar, the curved opening across to the right armpit and its knots.
    // The collar stands round the neck under the chin (the dress lies in front of the face).
    const Path collar = mirrored({{kCx, 248}, sharp(sx(1, 15), 242), sharp(sx(1, 16), 260), {kCx, 263}}, kCx);
    fabric(cr, collar, look, {.print = false, .shade = 0.5, .smooth = false, .colour = &edge});
    line(cr, {{kCx, 263}, {sx(1, 18), 282}, {sx(1, 42), 292}, {sx(1, 52), 320}}, 3.0, edge);
    // Each knot is a 12-unit bar with a small ball at its middle, set close to the opening's line.
    // If that line is reshaped, these three points have to follow.
    for (const P& k : std::vector<P>{{sx(1, 10), 273}, {sx(1, 32), 288}, {sx(1, 50), 310}}) {
        line(cr, {{k.x - 6, k.y}, {k.x + 6, k.y}}, 3.2, edge, false);
        cairo_new_path(cr);
        ellipse(cr, k.x, k.y, 2.6, 2.6);
        fillColourPreserve(cr, edge);
        strokeInk(cr, 1.0);
    }
    // The slit up the right side and the piping along the hem.
    seam(cr, {{sx(1, 55), 772}, {sx(1, 54), 680}}, 2.0);
    line(cr, {{sx(-1, 54), 768}, {sx(1, 53), 768}}, 2.4, edge, false);
    fold(cr, {{sx(-1, 24), 470}, {sx(-1, 28), 640}});
    if (look.print.empty()) {
        // An embroidered flower on the front.
        flower(cr, sx(-1, 22), 520, 12, warmLighter(edge, 0.3), colours::kButter);
        flower(cr, sx(-1, 10), 545, 8, warmLighter(edge, 0.3), colours::kButter);
    }
}

// Order matters here: the dress, then the tulle, then the sash, which covers the tulle's top edge
// at 420.
void dressMini(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    DressCut d;
    d.bodice.neckWidth = 18;
    d.bodice.neckDepth = 280;
    d.bodice.loose = 0.5;
    d.sleeves = sleevesFor(look, 2);
    d.bodice.sleeveless = d.sleeves.length == 0;
    d.hemY = 566;
    d.hemHalf = 108;
    d.wave = 9;
    dressFront(cr, look, d);
    // A layer of tulle over the skirt.
    const Colour veil = withAlpha(warmLighter(look.main, 0.55), 0.55);
    cairo_new_path(cr);
    // The veil stops 12 units above the hem and is 8 narrower on each side, so a strip of the real
    // skirt shows round it.
    curve(cr, skirtPiece(kWaist + 2, d.hemY - 12, d.hemHalf - 8, 6, 8));
    fillColourPreserve(cr, veil);
    strokeColour(cr, withAlpha(colours::kInk, 0.4), 1.2);
    waist(cr, look, true);
    if (look.named({"闪", "亮片", "星"}) || look.pick(2, 3) == 0) {
        for (int i = 0; i < 9; ++i) {
            // The multipliers and remainders scatter the stars without a random generator, so
            // every run gives the same picture. For i = 4, 148 % 140 = 8 and 212 % 100 = 12, which
            // puts the star at x = kCx - 62, y = 462.
            const double x = kCx - 70 + ((i * 37) % 140), y = 450 + ((i * 53) % 100);
            cairo_new_path(cr);
            star(cr, x, y, 4.5, 1.6, 4);
            fillColour(cr, colours::kWhite);
        }
    }
}

// Needs an item with at least two parts. With one, back() hands out the front context, and the
// back skirt, drawn last, would paint over the finished dress.
void dressMaxi(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    DressCut d;
    d.bodice.neckWidth = 17;
    d.bodice.neckDepth = look.pick(2, 1) ? 276 : 296;
    d.bodice.vNeck = look.pick(2, 2) == 0;
    d.bodice.loose = 1;
    d.sleeves = sleevesFor(look, 3);
    d.bodice.sleeveless = d.sleeves.length == 0;
    d.hemY = 884;
    d.hemHalf = 122;
    d.wave = 8;
    d.folds = 9;
    dressFront(cr, look, d);
    skirtFolds(cr, d.hemY, d.hemHalf, 7);
    waist(cr, look, look.pick(2, 4) == 0);
    // The back of the skirt falls a little wider and longer than the front.
    const Colour backColour = warmDarker(look.main, 0.18);
    // Against the front's hem of 884 and half width of 122, this one reaches 900 and 138, so a
    // darker edge shows below and beside it.
    fabric(layers.back(), skirtPiece(430, 900, 138, 10, 9), look, {.vertical = true, .colour = &backColour});
}

// Built without dressFront, since robe and skirt are a single outline. It needs a second part for
// the hanging sleeves and the bow, which would otherwise land on top of the robe.
void dressKimono(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const Colour band = look.twoColours ? look.second : hex(0xe0506a);
    // The robe, straight down to the ankles, with wide sleeves to the elbows.
    const Path robe = mirrored({{kCx, 320},
                                sharp(sx(1, 15), 247),
                                {sx(1, 40), 257},
                                {sx(1, 65), 266},
                                {sx(1, 74), 286},
                                {sx(1, 68), 310},
                                {sx(1, 56), 325},
                                {sx(1, 53), 380},
                                {sx(1, 50), 430},
                                {sx(1, 60), body::kHipY},
                                {sx(1, 62), 620},
                                sharp(sx(1, 64), 886),
                                {kCx, 888}},
                               kCx);
    std::vector<Path> pieces = {robe};
    for (int side : {-1, 1}) {
        pieces.push_back(sleeve(side, 0.0, 0.5, 8, 17));
    }
    fabricUnion(cr, pieces, look);
    // The collar crossing left over right, the obi and its cord.
    for (int side : {1, -1}) {
        const Path collar = {sharp(sx(side, 15), 246), sharp(sx(side, 24), 250), sharp(sx(-side, 12), 390),
                             sharp(sx(-side, 2), 390)};
        cairo_new_path(cr);
        polygon(cr, collar);
        fillColourPreserve(cr, side > 0 ? colours::kPaper : band);
        shade(cr, band, 0.4);
        strokeInk(cr, 2.0);
    }
    // The edge of the overlapping front, drawn before the obi so that the obi hides the stretch
    // between 392 and 452.
    seam(cr, {{sx(1, 12), 390}, {sx(1, 20), 886}}, 1.5);
    const double h0 = body::torsoHalfAt(392) + 7, h1 = body::torsoHalfAt(452) + 6;
    cairo_new_path(cr);
    polygon(cr, {sharp(sx(-1, h0), 392), sharp(sx(1, h0), 392), sharp(sx(1, h1), 452), sharp(sx(-1, h1), 452)});
    fillColourPreserve(cr, band);
    shade(cr, band, 0.6);
    strokeInk(cr, 2.4);
    line(cr, {{sx(-1, h0 - 1), 422}, {sx(1, h0 - 1), 422}}, 2.6, colours::kButter, false);
    for (int side : {-1, 1}) {
        const P e = armAt(side, 0.49);
        // The sleeve ends at 0.5 with a flare of 17, so a band reaching 14 beyond the arm's half
        // width stays just inside the cuff.
        const double w = armHalfAt(0.5) + 16;
        line(cr, {{e.x - w + 2, e.y - 1}, {e.x + w - 2, e.y - 1}}, 2.2, band, false);
    }
    // Behind: the long sleeves hanging from the arms and the obi's bow peeking out at the sides.
    cairo_t* back = layers.back();
    for (int side : {-1, 1}) {
        const Path pouch = {sharp(sx(side, 58), 300),
                            sharp(sx(side, 98), 318),
                            {sx(side, 102), 470},
                            {sx(side, 86), 492},
                            {sx(side, 60), 480}};
        fabric(back, pouch, look);
    }
    // Drawn after the hanging sleeves on the same layer, so the bow lies over them where they
    // meet. The body hides its middle and the loops reach 86 units out.
    const Path obiBow = mirrored({{kCx, 385}, {sx(1, 60), 372}, {sx(1, 86), 400}, {sx(1, 70), 450}, {kCx, 440}}, kCx);
    fabric(back, obiBow, look, {.print = false, .colour = &band});
}

// Joins its own bodice and skirt in one union, so no seam marks the waist. The train relies on a
// second part; with a single one it would cover the gown.
void dressGown(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const bool halter = look.pick(3, 1) == 0;
    // A fitted skirt that flares below the knee.
    const Path skirt = mirrored({{kCx, kWaist},
                                 sharp(sx(1, 39), kWaist),
                                 {sx(1, 58), body::kHipY},
                                 {sx(1, 54), 620},
                                 {sx(1, 58), 720},
                                 {sx(1, 86), 850},
                                 sharp(sx(1, 110), 902),
                                 {sx(1, 70), 908},
                                 {sx(1, 34), 902},
                                 {kCx, 908}},
                                kCx);
    const Path bodice = strapless();
    if (halter) {
        // The halter ties come before the bodice, which then hides their lower ends.
        for (int side : {-1, 1}) {
            const Path tie = {sharp(sx(side, 8), 300), sharp(sx(side, 22), 296), sharp(sx(side, 14), 250),
                              sharp(sx(side, 9), 250)};
            fabric(cr, tie, look, {.print = false, .smooth = false});
        }
    }
    fabricUnion(cr, {bodice, skirt}, look, {.vertical = true});
    for (double dx : {-60.0, -20.0, 20.0, 60.0}) {
        // The factors 0.3, 0.6 and 1.4 make the folds open with the flare: dx = 60 starts 18 units
        // from the centre at 640, is 36 out at 780 and 84 out at 900.
        fold(cr, {{kCx + dx * 0.3, 640}, {kCx + dx * 0.6, 780}, {kCx + dx * 1.4, 900}});
    }
    seam(cr, {{sx(-1, 42), 300}, {kCx, 310}, {sx(1, 42), 300}}, 1.2);
    const bool jewelled = look.named({"钻石", "宝石"});
    if (jewelled || look.named({"闪", "亮片", "星"}) || look.pick(2, 2) == 0) {
        // White sparkles vanish on a pale gown: there they take the second colour.
        const Colour glint = luminance(look.main) > 0.8 ? warmDarker(look.trim(), 0.15) : colours::kWhite;
        for (int i = 0; i < 12; ++i) {
            // Fixed scatter, the same in every run. The remainders wrap, so later stars return to
            // the top: i = 9 gives 369 % 90 = 9 and 603 % 560 = 43, that is x = kCx - 36, y = 353.
            const double x = kCx - 45 + ((i * 41) % 90), y = 310 + ((i * 67) % 560);
            cairo_new_path(cr);
            star(cr, x, y, 4, 1.4, 4);
            fillColour(cr, withAlpha(glint, 0.9));
        }
    }
    if (jewelled) {
        // A line of stones along the neckline.
        for (int i = -4; i <= 4; ++i) {
            // Follows the curve of the bust seam: the middle stone sits at 310 and the outer ones,
            // 38 units out, at about 301.
            const double x = kCx + i * 9.5, y = 300 + 10 * (1 - std::abs(i) / 4.4);
            cairo_new_path(cr);
            polygon(cr, {{x, y - 4.5}, {x + 3.6, y}, {x, y + 4.5}, {x - 3.6, y}});
            fillColourPreserve(cr, look.trim());
            strokeInk(cr, 1.0);
        }
    }
    // Behind: the train spreads on the floor.
    const Colour trainColour = warmDarker(look.main, 0.15);
    // The skirt ends 110 units out at about 908, while the train spreads to 168 and 948, so it
    // shows round the hem.
    const Path train = mirrored({{kCx, 450},
                                 sharp(sx(1, 46), 450),
                                 {sx(1, 80), 700},
                                 {sx(1, 140), 880},
                                 sharp(sx(1, 168), 944),
                                 {sx(1, 90), 948},
                                 {kCx, 946}},
                                kCx);
    fabric(layers.back(), train, look, {.vertical = true, .colour = &trainColour});
    // The bow sits at the front of the waist, off to one side, its tails falling over the skirt:
    // one at the back would show from the front only as two puffs beside the hips.
    const Colour bowColour = look.twoColours ? look.second : warmLighter(look.main, 0.3);
    const double knotX = sx(1, 18), knotY = kWaist + 2;
    for (double spread : {-1.0, 1.0}) {
        // The middle of the lower edge is higher (140) than its corners (150 and 152), which cuts
        // a swallowtail. Both tails start at the knot and are drawn before the bow so that it
        // covers their tops.
        const Path tail = {sharp(knotX - 3, knotY), sharp(knotX + 5, knotY),
                           sharp(knotX + 6 + spread * 16, knotY + 150), sharp(knotX + spread * 16, knotY + 140),
                           sharp(knotX - 6 + spread * 16, knotY + 152)};
        fabric(cr, tail, look, {.print = false, .colour = &bowColour});
    }
    bow(cr, knotX, knotY, 42, bowColour);
}

// Uses all three layers: dress and trimmings in front, petticoat in back(), cape in third(). With
// two parts the cape shares the petticoat's picture; with one, both would paint over the dress.
void dressPrincess(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    DressCut d;
    d.bodice.neckWidth = 20;
    d.bodice.neckDepth = 292;
    d.bodice.loose = 0.5;
    // Looser at the shoulder (11) than at the end (6) and short, which makes a puff sleeve.
    d.sleeves = {0.19, 11, 6};
    // A bell of a skirt down to the shoes.
    Path right = {{kCx, kWaist},     sharp(sx(1, 39), kWaist), {sx(1, 84), 476},
                  {sx(1, 140), 650}, {sx(1, 166), 840},        sharp(sx(1, 172), 900)};
    for (int i = 1; i <= 8; ++i) {
        // Scallops the hem from the side to the centre by lowering every other point 12 units.
        // Dividing by 8.5 instead of 8 leaves the eighth point about 10 units short of the axis,
        // so it does not coincide with the centre point added after the loop.
        right.push_back({sx(1, 172 - i * 172 / 8.5), 900.0 + ((i % 2) ? 12 : 0)});
    }
    right.push_back({kCx, 900});
    const Path skirt = mirrored(right, kCx);
    dressFront(cr, look, d, nullptr, &skirt);
    // Gathered swags across the skirt, pearls at the neckline.
    const Colour trimColour = look.trim();
    for (int row = 0; row < 2; ++row) {
        const double y = 600 + row * 160, half = 120 + row * 38;
        std::vector<P> swag;
        for (int i = 0; i <= 6; ++i) {
            // Even points are where the swag is gathered, odd ones hang 26 lower. In the first row
            // half is 120, so the points are 40 apart from -120 to 120; the flowers below sit on
            // the even ones.
            swag.push_back({sx(-1, half) + i * half / 3, y + ((i % 2) ? 26 : 0)});
        }
        line(cr, swag, 3.0, trimColour);
        for (size_t i = 0; i < swag.size(); i += 2) {
            cairo_new_path(cr);
            flower(cr, swag[i].x, swag[i].y, 7, warmLighter(trimColour, 0.3), colours::kButter);
        }
    }
    for (int side : {-1, 1}) {
        for (double t : {0.06, 0.13}) {
            const P a = armAt(side, t);
            fold(cr, {{a.x - side * 8, a.y - 6}, {a.x + side * 3, a.y + 8}}, 0.3);
        }
    }
    cairo_new_path(cr);
    for (int i = -4; i <= 4; ++i) {
        // The pearls rise from 300 at the centre to 294 at 32 units out. They share one path, so a
        // single fill and a single stroke finish them all.
        ellipse(cr, kCx + i * 8, 296 + std::abs(i) * -1.5 + 4, 2.4, 2.4);
    }
    fillColourPreserve(cr, colours::kPaper);
    strokeInk(cr, 1.0);
    waist(cr, look, true);
    // Behind: the petticoat under the hem, then a short cape over the shoulders.
    Path under = {{kCx, 440}, sharp(sx(1, 60), 440), {sx(1, 150), 650}, {sx(1, 178), 850}, sharp(sx(1, 184), 914)};
    for (int i = 1; i <= 10; ++i) {
        under.push_back({sx(1, 184 - i * 184 / 10.5), 914.0 + ((i % 2) ? 9 : 0)});
    }
    under.push_back({kCx, 914});
    const Colour petticoat = warmLighter(look.main, 0.55);
    fabric(layers.back(), mirrored(under, kCx), look, {.print = false, .colour = &petticoat});
    const Colour capeColour = look.twoColours ? look.second : warmLighter(look.main, 0.35);
    const Path cape = mirrored({{kCx, 236},
                                {sx(1, 40), 244},
                                {sx(1, 88), 270},
                                {sx(1, 104), 340},
                                {sx(1, 98), 420},
                                {sx(1, 50), 436},
                                {kCx, 440}},
                               kCx);
    fabric(layers.third(), cape, look, {.print = false, .colour = &capeColour});
}

} // namespace content::garment
