#include "content/gen/clothes/Cards.h"

#include "content/gen/common/GameTables.h"
#include "dressing/ClothesPictures.h"

#include <algorithm>
#include <vector>
#include <charconv>
#include <cmath>

namespace content::cards {

using namespace ink;
using body::kCx;
using body::sx;

namespace {

Box grown(const Box& b, int margin)
{
    return {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}

// The box of the head a hair item is shown on.
const Box kHeadBox{int(kCx) - 66, 118, int(kCx) + 66, 250};

// A soft shadow of a picture: its shape in ink, laid several times round an offset so that the
// edge blurs. Drawn before the picture.
void softShadow(cairo_t* cr, cairo_surface_t* pic, double dx, double dy, double spread, double alpha)
{
    const int rings = 2, around = 8;
    for (int r = 1; r <= rings; ++r) {
        for (int i = 0; i < around; ++i) {
            const double a = i * 2 * M_PI / around;
            const double rr = spread * r / rings;
            cairo_save(cr);
            setColour(cr, withAlpha(colours::kInk, alpha / (rings * around)));
            cairo_mask_surface(cr, pic, dx + std::cos(a) * rr, dy + std::sin(a) * rr);
            cairo_restore(cr);
        }
    }
}

// What an item is shown on: hair on a head (`hairOn`), shoes on dressmaker's feet.
render::Head standFor(const ClothesItem& item, render::Head hairOn)
{
    if (item.category == 1) {
        return hairOn;
    }
    return item.category == 7 ? render::Head::Feet : render::Head::None;
}

Surface tight(cairo_surface_t* s)
{
    const Box b = opaqueBounds(s);
    if (b.empty()) {
        return crop(s, {0, 0, 1, 1});
    }
    return crop(s, b);
}

double fitScale(double w, double h, double maxScale)
{
    return std::min({maxScale, (kCardRight - kCardLeft) / w, (kCardBottom - kCardTop) / h});
}

// The wooden hanger a garment hangs from, its bar hidden inside the shoulders.
void hanger(cairo_t* cr)
{
    const Colour wood = hex(0xd9a86c);
    cairo_new_path(cr);
    cairo_arc(cr, kCx, 214, 12, M_PI, 2.2 * M_PI);
    strokeColour(cr, colours::kInk, 6.5);
    cairo_new_path(cr);
    cairo_arc(cr, kCx, 214, 12, M_PI, 2.2 * M_PI);
    strokeColour(cr, hex(0xc8ccd4), 3.5);
    line(cr, {{kCx - 12, 214}, {kCx, 240}}, 6.5, colours::kInk, false);
    line(cr, {{kCx - 12, 214}, {kCx, 240}}, 3.5, hex(0xc8ccd4), false);
    const Path bar = {sharp(sx(-1, 70), 276), {sx(-1, 40), 254},     sharp(kCx, 238),  {sx(1, 40), 254},
                      sharp(sx(1, 70), 276),  sharp(sx(1, 66), 284), {sx(1, 38), 264}, sharp(kCx, 250),
                      {sx(-1, 38), 264},      sharp(sx(-1, 66), 284)};
    shape(cr, bar, wood, true, 0.8);
}

void wigStand(cairo_t* cr)
{
    const Colour wood = hex(0xd9a86c);
    cairo_new_path(cr);
    roundedRect(cr, kCx - 6, 250, 12, 170, 4);
    fillColourPreserve(cr, wood);
    shade(cr, wood, 0.7);
    strokeInk(cr);
    cairo_new_path(cr);
    ellipse(cr, kCx, 424, 56, 13);
    fillColourPreserve(cr, wood);
    shade(cr, wood, 0.7);
    strokeInk(cr);
}

} // namespace

bool hasOwnCardPicture(const std::string& id)
{
    return ClothesPictures::hasOwnCardPicture(id);
}

bool hangsFromBottom(const std::string& id)
{
    return ClothesPictures::hangsFromBottomOnCard(id);
}

// How much of a bag worn across the body its icon shows, from the bottom (the bag is about 60
// high), and the gap between the two earrings of an icon, in worn points.
constexpr int kBagShownHeight = 110;
constexpr double kPairGap = 6;

Surface drawIcon(const ClothesItem& item, const render::WornArt& worn)
{
    const bool hair = item.category == 1;
    Box box = grown(worn.whole, 4);
    if (hair) {
        // On her head and shoulders; long hair is cut below the shoulders and fades out there,
        // so the face stays large enough to read.
        box = unite(box, kHeadBox);
        box.y1 = std::min(box.y1, 372);
    }
    // Clothes are shown at most a little larger than worn; small accessories (a choker, a
    // ring of an earring) are enlarged to read. Pairs worn far apart (ear to ear, wrist to
    // wrist, ankle to ankle) would each be a speck: the icon shows the one on the right.
    const double largest = item.category == 8 ? 3.0 : 1.25;
    if (item.shape == "acc.earrings" || item.shape == "acc.bracelet" || item.shape == "acc.anklet") {
        const Box& whole = worn.boxes[0];
        const int middle = std::clamp(int(kCx) - whole.x0, 0, whole.width());
        const Surface right = crop(worn.pictures[0].get(), {middle, 0, whole.width(), whole.height()});
        const Box piece = opaqueBounds(right.get());
        if (!piece.empty()) {
            const int dx = whole.x0 + middle, dy = whole.y0;
            box = grown({piece.x0 + dx, piece.y0 + dy, piece.x1 + dx, piece.y1 + dy}, 4);
        }
    }
    // A bag worn across the body is mostly its long strap, which shrunk with it reads as a ladle:
    // the icon shows the bag with the end of its strap.
    if (item.shape == "acc.bag" && box.height() > 2 * kBagShownHeight) {
        box.y0 = box.y1 - kBagShownHeight;
        box.x0 = std::max(box.x0, box.x1 - kBagShownHeight);
    }
    // One earring alone is a ring like a bracelet's: the icon shows the pair, side by side.
    const bool pair = item.shape == "acc.earrings";
    const double across = pair ? 2 * box.width() + kPairGap : box.width();
    const double k = std::min({largest, (kIconSize - 14.0) / across, (kIconSize - 14.0) / box.height()});
    // Lines keep about 1.6 px once the item is shrunk, so small icons still read, and no more
    // than at 1.25 once it is enlarged.
    const double weight = k > 1.25 ? 1.25 / k : std::max(1.0, 0.55 / k);
    Surface pic = render::drawScaled(item, box, k, weight, standFor(item, render::Head::Bust));
    if (hair) {
        fadeBottom(pic.get(), 0.72);
    }
    Surface icon = newSurface(kIconSize, kIconSize);
    Context cr = newContext(icon.get());
    const double w = cairo_image_surface_get_width(pic.get());
    const double h = cairo_image_surface_get_height(pic.get());
    const double y = std::round((kIconSize - h) / 2);
    const double gap = pair ? std::round(kPairGap * k) : 0;
    const double left = std::round((kIconSize - (pair ? 2 * w + gap : w)) / 2);
    for (const double x : pair ? std::vector<double>{left, left + w + gap} : std::vector<double>{left}) {
        softShadow(cr.get(), pic.get(), x + 2, y + 3, 2.5, 0.35);
        cairo_set_source_surface(cr.get(), pic.get(), x, y);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(icon.get());
    return icon;
}

Surface drawWholeItem(const ClothesItem& item, const render::WornArt& worn)
{
    const bool hair = item.category == 1;
    Box box = grown(worn.whole, 4);
    if (hair) {
        box = unite(box, kHeadBox);
    }
    const double k = fitScale(box.width(), box.height(), kMaxDrawnScale);
    // Hair is shown on her, from the waist up, fading out where the picture ends.
    Surface pic = render::drawScaled(item, box, k, 1.0, standFor(item, render::Head::Bust));
    if (hair) {
        fadeBottom(pic.get(), 0.8);
    }
    return tight(pic.get());
}

Surface drawOwnCardPicture(const ClothesItem& item, const render::WornArt& worn)
{
    // The item by itself with what it is shown on: a wig stand for hair, a hanger for what is
    // worn on the body, laid flat (socks) or standing on the floor (shoes), on show (the rest).
    const int c = item.category;
    Box box = grown(worn.whole, 16);
    if (c == 1) {
        box = unite(box, {int(kCx) - 70, 110, int(kCx) + 70, 442});
    } else if (c >= 2 && c <= 4) {
        box = unite(box, {int(kCx) - 76, 196, int(kCx) + 76, 290});
    }
    const double k = fitScale(box.width(), box.height(), kMaxDrawnScale);
    std::vector<Surface> parts = render::drawParts(item, box, k, 1.0);
    const int w = cairo_image_surface_get_width(parts.front().get());
    const int h = cairo_image_surface_get_height(parts.front().get());

    Surface out = newSurface(w, h);
    Context cr = newContext(out.get());
    auto inDesign = [&](auto&& fn) {
        cairo_save(cr.get());
        cairo_scale(cr.get(), k, k);
        cairo_translate(cr.get(), -box.x0, -box.y0);
        fn(cr.get());
        cairo_restore(cr.get());
    };
    if (c == 1) {
        inDesign(wigStand);
        Surface hair = render::compose(parts, box, k, render::Head::Mannequin);
        cairo_set_source_surface(cr.get(), hair.get(), 0, 0);
        cairo_paint(cr.get());
    } else if (c >= 2 && c <= 4) {
        // Behind the garment's own back parts, the inside of its back seen through the
        // neckline (the front again, a little higher and in shadow), the hanger, the front.
        for (size_t i = 1; i < parts.size(); ++i) {
            cairo_set_source_surface(cr.get(), parts[i].get(), 0, 0);
            cairo_paint(cr.get());
        }
        cairo_save(cr.get());
        setColour(cr.get(), warmDarker(fromRgb(item.primary), 0.35));
        cairo_mask_surface(cr.get(), parts.front().get(), 0, -10 * k);
        cairo_restore(cr.get());
        inDesign(hanger);
        cairo_set_source_surface(cr.get(), parts.front().get(), 0, 0);
        cairo_paint(cr.get());
    } else {
        Surface whole = render::compose(parts, box, k, standFor(item, render::Head::None));
        if (c == 6) {
            // Laid flat, a little turned.
            cairo_save(cr.get());
            cairo_translate(cr.get(), w / 2.0, h / 2.0);
            cairo_rotate(cr.get(), -0.12);
            cairo_translate(cr.get(), -w / 2.0, -h / 2.0);
            softShadow(cr.get(), whole.get(), 4 * k, 6 * k, 4 * k, 0.45);
            cairo_set_source_surface(cr.get(), whole.get(), 0, 0);
            cairo_paint(cr.get());
            cairo_restore(cr.get());
        } else {
            if (c == 7) {
                inDesign([&](cairo_t* g) {
                    cairo_new_path(g);
                    ellipse(g, (worn.whole.x0 + worn.whole.x1) / 2.0, worn.whole.y1 - 2, worn.whole.width() * 0.62, 9);
                    fillColour(g, withAlpha(colours::kInk, 0.18));
                });
            }
            softShadow(cr.get(), whole.get(), 3 * k, 5 * k, 3 * k, c == 7 ? 0.25 : 0.4);
            cairo_set_source_surface(cr.get(), whole.get(), 0, 0);
            cairo_paint(cr.get());
        }
    }
    cairo_surface_flush(out.get());
    return tight(out.get());
}

void placeOnCard(const std::string& id, int w, int h, double maxScale, ItemPlacement& placement)
{
    const double s = fitScale(w, h, maxScale);
    const double sw = w * s, sh = h * s;
    placement.cardScale = static_cast<float>(s);
    placement.cardX = static_cast<int>(std::lround(kCardCentreX + sw / 2));
    placement.cardY =
        static_cast<int>(std::lround(hangsFromBottom(id) ? kCardCentreY + sh / 2 : kCardCentreY - sh / 2));
}

} // namespace content::cards
