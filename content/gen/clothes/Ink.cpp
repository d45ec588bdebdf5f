/*
 * Turns lists of points into cairo paths and paints them in one ink style. The path builders
 * append to the context's current path; the fill, shade and stroke helpers then work on it, and
 * those without Preserve in their name use it up. shape() and unionShape() run the full sequence
 * from a fresh path to the finished figure, in an order that decides what covers what. The stroke
 * helpers multiply their widths by a line weight held per thread. The rest samples polylines with
 * widths, and makes, measures, crops, fades and paints image surfaces.
 */
#include "content/gen/clothes/Ink.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace content::ink {

namespace {
// Kept per thread, so one thread can draw bold icons while another draws at normal weight. The
// value stays in force until the next setLineWeight() on the same thread, so code that changes it
// must put the old one back.
thread_local double gLineWeight = 1.0;
} // namespace

void setLineWeight(double weight)
{
    gLineWeight = weight;
}
double lineWeight()
{
    return gLineWeight;
}

// Draws one Bezier segment per pair of neighbouring points and takes the tangents from the points
// before and after the pair. It appends to the current path without clearing it, so several
// outlines can be collected before a fill. A single point yields just a move, with nothing to
// close.
void curve(cairo_t* cr, const Path& pts, bool closed)
{
    const int n = static_cast<int>(pts.size());
    if (n == 0) {
        return;
    }
    cairo_move_to(cr, pts[0].x, pts[0].y);
    if (n == 1) {
        return;
    }
    // Looks up a point with an index that may run off either end. A closed path wraps round: with
    // 4 points, index -1 gives 3; the added n is needed because % keeps the minus sign. An open
    // path repeats its end point instead.
    auto at = [&](int i) -> const P& {
        if (closed) {
            return pts[((i % n) + n) % n];
        }
        return pts[std::clamp(i, 0, n - 1)];
    };
    // A closed path has one segment more, from the last point back to the first: 4 points give 4
    // segments closed and 3 open.
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const P& p0 = at(i - 1);
        const P& p1 = at(i);
        const P& p2 = at(i + 1);
        const P& p3 = at(i + 2);
        double c1x, c1y, c2x, c2y;
        // At a corner the handle points straight at the other end, so the previous point has no
        // influence. With both ends sharp the segment is a straight line.
        if (p1.sharp) {
            c1x = p1.x + (p2.x - p1.x) / 3.0;
            c1y = p1.y + (p2.y - p1.y) / 3.0;
        } else {
            // The tangent runs parallel to the line from p0 to p2. With x values 0, 6 and 12 for
            // p0, p1 and p2 the handle lands at 6 + 12 / 6 = 8.
            c1x = p1.x + (p2.x - p0.x) / 6.0;
            c1y = p1.y + (p2.y - p0.y) / 6.0;
        }
        if (p2.sharp) {
            c2x = p2.x - (p2.x - p1.x) / 3.0;
            c2y = p2.y - (p2.y - p1.y) / 3.0;
        } else {
            // This uses the same p1 to p3 direction that the next segment uses for its first
            // handle, so the two meet at a smooth point without a kink.
            c2x = p2.x - (p3.x - p1.x) / 6.0;
            c2y = p2.y - (p3.y - p1.y) / 6.0;
        }
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, p2.x, p2.y);
    }
    if (closed) {
        cairo_close_path(cr);
    }
}

void polygon(cairo_t* cr, const Path& pts)
{
    if (pts.empty()) {
        return;
    }
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) {
        cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    cairo_close_path(cr);
}

// The order of the points is kept, so the mirrored outline runs the other way round; unionShape()
// evens that out with clockwise().
Path mirrorX(const Path& pts, double cx)
{
    Path out = pts;
    for (P& p : out) {
        p.x = 2 * cx - p.x;
    }
    return out;
}

Path mirrored(const Path& rightHalf, double cx)
{
    Path out = rightHalf;
    // Walks back from the last point to the first so that the left half carries on where the right
    // half ended. With cx = 100, the points (100,0), (130,10), (100,20) gain just (70,10), as the
    // two on the axis would otherwise appear twice.
    for (int i = static_cast<int>(rightHalf.size()) - 1; i >= 0; --i) {
        const P& p = rightHalf[i];
        if (std::fabs(p.x - cx) < 1e-6) {
            continue;
        }
        out.push_back({2 * cx - p.x, p.y, p.sharp});
    }
    return out;
}

Path reversed(Path pts)
{
    std::reverse(pts.begin(), pts.end());
    return pts;
}

Path translated(Path pts, double dx, double dy)
{
    for (P& p : pts) {
        p.x += dx;
        p.y += dy;
    }
    return pts;
}

// The point (cx, cy) stays put and distances from it are multiplied: x = 10 about cx = 4 with sx =
// 0.5 becomes 7. A single negative factor also flips the direction of the outline.
Path scaledAbout(Path pts, double cx, double cy, double sx, double sy)
{
    for (P& p : pts) {
        p.x = cx + (p.x - cx) * sx;
        p.y = cy + (p.y - cy) * sy;
    }
    return pts;
}

namespace {

// The direction at a point is taken from its previous to its next neighbour, which averages the
// two sides of a bend; at an end the point itself stands in for the absent neighbour. The normal
// is that direction turned a quarter: a line going down (0, 1) gives (-1, 0).
void normalAt(const std::vector<P>& c, size_t i, double& nx, double& ny)
{
    const P& a = c[i == 0 ? 0 : i - 1];
    const P& b = c[i + 1 < c.size() ? i + 1 : i];
    double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    // A single point, or neighbours that coincide, has no direction; a fixed normal avoids
    // dividing by zero.
    if (len < 1e-9) {
        nx = 1;
        ny = 0;
        return;
    }
    dx /= len;
    dy /= len;
    nx = -dy;
    ny = dx;
}

} // namespace

// Builds a closed loop: one side forwards, the end cap, the other side backwards, the start cap.
// Both lists need at least one entry, since the last index is computed as size() - 1. If there are
// fewer widths than points, the last width is repeated.
Path tube(const std::vector<P>& centre, const std::vector<double>& halfWidth, bool roundStart, bool roundEnd)
{
    Path left, right;
    for (size_t i = 0; i < centre.size(); ++i) {
        double nx, ny;
        normalAt(centre, i, nx, ny);
        const double w = halfWidth[std::min(i, halfWidth.size() - 1)];
        right.push_back({centre[i].x + nx * w, centre[i].y + ny * w});
        left.push_back({centre[i].x - nx * w, centre[i].y - ny * w});
    }
    Path out;
    out.insert(out.end(), right.begin(), right.end());
    if (roundEnd) {
        const size_t k = centre.size() - 1;
        double nx, ny;
        normalAt(centre, k, nx, ny);
        const double w = halfWidth[std::min(k, halfWidth.size() - 1)];
        // (ny, -nx) is the normal turned back into the direction of travel, so this adds one point
        // beyond the end for curve() to round over. A half width of 10 puts it 9 further on.
        out.push_back({centre[k].x + ny * w * 0.9, centre[k].y - nx * w * 0.9});
    } else {
        // A flat end needs its two corners marked sharp. This must happen before left is appended,
        // while out.back() is still the last point of the right side.
        out.back().sharp = true;
        left.back().sharp = true;
    }
    out.insert(out.end(), left.rbegin(), left.rend());
    if (roundStart) {
        double nx, ny;
        normalAt(centre, 0, nx, ny);
        const double w = halfWidth[0];
        out.push_back({centre[0].x - ny * w * 0.9, centre[0].y + nx * w * 0.9});
    } else {
        // By now the loop ends with the first point of the left side and begins with the first of
        // the right, which are the two corners of the start.
        out.back().sharp = true;
        out.front().sharp = true;
    }
    return out;
}

namespace {

double totalLength(const std::vector<P>& line)
{
    double len = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        len += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    }
    return len;
}

// Segment index and fraction within it at fraction t of the whole length.
void locate(const std::vector<P>& line, double t, size_t& seg, double& f)
{
    // Works with a distance along the line, not a point index, so unevenly spaced points do not
    // distort t. For segments of 10 and 30 and t = 0.5 the target is 20, which gives segment 1 and
    // fraction (20 - 10) / 30.
    const double target = std::clamp(t, 0.0, 1.0) * totalLength(line);
    double run = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const double l = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
        // The last segment takes whatever is left, so rounding in the running sum cannot push the
        // target past the end. It also keeps seg + 1 a valid index for the callers.
        if (run + l >= target || i + 1 == line.size()) {
            seg = i - 1;
            f = l > 0 ? std::clamp((target - run) / l, 0.0, 1.0) : 0.0;
            return;
        }
        run += l;
    }
    seg = 0;
    f = 0;
}

} // namespace

P along(const std::vector<P>& line, double t)
{
    if (line.size() < 2) {
        return line.empty() ? P{} : line[0];
    }
    size_t s;
    double f;
    locate(line, t, s, f);
    return {line[s].x + (line[s + 1].x - line[s].x) * f, line[s].y + (line[s + 1].y - line[s].y) * f};
}

// Uses the same locate() as along(), so the same t gives the width belonging to that point. For a
// line of two points or more, w must not be empty; a short w repeats its last value.
double widthAlong(const std::vector<P>& line, const std::vector<double>& w, double t)
{
    if (line.size() < 2) {
        return w.empty() ? 0 : w[0];
    }
    size_t s;
    double f;
    locate(line, t, s, f);
    const double a = w[std::min(s, w.size() - 1)];
    const double b = w[std::min(s + 1, w.size() - 1)];
    return a + (b - a) * f;
}

// Takes steps + 1 samples evenly spaced by length: 0.2 to 0.8 in 6 steps gives 0.2, 0.3 and so on
// up to 0.8. Corners between samples are cut, and steps must be at least 1 because it is a
// divisor.
void slice(const std::vector<P>& line, const std::vector<double>& w, double t0, double t1, std::vector<P>& outLine,
           std::vector<double>& outW, int steps)
{
    // The outputs are emptied before the inputs are read, so they must not be the same vectors.
    outLine.clear();
    outW.clear();
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (t1 - t0) * i / steps;
        outLine.push_back(along(line, t));
        outW.push_back(widthAlong(line, w, t));
    }
}

// Save and restore bring back the caller's colour, width, join and cap. The path is not part of
// cairo's saved state, so it survives for the next fill or stroke.
void strokeInkPreserve(cairo_t* cr, double width)
{
    cairo_save(cr);
    setColour(cr, colours::kInk);
    cairo_set_line_width(cr, width * gLineWeight);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
}

void strokeInk(cairo_t* cr, double width)
{
    strokeInkPreserve(cr, width);
    cairo_new_path(cr);
}

void strokeColour(cairo_t* cr, const Colour& c, double width)
{
    cairo_save(cr);
    setColour(cr, c);
    cairo_set_line_width(cr, width * gLineWeight);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Without a save here, the colour stays set as the source of the context afterwards.
void fillColourPreserve(cairo_t* cr, const Colour& c)
{
    setColour(cr, c);
    cairo_fill_preserve(cr);
}

void fillColour(cairo_t* cr, const Colour& c)
{
    setColour(cr, c);
    cairo_fill(cr);
}

// Lays a glow, a side shadow and, if asked, a rim over the current path, clipped to it. Colours
// come from base and their opacity is scaled by strength. With no strength, or a path without
// width or height, it returns early and leaves the path as it was.
void shade(cairo_t* cr, const Colour& base, double strength, bool rim)
{
    if (strength <= 0) {
        return;
    }
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) {
        return;
    }
    // The rim's last stroke uses the path up, so a copy is taken first and put back at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);

    // Light from the upper left: a soft glow that fades towards the lower right.
    cairo_pattern_t* light =
        cairo_pattern_create_radial(x0 + w * 0.3, y0 + h * 0.2, 0, x0 + w * 0.3, y0 + h * 0.2, std::max(w, h) * 0.9);
    const Colour hi = warmLighter(base, 0.7);
    cairo_pattern_add_color_stop_rgba(light, 0, hi.r, hi.g, hi.b, 0.30 * strength);
    // The outer stop keeps the same colour at zero opacity, so just the strength of the glow fades
    // and not its hue.
    cairo_pattern_add_color_stop_rgba(light, 1, hi.r, hi.g, hi.b, 0.0);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be released straight away.
    cairo_pattern_destroy(light);

    // Shade towards the right, the side away from the light.
    cairo_pattern_t* side = cairo_pattern_create_linear(x0, 0, x1, 0);
    const Colour lo = warmDarker(base, 0.55);
    // Left of 55% of the width nothing is darkened; from there the shadow grows to full at the
    // right edge.
    cairo_pattern_add_color_stop_rgba(side, 0.55, lo.r, lo.g, lo.b, 0.0);
    cairo_pattern_add_color_stop_rgba(side, 1.0, lo.r, lo.g, lo.b, 0.22 * strength);
    cairo_set_source(cr, side);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(side);

    // A darker rim just inside the outline: gives the flat shape its soft volume. Left out for
    // shapes made of several outlines, where it would mark the joins.
    if (rim) {
        const Colour edge = warmDarker(base, 0.45);
        setColour(cr, withAlpha(edge, 0.16 * strength));
        // The width is 18% of the shorter side, held between 4 and 12: a side of 50 gives 9, one
        // of 10 gives 4, one of 100 gives 12.
        cairo_set_line_width(cr, std::min(12.0, std::max(4.0, std::min(w, h) * 0.18)));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        setColour(cr, withAlpha(edge, 0.14 * strength));
        cairo_set_line_width(cr, 4.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // Done after the restore, so the path comes back under the caller's own clip and matrix.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

// The ink goes on last, since fill and shading would otherwise cover the inner half of the line.
void shape(cairo_t* cr, const Path& pts, const Colour& fill, bool smooth, double shadeStrength)
{
    cairo_new_path(cr);
    if (smooth) {
        curve(cr, pts, true);
    } else {
        polygon(cr, pts);
    }
    fillColourPreserve(cr, fill);
    shade(cr, fill, shadeStrength);
    strokeInk(cr);
}

// Shoelace sum over the straight lines between points, so the bulge of the curves is not counted.
// The unit square (0,0), (1,0), (1,1), (0,1) gives +1. An empty path gives 0.
double signedArea(const Path& pts)
{
    double a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const P& p = pts[i];
        const P& q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

Path clockwise(Path pts)
{
    if (signedArea(pts) < 0) {
        std::reverse(pts.begin(), pts.end());
    }
    return pts;
}

// The parts go into one path in the same direction. Under the winding rule, opposite directions
// would add up to 0 where two parts overlap and leave a hole there.
void unionShape(cairo_t* cr, const std::vector<Path>& parts, const Colour& fill, double shadeStrength)
{
    cairo_new_path(cr);
    for (const Path& p : parts) {
        curve(cr, clockwise(p), true);
    }
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The stroke must come before the fill: the fill then hides its inner half and the lines
    // inside the overlaps, leaving a normal outline outside.
    strokeInkPreserve(cr, kOutline * 2);
    fillColourPreserve(cr, fill);
    shade(cr, fill, shadeStrength, parts.size() == 1);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void line(cairo_t* cr, const Path& pts, double width, const Colour& c, bool smooth)
{
    cairo_new_path(cr);
    if (smooth) {
        curve(cr, pts, false);
    } else if (!pts.empty()) {
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i) {
            cairo_line_to(cr, pts[i].x, pts[i].y);
        }
    }
    strokeColour(cr, c, width);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    if (rx > 0 && ry > 0) {
        draw::ellipse(cr, cx, cy, rx, ry);
    }
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    draw::roundedRect(cr, {x, y, w, h}, r);
}

void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation)
{
    // The angle arrives in radians while draw::star() is given degrees: M_PI / 2 becomes 90.
    draw::star(cr, cx, cy, rOuter, rInner, points, rotation * 180 / M_PI);
}

void heart(cairo_t* cr, double cx, double cy, double size)
{
    draw::heart(cr, cx, cy, size);
}

// Multiplying the x offsets by side mirrors one set of points to both sides. For w = 16, h is 8.8,
// the loop points reach 8 sideways and the tail tips about 9.2 down. The knot is painted last to
// cover the place where the pieces meet.
void bow(cairo_t* cr, double cx, double cy, double w, const Colour& c)
{
    const double h = w * 0.55;
    for (int side : {-1, 1}) {
        Path loop = {{cx, cy},
                     {cx + side * w * 0.22, cy - h * 0.5},
                     {cx + side * w * 0.48, cy - h * 0.45},
                     {cx + side * w * 0.5, cy + h * 0.35},
                     {cx + side * w * 0.2, cy + h * 0.3}};
        shape(cr, loop, c);
        Path tail = {sharp(cx + side * w * 0.04, cy + h * 0.1),
                     {cx + side * w * 0.2, cy + h * 0.8},
                     sharp(cx + side * w * 0.3, cy + h * 1.05),
                     sharp(cx + side * w * 0.2, cy + h * 0.95),
                     {cx + side * w * 0.1, cy + h * 0.85}};
        shape(cr, tail, warmDarker(c, 0.08));
    }
    cairo_new_path(cr);
    ellipse(cr, cx, cy, w * 0.1, h * 0.26);
    fillColourPreserve(cr, warmDarker(c, 0.1));
    strokeInk(cr, kOutline * 0.8);
}

void flower(cairo_t* cr, double cx, double cy, double r, const Colour& petals, const Colour& heartColour)
{
    cairo_new_path(cr);
    draw::flower(cr, cx, cy, r, 5);
    fillColourPreserve(cr, petals);
    // Small flowers get thinner lines so the ink does not swallow them: r = 5 gives 1.1, and large
    // ones stop at kOutline.
    strokeInk(cr, std::min(kOutline, std::max(1.0, r * 0.22)));
    ellipse(cr, cx, cy, r * 0.3, r * 0.3);
    fillColourPreserve(cr, heartColour);
    strokeInk(cr, std::min(kFineLine, std::max(0.8, r * 0.15)));
}

void button(cairo_t* cr, double cx, double cy, double r, const Colour& c)
{
    cairo_new_path(cr);
    ellipse(cr, cx, cy, r, r);
    fillColourPreserve(cr, c);
    strokeInk(cr, kFineLine);
}

// Sizes below 1 are raised to 1, so cropping an empty box still gives a usable picture. Cairo
// reports failure through the surface's status and not with a null pointer, hence the check.
Surface newSurface(int w, int h)
{
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h)));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cairo cannot make a picture of " + std::to_string(w) + "x" + std::to_string(h));
    }
    return s;
}

Context newContext(cairo_surface_t* s)
{
    Context c(cairo_create(s));
    cairo_set_antialias(c.get(), CAIRO_ANTIALIAS_GOOD);
    return c;
}

// An empty box is skipped because its zeros would otherwise stretch the result to the origin.
Box unite(const Box& a, const Box& b)
{
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Box opaqueBounds(cairo_surface_t* s)
{
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Starts inside out, so the first pixel found sets both edges; if none is found, x1 stays at 0
    // and the check at the end returns an empty box.
    Box b{w, h, 0, 0};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            // ARGB32 pixels are native 32-bit words with alpha in the top byte, so the shift works
            // for either byte order.
            if ((row[x] >> 24) != 0) {
                if (first < 0) {
                    first = x;
                }
                last = x;
            }
        }
        if (first >= 0) {
            b.x0 = std::min(b.x0, first);
            b.x1 = std::max(b.x1, last + 1);
            b.y0 = std::min(b.y0, y);
            b.y1 = std::max(b.y1, y + 1);
        }
    }
    if (b.x1 <= b.x0) {
        return {};
    }
    return b;
}

Surface crop(cairo_surface_t* s, const Box& box)
{
    Surface out = newSurface(box.width(), box.height());
    Context cr = newContext(out.get());
    // The negative offset brings the box's top left corner to (0, 0). The SOURCE operator then
    // copies alpha as it is instead of blending.
    cairo_set_source_surface(cr.get(), s, -box.x0, -box.y0);
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    cairo_surface_flush(out.get());
    return out;
}

void fadeBottom(cairo_surface_t* s, double from)
{
    Context cr = newContext(s);
    const double h = cairo_image_surface_get_height(s);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, h * from, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    // DEST_IN multiplies what is already there by the gradient's alpha, so its black never shows.
    // With from = 0.75 and a height of 400, row 300 is untouched, 350 is at half and 400 is gone.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr.get(), g);
    cairo_paint(cr.get());
    cairo_pattern_destroy(g);
    cairo_surface_flush(s);
}

void paintSurface(cairo_t* cr, cairo_surface_t* src, double x, double y, double scale, double alpha)
{
    cairo_save(cr);
    // Moving before scaling keeps x and y in the caller's units.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, src, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source is chosen.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

std::uint32_t hashText(const std::string& s)
{
    std::uint32_t h = 2166136261u;
    // Read as unsigned so that bytes above 127 hash the same on platforms where char is signed.
    // The multiplication wraps at 32 bits by design of the hash.
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

} // namespace content::ink
