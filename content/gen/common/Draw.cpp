/*
 * Draws the generator's shapes, blurred shadows, arrows and text with cairo, on a canvas that owns
 * its image surface and context. The shape functions add closed outlines to the context's current
 * path, and outline() and the fill functions then paint that path and use it up. Shadows and glows
 * go through blurredShape(), which renders the path into a separate alpha mask, blurs it and
 * paints a colour through it. Text is split into characters, then into unbreakable units, then
 * into measured lines, while the fitting functions lower the font size in steps of 0.5 until the
 * text fits its box. The measuring and drawing functions set the font on the context they are
 * given and leave it set, so a caller cannot count on its own font afterwards.
 */
#include "content/gen/common/Draw.h"

#include "content/gen/common/Manifest.h"
#include "content/gen/common/Palette.h"

#include <cairo.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstring>
#include <utility>

namespace content::draw {

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

// --- Canvas ------------------------------------------------------------------------------

Canvas::Canvas(int width, int height) : width_(width), height_(height)
{
    // The check exists only in builds with assertions on. Otherwise cairo would get the bad size
    // and return a surface in an error state, on which drawing does nothing.
    assert(width > 0 && height > 0 && "a picture needs a size; probably a missing size table entry");
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas()
{
    // The context holds its own reference on the surface, so both must be released before the
    // pixels are freed.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

cairo_surface_t* Canvas::surface() const
{
    // Flushing finishes pending drawing, so that a caller reading the pixel data directly sees all
    // that was drawn.
    cairo_surface_flush(surface_);
    return surface_;
}

void releaseFontCaches()
{
    // Cairo allows this only when none of its objects are alive, so every canvas, context and
    // pattern must be destroyed first.
    cairo_debug_reset_static_data();
}

// Reads one pixel of a 32-bit ARGB surface as a straight colour; a point outside the picture gives
// transparent black, so callers may probe past the edges. Other formats would be misread, since
// four bytes a pixel are assumed.
Colour pixelAt(cairo_surface_t* surface, int x, int y)
{
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    if (x < 0 || y < 0 || x >= w || y >= h)
        return {0, 0, 0, 0};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint32_t p;
    // Cairo stores a pixel as one 32-bit number in the machine's own byte order, so it is copied
    // whole and taken apart with shifts. Rows are addressed by the stride, which may be wider than
    // the pixels.
    std::memcpy(&p, data + y * stride + x * 4, 4);
    const double a = ((p >> 24) & 0xff) / 255.0;
    // Without this, a fully transparent pixel would divide by zero below.
    if (a == 0)
        return {0, 0, 0, 0};
    // Cairo's components are premultiplied, and dividing by alpha makes them straight. For example
    // red 64 with alpha 128 gives 0.251 / 0.502 = 0.5.
    return {((p >> 16) & 0xff) / 255.0 / a, ((p >> 8) & 0xff) / 255.0 / a, (p & 0xff) / 255.0 / a, a};
}

// --- Paths -------------------------------------------------------------------------------

void roundedRect(cairo_t* cr, const Box& b, double radius)
{
    // The radius is held to half the shorter side, so that opposite corners cannot overlap: a 100
    // by 30 box asked for radius 20 gets 15, and its short ends become half circles.
    const double r = std::max(0.0, std::min({radius, b.w / 2, b.h / 2}));
    // A new sub-path keeps cairo_arc from drawing a line from wherever the path stood before. The
    // arcs below run clockwise on the screen, because y grows downwards, and cairo joins them with
    // the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.right() - r, b.y + r, r, -kPi / 2, 0);
    cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, kPi / 2);
    cairo_arc(cr, b.x + r, b.bottom() - r, r, kPi / 2, kPi);
    cairo_arc(cr, b.x + r, b.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A unit circle is drawn under a stretched matrix. The matrix is restored before any stroke,
    // so the line keeps an even width, while the path stays because cairo does not save it with
    // the state. Both radii must be non-zero, or the matrix cannot be inverted and the context
    // goes into an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn)
{
    cairo_new_sub_path(cr);
    // With no turn the first tip points straight up, and `turn` is in degrees, clockwise. Outer
    // and inner corners alternate, so 5 points make 10 corners 36 degrees apart.
    const double start = -kPi / 2 + turn * kPi / 180;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = start + i * kPi / points;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size)
{
    // The outline runs from the lower tip up the left side to the notch and mirrors back down the
    // right. For size 100 the tip is 47.5 below cy and the notch 25 above it.
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.55, cy + s * 0.55, cx - s * 1.05, cy + s * 0.1, cx - s * 1.0, cy - s * 0.35);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.85, cx - s * 0.3, cy - s * 1.0, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + s * 0.3, cy - s * 1.0, cx + s * 0.95, cy - s * 0.85, cx + s * 1.0, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.1, cx + s * 0.55, cy + s * 0.55, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void flower(cairo_t* cr, double cx, double cy, double radius, int petals, double turn)
{
    // A polar outline with one round bump per petal, so the outline is one clean line.
    constexpr int kSteps = 240;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= kSteps; ++i) {
        const double a = 2 * kPi * i / kSteps + turn * kPi / 180;
        // The absolute cosine gives one bump per petal and closes for odd counts too. The radius
        // swings between 0.62 of `radius` in the valleys and the full value at the petal tips; the
        // square root rounds the petals and sharpens the valleys.
        const double bump = std::fabs(std::cos(petals * a / 2));
        const double r = radius * (0.62 + 0.38 * std::sqrt(bump));
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void bubble(cairo_t* cr, const Box& b, double radius, double tipX, double tipY, double tailWidth)
{
    const double r = std::max(0.0, std::min({radius, b.w / 2, b.h / 2}));
    // Above and below win over left and right, so a tip that is both below and left of the box
    // hangs from the bottom. A tip inside the box leaves None and the bubble has no tail.
    enum Side { Top, Right, Bottom, Left, None } side = None;
    if (tipY > b.bottom())
        side = Bottom;
    else if (tipY < b.y)
        side = Top;
    else if (tipX < b.x)
        side = Left;
    else if (tipX > b.right())
        side = Right;
    const double half = tailWidth / 2;
    // Keeps the tail's foot off the rounded corners. On a side from 0 to 200 with r 20 and a tail
    // 30 wide the middle stays within 35 .. 165, so tipX 190 gives a foot from 150 to 180, just
    // where the corner begins. The side must be at least 2r + tailWidth long, because std::clamp
    // needs its bounds in order.
    const auto along = [&](double v, double lo, double hi) { return std::clamp(v, lo + r + half, hi - r - half); };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, b.x + r, b.y);
    if (side == Top) {
        const double m = along(tipX, b.x, b.right());
        cairo_line_to(cr, m - half, b.y);
        cairo_line_to(cr, tipX, tipY);
        cairo_line_to(cr, m + half, b.y);
    }
    cairo_arc(cr, b.right() - r, b.y + r, r, -kPi / 2, 0);
    if (side == Right) {
        const double m = along(tipY, b.y, b.bottom());
        cairo_line_to(cr, b.right(), m - half);
        cairo_line_to(cr, tipX, tipY);
        cairo_line_to(cr, b.right(), m + half);
    }
    cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, kPi / 2);
    if (side == Bottom) {
        const double m = along(tipX, b.x, b.right());
        // The outline runs clockwise, so the bottom is travelled from right to left and the foot's
        // right end comes first; the left side is likewise travelled upwards. Swapping the two
        // would make the tail cross itself.
        cairo_line_to(cr, m + half, b.bottom());
        cairo_line_to(cr, tipX, tipY);
        cairo_line_to(cr, m - half, b.bottom());
    }
    cairo_arc(cr, b.x + r, b.bottom() - r, r, kPi / 2, kPi);
    if (side == Left) {
        const double m = along(tipY, b.y, b.bottom());
        cairo_line_to(cr, b.x, m + half);
        cairo_line_to(cr, tipX, tipY);
        cairo_line_to(cr, b.x, m - half);
    }
    cairo_arc(cr, b.x + r, b.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void scallops(cairo_t* cr, double x, double y, double width, int count, double depth)
{
    if (count < 1)
        return;
    const double step = width / count;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    for (int i = 0; i < count; ++i) {
        const double x0 = x + i * step;
        // A cubic whose two control points are equally deep reaches three quarters of that depth,
        // and 1.33 makes up for it: depth 10 puts them at 13.3 and the scallop hangs about 10.
        cairo_curve_to(cr, x0, y + depth * 1.33, x0 + step, y + depth * 1.33, x0 + step, y);
    }
    cairo_close_path(cr);
}

// --- Painting ----------------------------------------------------------------------------

void outline(cairo_t* cr, const Colour& ink, double width)
{
    // The path is dropped even when no line is wanted, just as a stroke would use it up, so the
    // next shape starts from an empty path either way.
    if (width <= 0) {
        cairo_new_path(cr);
        return;
    }
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    setColour(cr, ink);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void fillOutline(cairo_t* cr, const Colour& fill, const Colour& ink, double width)
{
    setColour(cr, fill);
    // The fill comes first and keeps the path, so that the stroke, centred on the edge, lies over
    // the fill's border.
    cairo_fill_preserve(cr);
    outline(cr, ink, width);
}

void fillGradientOutline(cairo_t* cr, const Colour& top, const Colour& bottom, double y0, double y1, const Colour& ink,
                         double width)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the pattern, so this one can be released. Above y0
    // and below y1 the end colours simply continue, which is cairo's default for gradients.
    cairo_pattern_destroy(p);
    outline(cr, ink, width);
}

namespace {

// One pass of a running-sum box blur over a rectangle of an A8 surface, along rows
// (horizontal) or columns.
void boxBlur(unsigned char* data, int stride, int x0, int y0, int x1, int y1, int radius, bool horizontal)
{
    if (radius < 1)
        return;
    const int lines0 = horizontal ? y0 : x0, lines1 = horizontal ? y1 : x1;
    const int len0 = horizontal ? x0 : y0, len1 = horizontal ? x1 : y1;
    const int n = len1 - len0;
    // The line is copied first, because the results overwrite the pixels that later sums still
    // need.
    std::vector<int> line(n);
    const int window = 2 * radius + 1;
    for (int l = lines0; l < lines1; ++l) {
        auto at = [&](int i) -> unsigned char& {
            return horizontal ? data[l * stride + len0 + i] : data[(len0 + i) * stride + l];
        };
        for (int i = 0; i < n; ++i)
            line[i] = at(i);
        int sum = 0;
        // Pixels outside the rectangle count as zero while the divisor stays the whole window, so
        // the mask fades out at the borders.
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < n) ? line[i] : 0;
        for (int i = 0; i < n; ++i) {
            at(i) = static_cast<unsigned char>((sum + window / 2) / window);
            const int out = i - radius, in = i + radius + 1;
            sum -= (out >= 0 && out < n) ? line[out] : 0;
            sum += (in >= 0 && in < n) ? line[in] : 0;
        }
    }
}

// Draws the path into an alpha mask the size of the canvas (dilated by `grow`), blurs it and
// paints `colour` through it.
void blurredShape(cairo_t* cr, const PathFn& path, double dx, double dy, double grow, double spread,
                  const Colour& colour)
{
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target);
    const int h = cairo_image_surface_get_height(target);
    // Cairo reports a size of 0 for a surface that is not an image, so on such a target nothing is
    // drawn.
    if (w <= 0 || h <= 0)
        return;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // The mask takes the canvas's matrix so that the path lands on the same pixels. The offset is
    // applied after it and is therefore in the caller's units, scaled and turned with the drawing.
    cairo_set_matrix(m, &matrix);
    cairo_translate(m, dx, dy);
    cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
    path(m);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    double ex0, ey0, ex1, ey1;
    if (grow > 0) {
        // Half of a stroke falls outside the edge, so a line of twice `grow` widens the shape by
        // `grow`, and the fill covers the inside. The extents are taken first, because the final
        // stroke uses up the path.
        cairo_set_line_width(m, grow * 2);
        cairo_stroke_extents(m, &ex0, &ey0, &ex1, &ey1);
        cairo_fill_preserve(m);
        cairo_stroke(m);
    } else {
        cairo_fill_extents(m, &ex0, &ey0, &ex1, &ey1);
        cairo_fill(m);
    }
    // The extents are in the mask's user space; take the device box of their four corners.
    double xs[4] = {ex0, ex1, ex0, ex1}, ys[4] = {ey0, ey0, ey1, ey1};
    // Under a rotation any corner can be the outermost one, so all four are mapped to pixels
    // before the box is taken.
    double bx0 = 1e9, by0 = 1e9, bx1 = -1e9, by1 = -1e9;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(m, &xs[i], &ys[i]);
        bx0 = std::min(bx0, xs[i]);
        bx1 = std::max(bx1, xs[i]);
        by0 = std::min(by0, ys[i]);
        by1 = std::max(by1, ys[i]);
    }
    cairo_destroy(m);
    cairo_surface_flush(mask);
    // The radius is in pixels, whatever the matrix, and is at least 1, so a spread of 0 still
    // softens the edge slightly. Spread 12 gives radius 6 and a pad of 20, enough for the 18
    // pixels that three passes can reach.
    const int radius = std::max(1, int(std::lround(spread / 2)));
    const int pad = radius * 3 + 2;
    const int x0 = std::clamp(int(std::floor(bx0)) - pad, 0, w), x1 = std::clamp(int(std::ceil(bx1)) + pad, 0, w);
    const int y0 = std::clamp(int(std::floor(by0)) - pad, 0, h), y1 = std::clamp(int(std::ceil(by1)) + pad, 0, h);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    if (x1 > x0 && y1 > y0) {
        // Three box blurs in a row come close to a Gaussian, without the square look of a single
        // one.
        for (int pass = 0; pass < 3; ++pass) {
            boxBlur(data, stride, x0, y0, x1, y1, radius, true);
            boxBlur(data, stride, x0, y0, x1, y1, radius, false);
        }
    }
    // Cairo must be told that the pixels were changed behind its back before the mask is used
    // again.
    cairo_surface_mark_dirty(mask);
    cairo_save(cr);
    // The mask is already in canvas pixels, so painting it under the caller's matrix would
    // transform it twice. The caller's clip still applies.
    cairo_identity_matrix(cr);
    setColour(cr, colour);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

} // namespace

void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double spread, const Colour& colour)
{
    cairo_new_path(cr);
    blurredShape(cr, path, dx, dy, 0, spread, colour);
}

void glow(cairo_t* cr, const PathFn& path, double spread, const Colour& colour)
{
    cairo_new_path(cr);
    // The shape is widened by half the spread before blurring, so that the colour shows around
    // whatever is drawn on top; softShadow() relies on its offset and blur alone.
    blurredShape(cr, path, 0, 0, spread / 2, spread, colour);
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, const Colour& fill, const Colour& ink,
           double width)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    if (len < 1)
        return;
    // Quadratic curve through a control point beside the middle, drawn as a cubic.
    const double nx = -dy / len, ny = dx / len;
    // `bend` is a fraction of the arrow's length, and its sign chooses the side. From (0, 0) to
    // (100, 0) with bend 0.2 the control point is (50, 20), below the line on the screen.
    const double qx = (x0 + x1) / 2 + nx * bend * len, qy = (y0 + y1) / 2 + ny * bend * len;
    // Direction at the tip: from the control point to the tip.
    const double tx = x1 - qx, ty = y1 - qy, tl = std::hypot(tx, ty);
    const double ux = tl > 0 ? tx / tl : dx / len, uy = tl > 0 ? ty / tl : dy / len;
    const double head = width * 3.2;
    // The shaft stops at the base of the head, so its round end is hidden under the head and does
    // not blunt the tip. For width 10 the head is 32 long.
    const double baseX = x1 - ux * head, baseY = y1 - uy * head;
    const auto shaft = [&](cairo_t* c) {
        cairo_move_to(c, x0, y0);
        // A quadratic curve equals a cubic whose control points lie two thirds of the way from
        // each end to the quadratic's control point.
        const double c1x = x0 + (qx - x0) * 2 / 3, c1y = y0 + (qy - y0) * 2 / 3;
        const double c2x = baseX + (qx - baseX) * 2 / 3, c2y = baseY + (qy - baseY) * 2 / 3;
        cairo_curve_to(c, c1x, c1y, c2x, c2y, baseX, baseY);
    };
    const auto tip = [&](cairo_t* c) {
        const double px = -uy, py = ux;
        cairo_move_to(c, x1 + ux * width * 0.3, y1 + uy * width * 0.3);
        cairo_line_to(c, baseX + px * head * 0.62, baseY + py * head * 0.62);
        cairo_line_to(c, baseX + ux * head * 0.15, baseY + uy * head * 0.15);
        cairo_line_to(c, baseX - px * head * 0.62, baseY - py * head * 0.62);
        cairo_close_path(c);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Paper halo, ink edge, then the coloured body.
    const Colour halo = {1, 0.973, 0.941, 0.85};
    // Wider layers go first and narrower ones cover their middle. For width 10 the shaft is
    // stroked 24 and then 16 wide, leaving margins of 7 and 3 beyond the body; the head is stroked
    // 14 and 6 wide around its edge, which gives the same margins.
    for (const auto& [colour, w] : {std::pair{halo, width + 14}, std::pair{ink, width + 6}}) {
        shaft(cr);
        cairo_set_line_width(cr, w);
        setColour(cr, colour);
        cairo_stroke(cr);
        tip(cr);
        cairo_set_line_width(cr, w - width);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    shaft(cr);
    cairo_set_line_width(cr, width);
    setColour(cr, fill);
    cairo_stroke(cr);
    tip(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// --- Text --------------------------------------------------------------------------------

void setFont(cairo_t* cr, const Font& font)
{
    cairo_select_font_face(cr, font.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.size);
    // Fixed options: the system's font configuration must not change the output.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Without rounding to whole pixels, text widths change smoothly with the size, which the
    // fitting loops below depend on.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double textWidth(cairo_t* cr, const Font& font, std::string_view text)
{
    setFont(cr, font);
    const std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // The advance counts spaces at the ends of the text, which the width of the ink would leave
    // out.
    return e.x_advance;
}

double fontAscent(cairo_t* cr, const Font& font)
{
    setFont(cr, font);
    cairo_font_extents_t e;
    cairo_font_extents(cr, &e);
    return e.ascent;
}

double fontDescent(cairo_t* cr, const Font& font)
{
    setFont(cr, font);
    cairo_font_extents_t e;
    cairo_font_extents(cr, &e);
    return e.descent;
}

// Splits UTF-8 by the first byte of each character, without checking that the text is valid. A
// stray continuation byte becomes a piece of its own, and joining the pieces gives the input back.
std::vector<std::string> characters(std::string_view text)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t n = 1;
        if (c >= 0xf0)
            n = 4;
        else if (c >= 0xe0)
            n = 3;
        else if (c >= 0xc0)
            n = 2;
        // A character cut off at the end of the text must not read past it.
        n = std::min(n, text.size() - i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool isClosingPunctuation(std::string_view ch)
{
    static const char* const kClosing[] = {
        "。", "，", "、", "！", "？", "；", "：", "）", "」", "』", "】", "》", "〉", "”", "’",
        "…",  "～", "·",  "%",  ",",  ".",  "!",  "?",  ";",  ":",  ")",  "]",  "}",  "~", "％",
    };
    for (const char* p : kClosing)
        if (ch == p)
            return true;
    return false;
}

namespace {

bool isOpeningPunctuation(std::string_view ch)
{
    static const char* const kOpening[] = {"（", "「", "『", "【", "《", "〈", "“", "‘", "(", "[", "{"};
    for (const char* p : kOpening)
        if (ch == p)
            return true;
    return false;
}

bool isWordCharacter(std::string_view ch)
{
    // A character of several bytes is not part of a word, so Chinese characters each become a unit
    // of their own and a line may break between them.
    if (ch.size() != 1)
        return false;
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    return std::isalnum(c) || c == '+' || c == '-' || c == '/' || c == '_' || c == '\'' || c == '#';
}

// At most one flag is set: a space may be dropped at a line's end, and a newline forces a break
// and carries no text.
struct Unit {
    std::string text;
    bool space = false;
    bool newline = false;
};

// Units are the pieces a line may not be broken inside: a Chinese character or a Latin word,
// with the opening punctuation before it and the closing punctuation after it.
std::vector<Unit> units(std::string_view text)
{
    const std::vector<std::string> chars = characters(text);
    std::vector<Unit> out;
    std::string pendingOpen;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::string& ch = chars[i];
        if (ch == "\n") {
            if (!pendingOpen.empty())
                out.push_back({std::exchange(pendingOpen, {})});
            out.push_back({"", false, true});
            continue;
        }
        if (ch == " ") {
            if (!pendingOpen.empty())
                out.push_back({std::exchange(pendingOpen, {})});
            out.push_back({" ", true});
            continue;
        }
        if (isOpeningPunctuation(ch)) {
            pendingOpen += ch;
            continue;
        }
        // A closing mark at the start of the text, or after a space or newline, has no unit to
        // join and falls through to become one itself.
        if (isClosingPunctuation(ch) && !out.empty() && !out.back().space && !out.back().newline) {
            out.back().text += ch;
            continue;
        }
        std::string word = std::exchange(pendingOpen, {}) + ch;
        if (isWordCharacter(ch)) {
            while (i + 1 < chars.size() && isWordCharacter(chars[i + 1]))
                word += chars[++i];
        }
        out.push_back({word});
    }
    if (!pendingOpen.empty())
        out.push_back({pendingOpen});
    return out;
}

std::string trimRight(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace

// Fills lines greedily, unit by unit. Empty text gives no lines, "a\n\nb" gives "a", an empty line
// and "b", and a newline at the very end adds no further line.
std::vector<std::string> wrapText(cairo_t* cr, const Font& font, std::string_view text, double maxWidth)
{
    setFont(cr, font);
    const auto width = [&](const std::string& s) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, s.c_str(), &e);
        return e.x_advance;
    };
    std::vector<std::string> lines;
    std::string line;
    const auto push = [&] {
        lines.push_back(trimRight(line));
        line.clear();
    };
    for (const Unit& u : units(text)) {
        if (u.newline) {
            push();
            continue;
        }
        if (u.space && line.empty())
            continue;
        if (width(line + u.text) <= maxWidth) {
            line += u.text;
            continue;
        }
        // A space that does not fit ends the line and disappears, so it neither widens this line
        // nor indents the next.
        if (u.space) {
            push();
            continue;
        }
        if (trimRight(line).empty())
            line.clear();
        else
            push();
        if (width(u.text) <= maxWidth) {
            line = u.text;
            continue;
        }
        // A word longer than a line: break it by characters, keeping closing punctuation on.
        for (const std::string& ch : characters(u.text)) {
            // Each line takes at least one character, however narrow the width, so the loop gets
            // through any word. Closing punctuation may hang past maxWidth. What remains stays in
            // `line`, and the next unit can follow it.
            if (!line.empty() && width(line + ch) > maxWidth && !isClosingPunctuation(ch))
                push();
            line += ch;
        }
    }
    if (!line.empty())
        push();
    return lines;
}

void drawText(cairo_t* cr, const Font& font, std::string_view text, double x, double baseline, const Colour& colour,
              Align align)
{
    setFont(cr, font);
    const std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    double left = x;
    if (align == Align::Centre)
        left = x - e.x_advance / 2;
    else if (align == Align::Right)
        left = x - e.x_advance;
    setColour(cr, colour);
    cairo_move_to(cr, left, baseline);
    cairo_show_text(cr, s.c_str());
    // Cairo leaves a current point after the text; clearing it keeps the next path from starting
    // there.
    cairo_new_path(cr);
}

double fitSize(cairo_t* cr, const Font& font, std::string_view text, const Box& box, double minSize)
{
    const std::string s(text);
    Font f = font;
    for (double size = font.size; size >= minSize; size -= 0.5) {
        f.size = size;
        setFont(cr, f);
        cairo_text_extents_t e;
        cairo_text_extents(cr, s.c_str(), &e);
        // The ink of slanted or overhanging glyphs can be wider than the advance, so the larger of
        // the two must fit. Text 110 wide at size 20 in a box 100 wide comes out at 18, if the
        // height fits as well.
        if (std::max(e.width, e.x_advance) <= box.w && e.height <= box.h)
            return size;
    }
    // The smallest size is returned even when the text does not fit at it, so the result may still
    // overflow the box.
    return minSize;
}

namespace {

double caption(cairo_t* cr, const Font& font, std::string_view text, const Box& box, const Colour& colour,
               const Colour* halo, double haloWidth)
{
    Font f = font;
    f.size = fitSize(cr, font, text, box);
    setFont(cr, f);
    const std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centre the ink, not the advance box: captions of one or two characters look centred.
    const double x = box.cx() - (e.x_bearing + e.width / 2);
    const double y = box.cy() - (e.y_bearing + e.height / 2);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    if (halo) {
        cairo_save(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The inner half of the halo's stroke is hidden by the fill that follows, so twice the
        // width leaves haloWidth visible around the letters.
        cairo_set_line_width(cr, haloWidth * 2);
        setColour(cr, *halo);
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
    }
    setColour(cr, colour);
    cairo_fill(cr);
    return f.size;
}

} // namespace

double drawCaption(cairo_t* cr, const Font& font, std::string_view text, const Box& box, const Colour& colour)
{
    return caption(cr, font, text, box, colour, nullptr, 0);
}

double drawCaptionHalo(cairo_t* cr, const Font& font, std::string_view text, const Box& box, const Colour& colour,
                       const Colour& halo, double haloWidth)
{
    return caption(cr, font, text, box, colour, &halo, haloWidth);
}

// Every size needs its own wrapping, because smaller letters also change where the lines break. If
// no size fits, the layout of the last one tried is kept and may be taller than the box.
TextLayout fitWrapped(cairo_t* cr, const Font& font, std::string_view text, const Box& box, double lineSpacing,
                      double minSize)
{
    Font f = font;
    TextLayout layout;
    for (double size = font.size; size >= minSize; size -= 0.5) {
        f.size = size;
        layout.size = size;
        layout.lines = wrapText(cr, f, text, box.w);
        layout.lineHeight = size * lineSpacing;
        const double ascent = fontAscent(cr, f), descent = fontDescent(cr, f);
        // The distance from line to line counts between baselines, so the first line adds its
        // ascent and the last its descent.
        const double block = (layout.lines.size() - 1) * layout.lineHeight + ascent + descent;
        if (block <= box.h)
            break;
    }
    // A last line of a character or two ("和江川南看电" over "影") reads as a slip: narrow the
    // lines, keeping their number, until the last one holds its share.
    const auto widthOf = [&](const std::string& line) { return textWidth(cr, f, line); };
    if (layout.lines.size() > 1 && text.find('\n') == std::string_view::npos &&
        widthOf(layout.lines.back()) < box.w / 3) {
        // Each narrower wrapping is accepted while the number of lines stays the same, so the
        // result is the tightest one found, down to half the box. With a box 300 wide this starts
        // when the last line is under 100 and tries 299 down to 150. Text with its own line breaks
        // is left alone.
        for (double w = box.w - 1; w >= box.w / 2; w -= 1) {
            std::vector<std::string> narrower = wrapText(cr, f, text, w);
            if (narrower.size() != layout.lines.size())
                break;
            layout.lines = std::move(narrower);
        }
    }
    return layout;
}

TextLayout drawWrapped(cairo_t* cr, const Font& font, std::string_view text, const Box& box, const Colour& colour,
                       Align align, bool centreVertically, double lineSpacing, double minSize)
{
    TextLayout layout = fitWrapped(cr, font, text, box, lineSpacing, minSize);
    Font f = font;
    f.size = layout.size;
    const double ascent = fontAscent(cr, f), descent = fontDescent(cr, f);
    // The size is unsigned, so for no lines at all the subtraction would wrap round to a huge
    // number; such a block counts as 0 high.
    const double block = layout.lines.empty() ? 0 : (layout.lines.size() - 1) * layout.lineHeight + ascent + descent;
    // A centred block taller than the box sticks out equally above and below, while one that
    // starts at the top runs out at the bottom.
    double top = centreVertically ? box.cy() - block / 2 : box.y;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const double baseline = top + ascent + i * layout.lineHeight;
        double x = box.x;
        if (align == Align::Centre)
            x = box.cx();
        else if (align == Align::Right)
            x = box.right();
        drawText(cr, f, layout.lines[i], x, baseline, colour, align);
    }
    return layout;
}

} // namespace content::draw
