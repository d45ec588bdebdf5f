/*
 * Builds a figure by drawing the body, the parts of each clothes item and, if wanted, the plain
 * T-shirt on separate transparent surfaces, then painting them over one another from the lowest
 * depth up. The stacking comes from OutfitRules, and the list is sorted only once everything is in
 * it. All the pictures use the same box and scale, so they line up without offsets. Items made
 * from text use the same item type as the others.
 */
#include "content/gen/clothes/Figure.h"

#include "content/gen/clothes/Render.h"
#include "dressing/OutfitRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace content::figure {

using namespace ink;

namespace {

// The leading # is optional. For "#ff8040" the shifts and narrowing casts give 0xff, 0x80 and
// 0x40; text with no hex digits gives black.
Rgb parseColour(const std::string& text)
{
    const unsigned long v = std::strtoul(text.c_str() + (text.empty() || text[0] != '#' ? 0 : 1), nullptr, 16);
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

} // namespace

ClothesItem makeItem(const std::string& id, const std::string& shape, int parts, const std::string& main,
                     const std::string& second, const std::string& pattern, const std::string& name)
{
    ClothesItem item;
    item.id = id;
    // The id's first character must be the category digit, as in 3 for an id starting with "3"; an
    // empty id gives 0.
    item.category = id.empty() ? 0 : id[0] - '0';
    item.shape = shape;
    item.parts = parts;
    item.primary = parseColour(main);
    item.secondary = parseColour(second.empty() ? main : second);
    item.hasSecondary = !second.empty();
    item.pattern = pattern;
    item.name = name;
    return item;
}

Surface drawFigure(const Figure& f, const Box& box, double scale, double weight)
{
    // Rounded up so a partial last pixel is kept, and at least 1 so the surface is never empty.
    const int w = std::max(1, static_cast<int>(std::ceil(box.width() * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(box.height() * scale)));
    struct Layer {
        int depth, order;
        Surface picture;
    };
    std::vector<Layer> layers;
    {
        Surface b = newSurface(w, h);
        Context cr = newContext(b.get());
        cairo_scale(cr.get(), scale, scale);
        cairo_translate(cr.get(), -box.x0, -box.y0);
        // The weight persists between calls, so it is put back to 1 after the body.
        setLineWeight(weight);
        body::drawBody(cr.get(), f.face);
        setLineWeight(1.0);
        layers.push_back({0, 1, std::move(b)});
    }
    bool covered = false;
    for (const ClothesItem& item : f.clothes) {
        covered = covered || OutfitRules::isMainGarment(item.category);
        std::vector<Surface> parts = render::drawParts(item, box, scale, weight);
        for (size_t i = 0; i < parts.size(); ++i) {
            // OutfitRules counts parts from 1.
            const int part = static_cast<int>(i) + 1;
            layers.push_back({OutfitRules::depthOf(OutfitRules::Stacking::DressingRoom, item.category, item.id, part),
                              OutfitRules::arrivalOf(item.category, part), std::move(parts[i])});
        }
    }
    if (f.baseTee && !covered) {
        Surface t = newSurface(w, h);
        Context cr = newContext(t.get());
        cairo_scale(cr.get(), scale, scale);
        cairo_translate(cr.get(), -box.x0, -box.y0);
        body::drawBaseTee(cr.get());
        layers.push_back({2, 3, std::move(t)});
    }
    // Arrival order breaks ties in depth; stability keeps the order of insertion when both are
    // equal.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    Surface out = newSurface(w, h);
    Context cr = newContext(out.get());
    for (const Layer& l : layers) {
        cairo_set_source_surface(cr.get(), l.picture.get(), 0, 0);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(out.get());
    return out;
}

} // namespace content::figure
