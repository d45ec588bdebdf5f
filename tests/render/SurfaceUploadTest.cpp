// What a picture's upload finds of its transparent parts: the clear middle, every pixel of it
// wholly transparent, where the game's frames and masks have one, and the bounds of what shows
// (a device leaves the rest out of the drawing).
#include "platform/render/SurfaceUpload.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

using namespace engine;

namespace {

using Alpha = std::function<int(int x, int y)>;

// Builds a w by h picture whose alpha at each pixel is whatever `alpha` returns there, from 0 to
// 255. The caller owns the surface and must free it.
SDL_Surface* pictureOf(int w, int h, const Alpha& alpha)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        // The pitch counts bytes and may exceed w * 4, so the row offset is added to a byte
        // pointer before the cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            // Alpha fills the top byte of ARGB8888. The colour below it is the same non-zero value
            // everywhere, so a transparent pixel is not a zero word and only its alpha tells it
            // apart.
            row[x] = (std::uint32_t(alpha(x, y)) << 24) | 0x402030u;
        }
    }
    return surface;
}

// True in a band `width` pixels deep along all four edges. With w 200 and width 20, columns 0 to
// 19 and 180 to 199 are in it, which leaves 160 clear columns starting at 20.
bool border(int x, int y, int w, int h, int width)
{
    return x < width || y < width || x >= w - width || y >= h - width;
}

TEST(ClearMiddle, IsWhollyTransparentAndFoundWherePicturesHaveOne)
{
    struct Case {
        const char* name;
        int w, h;
        Alpha alpha;
        Rect expected;     // empty: none, unless `some`
        bool some = false; // one, of a size not given here
    };
    const Case cases[] = {
        {"a frame round the screen", 200, 160, [](int x, int y) { return border(x, y, 200, 160, 20) ? 255 : 0; },
         Rect(20, 20, 160, 120), false},
        {"a mask fading to a clear middle", 160, 240, [](int x, int y) { return border(x, y, 160, 240, 12) ? 200 : 0; },
         Rect(12, 12, 136, 216), false},
        {"a speck off the middle", 200, 200,
         [](int x, int y) { return border(x, y, 200, 200, 10) || (x == 150 && y == 60) ? 255 : 0; }, Rect(), true},
        {"an opaque picture", 100, 100, [](int, int) { return 255; }, Rect(), false},
        {"something shown in the middle", 120, 120,
         [](int x, int y) { return x == 60 && y == 60          ? 1
                                   : border(x, y, 120, 120, 8) ? 255
                                                               : 0; }, Rect(), false},
        {"too small to leave anything out", 40, 40, [](int, int) { return 0; }, Rect(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* surface = pictureOf(c.w, c.h, c.alpha);
        const Rect found = upload::clearMiddle(surface);
        SDL_FreeSurface(surface);
        // Checked for every case, whatever size is expected; an empty rectangle gives the loops
        // nothing to visit. The surface is already freed, so an assertion that leaves the test
        // here leaks nothing.
        for (int y = int(found.minY()); y < int(found.maxY()); ++y) {
            for (int x = int(found.minX()); x < int(found.maxX()); ++x) {
                ASSERT_EQ(c.alpha(x, y), 0) << "pixel " << x << "," << y << " shows";
            }
        }
        if (c.expected.size.width > 0) {
            EXPECT_EQ(found, c.expected);
        } else if (c.some) {
            // Shrunk towards the middle until what shows is left outside.
            EXPECT_GT(found.size.width * found.size.height, 64.0f * 64.0f);
        } else {
            // The area is compared, so a rectangle with either side zero counts as none.
            EXPECT_EQ(found.size.width * found.size.height, 0.0f);
        }
    }
}

TEST(ShownBounds, HoldEveryPixelThatShowsAndNothingMore)
{
    struct Case {
        const char* name;
        int w, h;
        Alpha alpha;
        Rect expected; // empty: the whole picture shows, or nothing does
    };
    // Bounds include both end pixels: specks at columns 3 and 50 and rows 5 and 60 give 50 - 3 + 1
    // = 48 by 60 - 5 + 1 = 56. An alpha of 1 already counts as showing.
    const Case cases[] = {
        {"a sprite in wide margins", 100, 80,
         [](int x, int y) { return x >= 20 && x < 70 && y >= 10 && y < 50 ? 90 : 0; }, Rect(20, 10, 50, 40)},
        {"two specks far apart", 64, 64,
         [](int x, int y) { return (x == 3 && y == 60) || (x == 50 && y == 5) ? 1 : 0; }, Rect(3, 5, 48, 56)},
        {"a trace in two corners", 30, 20,
         [](int x, int y) { return (x == 0 && y == 0) || (x == 29 && y == 19) ? 1 : 0; }, Rect()},
        {"nothing shows", 16, 16, [](int, int) { return 0; }, Rect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* surface = pictureOf(c.w, c.h, c.alpha);
        // EXPECT lets the loop go on after a mismatch, so the surface is still freed and the
        // remaining cases run.
        EXPECT_EQ(upload::shownBounds(surface), c.expected);
        SDL_FreeSurface(surface);
    }
}

} // namespace
