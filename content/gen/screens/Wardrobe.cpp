// The wardrobe's furniture: the rack with its three rods, the hanger at rest and swung to
// either side, the clips where the hangers hang on the rods, the twelve price plates, the coin
// bar and the eight category pictures of the category menu.
//
// Where they hang is the wardrobe's layout table (wardrobe/WardrobeLayout.h), the one the game
// builds its screens by. The icon and the price of a slot are centred on x = hanger x + 93, so
// the hanger's hook and bar are centred there too, not in the middle of the hanger picture. The
// rods run 10 points under the hangers' tops, where the hooks hang.
#include "content/gen/screens/Pictures.h"
#include "content/gen/screens/Style.h"

#include "wardrobe/WardrobeLayout.h"

#include <cairo.h>

#include <array>
#include <cmath>

namespace content::screens {

using namespace draw;
using namespace WardrobeLayout;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSlotCentre = 93;         // in the hanger picture
constexpr double kHookX = kSlotCentre - 6; // the top of the hook, on the rod
constexpr double kHookY = 10;
constexpr std::array<double, kHangerY.size()> kRodY = {kHangerY[0] + kHookY, kHangerY[1] + kHookY,
                                                       kHangerY[2] + kHookY};

void hanger(Canvas& canvas, double degrees)
{
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // Swing about the top of the hook, where the hanger rests on the rod.
    cairo_translate(cr, kHookX, kHookY);
    cairo_rotate(cr, degrees * kPi / 180);
    cairo_translate(cr, -kHookX, -kHookY);
    const double c = kSlotCentre;
    // The hook: up from the neck, over the rod, a little curl down behind it.
    cairo_new_path(cr);
    cairo_move_to(cr, c, 40);
    cairo_line_to(cr, c, 16);
    cairo_arc_negative(cr, c - 6, 16, 6, 0, -kPi);
    cairo_line_to(cr, c - 12, 21);
    cairo_save(cr);
    cairo_set_line_width(cr, 8);
    setColour(cr, ui::ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    setColour(cr, lighter(ui::honey, 0.2));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The bar: a rounded triangle of wood.
    cairo_new_path(cr);
    cairo_move_to(cr, c, 38);
    cairo_curve_to(cr, c - 20, 50, c - 40, 60, c - 44, 70);
    cairo_curve_to(cr, c - 46, 76, c - 40, 78, c - 34, 78);
    cairo_line_to(cr, c + 34, 78);
    cairo_curve_to(cr, c + 40, 78, c + 46, 76, c + 44, 70);
    cairo_curve_to(cr, c + 40, 60, c + 20, 50, c, 38);
    cairo_close_path(cr);
    fillGradientOutline(cr, lighter(ui::peach, 0.35), ui::peach, 38, 78, ui::ink);
    cairo_new_path(cr);
    cairo_move_to(cr, c - 26, 66);
    cairo_line_to(cr, c + 26, 66);
    outline(cr, withAlpha(ui::cocoa, 0.5), 2);
    circle(cr, c, 42, 4);
    fillOutline(cr, ui::honey, ui::ink, 2);
    cairo_restore(cr);
}

void rack(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double y0 = kRack.y; // the picture's top, in the design
    for (double post : {0.0, 608.0}) {
        roundedRect(cr, {post, 4, 14, 572}, 7);
        fillGradientOutline(cr, lighter(ui::cocoa, 0.25), ui::cocoa, 4, 576, ui::ink);
        circle(cr, post + 7, 8, 9);
        fillOutline(cr, ui::honey, ui::ink, 2.5);
    }
    for (double rod : kRodY) {
        const double y = rod - y0;
        softShadow(
            cr,
            [&](cairo_t* c) {
                roundedRect(c, {6, y - 5, 610, 10}, 5);
            },
            0, 6, 8, withAlpha(ui::ink, 0.18));
        roundedRect(cr, {6, y - 5, 610, 10}, 5);
        fillGradientOutline(cr, lighter(ui::honey, 0.5), ui::honey, y - 5, y + 5, ui::ink, 2.5);
    }
}

void hookClips(Canvas& canvas)
{
    // The clips of all the hangers are one picture, hung by its top-left corner.
    cairo_t* cr = canvas.cr();
    for (double hy : kRodY)
        for (double hx : kHangerX) {
            const double x = hx + kHookX - kHook.x, y = hy - kHook.y;
            roundedRect(cr, {x - 9, y - 7, 18, 14}, 5);
            fillGradientOutline(cr, lighter(ui::rose, 0.4), ui::rose, y - 7, y + 7, ui::ink, 2.5);
            circle(cr, x, y, 2.2);
            setColour(cr, withAlpha(ui::paper, 0.9));
            cairo_fill(cr);
        }
}

void pricePlates(Canvas& canvas)
{
    // All the plates are one picture, hung by its top-left corner; each plate is centred on its
    // price label.
    cairo_t* cr = canvas.cr();
    for (double ly : Page::kPriceY)
        for (double lx : Page::kPriceX) {
            const double cx = lx - Page::kPricePlate.x, cy = ly - Page::kPricePlate.y;
            const Box tag = {cx - 60, cy - 18, 120, 36};
            // A price tag: a rounded plate with a notch and a string hole on the left, over the
            // soft shadow of a plain plate.
            softShadow(
                cr, [&](cairo_t* c) { roundedRect(c, tag, 10); }, 0, 3, 4, withAlpha(ui::ink, 0.2));
            cairo_new_path(cr);
            cairo_move_to(cr, tag.x + 14, tag.y);
            cairo_line_to(cr, tag.right() - 10, tag.y);
            cairo_arc(cr, tag.right() - 10, tag.y + 10, 10, -kPi / 2, 0);
            cairo_line_to(cr, tag.right(), tag.bottom() - 10);
            cairo_arc(cr, tag.right() - 10, tag.bottom() - 10, 10, 0, kPi / 2);
            cairo_line_to(cr, tag.x + 14, tag.bottom());
            cairo_line_to(cr, tag.x, tag.cy());
            cairo_close_path(cr);
            fillGradientOutline(cr, ui::paper, lighter(ui::butter, 0.2), tag.y, tag.bottom(), ui::ink, 2.5);
            circle(cr, tag.x + 11, tag.cy(), 3.5);
            fillOutline(cr, ui::cream, ui::ink, 1.5);
        }
}

void coinBar(Canvas& canvas)
{
    // The balance label hangs by its top-left corner in the plate's window. It is 40 high and
    // its digits run from about 7 to 32 under that corner, so the window reaches 39 under it,
    // with a margin (it stopped at 32, and the digits sat on its edge).
    const double labelX = kCoinLabel.x - kCoinBar.x, labelY = kCoinLabel.y - kCoinBar.y;
    cairo_t* cr = canvas.cr();
    const Box plate = {4, 4, 252, 66};
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, plate, 33); }, 0, 3, 4, ui::shadow);
    roundedRect(cr, plate, 33);
    fillGradientOutline(cr, lighter(ui::butter, 0.4), ui::butter, plate.y, plate.bottom(), ui::ink);
    roundedRect(cr, {labelX - 8, labelY - 9, 164, 48}, 18);
    fillOutline(cr, withAlpha(ui::paper, 0.9), withAlpha(ui::ink, 0.6), 2);
    coin(cr, 44, 37, 26);
}

void categoryPicture(Canvas& canvas, int tag, const char* caption)
{
    // Hangs from the hanger's bar (the picture's top is 3 points under it).
    cairo_t* cr = canvas.cr();
    drawPictogram(cr, categoryPictogram(tag), {8, 4, 108, 112});
    const Box plate = {10, 124, 104, 36};
    pill(cr, plate, ui::paper, caption, 24);
}

} // namespace

void addWardrobePictures(PictureJobs& jobs)
{
    jobs.push_back({kRack.picture, rack});
    // At rest, and swung to the left and to the right.
    jobs.push_back({kHangerPicture, [](Canvas& c) { hanger(c, 0); }});
    jobs.push_back({kSwingFrames[0], [](Canvas& c) { hanger(c, 7); }});
    jobs.push_back({kSwingFrames[2], [](Canvas& c) { hanger(c, -7); }});
    jobs.push_back({kHook.picture, hookClips});
    jobs.push_back({Page::kPricePlate.picture, pricePlates});
    jobs.push_back({kCoinBar.picture, coinBar});
    // The category menu's pictures in the order of the categories (tag 1 ... 8).
    constexpr std::array<const char*, Menu::kCategoryPictures.size()> kCaptions = {"发型", "连衣裙", "外套", "上衣",
                                                                                   "下装", "袜子",   "鞋子", "饰品"};
    for (std::size_t k = 0; k < kCaptions.size(); ++k) {
        const int tag = int(k) + 1;
        const char* caption = kCaptions[k];
        jobs.push_back(
            {Menu::kCategoryPictures[k], [tag, caption](Canvas& canvas) { categoryPicture(canvas, tag, caption); }});
    }
}

} // namespace content::screens
