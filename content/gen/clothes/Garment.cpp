/*
 * Turns a clothes item into a Look, finds the drawing function for its shape, and supplies the
 * tools those functions share. A Look settles the colours, print and name-driven details once, and
 * the fabric painters read them from it. Both painters work on cairo's current path in a fixed
 * order of fill, print, shade and ink, and treat sheer cloth separately. Sleeves and leg tubes are
 * built from the body's own lines and widths, so clothes follow the figure.
 */
#include "content/gen/clothes/Garment.h"

#include <cmath>
#include <map>

namespace content::garment {

using namespace ink;
using body::kCx;

// Reduces the item to what the drawers need. A second colour equal to the first does not count as
// two colours.
Look::Look(const ClothesItem& it) : item(it)
{
    main = fromRgb(it.primary);
    second = fromRgb(it.secondary);
    twoColours = it.hasSecondary && !(it.primary == it.secondary);
    if (!twoColours) {
        // Gives second a usable value in every case, darker for a light main colour and lighter
        // for a dark one, so callers that need a real second colour must check twoColours.
        second = luminance(main) > 0.55 ? warmDarker(main, 0.25) : warmLighter(main, 0.45);
    }
    motif = it.motif();
    // A motif takes precedence: with one present, the print stays empty and any pattern on the
    // item is ignored.
    if (motif.empty()) {
        print = it.pattern;
    }
    seed = hashText(it.id);
    sheer = named({"透明", "果冻", "水晶"});
    tulle = named({"纱裙", "纱长裙", "薄纱", "蓬蓬"});
}

// Hashes the item's seed with the salt and returns a number from 0 to n - 1. The same id and salt
// give the same answer, so a drawing can be repeated. Changing a salt or n in a drawer changes the
// look of existing items. The unsigned arithmetic is meant to wrap.
int Look::pick(int n, int salt) const
{
    if (n <= 1) {
        return 0;
    }
    std::uint32_t h = seed ^ (0x9e3779b9u * static_cast<std::uint32_t>(salt + 1));
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return static_cast<int>(h % static_cast<std::uint32_t>(n));
}

// True if any one word occurs anywhere in the name. The bytes are compared as they are, so names
// must use the same encoding as the words in the source.
bool Look::named(std::initializer_list<const char*> words) const
{
    for (const char* w : words) {
        if (item.name.find(w) != std::string::npos) {
            return true;
        }
    }
    return false;
}

Colour Look::trim() const
{
    if (twoColours) {
        return second;
    }
    return luminance(main) > 0.7 ? warmDarker(main, 0.35) : warmLighter(main, 0.6);
}

// An unknown shape gives a null pointer, which the caller must check before calling it. A new
// drawer can only be found by name once it is listed here.
Drawer drawerFor(const std::string& shape)
{
    static const std::map<std::string, Drawer> drawers = {
        {"hair.long", hairLong},
        {"hair.wavy", hairWavy},
        {"hair.twintails", hairTwintails},
        {"hair.ponytail", hairPonytail},
        {"hair.braid", hairBraid},
        {"hair.bob", hairBob},
        {"hair.short", hairShort},
        {"hair.bun", hairBun},
        {"dress.aline", dressAline},
        {"dress.sundress", dressSundress},
        {"dress.qipao", dressQipao},
        {"dress.mini", dressMini},
        {"dress.maxi", dressMaxi},
        {"dress.kimono", dressKimono},
        {"dress.gown", dressGown},
        {"dress.princess", dressPrincess},
        {"coat.cardigan", coatCardigan},
        {"coat.blazer", coatBlazer},
        {"coat.puffer", coatPuffer},
        {"coat.jacket", coatJacket},
        {"coat.trench", coatTrench},
        {"coat.hoodie", coatHoodie},
        {"coat.cape", coatCape},
        {"top.tshirt", topTshirt},
        {"top.blouse", topBlouse},
        {"top.shirt", topShirt},
        {"top.sweater", topSweater},
        {"top.tank", topTank},
        {"top.sailor", topSailor},
        {"top.crop", topCrop},
        {"bottom.skirt", bottomSkirt},
        {"bottom.pleated", bottomPleated},
        {"bottom.longskirt", bottomLongskirt},
        {"bottom.shorts", bottomShorts},
        {"bottom.jeans", bottomJeans},
        {"bottom.trousers", bottomTrousers},
        {"bottom.overall", bottomOverall},
        {"socks.ankle", socksAnkle},
        {"socks.knee", socksKnee},
        {"socks.thigh", socksThigh},
        {"socks.tights", socksTights},
        {"shoes.sneakers", shoesSneakers},
        {"shoes.flats", shoesFlats},
        {"shoes.sandals", shoesSandals},
        {"shoes.boots", shoesBoots},
        {"shoes.heels", shoesHeels},
        {"shoes.tallboots", shoesTallboots},
        {"acc.necklace", accNecklace},
        {"acc.scarf", accScarf},
        {"acc.earrings", accEarrings},
        {"acc.hat", accHat},
        {"acc.crown", accCrown},
        {"acc.headband", accHeadband},
        {"acc.glasses", accGlasses},
        {"acc.bag", accBag},
        {"acc.bracelet", accBracelet},
        {"acc.wand", accWand},
        {"acc.backpack", accBackpack},
        {"acc.wings", accWings},
        {"acc.anklet", accAnklet},
    };
    const auto it = drawers.find(shape);
    return it == drawers.end() ? nullptr : it->second;
}

namespace {

// How much of a see-through fabric's colour shows.
constexpr double kSheerAlpha = 0.62;

// Expects the garment's outline as the current path and leaves it there, since shading and inking
// still need it.
void layPrint(cairo_t* cr, const Look& look, const Fabric& f, const Colour& ground)
{
    if (!f.print || look.print.empty()) {
        return;
    }
    double x0, y0, x1, y1;
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Saving cairo's state does not save the path, and drawing the print replaces it, so a copy is
    // kept and put back after the clip is lifted.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    pattern::print(cr, look.print, pattern::printColour(ground, look.second), x0, y0, x1, y1, f.vertical);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

} // namespace

// Paints one closed outline in the fabric's own colour, or in the main colour if none is given.
void fabric(cairo_t* cr, const Path& outline, const Look& look, const Fabric& f)
{
    const Colour ground = f.colour ? *f.colour : look.main;
    cairo_new_path(cr);
    if (f.smooth) {
        curve(cr, outline, true);
    } else {
        polygon(cr, outline);
    }
    if (look.sheer) {
        // The fill at part strength, the outline whole.
        cairo_path_t* path = cairo_copy_path(cr);
        // Fill, print and shading are put together at full strength in a group, then laid down
        // once at 0.62. Fading each on its own would let them build up unevenly.
        cairo_push_group(cr);
        fillColourPreserve(cr, ground);
        layPrint(cr, look, f, ground);
        shade(cr, ground, f.shade);
        cairo_new_path(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, kSheerAlpha);
        // The outline returns after the group is painted, so the ink is drawn at full strength.
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
        strokeInk(cr);
        return;
    }
    fillColourPreserve(cr, ground);
    layPrint(cr, look, f, ground);
    shade(cr, ground, f.shade);
    strokeInk(cr);
}

// Paints overlapping outlines as one shape with ink only round the outside. Pieces that merely
// touch, without overlapping, would leave a line between them.
void fabricUnion(cairo_t* cr, const std::vector<Path>& outlines, const Look& look, const Fabric& f)
{
    const Colour ground = f.colour ? *f.colour : look.main;
    cairo_new_path(cr);
    for (const Path& p : outlines) {
        if (f.smooth) {
            // All pieces must turn the same way: under the winding rule two opposite turns cancel
            // to zero, and the overlap would become a hole.
            curve(cr, clockwise(p), true);
        } else {
            polygon(cr, clockwise(p));
        }
    }
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (look.sheer) {
        // The outline alone (the fill would hide its inner half), then the fill at part strength.
        cairo_path_t* path = cairo_copy_path(cr);
        cairo_push_group(cr);
        // Half of the double-width stroke falls inside the shape. Clearing the interior removes
        // that half and the lines where pieces cross, leaving one outline width outside. This is
        // done in a group so that the clearing does not erase what is already on the canvas.
        strokeInkPreserve(cr, kOutline * 2);
        setColour(cr, colours::kWhite);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        cairo_push_group(cr);
        cairo_append_path(cr, path);
        fillColourPreserve(cr, ground);
        layPrint(cr, look, f, ground);
        shade(cr, ground, f.shade, outlines.size() == 1);
        cairo_new_path(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, kSheerAlpha);
        cairo_path_destroy(path);
        cairo_restore(cr);
        cairo_new_path(cr);
        return;
    }
    // The ink comes before the fill, unlike in fabric(): the fill then covers the inner half of
    // the stroke and the crossing lines, so the visible outline is half of this width.
    strokeInkPreserve(cr, kOutline * 2);
    fillColourPreserve(cr, ground);
    layPrint(cr, look, f, ground);
    shade(cr, ground, f.shade, outlines.size() == 1);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void fold(cairo_t* cr, const Path& pts, double alpha)
{
    line(cr, pts, 1.3, withAlpha(colours::kInk, alpha));
}

void seam(cairo_t* cr, const Path& pts, double width)
{
    line(cr, pts, width);
}

void stitches(cairo_t* cr, const Path& pts, const Colour& c)
{
    cairo_save(cr);
    // Dashes scale with the line weight, so at weight 2 they are 8 long with gaps of 6. The save
    // and restore around them keep later lines solid.
    const double dash[] = {4.0 * lineWeight(), 3.0 * lineWeight()};
    cairo_set_dash(cr, dash, 2, 0);
    line(cr, pts, 1.2, c);
    cairo_restore(cr);
}

// Strings small ovals along the points. Fewer than two points add none.
void lace(cairo_t* cr, const std::vector<P>& pts, const Colour& c, double size)
{
    cairo_new_path(cr);
    for (size_t i = 1; i < pts.size(); ++i) {
        const P& a = pts[i - 1];
        const P& b = pts[i];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        // Spacing is about 1.6 sizes. A 40-unit segment at size 5 gets 40 / 8 = 5 ovals, each 8.5
        // wide and so just overlapping the next. Short segments still get one.
        const int n = std::max(1, static_cast<int>(len / (size * 1.6)));
        for (int k = 0; k < n; ++k) {
            const double t = (k + 0.5) / n;
            ellipse(cr, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, size * 0.85, size * 0.7);
        }
    }
    fillColourPreserve(cr, c);
    strokeInk(cr, 1.4);
}

P armAt(int side, double t)
{
    return along(body::armLine(side), t);
}

// Measured on one arm only; callers use the result for both sides.
double armHalfAt(double t)
{
    return widthAlong(body::armLine(1), body::armWidths(), t);
}

// Cuts the arm line between t0 and t1 and widens it, blending from extra at the start to flare at
// the end. With extra 8 and flare 17, the middle gains 12.5.
Path sleeve(int side, double t0, double t1, double extra, double flare, bool roundEnd)
{
    std::vector<P> l;
    std::vector<double> w;
    slice(body::armLine(side), body::armWidths(), t0, t1, l, w, 6);
    for (size_t i = 0; i < w.size(); ++i) {
        // Needs at least two widths from slice(), since a single one would divide by zero.
        const double f = static_cast<double>(i) / (w.size() - 1);
        w[i] += extra + (flare - extra) * f;
    }
    return tube(l, w, true, roundEnd);
}

// Samples the leg at seven heights from y0 to y1, both included, and widens it as sleeve() does.
// With extra 4 and flare 10 the additions are 4, 5, 6 and so on up to 10.
Path legTube(int side, double y0, double y1, double extra, double flare, bool roundEnd)
{
    std::vector<P> l;
    std::vector<double> w;
    const int steps = 6;
    for (int i = 0; i <= steps; ++i) {
        const double y = y0 + (y1 - y0) * i / steps;
        l.push_back({body::legCentreAt(side, y), y});
        w.push_back(body::legHalfAt(y) + extra + (flare - extra) * i / steps);
    }
    return tube(l, w, false, roundEnd);
}

} // namespace content::garment
