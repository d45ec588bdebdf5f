// The pictures of the start: the title screen (base and tall phone), its spinning star, the
// maker's logos, the launch picture, the tablet frame and the camera flash.
#include "content/gen/screens/Decor.h"
#include "content/gen/screens/Pictures.h"

#include <cairo.h>

#include <cmath>

namespace content::screens {

using namespace draw;

namespace {

void skyBackdrop(cairo_t* cr, const Box& box)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, box.y, 0, box.bottom());
    const Colour top = lighter(ui::sky, 0.15), middle = lighter(ui::lavender, 0.4), bottom = lighter(ui::blush, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A dress on a little hanger, for the row of clothes over the title.
void hangingDress(cairo_t* cr, double cx, double top, double size, int kind)
{
    drawPictogram(cr, Pictogram::Hanger, {cx - size * 0.45, top - size * 0.1, size * 0.9, size * 0.55});
    const Pictogram garments[] = {Pictogram::Dress, Pictogram::Top, Pictogram::Coat, Pictogram::Bottom};
    cairo_save(cr);
    drawPictogram(cr, garments[kind % 4], {cx - size * 0.5, top + size * 0.28, size, size});
    cairo_restore(cr);
}

// The title composition on a canvas of any height: sky, clouds, a clothes line, the name and the
// wand whose tip is where the game spins its star.
void title(Canvas& canvas, double starY)
{
    cairo_t* cr = canvas.cr();
    const double h = canvas.height();
    skyBackdrop(cr, canvas.bounds());
    cloud(cr, 120, h * 0.09, 170, ui::paper);
    cloud(cr, 520, h * 0.14, 200, ui::paper);
    cloud(cr, 90, h * 0.62, 150, withAlpha(ui::paper, 0.9));
    cloud(cr, 560, h * 0.58, 140, withAlpha(ui::paper, 0.9));
    sparkles(cr, {20, 20, 600, h * 0.7}, 26, 7, withAlpha(ui::paper, 0.9), 12);

    // A clothes line with four garments.
    const double lineY = h * 0.2;
    cairo_move_to(cr, -10, lineY - 20);
    cairo_curve_to(cr, 200, lineY + 20, 440, lineY + 20, 650, lineY - 20);
    outline(cr, ui::ink, 3);
    for (int i = 0; i < 4; ++i)
        hangingDress(cr, 110 + i * 140, lineY - 4 + (i == 1 || i == 2 ? 8 : 0), 86, i);

    // The name.
    const double nameTop = h * 0.33;
    glow(
        cr, [&](cairo_t* c) { ellipse(c, 320, nameTop + 130, 250, 120); }, 60, withAlpha(ui::paper, 0.7));
    titleLettering(cr, 320, nameTop, 1.0);
    drawCaptionHalo(cr, textFont(30), "和苏蓝蓝一起换装吧", {120, nameTop + 262, 400, 40}, ui::cocoa, ui::paper, 5);

    // The wand: its star-end is where the spinning star is drawn.
    cairo_move_to(cr, 386, starY + 104);
    cairo_line_to(cr, 296, starY + 16);
    cairo_save(cr);
    cairo_set_line_width(cr, 15);
    setColour(cr, ui::ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 9);
    setColour(cr, ui::lilac);
    cairo_stroke(cr);
    cairo_restore(cr);
    glow(
        cr, [&](cairo_t* c) { circle(c, 280, starY, 46); }, 40, withAlpha(ui::butter, 0.8));
    sparkles(cr, {200, starY - 80, 170, 150}, 9, 11, ui::paper, 10);
    // The call to start is a picture of its own, which the game shows only once a tap counts.
}

// The call to start, on its shadow: the game puts it low on the title once taps count.
void startCall(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box call = {10, 6, canvas.width() - 20.0, canvas.height() - 22.0};
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, call, call.h / 2); }, 0, 4, 8, ui::shadow);
    pill(cr, call, ui::paper, "点击屏幕开始", 30);
}

void star(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    glow(
        cr, [&](cairo_t* k) { draw::star(k, c, c, 46, 22, 5); }, 16, withAlpha(ui::butter, 0.9));
    draw::star(cr, c, c + 2, 48, 22, 5);
    fillGradientOutline(cr, lighter(ui::honey, 0.55), ui::honey, c - 48, c + 48, ui::ink);
    draw::star(cr, c - 8, c - 8, 12, 5, 4);
    setColour(cr, withAlpha(ui::white, 0.85));
    cairo_fill(cr);
}

void makerLogo(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    setColour(cr, ui::paper);
    cairo_paint(cr);
    const double cx = w / 2, cy = h / 2 - 30;
    softShadow(
        cr, [&](cairo_t* c) { circle(c, cx, cy, 150); }, 0, 8, 16, ui::shadow);
    circle(cr, cx, cy, 150);
    fillGradientOutline(cr, lighter(ui::mint, 0.4), ui::mint, cy - 150, cy + 150, ui::ink, 4);
    // A sprout with two leaves over the name.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - 50);
        cairo_curve_to(cr, cx + side * 20, cy - 120, cx + side * 80, cy - 120, cx + side * 90, cy - 100);
        cairo_curve_to(cr, cx + side * 70, cy - 60, cx + side * 30, cy - 50, cx, cy - 50);
        cairo_close_path(cr);
        fillOutline(cr, side < 0 ? mix(ui::mint, ui::ink, 0.2) : lighter(ui::mint, 0.2), ui::ink, 3);
    }
    cairo_move_to(cr, cx, cy - 50);
    cairo_line_to(cr, cx, cy - 20);
    outline(cr, ui::ink, 4);
    drawCaptionHalo(cr, displayFont(110), "Tilo", {cx - 120, cy - 20, 240, 110}, ui::ink, ui::paper, 8);
    drawCaption(cr, displayFont(110), "Tilo", {cx - 120, cy - 20, 240, 110}, ui::rose);
    drawCaption(cr, textFont(34), "Tilo Games", {cx - 150, cy + 180, 300, 44}, ui::cocoa);
    // The maker presents the game: its name under the maker's.
    drawCaption(cr, textFont(30), "出品 · 换装 Vestiro", {cx - 200, cy + 234, 400, 40}, ui::rose);
}

void launch(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const double h = canvas.height();
    verticalGradient(cr, canvas.bounds(), lighter(ui::blush, 0.35), lighter(ui::lavender, 0.2));
    wallpaper(cr, canvas.bounds(), withAlpha(ui::blush, 0.0), 3);
    sparkles(cr, {30, 60, 580, h - 120}, 30, 5, withAlpha(ui::paper, 0.9), 12);
    drawPictogram(cr, Pictogram::Hanger, {220, h * 0.28 - 90, 200, 130});
    titleLettering(cr, 320, h * 0.34, 1.0);
    drawCaption(cr, textFont(28), "加载中……", {220, h * 0.72, 200, 40}, ui::cocoa);
}

void tabletFrame(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Box opening = {64, 32, 640, 960};
    wallpaper(cr, canvas.bounds(), ui::lavender, 21);
    // Lace round the opening, then cut it out and edge it.
    cairo_save(cr);
    roundedRect(cr, opening.inset(-14), 24);
    setColour(cr, ui::paper);
    cairo_fill(cr);
    roundedRect(cr, opening.inset(-14), 24);
    outline(cr, ui::ink, 3);
    const double dashes[] = {6, 5};
    cairo_set_dash(cr, dashes, 2, 0);
    roundedRect(cr, opening.inset(-8), 18);
    outline(cr, ui::rose, 2);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, opening.x, opening.y, opening.w, opening.h);
    cairo_fill(cr);
    cairo_restore(cr);
    // Edged on three sides only: the screens' clocks reach up to the opening's top, and an edge
    // there would run along the digits. The lace meets the top bar instead.
    cairo_move_to(cr, opening.x - 1.5, opening.y);
    cairo_line_to(cr, opening.x - 1.5, opening.bottom() + 1.5);
    cairo_line_to(cr, opening.right() + 1.5, opening.bottom() + 1.5);
    cairo_line_to(cr, opening.right() + 1.5, opening.y);
    outline(cr, ui::ink, 3);
    // Bows at the four corners, on the border.
    const double xs[] = {32, 736}, ys[] = {16, 1008};
    for (double x : xs)
        for (double y : ys) {
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + side * 8, y - 22, x + side * 30, y - 16, x + side * 22, y);
                cairo_curve_to(cr, x + side * 30, y + 16, x + side * 8, y + 22, x, y);
                cairo_close_path(cr);
                fillOutline(cr, ui::rose, ui::ink, 2.5);
            }
            circle(cr, x, y, 5);
            fillOutline(cr, ui::blush, ui::ink, 2);
        }
}

} // namespace

void addTitlePictures(PictureJobs& jobs)
{
    jobs.push_back({"B_biaotijiemian-hd.jpg", [](Canvas& c) {
                        // Centred and scaled by 0.92 on the base phone, the star lands here.
                        title(c, 698);
                    }});
    jobs.push_back({"i5_B_biaotijiemian-hd.jpg", [](Canvas& c) { title(c, 740); }});
    jobs.push_back({"B_biaotixingxing-hd.png", star});
    jobs.push_back({"B_biaotidianji-hd.png", startCall});
    jobs.push_back({"TiloLogo.png", makerLogo});
    jobs.push_back({"TiloLogoL.png", makerLogo});
    jobs.push_back({"Default@2x.png", launch});
    jobs.push_back({"yidaidi.png", tabletFrame});
    jobs.push_back({"flash-hd.png", [](Canvas& c) {
                        setColour(c.cr(), ui::white);
                        cairo_paint(c.cr());
                    }});
}

} // namespace content::screens
