/*
 * Converts surfaces to ARGB8888 and looks for pixels that are not opaque.
 */
#include "platform/render/SurfaceUpload.h"

#include <SDL.h>

#include <cstdint>

namespace engine::upload {

SDL_Surface* toArgb(SDL_Surface* surface)
{
    if (!surface) {
        return nullptr;
    }
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed even when the conversion fails and null is returned, so the caller must drop its
    // pointer either way.
    SDL_FreeSurface(surface);
    return converted;
}

bool hasTransparency(const SDL_Surface* argb)
{
    const auto* rows = static_cast<const std::uint8_t*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + std::size_t(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            // The top byte is the alpha: 0x80FF0000 gives 0x80, so the search ends there.
            if ((row[x] >> 24) != 0xFF) {
                return true;
            }
        }
    }
    return false;
}

} // namespace engine::upload
