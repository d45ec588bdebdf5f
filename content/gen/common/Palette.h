#pragma once
// Palette: the colours of the game's one visual style (flat shapes, soft ink outlines, pastel
// fills), shared by every picture the generator draws. Pictures may mix and shade these; new
// named colours are added here so that everybody draws with the same ones. Header only.
#include <cairo.h>
#include <cstdint>

namespace content {

struct PaletteColour {
    std::uint8_t r = 0, g = 0, b = 0;
    double alpha = 1.0;

    constexpr double red() const { return r / 255.0; }
    constexpr double green() const { return g / 255.0; }
    constexpr double blue() const { return b / 255.0; }
    constexpr PaletteColour withAlpha(double a) const { return {r, g, b, a}; }
};

namespace palette {

inline constexpr PaletteColour ink{0x5b, 0x4a, 0x52}; // outlines, captions
inline constexpr PaletteColour paper{0xff, 0xf8, 0xf0};
inline constexpr PaletteColour cream{0xfd, 0xf1, 0xdc};
inline constexpr PaletteColour blush{0xf7, 0xc6, 0xc7};
inline constexpr PaletteColour rose{0xef, 0x8f, 0xa0};
inline constexpr PaletteColour peach{0xfb, 0xd1, 0xa2};
inline constexpr PaletteColour butter{0xfb, 0xe7, 0xa1};
inline constexpr PaletteColour mint{0xbf, 0xe6, 0xd0};
inline constexpr PaletteColour sky{0xbc, 0xdf, 0xf2};
inline constexpr PaletteColour lavender{0xd7, 0xc8, 0xef};
inline constexpr PaletteColour lilac{0xb9, 0xa5, 0xdf};
inline constexpr PaletteColour cocoa{0x8a, 0x6a, 0x5c};
inline constexpr PaletteColour shadow = ink.withAlpha(0.25);
// Added for the interface pictures: coins and medals (butter is too pale to read as gold).
inline constexpr PaletteColour honey{0xf4, 0xc8, 0x6a};
// Added for the characters: the skin of the heroine and the others, and its shade (ears, creases).
inline constexpr PaletteColour skin{0xfd, 0xe6, 0xd6};
inline constexpr PaletteColour skinShade{0xf4, 0xc9, 0xb4};

// Outline width at design scale (one asset pixel is one design point), drawn with round joins.
inline constexpr double kOutlineWidth = 3.0;

} // namespace palette

inline void setSourceColour(cairo_t* cr, const PaletteColour& colour)
{
    cairo_set_source_rgba(cr, colour.red(), colour.green(), colour.blue(), colour.alpha);
}

// The pen of every outline: ink, 3 px, round joins and caps.
inline void setOutlinePen(cairo_t* cr)
{
    setSourceColour(cr, palette::ink);
    cairo_set_line_width(cr, palette::kOutlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

} // namespace content
