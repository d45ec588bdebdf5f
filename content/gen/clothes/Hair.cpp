// Hair: the front part lies over everything but the accessories (the crown, the fringe and the
// locks that frame the face and fall over the shoulders); the second part of long styles lies
// behind the body (the hair down the back, the tails and the ponytail). The fringe stops above
// the eyes, the locks beside the cheeks, so the face always shows.
#include "content/gen/clothes/Garment.h"

#include <cmath>

namespace content::garment {

using namespace ink;
using body::kCx;
using body::sx;

namespace {

// The order of the members matters, since the styles with hair behind the body fill this struct
// from a plain braced list. hairFill() reads main, strand() and crownStrands() read deep, and
// shine() reads shine.
struct HairColours {
    Colour main, shade, deep, shine;
};

// The deep colour is derived from the shade, not from the main colour, so a second colour on the
// item also tints the strands. The shine depends on the main colour alone.
HairColours coloursOf(const Look& look)
{
    HairColours c;
    c.main = look.main;
    c.shade = look.twoColours ? look.second : warmDarker(look.main, 0.25);
    c.deep = warmDarker(c.shade, 0.2);
    c.shine = warmLighter(look.main, 0.45);
    return c;
}

// fringeOf() casts a number from 0 to 3 to this type, so the order is part of the result:
// reordering the values changes the fringe of existing items. A new value also needs the count in
// that pick raised.
enum class Fringe { Swept, Straight, Parted, Wispy };

// Words in the item's name come first. Without them the item's seed picks among all four fringes,
// so a straight or parted one can also turn up unnamed. The salt 11 keeps this choice apart from a
// style's other picks.
Fringe fringeOf(const Look& look)
{
    if (look.named({"齐刘海", "公主切"})) {
        return Fringe::Straight;
    }
    if (look.named({"中分"})) {
        return Fringe::Parted;
    }
    return static_cast<Fringe>(look.pick(4, 11));
}

// The crown and the fringe as one outline: round over the skull, down to the temples, and back
// across the forehead along the tips of the fringe.
Path crown(Fringe fringe, double top, double half, double templeY)
{
    // The points go round in one direction: up from the left temple, over the skull, down to the
    // right temple, then back along the fringe. templeY moves only the two sharp temple corners;
    // the fringe heights below are fixed, so callers can't shift the fringe with it.
    Path p;
    p.push_back(sharp(sx(-1, half - 6), templeY));
    p.push_back({sx(-1, half), 170});
    p.push_back({sx(-1, half - 6), 138});
    p.push_back({sx(-1, 40), top + 6});
    p.push_back({kCx, top});
    p.push_back({sx(1, 40), top + 6});
    p.push_back({sx(1, half - 6), 138});
    p.push_back({sx(1, half), 170});
    p.push_back(sharp(sx(1, half - 6), templeY));
    // Tips of the fringe from the right temple to the left, above the eyes (they begin at 181).
    switch (fringe) {
    case Fringe::Straight:
        // Eleven points 10.8 apart span 108 units, from 54 right of the centre to 54 left of it.
        // They alternate between 174 and 168, which gives an almost level edge with small teeth.
        for (int i = 0; i <= 10; ++i) {
            const double x = sx(1, 54) - i * 10.8;
            p.push_back(i % 2 ? sharp(x, 168) : sharp(x, 174));
        }
        break;
    case Fringe::Parted:
        // The parting is the sharp point at 136 on the centre line. The hair falls from it to 186
        // at both temples, with mirrored points so that the two halves match.
        p.push_back(sharp(sx(1, 52), 186));
        p.push_back({sx(1, 40), 166});
        p.push_back({sx(1, 22), 150});
        p.push_back(sharp(kCx, 136));
        p.push_back({sx(-1, 22), 150});
        p.push_back({sx(-1, 40), 166});
        p.push_back(sharp(sx(-1, 52), 186));
        break;
    case Fringe::Wispy: {
        // Each tip is followed by a sharp notch 8 further left and 16 higher, for example a tip at
        // 176 and a notch at 160. The last tip has no notch, because the closing point by the left
        // temple follows it.
        const double tips[] = {176, 166, 177, 162, 175, 164, 176};
        for (int i = 0; i < 7; ++i) {
            const double x = sx(1, 50) - i * 16.5;
            p.push_back(sharp(x, tips[i]));
            if (i < 6) {
                p.push_back(sharp(x - 8, tips[i] - 16));
            }
        }
        break;
    }
    case Fringe::Swept:
    default: {
        // Swept to the viewer's left: long on the left, short on the right.
        const double tips[] = {168, 170, 174, 177, 178, 176};
        // The six tips run from 50 right of the centre to 50 left of it. Between two tips the edge
        // rises through a smooth point to a sharp notch. The notch is 22 above the first tip and
        // only 18 above the fifth, so the locks look flatter towards the left.
        for (int i = 0; i < 6; ++i) {
            const double x = sx(1, 50) - i * 20;
            p.push_back(sharp(x, tips[i]));
            if (i < 5) {
                p.push_back({x - 6, tips[i] - 12});
                p.push_back(sharp(x - 12, tips[i] - 22 + i));
            }
        }
        break;
    }
    }
    // Shared by all the fringes: this brings the edge down beside the left temple before the
    // outline closes at its first point.
    p.push_back(sharp(sx(-1, 54), 186));
    return p;
}

// The parts are filled as one shape, so no ink line shows where a lock meets the crown. Only the
// main colour is used; a caller that wants darker hair passes another set of colours.
void hairFill(cairo_t* cr, const std::vector<Path>& parts, const HairColours& c)
{
    unionShape(cr, parts, c.main);
}

// The ring of light across the crown, and a few strands drawn down from it.
void shine(cairo_t* cr, const Path& clip, const HairColours& c, double y)
{
    // The clip keeps the band inside the crown, whose outline must be the same one that was
    // filled. The save and restore pair ends the clip, otherwise later strands and ties would be
    // cut off too.
    cairo_save(cr);
    cairo_new_path(cr);
    curve(cr, clip);
    cairo_clip(cr);
    cairo_new_path(cr);
    Path band;
    // The upper edge runs left to right and the lower one returns, so together they close the
    // band. It is 132 wide and sinks by a quarter of the distance from the centre, 16.5 at its
    // ends. Odd points push outwards on both edges: the band is 9 thick at even points and 16 at
    // odd ones, which makes the zigzag.
    for (int i = 0; i <= 12; ++i) {
        const double x = sx(-1, 66) + i * 11;
        const double dy = std::abs(x - kCx) * 0.25;
        band.push_back({x, y + dy - ((i % 2) ? 4 : 0)});
    }
    for (int i = 12; i >= 0; --i) {
        const double x = sx(-1, 66) + i * 11;
        const double dy = std::abs(x - kCx) * 0.25;
        band.push_back({x, y + 9 + dy + ((i % 2) ? 3 : 0)});
    }
    polygon(cr, band);
    fillColour(cr, withAlpha(c.shine, 0.55));
    cairo_restore(cr);
}

void strand(cairo_t* cr, const Path& pts, const HairColours& c)
{
    line(cr, pts, 1.5, withAlpha(c.deep, 0.75));
}

// Call this after the crown is filled, or the fill would cover the lines. The colour is the
// strands' deep tone, but fainter than in strand().
void crownStrands(cairo_t* cr, Fringe fringe, double top, const HairColours& c)
{
    const Colour soft = withAlpha(c.deep, 0.45);
    // A parted fringe gets a line down the parting, ending at 138 just past the notch of the crown
    // at 136, and one strand along each half. The general strands below would cross the parting,
    // hence the early return.
    if (fringe == Fringe::Parted) {
        line(cr, {{kCx, top + 4}, {kCx, 138}}, 1.5, soft);
        line(cr, {{sx(1, 4), 142}, {sx(1, 26), 150}, {sx(1, 44), 172}}, 1.3, soft);
        line(cr, {{sx(-1, 4), 142}, {sx(-1, 26), 150}, {sx(-1, 44), 172}}, 1.3, soft);
        return;
    }
    // Strands that follow the skull from the crown towards the fringe.
    for (double dx : {-38.0, -14.0, 12.0, 36.0}) {
        // The strands start close together and fan out: for dx = 36 the line starts 12.6 right of
        // the centre and ends 39.6 right of it. The middle point is pushed outwards a little so
        // that the line bends with the skull.
        const double x0 = kCx + dx * 0.35, x1 = kCx + dx * 1.1;
        line(cr, {{x0, top + 14}, {(x0 + x1) / 2 + dx * 0.12, 146}, {x1, 162}}, 1.3, soft);
    }
}

// A lock of hair from the temple down, tucked behind the ear (so the ear lobe and what hangs
// from it show) and falling in front of the shoulder.
Path sideLock(int side, double bottom, double width, bool wavy)
{
    // Shorter locks are lengthened to 268, so the 246, 250 and 262 that some styles pass all give
    // the same length. It also keeps len at 20 or more, so the points below 248 have room.
    bottom = std::max(bottom, 268.0);
    Path right;
    right.push_back({sx(1, 55), 168});
    right.push_back({sx(1, 61), 190});
    right.push_back({sx(1, 65), 216});
    right.push_back({sx(1, 64), 248});
    const double len = bottom - 248;
    // One step for about 40 units of length, at least two. A lock down to 400 has len = 152 and
    // gets 3 steps; one down to 420 has 172 and gets 4.
    const int steps = std::max(2, static_cast<int>(len / 40));
    for (int i = 1; i <= steps; ++i) {
        const double y = 248 + len * i / steps;
        const double wob = wavy ? ((i % 2) ? 7 : -5) : 0;
        right.push_back({sx(1, 58 + i * 1.5 + wob), y - 10});
    }
    right.push_back(sharp(sx(1, 62 + (wavy ? 4 : 0)), bottom));
    // Back up along the outer edge. It moves out by 3 a step against 1.5 on the inner edge, so the
    // lock widens downwards. Both edges wobble the same way at the same step, so a wavy lock
    // swings as a whole instead of swelling and pinching.
    for (int i = steps; i >= 1; --i) {
        const double y = 248 + len * i / steps;
        const double wob = wavy ? ((i % 2) ? 8 : -6) : 0;
        right.push_back({sx(1, 56 + width + i * 3.0 + wob), y - 20});
    }
    right.push_back({sx(1, 62 + width), 204});
    right.push_back({sx(1, 62), 160});
    // The lock is built on the right only and mirrored about the centre line for the other side,
    // so both sides stay alike.
    return side > 0 ? right : mirrorX(right, kCx);
}

// The hair down the back, behind the body, ending in a row of tips.
Path backHair(double bottom, double half, bool wavy, double top = 112)
{
    // Only the right half is listed, from the top centre to the bottom centre; mirrored() supplies
    // the other half. The first and last points therefore have to lie on the centre line.
    Path right = {{kCx, top}, {sx(1, 46), top + 8}, {sx(1, 70), 150}, {sx(1, 78), 210}};
    const int steps = std::max(2, static_cast<int>((bottom - 250) / 50));
    for (int i = 0; i <= steps; ++i) {
        // The side ends 30 above the bottom, where its distance from the centre has gone from 82
        // to half. For bottom = 480 and half = 98 there are 4 steps, from y = 250 to y = 450.
        const double y = 250 + (bottom - 280) * i / steps;
        const double x = 82 + (half - 82) * i / steps + (wavy ? ((i % 2) ? 10 : -4) : 0);
        right.push_back({sx(1, x), y});
    }
    // An even count puts a tip, not a notch, on the centre line where the halves meet. With bottom
    // = 480 and half = 98 the points lie at 98, 73.5, 49, 24.5 and 0 from the centre, at heights
    // 480, 458, 480, 458 and 474.
    const int tips = 4;
    for (int i = 0; i <= tips; ++i) {
        const double x = half * (1.0 - static_cast<double>(i) / tips);
        // Soft tips with the notches between them drawn in.
        right.push_back(i % 2 ? sharp(sx(1, x), bottom - 22) : P{sx(1, x), bottom - (i == tips ? 6 : 0)});
    }
    return mirrored(right, kCx);
}

void backStrands(cairo_t* cr, double bottom, double half, const HairColours& c)
{
    for (int side : {-1, 1}) {
        for (int i = 0; i < 2; ++i) {
            // The second strand starts further out but ends further in, so the two cross: with
            // half = 98 they run from 70 to 80 and from 78 to 64. Both stop 30 above the bottom,
            // clear of the notches, which reach up 22.
            const double x0 = 70 + i * 8, x1 = half - 18 - i * 16;
            strand(
                cr,
                {{sx(side, x0), 220}, {sx(side, (x0 + x1) / 2 + 6), (220 + bottom) / 2}, {sx(side, x1), bottom - 30}},
                c);
        }
    }
}

void ahoge(cairo_t* cr, const HairColours& c, double top)
{
    // The one stubborn strand on top.
    const Path s = {{sx(1, 2), top + 6},
                    {sx(1, 10), top - 8},
                    sharp(sx(1, 26), top - 12),
                    {sx(1, 14), top - 2},
                    {sx(1, 10), top + 8}};
    cairo_new_path(cr);
    curve(cr, s);
    fillColourPreserve(cr, c.main);
    strokeInk(cr, 2.4);
}

// The defaults are the plain long style, which hairLong() uses as they stand; changing one changes
// that drawing. hairWavy() sets its own lengths and widths.
struct LongStyle {
    double lockBottom = 400, lockWidth = 24, backBottom = 480, backHalf = 98;
    bool wavy = false;
    bool tips = true;
};

void longHair(const Look& look, const Layers& layers, const LongStyle& st)
{
    const HairColours c = coloursOf(look);
    const Fringe fringe = fringeOf(look);
    const double top = 110;
    // Behind the body.
    cairo_t* back = layers.back();
    // Each role moves one step darker: the shade becomes the fill and the deep tone is darkened
    // again for the strands. This sets the hair behind apart from the locks in front.
    const HairColours backColours{c.shade, c.deep, warmDarker(c.deep, 0.2), c.main};
    // The back is drawn first because back() falls back to the front picture when the item has a
    // single part. In the other order it would then cover the crown and the locks.
    hairFill(back, {backHair(st.backBottom, st.backHalf, st.wavy)}, backColours);
    backStrands(back, st.backBottom, st.backHalf, backColours);
    // In front: the two locks, then the crown over them.
    cairo_t* cr = layers.front();
    const Path cap = crown(fringe, top, 68, 196);
    hairFill(
        cr,
        {sideLock(-1, st.lockBottom, st.lockWidth, st.wavy), sideLock(1, st.lockBottom, st.lockWidth, st.wavy), cap},
        c);
    for (int side : {-1, 1}) {
        strand(cr,
               {{sx(side, 60), 210},
                {sx(side, 62 + (st.wavy ? 6 : 2)), (210 + st.lockBottom) / 2},
                {sx(side, 64), st.lockBottom - 20}},
               c);
    }
    shine(cr, cap, c, 132);
    crownStrands(cr, fringe, top, c);
    // One id has the strand regardless of its seed; among the others it appears when a pick of
    // three gives 0. It is drawn after the crown, so its root lies on top of the hair.
    if (look.item.id == "1055" || look.pick(3, 5) == 0) {
        ahoge(cr, c, top);
    }
}

void tie(cairo_t* cr, double x, double y, const Look& look)
{
    // The conditional applies to the whole "or": a name with a bow or a ribbon, or an even pick,
    // gives rose, anything else the trim colour. The shape below uses another salt, so without
    // those words a round tie can be rose and a bow can have the trim colour.
    const Colour t = look.named({"蝴蝶结", "丝带"}) || look.pick(2, 9) == 0 ? colours::kRose : look.trim();
    if (look.named({"蝴蝶结", "丝带"}) || look.pick(3, 8) == 0) {
        bow(cr, x, y, 30, t);
    } else {
        cairo_new_path(cr);
        ellipse(cr, x, y, 8, 8);
        fillColourPreserve(cr, t);
        shade(cr, t, 0.6);
        strokeInk(cr, 2.2);
    }
}

} // namespace

void hairLong(const Look& look, const Layers& layers)
{
    longHair(look, layers, {});
}

void hairWavy(const Look& look, const Layers& layers)
{
    LongStyle st;
    st.wavy = true;
    st.lockBottom = 420;
    st.lockWidth = 28;
    st.backBottom = 500;
    st.backHalf = 108;
    longHair(look, layers, st);
}

void hairTwintails(const Look& look, const Layers& layers)
{
    const HairColours c = coloursOf(look);
    const HairColours backColours{c.shade, c.deep, warmDarker(c.deep, 0.2), c.main};
    const bool curly = look.named({"卷"}) || look.pick(2, 1) == 0;
    const double bottom = look.pick(2, 2) ? 470 : 400;
    cairo_t* back = layers.back();
    std::vector<Path> tails;
    for (int side : {-1, 1}) {
        // Each tail goes down its outer edge, to a sharp tip, and back up the inner edge. Without
        // curls it narrows from 27 wide at the first step (102 and 75 from the centre) to 15 at
        // the last (78 and 63).
        Path t = {{sx(side, 60), 150}, {sx(side, 86), 146}, {sx(side, 108), 190}};
        const int steps = 5;
        for (int i = 1; i <= steps; ++i) {
            const double y = 190 + (bottom - 190) * i / steps;
            const double x = 108 - i * 6 + (curly ? ((i % 2) ? 10 : -6) : 0);
            t.push_back({sx(side, x), y});
        }
        t.push_back(sharp(sx(side, 66), bottom + 10));
        for (int i = steps; i >= 1; --i) {
            const double y = 180 + (bottom - 200) * i / steps;
            const double x = 78 - i * 3 + (curly ? ((i % 2) ? 8 : -4) : 0);
            t.push_back({sx(side, x), y});
        }
        tails.push_back(t);
    }
    // The short hair behind the head joins the same union, so the tails grow out of it with no
    // line between them.
    tails.push_back(backHair(262, 76, false));
    hairFill(back, tails, backColours);
    for (int side : {-1, 1}) {
        strand(back, {{sx(side, 82), 180}, {sx(side, 92), (180 + bottom) / 2}, {sx(side, 76), bottom - 20}},
               backColours);
    }
    cairo_t* cr = layers.front();
    const Fringe fringe = fringeOf(look);
    const Path cap = crown(fringe, 112, 67, 200);
    hairFill(cr, {sideLock(-1, 246, 14, false), sideLock(1, 246, 14, false), cap}, c);
    shine(cr, cap, c, 134);
    crownStrands(cr, fringe, 112, c);
    // The ties go on last and on the front picture, over the edge of the crown where the tails
    // behind it begin (60 from the centre, at 150).
    for (int side : {-1, 1}) {
        tie(cr, sx(side, 64), 152, look);
    }
}

void hairPonytail(const Look& look, const Layers& layers)
{
    const HairColours c = coloursOf(look);
    const HairColours backColours{c.shade, c.deep, warmDarker(c.deep, 0.2), c.main};
    // The tail, its strand and the tie all take this one side, so they stay together.
    const int side = look.pick(2, 1) ? 1 : -1;
    // The tail swings out from the back of the crown to one side and falls behind the shoulder.
    const Path tail = {{sx(side, 20), 112},  {sx(side, 60), 104}, {sx(side, 96), 132},
                       {sx(side, 104), 200}, {sx(side, 98), 290}, sharp(sx(side, 82), 392),
                       {sx(side, 76), 300},  {sx(side, 70), 220}, {sx(side, 40), 150}};
    cairo_t* back = layers.back();
    // The tail rises to 104, above the crown's top at 110, and reaches 104 sideways where the
    // crown ends at 66. That is why it shows although the front picture covers its root.
    hairFill(back, {tail, backHair(250, 74, false)}, backColours);
    strand(back, {{sx(side, 80), 150}, {sx(side, 94), 240}, {sx(side, 86), 350}}, backColours);
    cairo_t* cr = layers.front();
    const Fringe fringe = fringeOf(look);
    const Path cap = crown(fringe, 110, 66, 198);
    hairFill(cr, {sideLock(-1, 262, 12, false), sideLock(1, 262, 12, false), cap}, c);
    shine(cr, cap, c, 132);
    crownStrands(cr, fringe, 110, c);
    tie(cr, sx(side, 46), 120, look);
}

void hairBraid(const Look& look, const Layers& layers)
{
    const HairColours c = coloursOf(look);
    const HairColours backColours{c.shade, c.deep, warmDarker(c.deep, 0.2), c.main};
    cairo_t* back = layers.back();
    hairFill(back, {backHair(300, 80, false)}, backColours);
    cairo_t* cr = layers.front();
    const Fringe fringe = fringeOf(look);
    const Path cap = crown(fringe, 112, 67, 198);
    // Only the left side gets a lock; the braid takes its place on the right.
    hairFill(cr, {sideLock(-1, 250, 14, false), cap}, c);
    shine(cr, cap, c, 133);
    crownStrands(cr, fringe, 112, c);
    // One braid over the viewer's right shoulder: plaits that shrink as they go down.
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        // t runs from 0 at the first plait to 1 at the last. The heights go from 214 to 438 in
        // steps of 28 while r shrinks from 15 to 10. The sine swings the braid out by up to 14
        // near t = 0.6 and leaves it about 7 out at the end.
        const double t = static_cast<double>(i) / (n - 1);
        const double x = sx(1, 58 + std::sin(t * 2.6) * 14);
        const double y = 214 + t * 224;
        const double r = 15 - t * 5;
        for (int k : {-1, 1}) {
            cairo_new_path(cr);
            // The ellipse is tilted by building it in a turned space. Cairo's restore brings back
            // the old space but keeps the path, so the fill, shading and outline below still work
            // on the tilted shape.
            cairo_save(cr);
            cairo_translate(cr, x + k * r * 0.35, y);
            cairo_rotate(cr, k * 0.5);
            ellipse(cr, 0, 0, r * 0.62, r);
            cairo_restore(cr);
            fillColourPreserve(cr, k > 0 ? c.main : warmDarker(c.main, 0.08));
            shade(cr, c.main, 0.6);
            strokeInk(cr, 2.2);
        }
    }
    // These repeat the loop's formulas for t = 1, plus 10 downwards. A change to the braid's
    // length or sway has to be made here too, or the tuft and its tie come loose from the last
    // plait.
    const double endY = 214 + 224 + 10;
    const double endX = sx(1, 58 + std::sin(2.6) * 14);
    const Path tuft = {
        {endX - 6, endY}, {endX + 6, endY}, {endX + 9, endY + 22}, sharp(endX, endY + 34), {endX - 9, endY + 22}};
    cairo_new_path(cr);
    curve(cr, tuft);
    fillColourPreserve(cr, c.main);
    strokeInk(cr, 2.2);
    tie(cr, endX, endY, look);
}

void hairBob(const Look& look, const Layers& layers)
{
    const HairColours c = coloursOf(look);
    cairo_t* cr = layers.front();
    const Fringe fringe = fringeOf(look);
    // The strands and both sides are measured from this value, so either length keeps the same
    // shape at the hem.
    const double bottom = look.pick(2, 1) ? 262 : 248;
    // The bob's sides, curving in under the jaw.
    std::vector<Path> parts;
    for (int side : {-1, 1}) {
        parts.push_back({{sx(side, 52), 166},
                         {sx(side, 54), 214},
                         {sx(side, 52), bottom - 14},
                         sharp(sx(side, 50), bottom),
                         {sx(side, 66), bottom + 4},
                         {sx(side, 80), bottom - 12},
                         {sx(side, 78), 190},
                         {sx(side, 66), 150}});
    }
    const Path cap = crown(fringe, 112, 70, 198);
    parts.push_back(cap);
    // The sides and the crown are filled together, all on the front picture; the bob draws nothing
    // behind the body.
    hairFill(cr, parts, c);
    shine(cr, cap, c, 134);
    crownStrands(cr, fringe, 112, c);
    for (int side : {-1, 1}) {
        strand(cr, {{sx(side, 64), 190}, {sx(side, 70), 230}, {sx(side, 64), bottom - 6}}, c);
    }
    // The clip appears for its words in the name or when a pick of three gives 0. It turns gold
    // only when the name has the word for gold, so a picked one is usually rose.
    if (look.named({"发卡", "夹"}) || look.pick(3, 3) == 0) {
        cairo_new_path(cr);
        roundedRect(cr, sx(1, 22), 150, 22, 6, 3);
        fillColourPreserve(cr, look.named({"金"}) ? hex(0xe0c070) : colours::kRose);
        strokeInk(cr, 1.6);
    }
}

void hairShort(const Look& look, const Layers& layers)
{
    const HairColours c = coloursOf(look);
    cairo_t* cr = layers.front();
    // Short and a little messy: tufts over the ears and a light fringe.
    std::vector<Path> parts;
    for (int side : {-1, 1}) {
        parts.push_back({{sx(side, 54), 160},
                         {sx(side, 58), 196},
                         sharp(sx(side, 56), 212),
                         {sx(side, 63), 206},
                         sharp(sx(side, 68), 216),
                         {sx(side, 70), 192},
                         {sx(side, 66), 150}});
    }
    // The fringe is fixed here, and crownStrands() below must be given the same one. The words for
    // a fringe in the item's name have no effect on this style.
    const Path cap = crown(Fringe::Wispy, 114, 66, 196);
    parts.push_back(cap);
    // One tuft swept up on top, its root hidden under the crown.
    const Path tuft = {{sx(-1, 14), 124}, {sx(-1, 4), 106}, sharp(sx(1, 16), 98), {sx(1, 6), 112}, {sx(1, 10), 126}};
    cairo_new_path(cr);
    curve(cr, tuft);
    fillColourPreserve(cr, c.main);
    strokeInk(cr, 2.2);
    // This has to follow the tuft: the fill hides the ink outline of its root, which would
    // otherwise cross the crown.
    hairFill(cr, parts, c);
    shine(cr, cap, c, 134);
    crownStrands(cr, Fringe::Wispy, 114, c);
}

void hairBun(const Look& look, const Layers& layers)
{
    const HairColours c = coloursOf(look);
    cairo_t* cr = layers.front();
    const bool twoBuns = look.named({"丸子头", "双"}) ? look.pick(2, 1) == 0 : look.pick(3, 1) == 0;
    std::vector<Path> parts;
    for (int side : {-1, 1}) {
        // Loose strands by the ears.
        parts.push_back({{sx(side, 55), 170},
                         {sx(side, 62), 205},
                         {sx(side, 66), 236},
                         sharp(sx(side, 68), 258),
                         {sx(side, 72), 232},
                         {sx(side, 70), 196},
                         {sx(side, 62), 164}});
    }
    const Fringe fringe = fringeOf(look);
    const Path cap = crown(fringe, 114, 66, 196);
    parts.push_back(cap);
    // The buns are drawn before the crown so that it covers their lower part. The single bun spans
    // 80 to 128 and the crown starts at 114, so the bun seems to sit behind the top of the head.
    cairo_t* buns = cr;
    if (twoBuns) {
        for (int side : {-1, 1}) {
            cairo_new_path(buns);
            ellipse(buns, sx(side, 50), 124, 24, 22);
            fillColourPreserve(buns, c.main);
            shade(buns, c.main, 0.8);
            strokeInk(buns);
            strand(buns, {{sx(side, 40), 116}, {sx(side, 52), 110}, {sx(side, 62), 122}}, c);
        }
    } else {
        cairo_new_path(buns);
        ellipse(buns, sx(1, 6), 104, 30, 24);
        fillColourPreserve(buns, c.main);
        shade(buns, c.main, 0.8);
        strokeInk(buns);
        strand(buns, {{sx(-1, 14), 100}, {sx(1, 6), 90}, {sx(1, 26), 104}}, c);
        strand(buns, {{sx(-1, 10), 112}, {sx(1, 8), 104}, {sx(1, 24), 114}}, c);
    }
    hairFill(cr, parts, c);
    shine(cr, cap, c, 136);
    crownStrands(cr, fringe, 114, c);
    // The trimmings come after the fill because they lie over the join of bun and crown. Two buns
    // get a tie each; a single one gets either a hairpin or one tie at its base.
    if (twoBuns) {
        for (int side : {-1, 1}) {
            tie(cr, sx(side, 40), 140, look);
        }
    } else if (look.named({"簪"}) || look.pick(2, 2) == 0) {
        // The same line is drawn twice, wide in ink and then narrower in gold, which leaves an ink
        // edge of 1 on either side of the pin.
        line(cr, {{sx(-1, 30), 96}, {sx(1, 44), 118}}, 4.5, colours::kInk, false);
        line(cr, {{sx(-1, 30), 96}, {sx(1, 44), 118}}, 2.5, hex(0xe0c070), false);
        cairo_new_path(cr);
        ellipse(cr, sx(-1, 30), 96, 5, 5);
        fillColourPreserve(cr, colours::kRose);
        strokeInk(cr, 1.4);
    } else {
        tie(cr, sx(1, 6), 126, look);
    }
}

} // namespace content::garment
