#include "content/gen/clothes/Preview.h"

#include "content/gen/common/GameTables.h"

#include <algorithm>
#include <cstdlib>

namespace content::preview {

using namespace ink;

namespace {

int idNumber(const std::string& id)
{
    return id.size() == 4 ? std::atoi(id.c_str()) : -1;
}

bool underHair(int id)
{
    return (id >= tables::kUnderHairRangeFirst && id <= tables::kUnderHairRangeLast) ||
           tables::contains(tables::kUnderHairIds, id);
}

// The order in which the dressing room adds the sprites: it breaks ties of equal depth, the
// later drawn in front. Bottoms and accessories are re-ordered each time they change, which
// puts them after everything else.
int orderOf(int category, int part)
{
    switch (category) {
    case 1: return part == 1 ? 4 : 5;
    case 3: return part == 1 ? 6 : 7;
    case 5: return 100;
    case 7: return part == 1 ? 9 : 10;
    case 4: return 11;
    case 8: return part == 1 ? 101 : 13;
    case 6: return 14;
    case 2: return 14 + part;
    default: return 50;
    }
}

} // namespace

int depthOf(const std::string& id, int category, int part)
{
    static const int mainDepth[9] = {0, 8, 6, 7, 5, 4, 1, 3, 9};
    if (category < 1 || category > 8) {
        return 0;
    }
    if (part > 1) {
        return -mainDepth[category];
    }
    const int n = idNumber(id);
    if (category == 8) {
        if (n == tables::kAnkletId) {
            return 1;
        }
        if (tables::contains(tables::kFrontOfEverythingIds, n)) {
            return 11;
        }
        if (underHair(n)) {
            return 7;
        }
        if (tables::contains(tables::kBehindEverythingIds, n)) {
            return -10;
        }
        return 9;
    }
    if (category == 5) {
        if (n == tables::kHighBottomId) {
            return 10;
        }
        if (tables::contains(tables::kLowBottomIds, n)) {
            return 2;
        }
        return 4;
    }
    return mainDepth[category];
}

Surface dressGirl(const BodyArt& art, const std::vector<const render::WornArt*>& outfit, bool blink)
{
    struct Sprite {
        int depth, order;
        cairo_surface_t* picture;
        double x, y; // top-left in design coordinates
    };
    std::vector<Sprite> sprites;
    sprites.push_back({0, 1, art.body, 121, 121});
    if (blink && art.closedEyes) {
        sprites.push_back({0, 2, art.closedEyes, double(art.closedEyesBox.x0), double(art.closedEyesBox.y0)});
    }
    bool covered = false;
    for (const render::WornArt* w : outfit) {
        covered = covered || (w->category >= 2 && w->category <= 5);
        const bool dress = w->category == 2;
        for (size_t i = 0; i < w->pictures.size(); ++i) {
            const int part = static_cast<int>(i) + 1;
            // Only the dress has a third-part sprite; tops, bottoms and socks have no second.
            if (part == 3 && !dress) {
                continue;
            }
            if (part == 2 && (w->category == 4 || w->category == 5 || w->category == 6)) {
                continue;
            }
            sprites.push_back({depthOf(w->id, w->category, part), orderOf(w->category, part), w->pictures[i].get(),
                               double(w->boxes[i].x0), double(w->boxes[i].y0)});
        }
    }
    if (!covered && art.baseTee) {
        sprites.push_back({2, 3, art.baseTee, double(art.baseTeeBox.x0), double(art.baseTeeBox.y0)});
    }
    std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    Surface out = newSurface(640, 960);
    Context cr = newContext(out.get());
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, 0, 960);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.99, 0.95, 0.92);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.93, 0.9, 0.97);
    cairo_set_source(cr.get(), bg);
    cairo_paint(cr.get());
    cairo_pattern_destroy(bg);
    for (const Sprite& s : sprites) {
        cairo_set_source_surface(cr.get(), s.picture, s.x, s.y);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(out.get());
    return out;
}

} // namespace content::preview
