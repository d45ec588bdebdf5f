#pragma once
// Decor: the scenery pieces several pictures share (the room's wallpaper, wooden floor, window
// and curtains, clouds, bunting, lace, a rug, a potted plant, and the big title lettering), so
// that the rooms, the title, the fillers and the frames look like one house.
#include "content/gen/screens/Style.h"

#include <string>

namespace content::screens {

// The box filled with a gradient from `top` down to `bottom`.
void verticalGradient(cairo_t* cr, const Box& box, const Colour& top, const Colour& bottom);
void wallpaper(cairo_t* cr, const Box& box, const Colour& base, unsigned seed);
void woodFloor(cairo_t* cr, const Box& box, const Colour& wood, bool skirting = true);
void wainscot(cairo_t* cr, const Box& box, const Colour& colour);
// A window with a sky and clouds, its frame and cross bars; curtains tied at the sides.
void window(cairo_t* cr, const Box& box, bool curtains);
void cloud(cairo_t* cr, double cx, double cy, double width, const Colour& colour);
// A string of pennants hanging from (x0, y) to (x1, y), sagging by `sag`.
void bunting(cairo_t* cr, double x0, double x1, double y, double sag, int count);
// A band of lace along the top edge of the box (scallops with holes), hanging down.
void laceBand(cairo_t* cr, const Box& box, const Colour& colour, int count);
void rug(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& colour);
void pottedPlant(cairo_t* cr, const Box& box);
// A soft velvet curtain filling the box, gathered towards `gatherRight` or the left side.
void drape(cairo_t* cr, const Box& box, const Colour& colour, bool gatherRight);

// The game's name lettering: "换装" big over "Vestiro", centred on (cx, top).
void titleLettering(cairo_t* cr, double cx, double top, double scale);

} // namespace content::screens
