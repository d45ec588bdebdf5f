/*
 * Does colour arithmetic on straight components, with every shading function built on mix() and
 * keeping the alpha of the colour it is given.
 */
#include "content/gen/common/Colour.h"

#include "content/gen/common/Manifest.h"

#include <cairo.h>

#include <algorithm>

namespace content::colour {

namespace {

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

} // namespace

Colour fromRgb(const Rgb& rgb, double alpha)
{
    return {rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0, alpha};
}

Colour withAlpha(const Colour& c, double alpha)
{
    return {c.r, c.g, c.b, alpha};
}

// Does not limit t: lighter() and darker() clamp it first, the warm pair pass it on as given.
Colour mix(const Colour& a, const Colour& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour lighter(const Colour& c, double t)
{
    // The target carries c.a so that the alpha stays put; a component of 0.4 at t = 0.5 becomes
    // 0.7.
    return mix(c, {1, 1, 1, c.a}, clamp01(t));
}

Colour darker(const Colour& c, double t)
{
    return mix(c, {0, 0, 0, c.a}, clamp01(t));
}

Colour warmLighter(const Colour& c, double t)
{
    return withAlpha(mix(c, fromPalette(palette::paper), t), c.a);
}

Colour warmDarker(const Colour& c, double t)
{
    // Shadows lean to the ink's plum rather than to grey, which keeps pastels warm.
    constexpr Colour deep = hex(0x3a2630);
    return withAlpha(mix(c, deep, t), c.a);
}

double luminance(const Colour& c)
{
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

void setColour(cairo_t* cr, const Colour& c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

} // namespace content::colour
