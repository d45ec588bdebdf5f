#pragma once
// SurfaceUpload: the steps between a decoded picture (an SDL surface) and a texture that every
// device shares. Every texture is made from ARGB8888 pixels, the format of the headless frame,
// so that the software renderer copies rows instead of converting pixels. Internal to
// platform/render. Main thread only.
#include "platform/base/Geometry.h"

struct SDL_Surface;

namespace engine::upload {

// The surface in ARGB8888; the input is consumed (freed, or returned when already so).
SDL_Surface* toArgb(SDL_Surface* surface);
// True when some pixel is not fully opaque.
bool hasTransparency(const SDL_Surface* argb);
// A rectangle of wholly transparent pixels about the middle of a large picture (a frame drawn
// round the screen, a mask clear in the middle), in pixels from the top-left; empty when the
// middle is not transparent or the picture is small. Not always the largest there is: it grows
// from the middle pixel's row and column and shrinks until nothing in it shows.
Rect clearMiddle(const SDL_Surface* argb);
// The smallest rectangle holding every pixel that is not wholly transparent, in pixels from the
// top-left; empty when that is the whole picture (or nothing shows at all).
Rect shownBounds(const SDL_Surface* argb);

} // namespace engine::upload
