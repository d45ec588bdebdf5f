#pragma once
// Style: the building blocks every interface picture is made of, so that all of them share one
// look: raised plates for buttons (a soft shadow, a gentle top-lit gradient, the ink outline,
// a gloss), the pressed form of a plate, paper panels with a stitched trim, pills and medals for
// badges, translucent washes with windows for the masks, and the palette as drawing colours.
// Pure drawing on a canvas; no state, safe on several threads at once.
#include "content/gen/common/Draw.h"
#include "content/gen/common/Palette.h"
#include "content/gen/screens/Pictograms.h"

#include <string>
#include <vector>

namespace content::screens {

using draw::Align;
using draw::Box;
using draw::Canvas;
using draw::Colour;
using draw::Font;

// The palette as drawing colours.
namespace ui {
inline const Colour ink = draw::fromPalette(palette::ink);
inline const Colour paper = draw::fromPalette(palette::paper);
inline const Colour cream = draw::fromPalette(palette::cream);
inline const Colour blush = draw::fromPalette(palette::blush);
inline const Colour rose = draw::fromPalette(palette::rose);
inline const Colour peach = draw::fromPalette(palette::peach);
inline const Colour butter = draw::fromPalette(palette::butter);
inline const Colour mint = draw::fromPalette(palette::mint);
inline const Colour sky = draw::fromPalette(palette::sky);
inline const Colour lavender = draw::fromPalette(palette::lavender);
inline const Colour lilac = draw::fromPalette(palette::lilac);
inline const Colour cocoa = draw::fromPalette(palette::cocoa);
inline const Colour honey = draw::fromPalette(palette::honey);
inline const Colour shadow = draw::fromPalette(palette::shadow);
inline const Colour white = {1, 1, 1, 1};
} // namespace ui

Font textFont(double size);    // captions and notes
Font displayFont(double size); // titles and big letters

// A raised plate: soft shadow, top-lit gradient of `fill`, ink outline, gloss. Pressed, it
// sits lower, a little darker, without its drop shadow. Returns the plate's box as drawn
// (moved down when pressed) so that its content can follow it.
Box raisedPlate(cairo_t* cr, const Box& plate, double radius, const Colour& fill, bool pressed);

// The plate of a picture of the given size: the whole picture less room for the shadow.
Box plateBox(const Canvas& canvas);

enum class IconPlace {
    Left, // pictogram on the left, caption on the right (wide buttons)
    Top,  // pictogram above, caption below (square buttons)
    Only, // pictogram alone
    None, // caption alone
};

struct ButtonDesign {
    std::string caption;
    Colour fill = ui::blush;
    Pictogram icon = Pictogram::None;
    IconPlace place = IconPlace::Left;
    double captionSize = 34;
    double radius = 22;
    double iconSize = 0;   // side of the pictogram; 0 fits it to the plate's height
    double captionEnd = 0; // the caption ends this far left of the plate's right edge
};

// A button picture: its normal form, or its pressed ("_effect") form.
void drawButton(Canvas& canvas, const ButtonDesign& design, bool pressed);

// A paper panel with a stitched trim and a soft shadow, filling `box`.
void paperPanel(cairo_t* cr, const Box& box, double radius, const Colour& fill = ui::paper,
                const Colour& trim = ui::rose);

// A rounded pill with a caption, flat (no shadow): badges and tags.
void pill(cairo_t* cr, const Box& box, const Colour& fill, const std::string& caption, double size,
          const Colour& text = ui::ink);

// A round medal with a scalloped rim and a big letter.
void medal(cairo_t* cr, double cx, double cy, double radius, const Colour& fill, const std::string& letter,
           bool ribbons);

// A full-picture wash of `tint` at `alpha`, with transparent windows (rounded boxes) cut out,
// each edged with a soft ink line.
void washWithWindows(Canvas& canvas, const Colour& tint, double alpha, const std::vector<Box>& windows, double radius);

// Little stars and dots scattered deterministically over a box (a fixed seed per call).
void sparkles(cairo_t* cr, const Box& box, int count, unsigned seed, const Colour& colour, double size);

// A coin (face on), honey with a star stamped on it.
void coin(cairo_t* cr, double cx, double cy, double r);
// A stack of `count` coins seen from the side, standing on `bottom`.
void coinStack(cairo_t* cr, double cx, double bottom, double r, int count);

// A small deterministic pseudo-random sequence, for decoration only.
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    double next(); // 0 .. 1
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    unsigned state_;
};

} // namespace content::screens
