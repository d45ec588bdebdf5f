#pragma once
// Ink: the small vector toolkit every picture of the heroine, her clothes and the other
// characters is drawn with, so they share one look: flat shapes with a soft inner shading and a
// 3 px ink outline with round joins. Paths are built from points in design coordinates (y down)
// and joined by smooth curves; helpers mirror a right half about the body's centre line and
// turn a limb's centre line into an outline. Pure functions over a cairo context; any thread.
#include "content/gen/common/Draw.h"
#include "content/gen/common/Manifest.h"
#include "content/gen/common/Palette.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace content::ink {

// The one colour toolkit (content/gen/common/Colour.h); the clothes shade warmly, with
// warmLighter() and warmDarker().
using content::colour::Colour;
using content::colour::fromPalette;
using content::colour::fromRgb;
using content::colour::hex;
using content::colour::luminance;
using content::colour::mix;
using content::colour::setColour;
using content::colour::warmDarker;
using content::colour::warmLighter;
using content::colour::withAlpha;

// The shared palette (content/gen/common/Palette.h) as colours, and the skin.
namespace colours {
inline constexpr Colour kInk = fromPalette(content::palette::ink);
inline constexpr Colour kPaper = fromPalette(content::palette::paper);
inline constexpr Colour kCream = fromPalette(content::palette::cream);
inline constexpr Colour kBlush = fromPalette(content::palette::blush);
inline constexpr Colour kRose = fromPalette(content::palette::rose);
inline constexpr Colour kPeach = fromPalette(content::palette::peach);
inline constexpr Colour kButter = fromPalette(content::palette::butter);
inline constexpr Colour kMint = fromPalette(content::palette::mint);
inline constexpr Colour kSky = fromPalette(content::palette::sky);
inline constexpr Colour kLavender = fromPalette(content::palette::lavender);
inline constexpr Colour kLilac = fromPalette(content::palette::lilac);
inline constexpr Colour kCocoa = fromPalette(content::palette::cocoa);
inline constexpr Colour kHoney = fromPalette(content::palette::honey);
inline constexpr Colour kShadow = fromPalette(content::palette::shadow);
inline constexpr Colour kSkin = fromPalette(content::palette::skin);
inline constexpr Colour kSkinShade = fromPalette(content::palette::skinShade);
inline constexpr Colour kWhite{1, 1, 1, 1};
} // namespace colours

inline constexpr double kOutline = content::palette::kOutlineWidth; // ink line width
inline constexpr double kFineLine = 1.6;                            // seams, folds, inner details

// Every line drawn on this thread is this much wider: small pictures (icons) are drawn with
// bolder lines so that they still read once scaled down. 1 for the worn pictures.
void setLineWeight(double weight);
double lineWeight();

struct P {
    double x = 0, y = 0;
    bool sharp = false; // a corner: the curve does not round it
};

using Path = std::vector<P>;

inline P sharp(double x, double y)
{
    return {x, y, true};
}

// Adds a smooth curve through the points to the context's current path (Catmull-Rom turned into
// Bezier segments); sharp points are corners. A closed path ends with cairo_close_path.
void curve(cairo_t* cr, const Path& pts, bool closed = true);
void polygon(cairo_t* cr, const Path& pts); // straight segments, closed

// Right half of a symmetric outline, from the top of the centre line round to the bottom of
// it, completed with its mirror image about x = cx. Points on the axis are kept once.
Path mirrored(const Path& rightHalf, double cx);
Path mirrorX(const Path& pts, double cx); // the same points seen in a mirror at x = cx
Path reversed(Path pts);
Path translated(Path pts, double dx, double dy);
Path scaledAbout(Path pts, double cx, double cy, double sx, double sy);

// A limb's outline: centre points with a half width each, closed with round ends.
Path tube(const std::vector<P>& centre, const std::vector<double>& halfWidth, bool roundStart = true,
          bool roundEnd = true);
// Point at fraction t (0 .. 1) of the way along a polyline, and the half width there.
P along(const std::vector<P>& line, double t);
double widthAlong(const std::vector<P>& line, const std::vector<double>& w, double t);
// The part of a polyline from t0 to t1, with its widths.
void slice(const std::vector<P>& line, const std::vector<double>& w, double t0, double t1, std::vector<P>& outLine,
           std::vector<double>& outW, int steps = 6);

// Fills and lines. All of them consume the current path unless the name says "Preserve".
void strokeInk(cairo_t* cr, double width = kOutline); // ink outline
void strokeInkPreserve(cairo_t* cr, double width = kOutline);
void strokeColour(cairo_t* cr, const Colour& c, double width);
void fillColour(cairo_t* cr, const Colour& c);
void fillColourPreserve(cairo_t* cr, const Colour& c);

// The soft shading of every shape: over the current path, a light from the upper left and a
// darker rim inside the outline. Preserves the path. `strength` 0 .. 1.
void shade(cairo_t* cr, const Colour& base, double strength = 1.0, bool rim = true);

// A filled, shaded, outlined shape from a path of points.
void shape(cairo_t* cr, const Path& pts, const Colour& fill, bool smooth = true, double shadeStrength = 1.0);
// Several outlines filled as one shape: no line shows where they overlap (the outline is
// stroked twice as wide under the fill, so its outer half remains). Shaded as one.
void unionShape(cairo_t* cr, const std::vector<Path>& parts, const Colour& fill, double shadeStrength = 1.0);
double signedArea(const Path& pts); // > 0 for clockwise on screen (y down)
Path clockwise(Path pts);
// A thin ink line (a seam, a fold) through the points, not closed.
void line(cairo_t* cr, const Path& pts, double width = kFineLine, const Colour& c = colours::kInk, bool smooth = true);

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry); // adds to the path
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points = 5, double rotation = 0);
void heart(cairo_t* cr, double cx, double cy, double size);
// A bow (two loops and a knot) centred at (cx, cy), `w` wide; filled, shaded and outlined.
void bow(cairo_t* cr, double cx, double cy, double w, const Colour& c);
// A five-petal flower, filled and outlined.
void flower(cairo_t* cr, double cx, double cy, double r, const Colour& petals, const Colour& heart);
void button(cairo_t* cr, double cx, double cy, double r, const Colour& c);

// Surfaces: ARGB32 pictures, owned by unique_ptr.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

Surface newSurface(int w, int h); // transparent; throws when cairo cannot make it
Context newContext(cairo_surface_t* s);

// Pixel rectangle [x0, x1) x [y0, y1).
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};
Box unite(const Box& a, const Box& b);

// The smallest box holding every pixel that is not fully transparent; empty when none is.
Box opaqueBounds(cairo_surface_t* s);
// A copy of the box of `s` (parts outside `s` are transparent).
Surface crop(cairo_surface_t* s, const Box& box);
// Fades the picture out towards its bottom edge, from `from` (a fraction of its height) down.
void fadeBottom(cairo_surface_t* s, double from);
// Draws `src` onto `cr` at (x, y) scaled by `scale`, with good filtering.
void paintSurface(cairo_t* cr, cairo_surface_t* src, double x, double y, double scale = 1.0, double alpha = 1.0);

// Stable 32-bit hash of a text (FNV-1a), for choices that must not change between runs.
std::uint32_t hashText(const std::string& s);

} // namespace content::ink
