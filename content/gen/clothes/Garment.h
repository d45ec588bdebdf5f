#pragma once
// Garment: what every clothes drawing shares. A Look is one item's colours, print and the
// details its name asks for ("蝴蝶结" gives a bow, "草帽" a straw hat); Layers are the item's
// worn pictures being drawn (part 1 over the body, parts 2 and 3 behind it), all in design
// coordinates against the body of Body.h. drawerFor() finds the drawing of a shape of
// content/shapes.txt. Pure drawing; any thread.
#include "content/gen/clothes/Body.h"
#include "content/gen/clothes/Patterns.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace content::garment {

using ink::Colour;
using ink::P;
using ink::Path;

struct Look {
    explicit Look(const ClothesItem& item);

    const ClothesItem& item;
    Colour main;   // the fabric
    Colour second; // trims, prints, the hair's shade
    bool twoColours = false;
    std::string print;      // "dots", "stripes", ... or "" (a motif is not a print)
    std::string motif;      // "robot", ... for "motif:NAME"
    std::uint32_t seed = 0; // stable per id: picks among the variants of a shape
    bool sheer = false;     // see-through (a clear raincoat, jelly sandals): the fill lets the body show
    bool tulle = false;     // a veil of tulle over a skirt

    // One of n variants; different salts give independent choices.
    int pick(int n, int salt = 0) const;
    // True when the item's name contains any of the words.
    bool named(std::initializer_list<const char*> words) const;
    // A colour for small trims that shows against the fabric.
    Colour trim() const;
};

// The item's worn pictures while they are drawn: part 1 lies over the body, 2 and 3 behind.
struct Layers {
    cairo_t* part[3] = {nullptr, nullptr, nullptr};
    int count = 1;
    cairo_t* front() const { return part[0]; }
    cairo_t* back() const { return part[count > 1 ? 1 : 0]; } // the second part (or the front)
    cairo_t* third() const { return part[count > 2 ? 2 : (count > 1 ? 1 : 0)]; }
};

using Drawer = void (*)(const Look&, const Layers&);
Drawer drawerFor(const std::string& shape); // null for a shape nobody draws

// Some accessory shapes draw different things by the item's name ("麦克风" a microphone, "雨伞"
// an umbrella): for such a shape, the words of each of its drawings, in the order they are
// tried; empty for a shape whose drawing does not depend on the name.
const std::vector<std::vector<const char*>>& drawingWords(const std::string& shape);
// The drawing the item's name asks for: the first whose words the name contains. Throws when
// the name holds none, so that a new item is never drawn as something its name does not say.
int namedDrawing(const Look& look);

// Fills a closed outline with the look's fabric: its colour, its print, the soft shading and the
// ink outline.
struct Fabric {
    bool print = true;     // lay the print
    bool vertical = false; // stripes run downwards
    double shade = 1.0;
    bool smooth = true;             // curves through the points, else straight lines
    const Colour* colour = nullptr; // another colour than the look's main one
};
void fabric(cairo_t* cr, const Path& outline, const Look& look, const Fabric& f = {});
// The same for several outlines that make one piece (no lines where they overlap).
void fabricUnion(cairo_t* cr, const std::vector<Path>& outlines, const Look& look, const Fabric& f = {});
// Soft folds: thin, faint lines.
void fold(cairo_t* cr, const Path& pts, double alpha = 0.35);
// A seam or a hem line in the ink.
void seam(cairo_t* cr, const Path& pts, double width = ink::kFineLine);
// Stitches: a dashed line.
void stitches(cairo_t* cr, const Path& pts, const Colour& c);
// A row of small scallops (lace) along a polyline, hanging down from it.
void lace(cairo_t* cr, const std::vector<P>& along, const Colour& c, double size = 6);

// Sleeves and legs follow the limbs of Body.h. `extra` is how much looser than the limb the
// fabric is at the start, `flare` at the end; t0, t1 are fractions along the limb.
Path sleeve(int side, double t0, double t1, double extra, double flare, bool roundEnd = false);
P armAt(int side, double t);
double armHalfAt(double t);
Path legTube(int side, double y0, double y1, double extra, double flare, bool roundEnd = false);

// The drawings of the eight categories (Hair.cpp, Dresses.cpp, ...).
void hairLong(const Look&, const Layers&);
void hairWavy(const Look&, const Layers&);
void hairTwintails(const Look&, const Layers&);
void hairPonytail(const Look&, const Layers&);
void hairBraid(const Look&, const Layers&);
void hairBob(const Look&, const Layers&);
void hairShort(const Look&, const Layers&);
void hairBun(const Look&, const Layers&);

void dressAline(const Look&, const Layers&);
void dressSundress(const Look&, const Layers&);
void dressQipao(const Look&, const Layers&);
void dressMini(const Look&, const Layers&);
void dressMaxi(const Look&, const Layers&);
void dressKimono(const Look&, const Layers&);
void dressGown(const Look&, const Layers&);
void dressPrincess(const Look&, const Layers&);

void coatCardigan(const Look&, const Layers&);
void coatBlazer(const Look&, const Layers&);
void coatPuffer(const Look&, const Layers&);
void coatJacket(const Look&, const Layers&);
void coatTrench(const Look&, const Layers&);
void coatHoodie(const Look&, const Layers&);
void coatCape(const Look&, const Layers&);

void topTshirt(const Look&, const Layers&);
void topBlouse(const Look&, const Layers&);
void topShirt(const Look&, const Layers&);
void topSweater(const Look&, const Layers&);
void topTank(const Look&, const Layers&);
void topSailor(const Look&, const Layers&);
void topCrop(const Look&, const Layers&);

void bottomSkirt(const Look&, const Layers&);
void bottomPleated(const Look&, const Layers&);
void bottomLongskirt(const Look&, const Layers&);
void bottomShorts(const Look&, const Layers&);
void bottomJeans(const Look&, const Layers&);
void bottomTrousers(const Look&, const Layers&);
void bottomOverall(const Look&, const Layers&);

void socksAnkle(const Look&, const Layers&);
void socksKnee(const Look&, const Layers&);
void socksThigh(const Look&, const Layers&);
void socksTights(const Look&, const Layers&);

void shoesSneakers(const Look&, const Layers&);
void shoesFlats(const Look&, const Layers&);
void shoesSandals(const Look&, const Layers&);
void shoesBoots(const Look&, const Layers&);
void shoesHeels(const Look&, const Layers&);
void shoesTallboots(const Look&, const Layers&);

void accNecklace(const Look&, const Layers&);
void accScarf(const Look&, const Layers&);
void accEarrings(const Look&, const Layers&);
void accHat(const Look&, const Layers&);
void accCrown(const Look&, const Layers&);
void accHeadband(const Look&, const Layers&);
void accGlasses(const Look&, const Layers&);
void accBag(const Look&, const Layers&);
void accBracelet(const Look&, const Layers&);
void accWand(const Look&, const Layers&);
void accBackpack(const Look&, const Layers&);
void accWings(const Look&, const Layers&);
void accAnklet(const Look&, const Layers&);

} // namespace content::garment
