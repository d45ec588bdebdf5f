#pragma once
// Draw: the small drawing toolkit of the content generator, on cairo. A Canvas owns one picture
// being drawn (an ARGB32 surface and its context); the free functions add shapes to the current
// path, fill and outline them in the game's one style (pastel fill, soft ink outline with round
// joins, a soft shadow under raised things) and set Chinese text with the CJK font through
// fontconfig, measured so that captions fit their plates.
// Every function is deterministic: no time, no randomness, and fixed font options so that the
// system's font settings cannot change a pixel. Canvases are independent: several threads may
// draw on different canvases at once.
#include "content/gen/common/Colour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace content {

struct Rgb;
struct PaletteColour;

namespace draw {

// The one colour toolkit (Colour.h).
using content::colour::Colour;
using content::colour::darker;
using content::colour::fromPalette;
using content::colour::fromRgb;
using content::colour::hex;
using content::colour::lighter;
using content::colour::mix;
using content::colour::setColour;
using content::colour::withAlpha;

struct Box {
    double x = 0, y = 0, w = 0, h = 0; // top-left corner and size, y downwards

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

// A picture being drawn, transparent at the start. Origin top-left, y downwards, one unit one
// pixel. The surface belongs to the canvas; hand it to Output::writePng to save it.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const; // flushed, ready to be read or written
    int width() const { return width_; }
    int height() const { return height_; }
    Box bounds() const { return {0, 0, double(width_), double(height_)}; }

private:
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

// Frees the font faces cairo keeps for the text of every canvas. Call it once at the end,
// when no canvas is left: until then the faces are kept on purpose.
void releaseFontCaches();

// Reads one pixel back as straight colour components (for checks and tests).
Colour pixelAt(cairo_surface_t* surface, int x, int y);

// --- Paths: each adds a closed sub-path to the current path -------------------------------
void roundedRect(cairo_t* cr, const Box& box, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
// A star of `points` points; the first points straight up, turned by `turn` degrees clockwise.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5, double turn = 0);
void heart(cairo_t* cr, double cx, double cy, double size); // size: width of the heart
// A flower of `petals` round petals around a centre.
void flower(cairo_t* cr, double cx, double cy, double radius, int petals = 5, double turn = 0);
// A speech bubble: a rounded box with a pointed tail whose tip is at (tipX, tipY).
void bubble(cairo_t* cr, const Box& box, double radius, double tipX, double tipY, double tailWidth);
// A scalloped edge: `count` half-circles along the top side of the box (used for lace and awnings).
void scallops(cairo_t* cr, double x, double y, double width, int count, double depth);

// --- Painting --------------------------------------------------------------------------------
inline constexpr double kOutline = 3.0; // ink outline width at design scale

// Fills the current path with `fill`, then outlines it with `ink` (round joins and caps) and
// clears the path. An outline width of 0 skips the outline.
void fillOutline(cairo_t* cr, const Colour& fill, const Colour& ink, double width = kOutline);
void outline(cairo_t* cr, const Colour& ink, double width = kOutline); // stroke and clear
// Fills the current path with a vertical gradient from `top` to `bottom` over [y0, y1], then
// outlines it like fillOutline.
void fillGradientOutline(cairo_t* cr, const Colour& top, const Colour& bottom, double y0, double y1, const Colour& ink,
                         double width = kOutline);

using PathFn = std::function<void(cairo_t*)>;
// A soft shadow of the shape the path function draws: the shape moved by (dx, dy), filled with
// `colour` and feathered over `spread` pixels. Draw it before the shape itself.
void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double spread, const Colour& colour);
// A soft glow around the shape (a shadow that is not moved), e.g. a halo behind a star.
void glow(cairo_t* cr, const PathFn& path, double spread, const Colour& colour);

// An arrow from (x0, y0) to the tip (x1, y1), bent by `bend` (0 straight; positive bends to the
// left of the direction of travel), with a filled head; outlined in ink over a paper halo so it
// reads over any picture.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, const Colour& fill, const Colour& ink,
           double width = 6);

// --- Text --------------------------------------------------------------------------------
inline constexpr const char* kTextFamily = "WenQuanYi Micro Hei";  // captions and notes
inline constexpr const char* kDisplayFamily = "WenQuanYi Zen Hei"; // titles

struct Font {
    std::string family = kTextFamily;
    double size = 24;
    bool bold = false;
};

enum class Align { Left, Centre, Right };

void setFont(cairo_t* cr, const Font& font); // face, size and the fixed font options
double textWidth(cairo_t* cr, const Font& font, std::string_view text);
// Ascent and descent of the font (not of a particular text), for line spacing and centring.
double fontAscent(cairo_t* cr, const Font& font);
double fontDescent(cairo_t* cr, const Font& font);

// Splits UTF-8 text into characters (code points, each as its bytes).
std::vector<std::string> characters(std::string_view text);
// True for punctuation that must not start a line: 。，！？、」）and their kin, ASCII included.
bool isClosingPunctuation(std::string_view character);

// Breaks text into lines no wider than maxWidth. Chinese breaks between any two characters;
// a run of Latin letters or digits stays whole when it fits a line; closing punctuation never
// starts a line (it stays with the character before it, even if the line gets a little wider);
// "\n" forces a break.
std::vector<std::string> wrapText(cairo_t* cr, const Font& font, std::string_view text, double maxWidth);

// One line of text at a baseline.
void drawText(cairo_t* cr, const Font& font, std::string_view text, double x, double baseline, const Colour& colour,
              Align align = Align::Left);

// The largest size, at most font.size and at least minSize, at which the text fits the box on
// one line (width and height). Returns minSize when even that does not fit.
double fitSize(cairo_t* cr, const Font& font, std::string_view text, const Box& box, double minSize = 8);
// One line centred in the box, shrunk to fit (fitSize). Returns the size used.
double drawCaption(cairo_t* cr, const Font& font, std::string_view text, const Box& box, const Colour& colour);
// The same with an outline of `haloWidth` in `halo` behind the letters (titles over pictures).
double drawCaptionHalo(cairo_t* cr, const Font& font, std::string_view text, const Box& box, const Colour& colour,
                       const Colour& halo, double haloWidth);

struct TextLayout {
    double size = 0; // font size used
    std::vector<std::string> lines;
    double lineHeight = 0;
    double height() const { return lineHeight * lines.size(); }
};
// Wraps the text into the box at the largest size (at most font.size, at least minSize) at
// which all lines fit its height; lineSpacing is the line height as a multiple of the size.
TextLayout fitWrapped(cairo_t* cr, const Font& font, std::string_view text, const Box& box, double lineSpacing = 1.3,
                      double minSize = 8);
// Draws a layout inside the box: lines aligned as asked, the block centred vertically when
// `centreVertically`, else from the top. Returns the layout drawn.
TextLayout drawWrapped(cairo_t* cr, const Font& font, std::string_view text, const Box& box, const Colour& colour,
                       Align align = Align::Left, bool centreVertically = false, double lineSpacing = 1.3,
                       double minSize = 8);

} // namespace draw
} // namespace content
