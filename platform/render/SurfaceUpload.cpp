/*
 * Turns decoded surfaces into ARGB8888 and scans their alpha to find what a drawing may leave out.
 * toArgb has to come first: the other three read each pixel as a 32-bit word with alpha in its top
 * byte, so another format would give them wrong answers. Texture::reload calls them in that order,
 * and asks for the two rectangles only when some pixel is not opaque.
 */
#include "platform/render/SurfaceUpload.h"

#include <SDL.h>

#include <algorithm>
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
    // The input is freed even when the conversion fails and null comes back, so a caller must not
    // touch its old pointer afterwards.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

bool hasTransparency(const SDL_Surface* argb)
{
    const auto* rows = static_cast<const std::uint8_t*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, which counts bytes and may exceed w * 4 where rows are
        // padded.
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + std::size_t(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                return true;
            }
        }
    }
    return false;
}

Rect shownBounds(const SDL_Surface* argb)
{
    const int w = argb->w, h = argb->h;
    // x1 and y1 lie one past the last shown pixel. The inverted start leaves x1 <= x0 when nothing
    // shows. Shown pixels at (3, 5) and (7, 6) alone give x 3 to 8 and y 5 to 7, so a 5 x 2
    // rectangle.
    int x0 = w, x1 = 0, y0 = h, y1 = 0;
    const auto* rows = static_cast<const std::uint8_t*>(argb->pixels);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + std::size_t(y) * argb->pitch);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
            }
        }
    }
    if (x1 <= x0 || y1 <= y0 || (x0 == 0 && y0 == 0 && x1 == w && y1 == h)) {
        return {};
    }
    return Rect(float(x0), float(y0), float(x1 - x0), float(y1 - y0));
}

Rect clearMiddle(const SDL_Surface* argb)
{
    // Smaller pictures cost too little to be worth drawing in pieces.
    constexpr int kSmallest = 64;
    const int w = argb->w, h = argb->h;
    if (w < kSmallest || h < kSmallest) {
        return {};
    }
    const auto* rows = static_cast<const std::uint8_t*>(argb->pixels);
    auto clear = [&](int x, int y) {
        return (reinterpret_cast<const std::uint32_t*>(rows + std::size_t(y) * argb->pitch)[x] >> 24) == 0;
    };
    const int cx = w / 2, cy = h / 2;
    if (!clear(cx, cy)) {
        return {};
    }
    // The clear run through the middle pixel along its row and its column: [x0, x1) x [y0, y1).
    int x0 = cx, x1 = cx + 1, y0 = cy, y1 = cy + 1;
    while (x0 > 0 && clear(x0 - 1, cy)) {
        --x0;
    }
    while (x1 < w && clear(x1, cy)) {
        ++x1;
    }
    while (y0 > 0 && clear(cx, y0 - 1)) {
        --y0;
    }
    while (y1 < h && clear(cx, y1)) {
        ++y1;
    }
    auto allClear = [&] {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (!clear(x, y)) {
                    return false;
                }
            }
        }
        return true;
    };
    // Something shows in that rectangle: halve its distance to the middle, a few times at most.
    for (int tries = 0; !allClear(); ++tries) {
        if (tries == 6) {
            return {};
        }
        // Each side halves its own distance, and the middle pixel always stays inside: with cx =
        // 100, a run from 20 to 181 becomes 60 to 141.
        x0 = cx - (cx - x0) / 2, x1 = cx + 1 + (x1 - cx - 1) / 2;
        y0 = cy - (cy - y0) / 2, y1 = cy + 1 + (y1 - cy - 1) / 2;
    }
    // The area counts here, not each side: 512 x 8 just passes.
    if ((x1 - x0) * (y1 - y0) < kSmallest * kSmallest) {
        return {};
    }
    return Rect(float(x0), float(y0), float(x1 - x0), float(y1 - y0));
}

} // namespace engine::upload
