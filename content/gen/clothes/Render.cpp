/*
 * Turns a clothes item into pictures in two ways. renderWorn draws it at design size on an
 * oversized canvas, measures what was drawn and crops each part to a box hung from one shared
 * top-right corner. drawParts draws a chosen box at any scale, compose stacks those parts round an
 * optional head or body, and drawScaled runs the two in turn. Both ways check the item through
 * drawerOrThrow and fill a Layers with one context a part, and both set the line weight, which is
 * shared state, before drawing.
 */
#include "content/gen/clothes/Render.h"

#include "content/gen/clothes/Body.h"
#include "dressing/ClothesCategory.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace content::render {

using namespace ink;

// Gives the top-right corner of items whose place is a constant, and nothing for those placed by
// their own drawing.
std::optional<std::pair<int, int>> fixedCorner(const std::string& id)
{
    if (id == ClothesCategory::kDefaultHair) {
        return std::make_pair(body::kDefaultHairRight, body::kDefaultHairTop);
    }
    const int n = std::atoi(id.c_str());
    // atoi stops at the first character that is not a digit and ignores leading zeros, so the
    // length is tested too; the number alone would also accept ids of other lengths.
    if (id.size() == 4 && n >= tables::kFirstGiftTshirt && n <= tables::kLastGiftTshirt) {
        return std::make_pair(body::kGiftTeeRight, body::kGiftTeeTop);
    }
    return std::nullopt;
}

namespace {

// The design space with a margin round it, so that a drawing that strays off the screen is
// seen and reported rather than silently cut.
constexpr int kMargin = 64;
// This makes 768 by 1088 pixels, with design point (0, 0) at pixel (64, 64).
constexpr int kCanvasW = 640 + 2 * kMargin, kCanvasH = 960 + 2 * kMargin;

// The part count is checked here, before either caller uses it to size its surfaces and index
// layers.part.
garment::Drawer drawerOrThrow(const ClothesItem& item)
{
    const garment::Drawer d = garment::drawerFor(item.shape);
    if (!d) {
        throw std::runtime_error("clothes " + item.id + ": no drawing for the shape \"" + item.shape + "\"");
    }
    if (item.parts < 1 || item.parts > 3) {
        throw std::runtime_error("clothes " + item.id + ": " + std::to_string(item.parts) + " parts");
    }
    return d;
}

} // namespace

WornArt renderWorn(const ClothesItem& item)
{
    const garment::Drawer draw = drawerOrThrow(item);
    // These vectors own the surfaces and contexts while layers carries bare pointers to them, so
    // they must live until the drawing is done and measured.
    std::vector<Surface> full;
    std::vector<Context> contexts;
    garment::Layers layers;
    layers.count = item.parts;
    for (int i = 0; i < item.parts; ++i) {
        full.push_back(newSurface(kCanvasW, kCanvasH));
        contexts.push_back(newContext(full.back().get()));
        // With the origin moved in by the margin, the drawer can work in plain design coordinates.
        cairo_translate(contexts.back().get(), kMargin, kMargin);
        layers.part[i] = contexts.back().get();
    }
    const garment::Look look(item);
    setLineWeight(1.0);
    draw(look, layers);

    WornArt art;
    art.id = item.id;
    art.category = item.category;
    std::vector<Box> drawn;
    Box all;
    for (int i = 0; i < item.parts; ++i) {
        // The bounds are in canvas pixels and include the margin; taking it off gives design
        // coordinates. A left edge at pixel 60 becomes -4, which is off the screen and throws.
        const Box m = opaqueBounds(full[i].get());
        if (m.empty()) {
            throw std::runtime_error("clothes " + item.id + ": part " + std::to_string(i + 1) + " draws nothing");
        }
        const Box b{m.x0 - kMargin, m.y0 - kMargin, m.x1 - kMargin, m.y1 - kMargin};
        if (b.x0 < 0 || b.y0 < 0 || b.x1 > 640 || b.y1 > 960) {
            throw std::runtime_error("clothes " + item.id + ": part " + std::to_string(i + 1) +
                                     " reaches off the screen");
        }
        drawn.push_back(b);
        all = unite(all, b);
    }
    art.right = all.x1;
    art.top = all.y0;
    // A fixed corner may lie beyond the drawing but never inside it. With the drawing ending at x
    // = 300 and the corner at 310, the picture gains 10 empty columns on the right; ending at 311
    // it throws, since the crop would cut it.
    if (const auto corner = fixedCorner(item.id)) {
        if (all.x1 > corner->first || all.y0 < corner->second) {
            throw std::runtime_error("clothes " + item.id + ": drawn up to (" + std::to_string(all.x1) + ", " +
                                     std::to_string(all.y0) + "), past the corner the game places it at (" +
                                     std::to_string(corner->first) + ", " + std::to_string(corner->second) + ")");
        }
        art.right = corner->first;
        art.top = corner->second;
    }
    art.whole = {all.x0, art.top, art.right, all.y1};
    for (int i = 0; i < item.parts; ++i) {
        // Every part keeps the shared top-right corner; its left and bottom edges are its own.
        const Box box{drawn[i].x0, art.top, art.right, drawn[i].y1};
        art.boxes.push_back(box);
        // crop reads the canvas, so the margin comes back on: design x 100 is pixel 164.
        art.pictures.push_back(
            crop(full[i].get(), {box.x0 + kMargin, box.y0 + kMargin, box.x1 + kMargin, box.y1 + kMargin}));
    }
    return art;
}

// Draws each part on its own surface covering just the box. The surfaces all have the same size,
// which compose relies on to lay them over one another at (0, 0).
std::vector<Surface> drawParts(const ClothesItem& item, const Box& box, double scale, double weight)
{
    const garment::Drawer draw = drawerOrThrow(item);
    // Rounding up keeps a partly covered last pixel: 101 wide at scale 0.5 is 50.5, so 51 pixels.
    // The minimum of 1 keeps a tiny or empty box from asking for a surface of no size.
    const int w = std::max(1, static_cast<int>(std::ceil(box.width() * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(box.height() * scale)));
    std::vector<Surface> parts;
    std::vector<Context> contexts;
    garment::Layers layers;
    layers.count = item.parts;
    for (int i = 0; i < item.parts; ++i) {
        parts.push_back(newSurface(w, h));
        contexts.push_back(newContext(parts.back().get()));
        cairo_scale(contexts.back().get(), scale, scale);
        // Coming after the scale, this shift is in design units, so a point x lands at pixel (x -
        // box.x0) * scale and the box's corner at 0.
        cairo_translate(contexts.back().get(), -box.x0, -box.y0);
        layers.part[i] = contexts.back().get();
    }
    const garment::Look look(item);
    setLineWeight(weight);
    draw(look, layers);
    // The weight outlasts this call, so it goes back to 1.0 for whatever is drawn next, such as
    // the head in compose.
    setLineWeight(1.0);
    for (const Surface& p : parts) {
        cairo_surface_flush(p.get());
    }
    return parts;
}

namespace {

void drawMannequinHead(cairo_t* cr)
{
    // A dressmaker's head: the heroine's head shape in plain cream, with a neck on a stand.
    const ink::Colour cream = colours::kCream;
    cairo_new_path(cr);
    // The neck is 28 wide and centred on kCx. It is drawn before the head, so the head lies in
    // front wherever they overlap.
    roundedRect(cr, body::kCx - 14, 222, 28, 46, 6);
    fillColourPreserve(cr, cream);
    shade(cr, cream, 0.8);
    strokeInk(cr);
    body::drawPlainHead(cr, cream);
}

void drawMannequinFeet(cairo_t* cr)
{
    const ink::Colour cream = colours::kCream;
    for (int side : {-1, 1}) {
        // The leg stub and the foot go in together as one shape, once for each side.
        unionShape(cr, {garment::legTube(side, 846, 884, 0, 0, false), body::footOutline(side)}, cream, 0.8);
    }
}

} // namespace

// Needs at least one part, since the first sets the size of the result. The box and scale must be
// those the parts were drawn with, or the head will not line up with them.
Surface compose(const std::vector<Surface>& parts, const Box& box, double scale, Head head)
{
    const int w = cairo_image_surface_get_width(parts.front().get());
    const int h = cairo_image_surface_get_height(parts.front().get());
    Surface out = newSurface(w, h);
    Context cr = newContext(out.get());
    // Behind the body first: the second part, then the third (drawn in front of the second, as
    // the game orders them), the head a hair item sits on, then the front part.
    for (size_t i = 1; i < parts.size(); ++i) {
        cairo_set_source_surface(cr.get(), parts[i].get(), 0, 0);
        cairo_paint(cr.get());
    }
    if (head != Head::None) {
        // The head is drawn in design coordinates but the parts are already in pixels, so the
        // transform is undone before the front part is painted.
        cairo_save(cr.get());
        cairo_scale(cr.get(), scale, scale);
        cairo_translate(cr.get(), -box.x0, -box.y0);
        switch (head) {
        case Head::Face: body::drawHead(cr.get(), body::Face{}); break;
        case Head::Mannequin: drawMannequinHead(cr.get()); break;
        case Head::Bust:
            body::drawBody(cr.get());
            body::drawBaseTee(cr.get());
            break;
        case Head::Feet: drawMannequinFeet(cr.get()); break;
        case Head::None: break;
        }
        cairo_restore(cr.get());
    }
    cairo_set_source_surface(cr.get(), parts.front().get(), 0, 0);
    cairo_paint(cr.get());
    cairo_surface_flush(out.get());
    return out;
}

Surface drawScaled(const ClothesItem& item, const Box& box, double scale, double weight, Head head)
{
    return compose(drawParts(item, box, scale, weight), box, scale, head);
}

} // namespace content::render
