// Accessories: things worn at the neck, ears, head, wrists, ankle, held in the hand or carried
// on the back. The game draws an accessory at a depth chosen by its id; the shapes are made so
// that they look right at any of them. Scarves and backpacks have a part behind the body.
#include "content/gen/clothes/Garment.h"
#include "content/gen/clothes/Legwear.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace content::garment {

using namespace ink;
using body::kCx;
using body::sx;

namespace {

// Shared by every drawing below. Some pass the address of kGold as a fabric colour, so it has to
// stay an object with a lifetime beyond the call.
const Colour kGold = hex(0xe8c26a);
const Colour kSilver = hex(0xd8dde6);

// The silver word is tested before the gold one, so a name matching both gives silver. With
// neither, a main colour of luminance above 0.75 is replaced by gold, and a darker one is used as
// the metal itself.
Colour metalOf(const Look& look)
{
    if (look.named({"银"})) {
        return kSilver;
    }
    if (look.named({"金"})) {
        return kGold;
    }
    return luminance(look.main) > 0.75 ? kGold : look.main;
}

// A kite with its widest point above the middle: r = 10 at the origin gives corners (0, -10), (8,
// -2), (0, 10) and (-8, -2). It starts its own path and paints it completely, so a caller must not
// leave a path pending or fill again afterwards.
void gem(cairo_t* cr, double x, double y, double r, const Colour& c)
{
    cairo_new_path(cr);
    polygon(cr, {{x, y - r}, {x + r * 0.8, y - r * 0.2}, {x, y + r}, {x - r * 0.8, y - r * 0.2}});
    // The outline is kept through the fill because both the shading and the ink stroke still need
    // it. The ink goes last so that neither covers its inner half.
    fillColourPreserve(cr, c);
    shade(cr, c, 0.8);
    strokeInk(cr, 1.6);
    cairo_new_path(cr);
    ellipse(cr, x - r * 0.25, y - r * 0.35, r * 0.2, r * 0.2);
    fillColour(cr, withAlpha(colours::kWhite, 0.85));
}

// Like gem, it starts and finishes its own path. The highlight sits up and to the left by 0.35 of
// the radius, so it scales with the pearl from the small ones on a crown to those on an earring.
void pearl(cairo_t* cr, double x, double y, double r, const Colour& c)
{
    cairo_new_path(cr);
    ellipse(cr, x, y, r, r);
    fillColourPreserve(cr, c);
    shade(cr, c, 0.8, false);
    strokeInk(cr, 1.2);
    cairo_new_path(cr);
    ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.3);
    fillColour(cr, withAlpha(colours::kWhite, 0.9));
}

// The curve round the neck along which a necklace lies, from the left to the right.
std::vector<P> neckCurve(double depth)
{
    // Half an ellipse in 17 points: i = 0 is 20 left of kCx at y 252, i = 8 is the lowest point at
    // y = depth, and i = 16 is 20 right of kCx at 252. accNecklace hangs its pendant from index 8,
    // so a change to the number of points must change that index too.
    std::vector<P> pts;
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;
        const double a = M_PI * t;
        pts.push_back({kCx - std::cos(a) * 20, 252 + std::sin(a) * (depth - 252)});
    }
    return pts;
}

// The point of the head's hair line at angle a (0 the top, negative to the viewer's left).
P headTop(double a, double grow)
{
    // An ellipse centred at y 178 with radii 70 and 66, both widened by grow. With a = 0 and grow
    // = 0 the point is (kCx, 112); grow = -7 moves it down to y 119, inside the hair line. Angles
    // are in radians, and a quarter turn reaches y 178 at the side.
    return {kCx + std::sin(a) * (70 + grow), 178 - std::cos(a) * (66 + grow)};
}

// The drawings an accessory's name chooses among: for each shape one table of the drawing and
// the words of the name that ask for it, tried in the table's order; the first row with a word
// of the name wins, so a general word ("发箍") comes after the particular ones ("猫耳", "恶魔角").
// Each shape's drawings take what the shape's drawing shares (the hand that holds a wand, the
// side a wing is on, ...).
template <typename Draw>
struct Drawing {
    Draw draw;
    std::vector<const char*> words;
};

// Hats, over the head: `band` is the colour of their trim.
using HatDraw = void (*)(cairo_t* cr, const Look& look, const Colour& band);

void hatCone(cairo_t* cr, const Look& look, const Colour& band)
{
    // A party hat a tilt on top, held by its elastic, a pompom at the tip.
    line(cr, {{sx(-1, 40), 124}, {sx(-1, 62), 176}}, 1.4, withAlpha(colours::kInk, 0.6));
    // The cone is painted before its rim and pompom, since the rim has to cover the cone's lower
    // edge and the pompom its tip.
    const Path cone = {sharp(sx(-1, 44), 128), sharp(sx(1, 18), 30), sharp(sx(1, 50), 118), {sx(1, 4), 130}};
    fabric(cr, cone, look);
    const Path rim = {sharp(sx(-1, 48), 122), {sx(1, 2), 126}, sharp(sx(1, 54), 112),
                      sharp(sx(1, 56), 124),  {sx(1, 4), 138}, sharp(sx(-1, 46), 134)};
    fabric(cr, rim, look, {.print = false, .colour = &band});
    cairo_new_path(cr);
    ellipse(cr, sx(1, 18), 28, 12, 12);
    fillColourPreserve(cr, band);
    shade(cr, band, 0.6);
    strokeInk(cr);
}

void hatMortarboard(cairo_t* cr, const Look& look, const Colour& band)
{
    // The cap round the head and the flat square board on it, its tassel hanging at the side.
    const Path cap = {sharp(sx(-1, 62), 142), {sx(-1, 60), 112},     {kCx, 104},
                      {sx(1, 60), 112},       sharp(sx(1, 62), 142), {kCx, 148}};
    fabric(cr, cap, look);
    const Path board = {sharp(sx(-1, 100), 104), sharp(kCx, 76), sharp(sx(1, 100), 104), sharp(kCx, 128)};
    fabric(cr, board, look, {.print = false, .shade = 0.6, .smooth = false});
    // The cord runs from the middle of the board to the right and then straight down into the
    // tassel. The small button is drawn last, at the same point (kCx, 102), to cover the cord's
    // start.
    line(cr, {{kCx, 102}, {sx(1, 60), 112}, {sx(1, 82), 118}}, 3.0, kGold);
    line(cr, {{sx(1, 82), 118}, {sx(1, 84), 160}}, 3.0, kGold, false);
    const Path tassel = {sharp(sx(1, 84), 156), sharp(sx(1, 92), 184), sharp(sx(1, 76), 184)};
    fabric(cr, tassel, look, {.print = false, .smooth = false, .colour = &kGold});
    cairo_new_path(cr);
    ellipse(cr, kCx, 102, 6, 4);
    fillColourPreserve(cr, kGold);
    strokeInk(cr, 1.4);
}

void hatBeret(cairo_t* cr, const Look& look, const Colour& band)
{
    const Path b = {{sx(-1, 74), 142}, {sx(-1, 70), 112}, {sx(-1, 24), 92}, {sx(1, 34), 96},
                    {sx(1, 72), 118},  {sx(1, 72), 140},  {sx(1, 30), 146}, {sx(-1, 30), 150}};
    fabric(cr, b, look);
    // The short stalk starts at y 93, by the beret's upper edge, and sticks out 9 units above it.
    line(cr, {{sx(-1, 4), 93}, {sx(-1, 2), 84}}, 4, colours::kInk, false);
    fold(cr, {{sx(-1, 50), 130}, {kCx, 138}, {sx(1, 50), 130}}, 0.4);
}

void hatStraw(cairo_t* cr, const Look& look, const Colour& band)
{
    // The item's own main colour is used only when it has two colours; otherwise the hat is straw
    // yellow whatever the main colour is, and the item's colours show in the ribbon and any print.
    const Colour straw = look.twoColours ? look.main : hex(0xf0d59a);
    cairo_new_path(cr);
    // Brim, dome, ribbon and flower are painted from back to front: the dome hides the middle of
    // the brim and the ribbon hides the dome's lower part.
    ellipse(cr, kCx, 142, 118, 26);
    fillColourPreserve(cr, straw);
    shade(cr, straw, 0.8);
    strokeInk(cr);
    const Path dome = {sharp(sx(-1, 62), 146), {sx(-1, 60), 110},     {kCx, 90},
                       {sx(1, 60), 110},       sharp(sx(1, 62), 146), {kCx, 150}};
    fabric(cr, dome, look, {.colour = &straw});
    const Path ribbon = {sharp(sx(-1, 61), 128), {kCx, 132}, sharp(sx(1, 61), 128),
                         sharp(sx(1, 62), 144),  {kCx, 148}, sharp(sx(-1, 62), 144)};
    fabric(cr, ribbon, look, {.print = false, .shade = 0.5, .colour = &band});
    // The flower appears when the name asks for one, or when look.pick(2, 2) comes out as 0, so
    // hats without the word can still differ from each other.
    if (look.named({"花"}) || look.pick(2, 2) == 0) {
        flower(cr, sx(1, 50), 134, 11, colours::kRose, colours::kButter);
    }
}

void hatCap(cairo_t* cr, const Look& look, const Colour& band)
{
    const Path dome = {sharp(sx(-1, 68), 150), {sx(-1, 64), 112},     {kCx, 94},
                       {sx(1, 64), 112},       sharp(sx(1, 68), 150), {kCx, 142}};
    fabric(cr, dome, look);
    const Path visor = {sharp(sx(-1, 56), 146), {kCx, 140}, sharp(sx(1, 56), 146),
                        {sx(1, 50), 160},       {kCx, 166}, {sx(-1, 50), 160}};
    fabric(cr, visor, look, {.print = false, .colour = &band});
    // The seam stops at y 140, the visor's upper edge in the middle, and the button at y 95 covers
    // its top end.
    line(cr, {{kCx, 96}, {kCx, 140}}, 1.3, withAlpha(colours::kInk, 0.5));
    cairo_new_path(cr);
    ellipse(cr, kCx, 95, 5, 3.5);
    fillColourPreserve(cr, band);
    strokeInk(cr, 1.4);
}

void hatBeanie(cairo_t* cr, const Look& look, const Colour& band)
{
    const Path dome = {
        sharp(sx(-1, 70), 150), {sx(-1, 66), 110}, {kCx, 90}, {sx(1, 66), 110}, sharp(sx(1, 70), 150)};
    fabric(cr, dome, look);
    const Path rib = {sharp(sx(-1, 71), 134), {kCx, 128}, sharp(sx(1, 71), 134),
                      sharp(sx(1, 72), 156),  {kCx, 152}, sharp(sx(-1, 72), 156)};
    fabric(cr, rib, look, {.print = false, .colour = &band});
    // Thirteen ribs, 10 units apart, bend with the band: the middle one runs from y 131 to 153 and
    // the outermost ones from 134 to 154.8. That keeps them inside the band's curved edges.
    for (int i = -6; i <= 6; ++i) {
        line(cr, {{kCx + i * 10, 131 + std::abs(i) * 0.5}, {kCx + i * 10, 153 + std::abs(i) * 0.3}}, 1.0,
             withAlpha(colours::kInk, 0.4), false);
    }
    cairo_new_path(cr);
    ellipse(cr, kCx, 86, 15, 13);
    fillColourPreserve(cr, look.twoColours ? look.second : colours::kPaper);
    shade(cr, colours::kPaper, 0.7);
    strokeInk(cr);
}

void hatTop(cairo_t* cr, const Look& look, const Colour& band)
{
    // The brim comes first. The straight foot of the crown lies on the brim's centre line, y 124,
    // so the front half of the ellipse stays in view and the back half is mostly hidden.
    // Everything is moved 8 units to the right to sit off centre.
    cairo_new_path(cr);
    ellipse(cr, sx(1, 8), 124, 62, 13);
    fillColourPreserve(cr, look.main);
    shade(cr, look.main, 0.7);
    strokeInk(cr);
    const Path body = {sharp(sx(-1, 30), 124), sharp(sx(-1, 24), 56), sharp(sx(1, 40), 56),
                       sharp(sx(1, 46), 124)};
    fabric(cr, body, look, {.smooth = false});
    const Path ribbon = {sharp(sx(-1, 29), 106), sharp(sx(1, 45), 106), sharp(sx(1, 45), 120),
                         sharp(sx(-1, 30), 120)};
    fabric(cr, ribbon, look, {.print = false, .smooth = false, .colour = &band});
}

void hatWitch(cairo_t* cr, const Look& look, const Colour& band)
{
    // The cone is drawn over the brim with its foot at the brim's centre height of 140 and sagging
    // to 146 in the middle, which makes it look round. The ribbon then covers that join.
    cairo_new_path(cr);
    ellipse(cr, kCx, 140, 104, 20);
    fillColourPreserve(cr, look.main);
    shade(cr, look.main, 0.7);
    strokeInk(cr);
    const Path cone = {sharp(sx(-1, 58), 140), {sx(-1, 30), 80},      sharp(sx(1, 40), 24),
                       {sx(1, 26), 70},        sharp(sx(1, 58), 140), {kCx, 146}};
    fabric(cr, cone, look);
    const Path ribbon = {sharp(sx(-1, 56), 124), {kCx, 128}, sharp(sx(1, 56), 124),
                         sharp(sx(1, 58), 140),  {kCx, 144}, sharp(sx(-1, 58), 140)};
    fabric(cr, ribbon, look, {.print = false, .shade = 0.5, .colour = &band});
    cairo_new_path(cr);
    star(cr, sx(1, 14), 96, 9, 4);
    fillColourPreserve(cr, kGold);
    strokeInk(cr, 1.5);
}

void hatSanta(cairo_t* cr, const Look& look, const Colour& band)
{
    // Red is the default; only an item with two colours has its main colour used for the cone. The
    // fur and the ball stay paper-coloured in both cases.
    const Colour red = look.twoColours ? look.main : hex(0xd8404f);
    const Path cone = {sharp(sx(-1, 66), 142), {sx(-1, 50), 92}, {sx(1, 30), 70},
                       sharp(sx(1, 86), 116),  {sx(1, 54), 100}, sharp(sx(1, 66), 142)};
    fabric(cr, cone, look, {.colour = &red});
    const Path fur = {sharp(sx(-1, 70), 130), {kCx, 124}, sharp(sx(1, 70), 130),
                      {sx(1, 72), 152},       {kCx, 148}, {sx(-1, 72), 152}};
    fabric(cr, fur, look, {.print = false, .colour = &colours::kPaper});
    cairo_new_path(cr);
    // The ball is centred within a few units of the cone's drooping tip at (86, 116) and is drawn
    // last, to hide the point.
    ellipse(cr, sx(1, 88), 120, 12, 12);
    fillColourPreserve(cr, colours::kPaper);
    strokeInk(cr);
}

void hatBucket(cairo_t* cr, const Look& look, const Colour& band)
{
    // The brim is drawn first and the dome over it, so the brim's upper edge vanishes behind the
    // crown and only the sloping part is left showing, with the stitches along it.
    const Path brim = {sharp(sx(-1, 92), 160), {sx(-1, 74), 128},     {kCx, 122},
                       {sx(1, 74), 128},       sharp(sx(1, 92), 160), {kCx, 156}};
    fabric(cr, brim, look);
    const Path dome = {sharp(sx(-1, 60), 134), {sx(-1, 56), 102},     {kCx, 90},
                       {sx(1, 56), 102},       sharp(sx(1, 60), 134), {kCx, 138}};
    fabric(cr, dome, look);
    stitches(cr, {{sx(-1, 76), 144}, {kCx, 140}, {sx(1, 76), 144}}, warmDarker(look.main, 0.4));
}

// A row's position is the number namedDrawing returns, so words and drawing must stay in the same
// row. Order settles names that match twice: "魔法礼帽" contains a word of hatTop and one of hatWitch,
// and becomes a top hat because that row comes first.
const std::vector<Drawing<HatDraw>> kHats = {
    {hatCone, {"尖帽", "派对帽", "生日帽"}},
    {hatMortarboard, {"学士帽"}},
    {hatBeret, {"贝雷"}},
    {hatStraw, {"草帽", "遮阳", "太阳帽"}},
    {hatCap, {"棒球", "鸭舌"}},
    {hatBeanie, {"毛线", "针织", "绒线"}},
    {hatTop, {"礼帽", "高帽", "绅士"}},
    {hatWitch, {"女巫", "巫师", "魔法"}},
    {hatSanta, {"圣诞"}},
    {hatBucket, {"渔夫", "小黄帽", "盆帽"}},
};

// Crowns and tiaras, of `metal`.
using CrownDraw = void (*)(cairo_t* cr, const Look& look, const Colour& metal);

void crownLaurel(cairo_t* cr, const Look& look, const Colour& metal)
{
    // Two sprays of leaves round the head, meeting at the front under a jewel.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 6; ++i) {
            // The six leaves of a spray stand at 0.15 to 1.15 radians from the top. Multiplying by
            // side mirrors both the place and the lean, so the two sprays meet evenly at the
            // front.
            const double a = side * (0.15 + i * 0.2);
            const P q = headTop(a, -2);
            // Each leaf is described round its own origin, then moved and turned into place. The
            // save and restore pair must stay inside the loop, or every leaf would add its turn to
            // the one before.
            cairo_save(cr);
            cairo_translate(cr, q.x, q.y);
            cairo_rotate(cr, a + side * 1.2);
            const Path leaf = {sharp(0, 10), {-8, -2}, sharp(0, -20), {8, -2}};
            fabric(cr, leaf, look, {.print = false, .shade = 0.6, .colour = &metal});
            cairo_restore(cr);
        }
    }
    gem(cr, kCx, headTop(0, 0).y - 4, 6, look.trim());
}

void crownTiara(cairo_t* cr, const Look& look, const Colour& metal)
{
    // A tiara following the top of the head, with a jewel at the front.
    Path p;
    // The upper edge, from left to right. Even steps are sharp peaks and odd steps low dips of 3
    // units. The peaks are tallest in the middle: 16 units at a = 0, about 6.5 at the ends.
    for (int i = 0; i <= 12; ++i) {
        const double a = -0.95 + i * (1.9 / 12);
        const P q = headTop(a, 0);
        const double rise = (i % 2 == 0) ? (6 + 10 * std::cos(a * 1.6)) : 3;
        p.push_back(i % 2 == 0 ? sharp(q.x, q.y - rise) : P{q.x, q.y - rise});
    }
    // The lower edge is walked back from right to left so that both edges form one outline.
    // Running it in the other direction would cross the shape over itself. In the middle the tiara
    // spans y 96 to 120.
    for (int i = 12; i >= 0; --i) {
        const double a = -0.95 + i * (1.9 / 12);
        const P q = headTop(a, -4);
        p.push_back({q.x, q.y + 4});
    }
    fabric(cr, p, look, {.print = false, .colour = &metal});
    gem(cr, kCx, headTop(0, 0).y - 6, 7, look.main);
    for (double a : {-0.55, 0.55}) {
        const P q = headTop(a, 0);
        gem(cr, q.x, q.y - 2, 4, look.trim());
    }
}

void crownTilted(cairo_t* cr, const Look& look, const Colour& metal)
{
    // A crown worn a tilt on top. The name says which: a jewelled one is larger, with five
    // points over a velvet cap; an ice crown is silver with crystal points; a birthday crown
    // is coloured card with dots; else a little gold one with three points.
    const bool jewelled = look.named({"宝石"});
    const bool ice = look.named({"冰", "晶"});
    const bool card = look.named({"生日", "纸"});
    const int points = jewelled ? 5 : 3;
    const double tipRise = ice ? 34 : 22;
    // Ice is tested first, so a name that matches both ice and card gets a silver body, though
    // card still decides the print and the dots below.
    const Colour body = ice ? kSilver : card ? look.main : metal;
    cairo_save(cr);
    // From here to the final restore all coordinates are relative to the crown's own centre, so
    // the tilt of 0.15 radians, about 9 degrees, carries the points, gems and pearls along with
    // it. A jewelled crown is also scaled by 1.15.
    cairo_translate(cr, sx(1, 12), 100);
    cairo_rotate(cr, 0.15);
    if (jewelled) {
        cairo_scale(cr, 1.15, 1.15);
        // The velvet cap goes under the crown, so it shows only between and above the points.
        cairo_new_path(cr);
        ellipse(cr, 0, -4, 30, 20);
        fillColourPreserve(cr, look.trim());
        shade(cr, look.trim(), 0.8, false);
        strokeInk(cr, 1.6);
    }
    Path c = {sharp(-32, 16)};
    std::vector<P> tips;
    for (int i = 0; i < points; ++i) {
        // u runs from -1 to 1 over the points: -1, 0, 1 for three of them. It divides by points -
        // 1, so a crown needs at least two points.
        const double u = -1 + 2.0 * i / (points - 1);
        // The middle tip is raised by 6 and the outer ones sink a little. On the gold crown the
        // tips lie at about y -18, -28 and -18.
        const P tip = {u * 36, -tipRise + (1 - std::cos(u * 1.2)) * 6 - (i == points / 2 ? 6 : 0)};
        // The dip halfway to the previous tip has to enter the outline before the new tip does,
        // and the first tip has no dip before it.
        if (i > 0) {
            c.push_back(sharp((tips.back().x + tip.x) / 2, ice ? -6 : -2));
        }
        c.push_back(sharp(tip.x, tip.y));
        tips.push_back(tip);
    }
    c.push_back(sharp(32, 16));
    fabric(cr, c, look, {.print = card, .smooth = false, .colour = &body});
    line(cr, {{-33, 8}, {33, 8}}, 1.4, colours::kInk, false);
    if (card) {
        for (int i = -2; i <= 2; ++i) {
            cairo_new_path(cr);
            ellipse(cr, i * 12, 2, 2.6, 2.6);
            fillColour(cr, look.trim());
        }
    } else {
        for (int i = -1; i <= 1; ++i) {
            gem(cr, i * 18, 2, jewelled && i == 0 ? 6 : 4.5, i == 0 ? look.main : look.trim());
        }
    }
    // The tips were remembered while the outline was built, so the pearls or crystals land exactly
    // on them and are painted over the crown's ink.
    for (const P& tip : tips) {
        if (ice) {
            cairo_new_path(cr);
            star(cr, tip.x, tip.y, 5, 1.8, 4);
            fillColourPreserve(cr, colours::kWhite);
            strokeInk(cr, 1.0);
        } else {
            pearl(cr, tip.x, tip.y, 3.5, card ? look.trim() : colours::kPaper);
        }
    }
    cairo_restore(cr);
}

const std::vector<Drawing<CrownDraw>> kCrowns = {
    {crownLaurel, {"桂冠"}},
    {crownTiara, {"发冠", "头冠"}},
    {crownTilted, {"皇冠", "王冠"}},
};

// Headbands and what is worn in the hair: `band` is the path of the band over the head, from
// ear to ear, which a drawing puts on where it has one.
using HeadbandDraw = void (*)(cairo_t* cr, const Look& look, const Path& band);

void putOn(cairo_t* cr, const Look& look, const Path& band)
{
    // The one place where a band is painted. Drawings whose parts grow from behind it, such as
    // ears and horns, call this last so that it covers their roots; those with flowers, hearts or
    // pearls on it call it first.
    fabric(cr, band, look, {.print = false, .shade = 0.7});
}

// Cat or bunny ears on the band, drawn before it.
void ears(cairo_t* cr, const Look& look, bool cat)
{
    for (int side : {-1, 1}) {
        cairo_save(cr);
        // The ears stand at 0.55 radians on either side of the top but lean only 0.3, so they
        // point more upwards than straight out from the head.
        const P root = headTop(side * 0.55, 0);
        cairo_translate(cr, root.x, root.y);
        cairo_rotate(cr, side * 0.3);
        // The cat's ear is a triangle 34 units high with hard corners, the rabbit's a rounded
        // strip twice that height. Both begin 6 units below the root point, where the band covers
        // the open end.
        const Path ear = cat ? Path{sharp(-18, 6), sharp(0, -34), sharp(18, 6)}
                             : Path{{-10, 6}, {-13, -40}, {0, -68}, {13, -40}, {10, 6}};
        fabric(cr, ear, look, {.smooth = !cat});
        const Path inner = cat ? Path{sharp(-9, 2), sharp(0, -20), sharp(9, 2)}
                               : Path{{-5, 0}, {-6, -36}, {0, -56}, {6, -36}, {5, 0}};
        cairo_new_path(cr);
        // The inner ear follows the kind of the outer one, straight edges for the cat and a curve
        // for the rabbit; mixing them would let the pink shape depart from the ear's outline.
        if (cat) {
            polygon(cr, inner);
        } else {
            curve(cr, inner);
        }
        fillColour(cr, colours::kBlush);
        cairo_restore(cr);
    }
}

void headbandBow(cairo_t* cr, const Look& look, const Path& band)
{
    putOn(cr, look, band);
    // The bow goes on after the band and to the right of the top, so its knot hides that stretch
    // of the band.
    bow(cr, sx(1, 40), 124, 48, look.trim());
}

void headbandCat(cairo_t* cr, const Look& look, const Path& band)
{
    // The ears must come before the band, which covers the place where they join the head;
    // headbandBunny keeps the same order.
    ears(cr, look, true);
    putOn(cr, look, band);
}

void headbandBunny(cairo_t* cr, const Look& look, const Path& band)
{
    ears(cr, look, false);
    putOn(cr, look, band);
}

void headbandWreath(cairo_t* cr, const Look& look, const Path& band)
{
    putOn(cr, look, band);
    // Nine flowers from -1.2 to 1.2 radians. Odd ones are rose with size 10, even ones
    // paper-coloured with size 8, so both ends of the wreath match.
    for (int i = 0; i <= 8; ++i) {
        const P q = headTop(-1.2 + i * 0.3, -3);
        flower(cr, q.x, q.y, 8 + (i % 2) * 2, i % 2 ? colours::kRose : colours::kPaper, colours::kButter);
    }
}

void headbandHorns(cairo_t* cr, const Look& look, const Path& band)
{
    // Little devil horns, red whatever the band, curving up and out from it: short and bent,
    // so that they do not read as ears.
    const Colour horns = mix(look.trim(), hex(0xd8404f), 0.6);
    for (int side : {-1, 1}) {
        const P r = headTop(side * 0.5, 0);
        // The horn's outline is mirrored by multiplying each horizontal offset by side. Its two
        // feet lie 11 units either side of the root, and the tip is 20 units outwards and 40 up.
        const Path horn = {sharp(r.x - side * 11, r.y + 3), {r.x - side * 10, r.y - 14},
                           {r.x - side * 1, r.y - 30},      sharp(r.x + side * 20, r.y - 40),
                           {r.x + side * 9, r.y - 22},      {r.x + side * 11, r.y - 8},
                           sharp(r.x + side * 11, r.y + 3)};
        fabric(cr, horn, look, {.print = false, .colour = &horns});
    }
    putOn(cr, look, band);
}

void headbandHairpin(cairo_t* cr, const Look& look, const Path& band)
{
    // No band: a pin pushed through the hair on top, flowers and petals at its end.
    const P tip = headTop(0.55, 6);
    // The same line twice, wide in ink and then narrow in colour, makes an outlined rod: widths
    // 6.5 and 3.5 leave 1.5 units of ink along each side. The straight handles and shafts below
    // use the same pair, and the order cannot be swapped.
    line(cr, {{tip.x - 50, tip.y + 38}, {tip.x + 22, tip.y - 16}}, 6.5, colours::kInk, false);
    line(cr, {{tip.x - 50, tip.y + 38}, {tip.x + 22, tip.y - 16}}, 3.5, kGold, false);
    flower(cr, tip.x - 4, tip.y + 4, 14, look.main, look.trim());
    flower(cr, tip.x + 14, tip.y - 10, 10, warmLighter(look.main, 0.3), look.trim());
    // Three strands, each ending 9 units further right and 6 lower than the one before. Each heart
    // hangs 6 units below the end of its strand.
    for (int i = 0; i < 3; ++i) {
        line(cr, {{tip.x - 2 + i * 8, tip.y + 14}, {tip.x + i * 9, tip.y + 40 + i * 6}}, 1.4, kGold);
        cairo_new_path(cr);
        heart(cr, tip.x + i * 9, tip.y + 46 + i * 6, 8);
        fillColourPreserve(cr, look.main);
        strokeInk(cr, 1.2);
    }
}

void headbandFlowers(cairo_t* cr, const Look& look, const Path& band)
{
    putOn(cr, look, band);
    // Daisies are white with a yellow heart; other flowers take the trim colour.
    const bool daisies = look.named({"雏菊"});
    const Colour petals = daisies ? colours::kPaper : look.trim();
    const Colour middle = daisies ? colours::kButter : look.main;
    // Five flowers from 0.35 to 1.03 radians, all to the right of the top, with sizes alternating
    // between 13 and 10.
    for (int i = 0; i <= 4; ++i) {
        const P q = headTop(0.35 + i * 0.17, -3);
        flower(cr, q.x, q.y, 13 - (i % 2) * 3, petals, middle);
    }
}

void headbandHearts(cairo_t* cr, const Look& look, const Path& band)
{
    putOn(cr, look, band);
    // Seven hearts evenly spaced from -0.9 to 0.9 radians, with the fourth at the very top. They
    // lie 3 units inside the hair line, on the band itself, and headbandPearls uses the same
    // places.
    for (int i = 0; i <= 6; ++i) {
        const P q = headTop(-0.9 + i * 0.3, -3);
        cairo_new_path(cr);
        heart(cr, q.x, q.y, 12);
        fillColourPreserve(cr, look.trim());
        strokeInk(cr, 1.2);
    }
}

void headbandPearls(cairo_t* cr, const Look& look, const Path& band)
{
    putOn(cr, look, band);
    for (int i = 0; i <= 6; ++i) {
        const P q = headTop(-0.9 + i * 0.3, -3);
        pearl(cr, q.x, q.y, 3.5, colours::kPaper);
    }
}

void headbandPlain(cairo_t* cr, const Look& look, const Path& band)
{
    putOn(cr, look, band);
}

// The general words for a band stand in the last row, since most particular names contain one too.
// "猫耳发箍" matches the cat's row first and never reaches headbandPlain; moving that row up would
// turn such items into bare bands.
const std::vector<Drawing<HeadbandDraw>> kHeadbands = {
    {headbandBow, {"蝴蝶结"}},
    {headbandCat, {"猫耳", "猫咪"}},
    {headbandBunny, {"兔耳", "兔"}},
    {headbandWreath, {"花环", "花冠"}},
    {headbandHorns, {"角"}},
    {headbandHairpin, {"簪", "发钗"}},
    {headbandFlowers, {"头花", "雏菊", "花朵"}},
    {headbandHearts, {"爱心", "心"}},
    {headbandPearls, {"珍珠"}},
    {headbandPlain, {"发箍", "发带", "头箍"}},
};

// A small fist seen from the front, knuckles up, for what the right hand holds.
void fist(cairo_t* cr, const P& at)
{
    cairo_new_path(cr);
    // The rounded box is 22 wide and 19 high round the given point. accWand paints it after the
    // held thing, so the fist covers the part of the handle behind it.
    roundedRect(cr, at.x - 11, at.y - 9, 22, 19, 8);
    fillColourPreserve(cr, colours::kSkin);
    shade(cr, colours::kSkin, 0.6);
    strokeInk(cr, 1.8);
    for (double dy : {-2.5, 3.0}) {
        line(cr, {{at.x - 8, at.y + dy}, {at.x + 2, at.y + dy + 0.5}}, 1.1, withAlpha(colours::kInk, 0.55),
             false);
    }
}

// What the right hand holds: `hand` is where the hand is.
using WandDraw = void (*)(cairo_t* cr, const Look& look, const P& hand);

void wandWand(cairo_t* cr, const Look& look, const P& hand)
{
    line(cr, {{hand.x - 4, hand.y + 40}, {hand.x + 14, hand.y - 110}}, 7.5, colours::kInk, false);
    line(cr, {{hand.x - 4, hand.y + 40}, {hand.x + 14, hand.y - 110}}, 4.5, look.trim(), false);
    cairo_new_path(cr);
    // The star is centred 12 units above the end of the shaft and drawn later, so it covers the
    // shaft's blunt tip.
    star(cr, hand.x + 15, hand.y - 122, 22, 10, 5, 0.1);
    fillColourPreserve(cr, look.main);
    shade(cr, look.main, 0.8);
    strokeInk(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        star(cr, hand.x + 42 - i * 8, hand.y - 150 + i * 26, 4.5, 1.6, 4);
        fillColour(cr, kGold);
    }
}

void wandScepter(cairo_t* cr, const Look& look, const P& hand)
{
    line(cr, {{hand.x - 4, hand.y + 40}, {hand.x + 14, hand.y - 110}}, 8.5, colours::kInk, false);
    line(cr, {{hand.x - 4, hand.y + 40}, {hand.x + 14, hand.y - 110}}, 5.5, kGold, false);
    cairo_new_path(cr);
    // The gold knob covers the end of the shaft, and the heart is painted after it, so the three
    // read as one piece from the hand upwards.
    ellipse(cr, hand.x + 14, hand.y - 112, 9, 9);
    fillColourPreserve(cr, kGold);
    strokeInk(cr, 1.6);
    cairo_new_path(cr);
    heart(cr, hand.x + 15, hand.y - 136, 40);
    fillColourPreserve(cr, look.main);
    shade(cr, look.main, 0.8);
    strokeInk(cr);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        star(cr, hand.x + 15 + side * 30, hand.y - 150, 5, 2, 4);
        fillColour(cr, kGold);
    }
}

void wandBouquet(cairo_t* cr, const Look& look, const P& hand)
{
    const Path wrap = {sharp(hand.x - 30, hand.y - 40), sharp(hand.x + 30, hand.y - 40),
                       sharp(hand.x + 4, hand.y + 30), sharp(hand.x - 4, hand.y + 30)};
    fabric(cr, wrap, look, {.smooth = false, .colour = &colours::kPaper});
    // One colour for each of the five flowers in the loop; the loop indexes this array directly,
    // so the two counts must change together.
    const Colour petals[] = {look.main, look.trim(), colours::kRose, look.main, colours::kButter};
    for (int i = 0; i < 5; ++i) {
        // The flowers fan out over 1.1 radians either side of straight up. The middle one, i = 2,
        // stands highest, 60 units above the hand, and the outer ones sink towards the paper's
        // edge.
        const double a = -M_PI / 2 + (i - 2) * 0.55;
        flower(cr, hand.x + std::cos(a) * 22, hand.y - 44 + std::sin(a) * 16, 12, petals[i],
               colours::kButter);
    }
    bow(cr, hand.x, hand.y - 6, 28, look.trim());
}

void wandBalloon(cairo_t* cr, const Look& look, const P& hand)
{
    // The string ends 260 units above the hand, which is the balloon's lowest point (centre 300,
    // radius 40). It is drawn first, so the balloon and its knot cover the end.
    line(cr, {{hand.x, hand.y}, {hand.x + 20, hand.y - 120}, {hand.x + 40, hand.y - 260}}, 1.6);
    cairo_new_path(cr);
    ellipse(cr, hand.x + 42, hand.y - 300, 34, 40);
    fillColourPreserve(cr, look.main);
    shade(cr, look.main, 1.0);
    strokeInk(cr);
    cairo_new_path(cr);
    polygon(cr, {{hand.x + 36, hand.y - 258}, {hand.x + 48, hand.y - 258}, {hand.x + 42, hand.y - 264}});
    fillColourPreserve(cr, look.main);
    strokeInk(cr, 1.6);
    cairo_new_path(cr);
    ellipse(cr, hand.x + 30, hand.y - 316, 7, 11);
    fillColour(cr, withAlpha(colours::kWhite, 0.7));
}

void wandParasol(cairo_t* cr, const Look& look, const P& hand)
{
    line(cr, {{hand.x + 2, hand.y + 14}, {hand.x + 22, hand.y - 230}}, 6.5, colours::kInk, false);
    line(cr, {{hand.x + 2, hand.y + 14}, {hand.x + 22, hand.y - 230}}, 3.5, warmDarker(look.main, 0.3),
         false);
    const double cx = hand.x + 22, cy = hand.y - 236;
    // The outline starts at the left corner, follows the dome over to the right corner, and
    // returns along the hem. At i = 3 the dome reaches its top, 22 units above cy.
    Path canopy = {sharp(cx - 92, cy + 48)};
    for (int i = 0; i <= 6; ++i) {
        const double a = M_PI + i * M_PI / 6;
        canopy.push_back({cx + std::cos(a) * 92, cy + 48 + std::sin(a) * 70});
    }
    // The last dome point is the right corner, where the curve must break into the hem, so it is
    // made sharp like the left one.
    canopy.back().sharp = true;
    // The hem runs back from right to left. Odd points hang 10 units low and even ones 2, which
    // gives the scalloped edge between the ribs.
    for (int i = 5; i >= 1; --i) {
        canopy.push_back({cx - 92 + i * 30.7, cy + 48 + ((i % 2) ? 10 : 2)});
    }
    fabric(cr, canopy, look);
    // The ribs end at the same horizontal steps of 30.7 as the hem points, a sixth of the 184-unit
    // span, so each one meets the hem at one of those points.
    for (int i = 1; i < 6; ++i) {
        line(cr, {{cx, cy - 20}, {cx - 92 + i * 30.7, cy + 50}}, 1.2, withAlpha(colours::kInk, 0.45));
    }
    cairo_new_path(cr);
    ellipse(cr, cx, cy - 24, 4, 4);
    fillColourPreserve(cr, kGold);
    strokeInk(cr, 1.4);
}

void wandMicrophone(cairo_t* cr, const Look& look, const P& hand)
{
    // A hand-held microphone: the handle from the fist up to a round mesh head.
    const Path handle = {sharp(hand.x - 9, hand.y + 26), sharp(hand.x - 2, hand.y - 60),
                         sharp(hand.x + 18, hand.y - 58), sharp(hand.x + 9, hand.y + 28)};
    fabric(cr, handle, look, {.print = false, .smooth = false});
    const Path ring = {sharp(hand.x - 4, hand.y - 56), sharp(hand.x - 3, hand.y - 68),
                       sharp(hand.x + 21, hand.y - 66), sharp(hand.x + 19, hand.y - 54)};
    // The ring's colour is passed by address, so the trim is held in a local that lives until
    // fabric has returned.
    const Colour trim = look.trim();
    fabric(cr, ring, look, {.print = false, .smooth = false, .colour = &trim});
    const double cx = hand.x + 9, cy = hand.y - 86;
    cairo_new_path(cr);
    ellipse(cr, cx, cy, 22, 22);
    fillColourPreserve(cr, kSilver);
    shade(cr, kSilver, 0.9);
    strokeInk(cr);
    // The crossed lines are drawn much longer than the head and cut by a clip of radius 20. That
    // is 2 units inside the head's edge, which keeps its ink outline whole. The restore removes
    // the clip before anything else is painted.
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, cx, cy, 20, 20);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        line(cr, {{cx + i * 7 - 24, cy - 24}, {cx + i * 7 + 24, cy + 24}}, 1.0, withAlpha(colours::kInk, 0.4),
             false);
        line(cr, {{cx + i * 7 + 24, cy - 24}, {cx + i * 7 - 24, cy + 24}}, 1.0, withAlpha(colours::kInk, 0.4),
             false);
    }
    cairo_restore(cr);
}

void wandGlowstick(cairo_t* cr, const Look& look, const P& hand)
{
    // A concert light stick: a slim lit shaft on a grip and a big star lit at its tip in a
    // halo, with sparkles round it. A plain glowing tube with a grip read as a pencil.
    const P base = {hand.x - 2, hand.y + 8}, tip = {hand.x + 20, hand.y - 132};
    const Colour lit = warmLighter(look.main, 0.45);
    line(cr, {base, tip}, 9, colours::kInk, false);
    line(cr, {base, tip}, 5, lit, false);
    // The wider, fainter disc goes first. Where the two overlap their cover adds up to about 0.57
    // (1 - 0.72 x 0.6), so the halo is brighter near the star.
    for (const double r : {52.0, 41.0}) {
        cairo_new_path(cr);
        ellipse(cr, tip.x, tip.y, r, r);
        fillColour(cr, withAlpha(look.main, r > 45 ? 0.28 : 0.4));
    }
    cairo_new_path(cr);
    star(cr, tip.x, tip.y, 33, 14, 5, 0.1);
    fillColourPreserve(cr, lit);
    shade(cr, look.main, 0.6);
    strokeInk(cr);
    cairo_new_path(cr);
    star(cr, tip.x, tip.y + 1, 16, 7, 5, 0.1);
    fillColour(cr, look.trim());
    cairo_new_path(cr);
    ellipse(cr, tip.x - 6, tip.y - 8, 3.5, 3.5);
    fillColour(cr, withAlpha(colours::kWhite, 0.9));
    // The grip, in the trim colour with a gold collar where the shaft comes out.
    line(cr, {{hand.x - 6, hand.y + 42}, {hand.x - 1, hand.y + 4}}, 16, colours::kInk, false);
    line(cr, {{hand.x - 6, hand.y + 42}, {hand.x - 1, hand.y + 4}}, 11, look.trim(), false);
    line(cr, {{hand.x - 9, hand.y + 2}, {hand.x + 8, hand.y + 4}}, 6.5, colours::kInk, false);
    line(cr, {{hand.x - 8, hand.y + 2}, {hand.x + 7, hand.y + 4}}, 3.5, kGold, false);
    const P sparkles[] = {{tip.x + 44, tip.y - 34}, {tip.x - 42, tip.y - 22}, {tip.x + 36, tip.y + 40}};
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // The first sparkle is larger, and the second takes the trim colour while the other two
        // are gold, so the three do not look like copies.
        star(cr, sparkles[i].x, sparkles[i].y, i == 0 ? 9 : 6.5, 2.4, 4);
        fillColourPreserve(cr, i == 1 ? look.trim() : kGold);
        strokeInk(cr, 1.0);
    }
}

void wandLantern(cairo_t* cr, const Look& look, const P& hand)
{
    // A round paper lantern hanging from a short stick held in the hand.
    const P tip = {hand.x + 40, hand.y - 70};
    line(cr, {{hand.x - 2, hand.y + 10}, tip}, 6.5, colours::kInk, false);
    line(cr, {{hand.x - 2, hand.y + 10}, tip}, 3.5, colours::kCocoa, false);
    line(cr, {tip, {tip.x, tip.y + 22}}, 1.6);
    // The body's centre is 58 units under the stick's tip and its half height 34, so its top lies
    // 2 units below the end of the string. The upper gold cap covers that gap.
    const double cx = tip.x, cy = tip.y + 58;
    cairo_new_path(cr);
    ellipse(cr, cx, cy, 38, 34);
    fillColourPreserve(cr, look.main);
    shade(cr, look.main, 0.9);
    strokeInk(cr);
    for (double dx : {-20.0, 0.0, 20.0}) {
        // The ribs bulge with the paper: for dx = 20 the line goes from 16 out to 23 and back to
        // 16, while the middle one stays straight.
        line(cr, {{cx + dx * 0.8, cy - 32}, {cx + dx * 1.15, cy}, {cx + dx * 0.8, cy + 32}}, 1.2,
             withAlpha(colours::kInk, 0.45));
    }
    for (double y : {cy - 36, cy + 30}) {
        cairo_new_path(cr);
        roundedRect(cr, cx - 16, y, 32, 7, 2);
        fillColourPreserve(cr, kGold);
        strokeInk(cr, 1.4);
    }
    line(cr, {{cx, cy + 37}, {cx, cy + 66}}, 4.5, look.trim(), false);
}

void wandFan(cairo_t* cr, const Look& look, const P& hand)
{
    // A round silk fan on a short handle, its print on the silk.
    line(cr, {{hand.x - 2, hand.y + 24}, {hand.x + 10, hand.y - 40}}, 7.5, colours::kInk, false);
    line(cr, {{hand.x - 2, hand.y + 24}, {hand.x + 10, hand.y - 40}}, 4.5, colours::kCocoa, false);
    const double cx = hand.x + 16, cy = hand.y - 84;
    Path silk;
    // Sixteen points an eighth of pi apart. The loop stops before i = 16, which would give the
    // first point a second time.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        silk.push_back({cx + std::cos(a) * 44, cy + std::sin(a) * 44});
    }
    fabric(cr, silk, look);
    cairo_new_path(cr);
    ellipse(cr, cx, cy, 39, 39);
    // The trim ring has radius 39 and width 3, so it lies wholly inside the silk's edge at 44 and
    // leaves a border of fabric round it.
    strokeColour(cr, withAlpha(look.trim(), 0.9), 3);
    // The handle runs on through the silk as the fan's rib, and a tassel hangs from its end:
    // a round face on a stick alone read as a magnifying glass.
    line(cr, {{hand.x + 10, hand.y - 40}, {cx + 2, cy - 42}}, 2.4, withAlpha(colours::kCocoa, 0.8), false);
    const P knot = {hand.x - 4, hand.y + 30};
    for (const double dx : {-3.0, 0.0, 3.0}) {
        line(cr, {knot, {knot.x + dx * 1.6, knot.y + 26}}, 3.4, colours::kInk, false);
        line(cr, {knot, {knot.x + dx * 1.6, knot.y + 26}}, 1.8, look.trim(), false);
    }
    // The knot is painted after the three threads, since they all start at its centre and would
    // otherwise show as a bundle of line ends.
    cairo_new_path(cr);
    ellipse(cr, knot.x, knot.y, 4, 4);
    fillColourPreserve(cr, look.trim());
    strokeInk(cr, 1.2);
}

void wandLollipop(cairo_t* cr, const Look& look, const P& hand)
{
    line(cr, {{hand.x, hand.y + 20}, {hand.x + 8, hand.y - 70}}, 6.5, colours::kInk, false);
    line(cr, {{hand.x, hand.y + 20}, {hand.x + 8, hand.y - 70}}, 3.5, colours::kPaper, false);
    cairo_new_path(cr);
    ellipse(cr, hand.x + 9, hand.y - 100, 32, 32);
    fillColourPreserve(cr, look.main);
    strokeInk(cr);
    cairo_save(cr);
    // cairo_clip uses up the current path and the ink stroke above needed its own, so the sweet's
    // circle is built again here as the clip.
    cairo_new_path(cr);
    ellipse(cr, hand.x + 9, hand.y - 100, 32, 32);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        // Four arcs of radius 6, 13, 20 and 27, each sweeping 4.2 radians and starting 1.3 further
        // round than the last. The open ends shift from ring to ring and read as a swirl.
        cairo_arc(cr, hand.x + 9, hand.y - 100, 6 + i * 7, i * 1.3, i * 1.3 + 4.2);
        strokeColour(cr, look.trim(), 4.5);
    }
    cairo_restore(cr);
}

// One-character words such as 伞, 扇 and 糖 match anywhere in a name. A new row with a longer word
// that contains one of them has to stand above that row to be reached.
const std::vector<Drawing<WandDraw>> kWands = {
    {wandWand, {"魔杖", "仙女棒", "魔法棒", "星星棒"}},
    {wandScepter, {"权杖"}},
    {wandBouquet, {"花束", "捧花"}},
    {wandBalloon, {"气球"}},
    {wandParasol, {"伞"}},
    {wandMicrophone, {"麦克风", "话筒"}},
    {wandGlowstick, {"荧光棒"}},
    {wandLantern, {"灯笼"}},
    {wandFan, {"扇"}},
    {wandLollipop, {"棒棒糖", "糖"}},
};

// Wings on the back: one wing, on the `side` (-1 the viewer's left, 1 the right).
using WingsDraw = void (*)(cairo_t* cr, const Look& look, int side);

void wingsAngel(cairo_t* cr, const Look& look, int side)
{
    // Three rows of feathers, longest at the bottom.
    for (double row = 2; row >= 0; --row) {
        // The rows run from the lowest and longest, 186 units, up to the highest at 150. Painting
        // them in that order lets each upper row lie over the roots of the one below.
        const double len = 150 + row * 18;
        Path feathers = {{sx(side, 30), 300 - row * 10},
                         {sx(side, 60), 230 - row * 8},
                         {sx(side, 110), 190 - row * 6},
                         {sx(side, 30 + len), 200 + row * 6}};
        const int n = 5;
        // Each step adds a sharp feather tip and then a notch 16 units closer to the body and 8
        // higher. As t goes from 0 to 1 the tips move from the outer end of the wing in and down
        // towards the back.
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / (n - 1);
            feathers.push_back(
                sharp(sx(side, 30 + len * (1 - t) - 10), 230 + row * 45 + t * (80 + row * 30)));
            feathers.push_back({sx(side, 30 + len * (1 - t) - 26), 222 + row * 45 + t * (80 + row * 30)});
        }
        feathers.push_back({sx(side, 36), 360});
        // The row counter is a double, so the choice uses the halfway values 0.5 and 1.5 and not
        // equality. The top row has the main colour and each row below it is lighter.
        const Colour c =
            row < 0.5 ? look.main : (row < 1.5 ? warmLighter(look.main, 0.2) : warmLighter(look.main, 0.4));
        fabric(cr, feathers, look, {.print = false, .colour = &c});
    }
}

void wingsButterfly(cairo_t* cr, const Look& look, int side)
{
    const Path upper = {{sx(side, 24), 320},  {sx(side, 70), 200},  {sx(side, 150), 150},
                        {sx(side, 176), 190}, {sx(side, 150), 300}, {sx(side, 60), 340}};
    const Path lower = {{sx(side, 26), 330},
                        {sx(side, 110), 350},
                        {sx(side, 140), 430},
                        {sx(side, 100), 480},
                        {sx(side, 50), 430}};
    // The lower wing is painted first, in the second colour, so the upper one overlaps it where
    // they meet near the back.
    fabric(cr, lower, look, {.colour = &look.second});
    fabric(cr, upper, look);
    // Two spots fall on the upper wing and the one at y 420 on the lower. They are painted after
    // both wings, otherwise the upper wing's fabric would cover its own.
    for (const P& spot : std::vector<P>{{sx(side, 130), 200}, {sx(side, 100), 260}, {sx(side, 100), 420}}) {
        cairo_new_path(cr);
        ellipse(cr, spot.x, spot.y, 13, 11);
        fillColourPreserve(cr, warmLighter(look.second, 0.5));
        strokeInk(cr, 1.6);
    }
}

void wingsFairy(cairo_t* cr, const Look& look, int side)
{
    for (int k = 0; k < 2; ++k) {
        const Path w =
            k == 0
                ? Path{{sx(side, 24), 310},
                       {sx(side, 90), 200},
                       {sx(side, 160), 170},
                       {sx(side, 150), 240},
                       {sx(side, 60), 320}}
                : Path{{sx(side, 24), 330}, {sx(side, 120), 360}, {sx(side, 130), 430}, {sx(side, 60), 400}};
        // The wing and its vein are drawn at full strength into a group and then painted at 0.82
        // as one picture. Drawing each part see-through would let the fill show through the ink
        // and darken where strokes overlap.
        cairo_push_group(cr);
        fabric(cr, w, look, {.print = false});
        line(cr, {w[0], w[2]}, 1.3, withAlpha(colours::kInk, 0.5));
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.82);
    }
}

void wingsBat(cairo_t* cr, const Look& look, int side)
{
    // Sharp points alternate with smooth ones along the outer and lower edge, which gives the
    // hooked tips with hollows between them.
    const Path w = {{sx(side, 24), 300},       {sx(side, 80), 210},       sharp(sx(side, 160), 180),
                    {sx(side, 150), 250},      sharp(sx(side, 156), 300), {sx(side, 124), 296},
                    sharp(sx(side, 118), 340), {sx(side, 92), 326},       sharp(sx(side, 80), 362),
                    {sx(side, 50), 330}};
    fabric(cr, w, look);
}

// As in the other tables, the first matching row wins: "蝴蝶精灵翅膀" has a word of the butterfly row
// and one of the fairy row, and gets butterfly wings.
const std::vector<Drawing<WingsDraw>> kWings = {
    {wingsAngel, {"天使", "羽"}},
    {wingsButterfly, {"蝴蝶"}},
    {wingsFairy, {"精灵", "仙子", "妖精"}},
    {wingsBat, {"恶魔", "蝙蝠"}},
};

template <typename Draw>
std::vector<std::vector<const char*>> wordsOf(const std::vector<Drawing<Draw>>& table)
{
    // Rows are copied in table order without skipping any, so an index into the result is also an
    // index into the table. namedDrawing and drawingOf both rely on that.
    std::vector<std::vector<const char*>> words;
    for (const Drawing<Draw>& row : table) {
        words.push_back(row.words);
    }
    return words;
}

// Filled at start-up from the five tables above. Objects in one source file are initialised in the
// order they are defined, so this map must stay below them or it would read tables not yet built.
// The keys have to equal the item's shape string exactly.
const std::map<std::string, std::vector<std::vector<const char*>>> kDrawingWords = {
    {"acc.hat", wordsOf(kHats)},   {"acc.crown", wordsOf(kCrowns)}, {"acc.headband", wordsOf(kHeadbands)},
    {"acc.wand", wordsOf(kWands)}, {"acc.wings", wordsOf(kWings)},
};

// The drawing of the table's row that the item's name asks for.
template <typename Draw>
Draw drawingOf(const Look& look, const std::vector<Drawing<Draw>>& table)
{
    // The row number is looked up through look.item.shape, so the table passed in must be the one
    // registered for that shape. With another table, at() would throw for a number past its end,
    // but a smaller number would silently pick the wrong drawing.
    return table.at(static_cast<std::size_t>(namedDrawing(look))).draw;
}

} // namespace

// A shape that chooses no drawing by name gets an empty list, not an error. The reference stays
// valid after the call, since both the map and the empty list are static.
const std::vector<std::vector<const char*>>& drawingWords(const std::string& shape)
{
    static const std::vector<std::vector<const char*>> none;
    const auto found = kDrawingWords.find(shape);
    return found == kDrawingWords.end() ? none : found->second;
}

// Goes through the rows in order and returns the number of the first one with a word in the item's
// name. When none fits it throws, naming the item, its shape and every word that would have
// worked. A shape without a table therefore throws with an empty list.
int namedDrawing(const Look& look)
{
    const std::vector<std::vector<const char*>>& kinds = drawingWords(look.item.shape);
    std::string known;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        for (const char* word : kinds[kind]) {
            if (look.item.name.find(word) != std::string::npos) {
                return static_cast<int>(kind);
            }
            // Collected as the search goes, so after a full miss the message already holds each
            // word, joined by commas.
            known += (known.empty() ? "" : ", ") + std::string(word);
        }
    }
    throw std::runtime_error("clothes " + look.item.id + " " + look.item.name +
                             ": the name says none of what " + look.item.shape + " draws (" + known + ")");
}

// Picks one of five forms and returns as soon as it is drawn: medal, lanyard, choker, string of
// pearls, or chain with a pendant. The tests run in that order, so a name with words for two forms
// gets the earlier one.
void accNecklace(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const Colour metal = metalOf(look);
    if (look.named({"奖牌"})) {
        // A medal on a ribbon: the two halves of the ribbon meet on the chest at the clasp.
        for (int side : {-1, 1}) {
            // The lower ends overlap: the left half spans kCx - 7 to kCx + 2 and the right one kCx
            // - 2 to kCx + 7. The right half is painted second, and the clasp at y 314 to 321
            // covers both cut ends at 318.
            const Path ribbon = {sharp(sx(side, 17), 246), sharp(sx(side, 8), 246), sharp(kCx - side * 2, 318),
                                 sharp(kCx + side * 7, 318)};
            const Colour c = side < 0 ? look.trim() : warmDarker(look.trim(), 0.1);
            fabric(cr, ribbon, look, {.print = false, .shade = 0.5, .smooth = false, .colour = &c});
        }
        cairo_new_path(cr);
        roundedRect(cr, kCx - 8, 314, 16, 7, 2);
        fillColourPreserve(cr, kGold);
        strokeInk(cr, 1.4);
        cairo_new_path(cr);
        ellipse(cr, kCx, 336, 15, 15);
        fillColourPreserve(cr, kGold);
        shade(cr, kGold, 0.8);
        strokeInk(cr);
        cairo_new_path(cr);
        star(cr, kCx, 337, 8.5, 3.8);
        fillColourPreserve(cr, warmLighter(kGold, 0.5));
        strokeColour(cr, withAlpha(warmDarker(kGold, 0.4), 0.8), 1.2);
        return;
    }
    if (look.named({"挂绳", "工牌"})) {
        // A lanyard: a cord round the neck down to a clip and the badge card hanging from it.
        for (int side : {-1, 1}) {
            // The two cords close in to 3 units from the middle at y 324, just inside the clip
            // that starts at 322. The clip is drawn afterwards and hides their ends, and the card
            // begins where the clip stops, at 332.
            const Path cord = {{sx(side, 16), 247}, {sx(side, 12), 290}, {sx(side, 3), 324}};
            line(cr, cord, 4.2, colours::kInk);
            line(cr, cord, 2.4, look.trim());
        }
        cairo_new_path(cr);
        roundedRect(cr, kCx - 4, 322, 8, 10, 2);
        fillColourPreserve(cr, kSilver);
        strokeInk(cr, 1.3);
        cairo_new_path(cr);
        roundedRect(cr, kCx - 17, 332, 34, 44, 4);
        fillColourPreserve(cr, colours::kWhite);
        strokeInk(cr, 1.8);
        cairo_new_path(cr);
        // The coloured strip is 1 unit narrower than the card on each side and starts 1 unit
        // lower, to leave most of the card's ink outline showing.
        cairo_rectangle(cr, kCx - 16, 333, 32, 9);
        fillColour(cr, look.trim());
        cairo_new_path(cr);
        roundedRect(cr, kCx - 12, 346, 11, 13, 2);
        fillColourPreserve(cr, colours::kSkin);
        strokeInk(cr, 1.0);
        for (const double y : {349.0, 355.0}) {
            line(cr, {{kCx + 2, y}, {kCx + 12, y}}, 1.6, withAlpha(colours::kInk, 0.5), false);
        }
        line(cr, {{kCx - 12, 366}, {kCx + 12, 366}}, 1.6, withAlpha(colours::kInk, 0.5), false);
        return;
    }
    if (look.named({"项圈", "颈链", "铃"}) || look.pick(4, 1) == 0) {
        // A choker at the base of the neck.
        const Path band = {sharp(sx(-1, 13), 246), {kCx, 250}, sharp(sx(1, 13), 246),
                           sharp(sx(1, 13), 254),  {kCx, 258}, sharp(sx(-1, 13), 254)};
        fabric(cr, band, look, {.print = false, .shade = 0.6});
        if (look.named({"铃"})) {
            // A cat's bell: a round bell on a little ring, its groove round the middle and the
            // slot underneath (a plain gold disc read as a medal).
            cairo_new_path(cr);
            ellipse(cr, kCx, 259, 3, 3);
            strokeColour(cr, colours::kInk, 1.4);
            cairo_new_path(cr);
            ellipse(cr, kCx, 269, 8, 8);
            fillColourPreserve(cr, kGold);
            shade(cr, kGold, 0.8);
            strokeInk(cr, 1.6);
            line(cr, {{kCx - 7.5, 267}, {kCx, 268.5}, {kCx + 7.5, 267}}, 1.2, withAlpha(colours::kInk, 0.8));
            line(cr, {{kCx, 271}, {kCx, 276}}, 1.4, colours::kInk, false);
            cairo_new_path(cr);
            ellipse(cr, kCx, 272, 1.6, 1.6);
            fillColour(cr, colours::kInk);
        } else {
            gem(cr, kCx, 262, 6, look.trim());
        }
        return;
    }
    const bool pearls = look.named({"珍珠"}) || look.pick(3, 2) == 0;
    // The pearls hang to y 296 and the chain to 304. The pendant goes lower still, so the chain
    // needs the longer drop.
    const auto curvePts = neckCurve(pearls ? 296 : 304);
    if (pearls) {
        for (size_t i = 0; i < curvePts.size(); ++i) {
            pearl(cr, curvePts[i].x, curvePts[i].y, 3.4, look.twoColours ? look.second : colours::kPaper);
        }
        return;
    }
    line(cr, curvePts, 3.6, colours::kInk);
    line(cr, curvePts, 1.8, metal);
    // Index 8 is the middle of the curve's 17 points, and so its lowest: (kCx, 304) for the chain.
    const P low = curvePts[8];
    cairo_new_path(cr);
    // Heart and star only lay down a path and share the painting at the end. gem has already
    // painted itself and left no path, so its branch returns before those calls.
    if (look.named({"心"}) || look.pick(3, 3) == 0) {
        heart(cr, low.x, low.y + 9, 16);
    } else if (look.named({"星"}) || look.pick(2, 4) == 0) {
        star(cr, low.x, low.y + 9, 9, 4);
    } else {
        gem(cr, low.x, low.y + 9, 8, look.main);
        return;
    }
    fillColourPreserve(cr, look.main);
    shade(cr, look.main, 0.8);
    strokeInk(cr, 1.8);
}

void accScarf(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    // Round the neck, one end hanging down the front.
    const Path wrap = {{sx(-1, 30), 250}, {sx(-1, 18), 240}, {kCx, 246}, {sx(1, 18), 240},
                       {sx(1, 32), 250},  {sx(1, 30), 276},  {kCx, 284}, {sx(-1, 30), 276}};
    const Path end = {sharp(sx(1, 6), 266),  sharp(sx(1, 28), 264), {sx(1, 32), 330},
                      sharp(sx(1, 34), 392), sharp(sx(1, 10), 392), {sx(1, 10), 330}};
    // The hanging end goes on before the wrap, which then covers its upper edge and makes it seem
    // to come out from under the loop.
    fabric(cr, end, look);
    fabric(cr, wrap, look);
    for (int i = 0; i < 5; ++i) {
        line(cr, {{sx(1, 12 + i * 5), 392}, {sx(1, 12 + i * 5), 404}}, 2.4, look.main, false);
    }
    fold(cr, {{sx(-1, 24), 258}, {kCx, 266}, {sx(1, 24), 258}}, 0.4);
    // The other end, thrown back over the shoulder, hangs behind.
    const Path tail = {sharp(sx(-1, 18), 252), sharp(sx(-1, 40), 252), {sx(-1, 62), 330},
                       sharp(sx(-1, 66), 420), sharp(sx(-1, 42), 420), {sx(-1, 38), 330}};
    // Drawn on the back layer, so its place among these calls does not matter: the front layer's
    // order has no effect on it.
    fabric(layers.back(), tail, look);
}

void accEarrings(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const Colour metal = metalOf(look);
    // "耳环" is simply "earrings": only a hoop the name asks for ("圈", a "环" of its own) or
    // an earring the name says nothing particular about may be drawn as a hoop. Taking every
    // "耳环" for a hoop gave pearls, tassels, drops and jade the same ring.
    std::string name = look.item.name;
    // Each pass removes one occurrence, so the loop ends when none is left. "珍珠耳环" becomes "珍珠",
    // with no 环 remaining, and is drawn as a pearl; "圆圈耳环" becomes "圆圈" and is still a hoop.
    // Taking the size from the string itself keeps the cut right for multi-byte characters.
    for (std::size_t at; (at = name.find("耳环")) != std::string::npos;) {
        name.erase(at, std::string("耳环").size());
    }
    // These words rule out the random hoop. A new named shape added below needs its word here as
    // well, or look.pick(3, 1) could still turn it into a hoop.
    const bool particular = look.named({"珍珠", "流苏", "水滴", "玉", "樱桃", "钉", "月", "星", "坠"});
    const bool hoop =
        name.find("圈") != std::string::npos || name.find("环") != std::string::npos || (!particular && look.pick(3, 1) == 0);
    for (int side : {-1, 1}) {
        const double x = sx(side, 57), y = 214;
        if (hoop) {
            cairo_new_path(cr);
            ellipse(cr, x, y + 10, 7, 9);
            strokeColour(cr, colours::kInk, 4.2);
            cairo_new_path(cr);
            ellipse(cr, x, y + 10, 7, 9);
            strokeColour(cr, metal, 2.2);
        } else if (look.named({"钉"})) {
            // A stud sits on the lobe itself.
            cairo_new_path(cr);
            ellipse(cr, x, y + 4, 4.5, 4.5);
            fillColourPreserve(cr, look.named({"银"}) ? kSilver : look.main);
            shade(cr, look.main, 0.6, false);
            strokeInk(cr, 1.4);
            cairo_new_path(cr);
            ellipse(cr, x - 1.4, y + 2.6, 1.3, 1.3);
            fillColour(cr, withAlpha(colours::kWhite, 0.9));
        } else {
            // The short hook is common to the hanging shapes and ends at y + 9; each of them
            // begins near that height or covers the hook's end.
            line(cr, {{x, y}, {x, y + 9}}, 1.8, colours::kInk, false);
            // The moon is tested before the star, so a name with both gets the crescent, which
            // carries a small star of its own.
            if (look.named({"月"})) {
                // A crescent moon, a little star hanging under it.
                constexpr double r = 7, d = 4.5;
                // The crescent is one circle of radius 7 with an equal circle, moved 4.5 to the
                // right, cut out of it. They cross at the angle whose cosine is (d / 2) / r = 2.25
                // / 7, so t is about 1.24 radians.
                const double t = std::atan2(std::sqrt(r * r - d * d / 4), d / 2);
                cairo_new_path(cr);
                cairo_arc(cr, x, y + 16, r, t, 2 * M_PI - t);
                // The second arc runs backwards along the cutting circle. It starts where the
                // first arc ended, at about (2.25, -6.6) from the moon's centre, and returns to
                // that arc's start, so the outline closes without a joining line.
                cairo_arc_negative(cr, x + d, y + 16, r, M_PI + t, M_PI - t);
                cairo_close_path(cr);
                fillColourPreserve(cr, look.main);
                strokeInk(cr, 1.4);
                cairo_new_path(cr);
                star(cr, x + 3, y + 27, 4, 1.8);
                fillColourPreserve(cr, kGold);
                strokeInk(cr, 1.0);
            } else if (look.named({"星"})) {
                cairo_new_path(cr);
                star(cr, x, y + 17, 8, 3.6);
                fillColourPreserve(cr, look.main);
                shade(cr, look.main, 0.6, false);
                strokeInk(cr, 1.4);
            } else if (look.named({"樱桃"})) {
                // Two cherries on forked stems.
                line(cr, {{x, y + 9}, {x - 4, y + 17}}, 1.4, colours::kInk, false);
                line(cr, {{x, y + 9}, {x + 4, y + 18}}, 1.4, colours::kInk, false);
                for (const double dx : {-4.5, 4.5}) {
                    cairo_new_path(cr);
                    // The right cherry hangs 1 unit lower, in step with its stem, which is also 1
                    // unit longer.
                    ellipse(cr, x + dx, y + 21 + (dx > 0 ? 1 : 0), 4.6, 4.6);
                    fillColourPreserve(cr, look.main);
                    shade(cr, look.main, 0.7, false);
                    strokeInk(cr, 1.3);
                }
            } else if (look.named({"流苏"})) {
                // A bead and a fringe of threads.
                for (int i = -2; i <= 2; ++i) {
                    line(cr, {{x + i * 1.6, y + 12}, {x + i * 2.6, y + 30}}, 2.6, colours::kInk, false);
                    line(cr, {{x + i * 1.6, y + 12}, {x + i * 2.6, y + 30}}, 1.3, look.trim(), false);
                }
                // The bead is painted over the five threads, whose upper ends at y + 12 lie within
                // it.
                cairo_new_path(cr);
                ellipse(cr, x, y + 11, 3.6, 3.6);
                fillColourPreserve(cr, metal);
                strokeInk(cr, 1.2);
            } else if (look.named({"水滴", "玉"})) {
                // A drop: a teardrop of glass, or of jade under a little gold cap.
                const bool jade = look.named({"玉"});
                const double top = y + 9, r = jade ? 5 : 5.5, cy = y + 19;
                cairo_new_path(cr);
                // One closed outline: from the point down the right side, round the lower half
                // circle from 0 to pi, and up the left side. The angles grow clockwise on the
                // screen because y points down, so the arc takes the bottom.
                cairo_move_to(cr, x, top);
                cairo_curve_to(cr, x + 1.5, top + 3, x + r, cy - 4, x + r, cy);
                cairo_arc(cr, x, cy, r, 0, M_PI);
                cairo_curve_to(cr, x - r, cy - 4, x - 1.5, top + 3, x, top);
                cairo_close_path(cr);
                fillColourPreserve(cr, look.main);
                shade(cr, look.main, 0.8, false);
                strokeInk(cr, 1.4);
                cairo_new_path(cr);
                ellipse(cr, x - 1.8, cy - 1.5, 1.5, 2.2);
                fillColour(cr, withAlpha(colours::kWhite, 0.85));
                if (jade) {
                    cairo_new_path(cr);
                    roundedRect(cr, x - 3, top - 1, 6, 4, 1.5);
                    fillColourPreserve(cr, kGold);
                    strokeInk(cr, 1.0);
                }
            } else if (look.named({"珍珠"}) || look.pick(2, 2) == 0) {
                pearl(cr, x, y + 14, 5, look.twoColours ? look.second : colours::kPaper);
            } else {
                gem(cr, x, y + 15, 6, look.main);
            }
        }
    }
}

void accHat(const Look& look, const Layers& layers)
{
    drawingOf(look, kHats)(layers.front(), look, look.trim());
}

void accCrown(const Look& look, const Layers& layers)
{
    // Unlike metalOf, this ignores the main colour: a crown is gold unless its name matches the
    // silver word. Colour by name is left to crownTilted.
    const Colour metal = look.named({"银"}) ? kSilver : kGold;
    drawingOf(look, kCrowns)(layers.front(), look, metal);
}

void accHeadband(const Look& look, const Layers& layers)
{
    // The band over the head, from ear to ear.
    Path band;
    // The outer edge from left to right, then the inner edge back, as one outline of 22 points.
    // The factor 0.78 brings the ends to about 1.21 radians from the top, and the grow values 1
    // and -7 make the band 8 units thick.
    for (int i = 0; i <= 10; ++i) {
        const double a = -1.55 + i * (3.1 / 10);
        band.push_back(headTop(a * 0.78, 1));
    }
    for (int i = 10; i >= 0; --i) {
        const double a = -1.55 + i * (3.1 / 10);
        band.push_back(headTop(a * 0.78, -7));
    }
    drawingOf(look, kHeadbands)(layers.front(), look, band);
}

void accGlasses(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const bool sun = look.named({"墨镜", "太阳镜"}) || look.pick(3, 1) == 0;
    const bool round = look.named({"圆"}) || look.pick(2, 2) == 0;
    const Colour frame = look.main;
    for (int side : {-1, 1}) {
        const double x = sx(side, body::kEyeDx), y = body::kEyeY + 1;
        cairo_new_path(cr);
        if (round) {
            ellipse(cr, x, y, 18, 17);
        } else {
            roundedRect(cr, x - 19, y - 14, 38, 28, 7);
        }
        // The lenses are see-through so the eyes stay visible: dark at 0.8 for sunglasses, a pale
        // tint at 0.35 otherwise.
        setColour(cr, sun ? withAlpha(hex(0x3a3040), 0.8) : withAlpha(hex(0xd8ecf7), 0.35));
        cairo_fill_preserve(cr);
        strokeColour(cr, colours::kInk, 5.0);
        // The stroke above used up the lens path, so it is built again for the coloured frame.
        // Widths 5.0 and 2.6 leave 1.2 units of ink on each side of it.
        cairo_new_path(cr);
        if (round) {
            ellipse(cr, x, y, 18, 17);
        } else {
            roundedRect(cr, x - 19, y - 14, 38, 28, 7);
        }
        strokeColour(cr, frame, 2.6);
        line(cr, {{x - side * 8, y - 8}, {x - side * 2, y - 11}}, 2.2, withAlpha(colours::kWhite, 0.8));
        // The arms to the ears.
        line(cr, {{sx(side, 45), y - 4}, {sx(side, 57), y - 6}}, 4.0, colours::kInk, false);
        line(cr, {{sx(side, 45), y - 4}, {sx(side, 57), y - 6}}, 2.0, frame, false);
    }
    // The bridge is drawn after the loop, over both finished frames, again as ink with a narrower
    // coloured line on top.
    line(cr, {{sx(-1, 8), body::kEyeY - 2}, {kCx, body::kEyeY - 5}, {sx(1, 8), body::kEyeY - 2}}, 4.0,
         colours::kInk);
    line(cr, {{sx(-1, 8), body::kEyeY - 2}, {kCx, body::kEyeY - 5}, {sx(1, 8), body::kEyeY - 2}}, 2.0, frame);
}

void accBag(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const bool crossbody = look.named({"斜挎", "挎包"}) || look.pick(2, 1) == 0;
    const Colour strap = warmDarker(look.main, 0.2);
    if (crossbody) {
        // The strap over the left shoulder to the bag at the right hip.
        line(cr, {{sx(-1, 44), 256}, {sx(1, 10), 360}, {sx(1, 62), 460}}, 7.5, colours::kInk);
        line(cr, {{sx(-1, 44), 256}, {sx(1, 10), 360}, {sx(1, 62), 460}}, 4.5, strap);
        const Path bag = {sharp(sx(1, 56), 458), sharp(sx(1, 108), 458), {sx(1, 110), 500},
                          {sx(1, 96), 514},      {sx(1, 68), 514},       {sx(1, 54), 500}};
        // The bag covers the strap's lower end, which runs to y 460, just past the bag's upper
        // edge at 458. The flap and clasp follow in that order.
        fabric(cr, bag, look);
        const Path flap = {sharp(sx(1, 55), 458),
                           sharp(sx(1, 109), 458),
                           {sx(1, 104), 484},
                           {sx(1, 82), 490},
                           {sx(1, 60), 484}};
        fabric(cr, flap, look, {.print = false, .shade = 0.5});
        cairo_new_path(cr);
        roundedRect(cr, sx(1, 78), 482, 8, 10, 2);
        fillColourPreserve(cr, kGold);
        strokeInk(cr, 1.4);
    } else {
        // A handbag held in the right hand: the handle passes through the fingers.
        const P hand = armAt(1, 0.92);
        cairo_new_path(cr);
        // Going backwards from 0.1 to pi - 0.1 takes the long way over the top, so the handle
        // rises to 8 units below the hand point. Its two ends reach about 30 below, under the
        // bag's upper edge at 26, and the bag drawn next hides them.
        cairo_arc_negative(cr, hand.x, hand.y + 28, 20, 0.1, M_PI - 0.1);
        strokeColour(cr, colours::kInk, 6.5);
        cairo_new_path(cr);
        cairo_arc_negative(cr, hand.x, hand.y + 28, 20, 0.1, M_PI - 0.1);
        strokeColour(cr, strap, 3.5);
        const Path bag = {sharp(hand.x - 30, hand.y + 26), sharp(hand.x + 30, hand.y + 26),
                          {hand.x + 34, hand.y + 66},      {hand.x + 24, hand.y + 76},
                          {hand.x - 24, hand.y + 76},      {hand.x - 34, hand.y + 66}};
        fabric(cr, bag, look);
        if (look.named({"蝴蝶结"}) || look.pick(2, 2) == 0) {
            bow(cr, hand.x, hand.y + 40, 24, look.trim());
        } else {
            cairo_new_path(cr);
            roundedRect(cr, hand.x - 5, hand.y + 34, 10, 8, 2);
            fillColourPreserve(cr, kGold);
            strokeInk(cr, 1.4);
        }
    }
}

void accBracelet(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    const bool both = look.pick(2, 1) == 0;
    for (int side : {-1, 1}) {
        // With a pick other than 0 the left wrist is skipped and only the right one gets a
        // bracelet.
        if (!both && side < 0) {
            continue;
        }
        // A little short of the wrist along the arm. Position and half width are read at the same
        // t, so the bracelet fits there, and the extra 2.5 units let it stand out past the arm on
        // both sides.
        const double t = body::armWristT() - 0.03;
        const P c = armAt(side, t);
        const double w = armHalfAt(t) + 2.5;
        if (look.named({"珠", "珍珠"}) || look.pick(2, 2) == 0) {
            for (int i = 0; i <= 4; ++i) {
                // Five pearls from edge to edge, dipping by 0, 1.4, 2, 1.4 and 0 units so the row
                // seems to go round the arm. Odd ones have the main colour, even ones the trim.
                pearl(cr, c.x - w + i * (2 * w) / 4, c.y + 1.5 + std::sin(i * M_PI / 4) * 2, 3.4,
                      i % 2 ? look.main : look.trim());
            }
        } else {
            const Path b = {sharp(c.x - w, c.y - 3), {c.x, c.y - 1}, sharp(c.x + w, c.y - 3),
                            sharp(c.x + w, c.y + 4), {c.x, c.y + 6}, sharp(c.x - w, c.y + 4)};
            fabric(cr, b, look, {.print = false, .shade = 0.7});
            gem(cr, c.x, c.y + 2, 3.5, look.trim());
        }
    }
}

void accWand(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    // The held thing is placed at 0.9 along the arm and the fist at 0.96, so the fist closes round
    // the handle a little below the point the drawings measure from.
    const P hand = armAt(1, 0.9);
    drawingOf(look, kWands)(cr, look, hand);
    // The fist round the grip, over it: under a cape or long sleeves her own hand is covered,
    // and the wand would float in front of the coat.
    fist(cr, armAt(1, 0.96));
}

void accBackpack(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    // The straps over the shoulders, in front.
    for (int side : {-1, 1}) {
        const Path strap = {sharp(sx(side, 26), 250), sharp(sx(side, 42), 252), {sx(side, 54), 300},
                            sharp(sx(side, 52), 376), sharp(sx(side, 40), 376), {sx(side, 40), 300}};
        // The straps go on the front layer and the bag on the back one, which is what puts the
        // body between them.
        fabric(cr, strap, look, {.print = false});
        cairo_new_path(cr);
        roundedRect(cr, sx(side, 46) - 7, 340, 14, 10, 3);
        fillColourPreserve(cr, look.trim());
        strokeInk(cr, 1.4);
    }
    // The bag itself behind: it shows round the shoulders and between arm and waist.
    cairo_t* back = layers.back();
    cairo_new_path(back);
    // From pi to 2 pi is the upper half of the circle, as y points down: a carrying loop that
    // peaks at y 246, above the bag's edge at 266.
    cairo_arc(back, kCx, 262, 16, M_PI, 2 * M_PI);
    strokeColour(back, colours::kInk, 8);
    cairo_new_path(back);
    cairo_arc(back, kCx, 262, 16, M_PI, 2 * M_PI);
    strokeColour(back, warmDarker(look.main, 0.2), 4.5);
    const Path bag = {{sx(-1, 70), 276}, {kCx, 266}, {sx(1, 70), 276},  {sx(1, 78), 400},
                      {sx(1, 70), 452},  {kCx, 458}, {sx(-1, 70), 452}, {sx(-1, 78), 400}};
    fabric(back, bag, look);
}

void accWings(const Look& look, const Layers& layers)
{
    // The name is resolved once for both wings, so they cannot differ and a name without a known
    // word throws before anything is painted.
    const WingsDraw draw = drawingOf(look, kWings);
    for (int side : {-1, 1}) {
        draw(layers.front(), look, side);
    }
}

void accAnklet(const Look& look, const Layers& layers)
{
    cairo_t* cr = layers.front();
    for (int side : {-1, 1}) {
        const double y = 872;
        // Centre and half width are taken from the leg at the same height, and the 3 extra units
        // carry the chain just past the leg's edges.
        const double c = body::legCentreAt(side, y), w = body::legHalfAt(y) + 3;
        const std::vector<P> chain = {{c - w, y - 2}, {c, y + 4}, {c + w, y - 2}};
        line(cr, chain, 3.8, colours::kInk);
        line(cr, chain, 2.0, metalOf(look));
        // The links of the chain, so that it reads as a chain and not a stroke of the pen.
        for (int i = -3; i <= 3; ++i) {
            // The links follow the chain's sag: at u = 0 the height is y + 4, and at u = 1 or -1
            // it would be y - 2, the same three points the chain was drawn through. The outermost
            // links stop at u = 0.86, short of the ends.
            const double u = i / 3.5, lx = c + u * w, ly = y + 4 - 6 * u * u;
            cairo_new_path(cr);
            ellipse(cr, lx, ly, 2.2, 1.7);
            fillColourPreserve(cr, metalOf(look));
            strokeInk(cr, 0.9);
        }
        // The right ankle gets the heart in every case, the left one only when the pick is 0.
        if (side > 0 || look.pick(2, 1) == 0) {
            cairo_new_path(cr);
            heart(cr, c + side * 3, y + 12, 10);
            fillColourPreserve(cr, look.main);
            strokeInk(cr, 1.4);
        }
    }
}

} // namespace content::garment
