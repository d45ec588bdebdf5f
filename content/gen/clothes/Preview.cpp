/*
 * Paints the dressed girl by gathering her own pictures and the worn parts into one list, sorting
 * it by depth and then by arrival order, and painting it back to front over a soft gradient.
 * Depths and orders come from OutfitRules, so a change in stacking belongs there. The list only
 * borrows its pictures, which must stay alive until the call returns.
 */
#include "content/gen/clothes/Preview.h"

#include "dressing/OutfitRules.h"

#include <algorithm>

namespace content::preview {

using namespace ink;

Surface dressGirl(const BodyArt& art, const std::vector<const render::WornArt*>& outfit, bool blink)
{
    struct Sprite {
        int depth, order;
        cairo_surface_t* picture;
        double x, y; // top-left in design coordinates
    };
    using OutfitRules::Stacking;
    // The girl's own pictures come in the order the dressing room adds them.
    const auto arrival = [](OutfitRules::Piece piece) {
        // The index in kGirlSprites is the order, so its third entry gets 2; a piece that is not
        // in the table gets 0, like the first.
        for (std::size_t i = 0; i < OutfitRules::kGirlSprites.size(); ++i) {
            if (OutfitRules::kGirlSprites[i].piece == piece) {
                return int(i);
            }
        }
        return 0;
    };
    std::vector<Sprite> sprites;
    sprites.push_back({OutfitRules::kBodyDepth, arrival(OutfitRules::Piece::Body), art.body,
                       double(OutfitRules::kBodyAt.x), double(OutfitRules::kBodyAt.y)});
    // The closed eyes share the body's depth, so arrival order alone decides which of the two is
    // painted last.
    if (blink && art.closedEyes) {
        sprites.push_back({OutfitRules::kBodyDepth, arrival(OutfitRules::Piece::ClosedEyes), art.closedEyes,
                           double(art.closedEyesBox.x0), double(art.closedEyesBox.y0)});
    }
    bool covered = false;
    for (const render::WornArt* w : outfit) {
        covered = covered || OutfitRules::isMainGarment(w->category);
        // Parts count from 1 and vectors from 0: part 1 reads pictures[0] and boxes[0], so both
        // need an entry for each part shown.
        const int shown = OutfitRules::partsShown(Stacking::DressingRoom, w->category, int(w->pictures.size()));
        for (int part = 1; part <= shown; ++part) {
            const std::size_t i = std::size_t(part - 1);
            sprites.push_back({OutfitRules::depthOf(Stacking::DressingRoom, w->category, w->id, part),
                               OutfitRules::arrivalOf(w->category, part), w->pictures[i].get(), double(w->boxes[i].x0),
                               double(w->boxes[i].y0)});
        }
    }
    if (!covered && art.baseTee) {
        sprites.push_back({OutfitRules::kBaseTshirtDepth, arrival(OutfitRules::Piece::BaseTshirt), art.baseTee,
                           double(art.baseTeeBox.x0), double(art.baseTeeBox.y0)});
    }
    // The smaller depth is painted first and so ends up behind; at equal depth, order 1 goes under
    // order 2, and full ties keep the order they were pushed in.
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
