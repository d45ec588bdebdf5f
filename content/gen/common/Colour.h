#pragma once
// Colour: the generator's one colour type and its arithmetic, for the interface pictures
// (content/gen/screens, through Draw.h) and the characters and clothes (content/gen/clothes,
// through Ink.h) alike. Components are straight (not premultiplied), 0 .. 1. Two ways to shade,
// under two names because they mean different things: lighter() and darker() go towards white
// and black (the interface's plates and buttons); warmLighter() and warmDarker() go towards the
// paper and the ink's plum, so that shaded pastels of the clothes do not turn grey.
// Draw.h and Ink.h each take the names their pictures use, so that the clothes never see the
// interface's lighter() by mistake. Pure functions; any thread.
#include "content/gen/common/Palette.h"

#include <cstdint>

typedef struct _cairo cairo_t;

namespace content {

struct Rgb;

namespace colour {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Colour hex(std::uint32_t rgb, double alpha = 1.0) // hex(0x5b4a52)
{
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}
constexpr Colour fromPalette(const PaletteColour& c) // keeps the palette colour's alpha
{
    return {c.red(), c.green(), c.blue(), c.alpha};
}
Colour fromRgb(const Rgb& rgb, double alpha = 1.0);
Colour withAlpha(const Colour& c, double alpha);
Colour mix(const Colour& a, const Colour& b, double t); // t = 0 gives a, 1 gives b
Colour lighter(const Colour& c, double t);              // towards white
Colour darker(const Colour& c, double t);               // towards black
Colour warmLighter(const Colour& c, double t);          // towards the paper
Colour warmDarker(const Colour& c, double t);           // towards a warm shadow, not black
double luminance(const Colour& c);

void setColour(cairo_t* cr, const Colour& c);

} // namespace colour
} // namespace content
