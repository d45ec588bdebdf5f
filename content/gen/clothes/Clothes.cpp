#include "content/gen/clothes/Clothes.h"

#include "content/gen/clothes/Body.h"
#include "content/gen/clothes/Cards.h"
#include "content/gen/clothes/Render.h"
#include "content/gen/common/GameTables.h"
#include "content/gen/common/SheetWriter.h"
#include "dressing/ClothesPictures.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace content {

using namespace ink;

namespace {

// A body picture placed by a corner the game fixes: the crop keeps that corner and must hold
// everything drawn.
struct FixedPicture {
    const char* name;
    void (*draw)(cairo_t*);
    bool topLeft; // the corner is the top-left one (else the top-right)
    int x, y;
};

Surface drawFixed(const FixedPicture& f)
{
    constexpr int kMargin = 64;
    Surface full = newSurface(640 + 2 * kMargin, 960 + 2 * kMargin);
    {
        Context cr = newContext(full.get());
        cairo_translate(cr.get(), kMargin, kMargin);
        f.draw(cr.get());
    }
    Box b = opaqueBounds(full.get());
    b = {b.x0 - kMargin, b.y0 - kMargin, b.x1 - kMargin, b.y1 - kMargin};
    const bool inside = f.topLeft ? (b.x0 >= f.x && b.y0 >= f.y) : (b.x1 <= f.x && b.y0 >= f.y);
    if (b.empty() || !inside) {
        throw std::runtime_error(std::string(f.name) + ": the drawing reaches past the corner (" + std::to_string(f.x) +
                                 ", " + std::to_string(f.y) + ") the game places it by");
    }
    if (f.topLeft) {
        b.x0 = f.x;
    } else {
        b.x1 = f.x;
    }
    b.y0 = f.y;
    return crop(full.get(), {b.x0 + kMargin, b.y0 + kMargin, b.x1 + kMargin, b.y1 + kMargin});
}

bool isGiftTshirt(const std::string& id)
{
    const int n = std::atoi(id.c_str());
    return id.size() == 4 && n >= tables::kFirstGiftTshirt && n <= tables::kLastGiftTshirt;
}

struct ItemResult {
    ItemPlacement placement;
    Surface icon;
    std::string error;
};

void drawItem(const ClothesItem& item, Output& out, ItemResult& result)
{
    const render::WornArt worn = render::renderWorn(item);
    for (int i = 0; i < item.parts; ++i) {
        out.writePng(ClothesPictures::worn(item.id, item.parts, int(i) + 1), worn.pictures[i].get());
    }
    ItemPlacement& p = result.placement;
    p.x = worn.right;
    p.y = worn.top;
    if (cards::hasOwnCardPicture(item.id)) {
        const Surface card = cards::drawOwnCardPicture(item, worn);
        out.writePng("D" + item.id + "-hd.png", card.get());
        cards::placeOnCard(item.id, cairo_image_surface_get_width(card.get()),
                           cairo_image_surface_get_height(card.get()), 1.0, p);
    }
    if (item.parts > 1) {
        // Written for every item of several parts (the card falls back on it), even when the
        // item also has a picture of its own.
        const Surface whole = cards::drawWholeItem(item, worn);
        out.writePng(item.id + "quan-hd.png", whole.get());
        if (!cards::hasOwnCardPicture(item.id)) {
            cards::placeOnCard(item.id, cairo_image_surface_get_width(whole.get()),
                               cairo_image_surface_get_height(whole.get()), 1.0, p);
        }
    } else if (!cards::hasOwnCardPicture(item.id)) {
        cards::placeOnCard(item.id, worn.whole.width(), worn.whole.height(), cards::kMaxWornScale, p);
    }
    if (isGiftTshirt(item.id)) {
        // The game's content update gives the gift T-shirts these fields whatever the data says.
        p.cardX = tables::kGiftTshirtCardX;
        p.cardY = tables::kGiftTshirtCardY;
        p.cardScale = 1.0f;
    }
    result.icon = cards::drawIcon(item, worn);
}

int workerCount(size_t jobs)
{
    // The generator runs inside the build, beside other jobs: a few threads are plenty.
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<int>(std::min<size_t>({jobs, size_t(4), size_t(hw)}));
}

} // namespace

Placements drawClothes(const Manifest& manifest, Output& out)
{
    // The body and the two pictures the game lays over it at fixed places.
    const FixedPicture fixed[] = {
        {"D_lanlan-hd.png", body::drawBody, true, body::kBodyLeft, body::kBodyTop},
        {"biyan-hd.png", body::drawClosedEyes, false, body::kClosedEyesRight, body::kClosedEyesTop},
        {"jichuchangT-hd.png", body::drawBaseTee, false, body::kBaseTeeRight, body::kBaseTeeTop},
    };
    for (const FixedPicture& f : fixed) {
        const Surface s = drawFixed(f);
        out.writePng(f.name, s.get());
    }

    const std::vector<ClothesItem>& items = manifest.clothes;
    std::vector<ItemResult> results(items.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < items.size(); i = next++) {
            try {
                drawItem(items[i], out, results[i]);
            } catch (const std::exception& e) {
                results[i].error = e.what();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < workerCount(items.size()); ++t) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& t : threads) {
        t.join();
    }

    std::string errors;
    Placements placements;
    std::map<int, std::vector<std::pair<std::string, cairo_surface_t*>>> icons;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!results[i].error.empty()) {
            errors += (errors.empty() ? "" : "\n") + results[i].error;
            continue;
        }
        placements[items[i].id] = results[i].placement;
        icons[items[i].category].push_back({items[i].id, results[i].icon.get()});
    }
    if (!errors.empty()) {
        throw std::runtime_error(errors);
    }

    // One icon sheet a category, frames in id order; the accessories' sheet has a second name.
    for (int category = 1; category <= 8; ++category) {
        auto& list = icons[category];
        std::sort(list.begin(), list.end());
        std::vector<SheetFrame> frames;
        for (const auto& [id, picture] : list) {
            frames.push_back({"icon" + id + ".png", picture});
        }
        const std::string base = "icon" + std::to_string(category);
        std::vector<std::string> plists = {base + "-hd.plist"};
        if (category == 8) {
            plists.push_back("icon8.plist");
        }
        writeSheet(out, base + "-hd.png", plists, frames);
    }
    return placements;
}

} // namespace content
