#pragma once
// Patterns: the prints a fabric can carry (dots, stripes, checks, flowers, stars, hearts) and
// the pictures printed on T-shirts (the motifs). Prints are laid in design coordinates, so the
// front and the back of one garment line up. Pure drawing functions; any thread.
#include "content/gen/clothes/Ink.h"

#include <string>

namespace content::pattern {

// The print over the region (x0, y0) .. (x1, y1); the caller clips to the garment first.
// `ink` is the print's colour. Unknown names print nothing.
void print(cairo_t* cr, const std::string& name, const ink::Colour& ink, double x0, double y0, double x1, double y1,
           bool vertical = false);

// The print colour for a fabric: the item's second colour, unless it is too close to the first.
ink::Colour printColour(const ink::Colour& ground, const ink::Colour& second);

// True for the names motif() knows.
bool knownMotif(const std::string& name);
// A picture printed on a T-shirt, centred at (cx, cy), about `size` wide.
void motif(cairo_t* cr, const std::string& name, double cx, double cy, double size);

} // namespace content::pattern
