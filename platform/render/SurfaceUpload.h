#pragma once
// SurfaceUpload: the few steps between a decoded picture (an SDL surface) and a texture the
// renderer draws, shared by the renderer and by Texture::reload(). Every texture holds
// ARGB8888 pixels, the format of the headless frame, so that the software renderer copies
// rows instead of converting pixels. Internal to platform/render. Main thread only.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::upload {

// The surface in ARGB8888; the input is consumed (freed, or returned when already so).
SDL_Surface* toArgb(SDL_Surface* surface);
// True when some pixel is not fully opaque.
bool hasTransparency(const SDL_Surface* argb);
// A static texture with the surface's pixels (the surface is not consumed); null on failure.
SDL_Texture* uploadSurface(SDL_Renderer* renderer, SDL_Surface* argb);
// A render-target texture of w x h cleared to transparent; the renderer's current target is
// left as it was.
SDL_Texture* makeTarget(SDL_Renderer* renderer, int width, int height);

} // namespace engine::upload
