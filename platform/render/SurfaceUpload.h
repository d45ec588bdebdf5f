#pragma once
// SurfaceUpload: the steps between a decoded picture (an SDL surface) and a texture that every
// device shares. Every texture is made from ARGB8888 pixels, the format of the headless frame,
// so that the software renderer copies rows instead of converting pixels. Internal to
// platform/render. Main thread only.
struct SDL_Surface;

namespace engine::upload {

// The surface in ARGB8888; the input is consumed (freed, or returned when already so).
SDL_Surface* toArgb(SDL_Surface* surface);
// True when some pixel is not fully opaque.
bool hasTransparency(const SDL_Surface* argb);

} // namespace engine::upload
