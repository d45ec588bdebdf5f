// The desktop program's own pictures: the banner strip and the icon. The strip is a clothes line
// of the game's garments over the room's wallpaper, hemmed with lace: it may be cut at its ends
// or its top and bottom to fit a band of another shape, so nothing in it must be whole but the
// middle. The icon is a hanger with a dress and the title's star on a rounded tile, drawn at
// every size rather than scaled, so that its outlines stay crisp.
#include "content/gen/screens/DesktopArt.h"

#include "content/gen/screens/Decor.h"

#include <cairo.h>

#include <string>

namespace content::screens {

using namespace draw;

namespace {

void bannerStrip(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    verticalGradient(cr, canvas.bounds(), lighter(ui::blush, 0.45), lighter(ui::lavender, 0.35));
    wallpaper(cr, canvas.bounds(), withAlpha(ui::blush, 0.0), 7);
    sparkles(cr, {8, 30, w - 16, h - 40}, 40, 11, withAlpha(ui::paper, 0.9), 9);

    // The clothes line, with the eight categories hanging from it, over and over.
    const double lineY = 34;
    cairo_move_to(cr, -10, lineY - 6);
    for (double x = 0; x < w; x += 320)
        cairo_curve_to(cr, x + 100, lineY + 14, x + 220, lineY + 14, x + 320, lineY - 6);
    outline(cr, ui::ink, 3);
    const Pictogram garments[] = {Pictogram::Dress,  Pictogram::Top,   Pictogram::Hair,  Pictogram::Coat,
                                  Pictogram::Bottom, Pictogram::Socks, Pictogram::Shoes, Pictogram::Accessory};
    const double pitch = 160, size = 92;
    for (int i = 0; i < 8; ++i) {
        const double cx = pitch / 2 + i * pitch;
        drawPictogram(cr, Pictogram::Hanger, {cx - 30, lineY - 8, 60, 36});
        drawPictogram(cr, garments[i], {cx - size / 2, lineY + 22, size, size});
        // Hearts between the garments, alternately high and low.
        heart(cr, cx + pitch / 2, i % 2 ? 118 : 70, 22);
        fillOutline(cr, i % 2 ? ui::rose : ui::butter, ui::ink, 2);
    }
    // Lace along the bottom edge, as the room's pelmets have along their top.
    cairo_save(cr);
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
    laceBand(cr, {0, 0, w, 18}, ui::paper, 40);
    cairo_restore(cr);
}

// The icon in a 512-unit space.
void icon(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double k = canvas.width() / 512.0;
    cairo_scale(cr, k, k);
    const Box tile = {24, 24, 464, 464};
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, tile, 96); }, 0, 8, 12, ui::shadow);
    roundedRect(cr, tile, 96);
    fillGradientOutline(cr, lighter(ui::blush, 0.3), ui::lavender, tile.y, tile.bottom(), ui::ink, 10);
    drawPictogram(cr, Pictogram::Hanger, {116, 70, 280, 170});
    drawPictogram(cr, Pictogram::Dress, {126, 190, 260, 260});
    draw::star(cr, 392, 132, 66, 30, 5);
    fillGradientOutline(cr, lighter(ui::honey, 0.55), ui::honey, 66, 198, ui::ink, 8);
}

} // namespace

std::string iconName(int size)
{
    return "vestiro-icon-" + std::to_string(size) + ".png";
}

void writeDesktopArt(Output& out)
{
    Canvas strip(kBannerWidth, kBannerHeight);
    bannerStrip(strip);
    out.writePng(kDesktopBanner, strip.surface());
    for (int size : kIconSizes) {
        Canvas canvas(size, size);
        icon(canvas);
        out.writePng(iconName(size), canvas.surface());
    }
}

} // namespace content::screens
