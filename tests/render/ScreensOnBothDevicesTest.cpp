// The real screens drawn by the `vestiro` program on each drawing device, headless: SDL's
// renderer and OpenGL ES 2 on Mesa's software rasteriser, from the same script, seed and clock,
// agree within a few levels (FrameCompare.h) on the base phone and the large tablet.
#ifdef VESTIRO_PROGRAM

#include "FrameCompare.h"
#include "support/ProgramScripts.h"

#include <SDL.h>
#include <SDL_image.h>

namespace fs = std::filesystem;

namespace {

// A picture file as RGBA bytes, top row first; empty when unreadable.
std::vector<std::uint8_t> readPicture(const fs::path& path, int& width)
{
    std::vector<std::uint8_t> rgba;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface) {
        return rgba;
    }
    width = surface->w;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch);
        rgba.insert(rgba.end(), row, row + std::size_t(surface->w) * 4);
    }
    SDL_FreeSurface(surface);
    return rgba;
}

class ScreensOnBothDevices : public testsupport::ProgramScriptFixture {
protected:
    // Runs `script` once per device, each with its own data folder, and compares the shots.
    struct Shot {
        std::string file;
        int tolerance = 3; // levels of a channel
    };
    void compare(const std::string& script, const std::string& options, const std::vector<Shot>& shots)
    {
        const fs::path base = dir_;
        for (const char* device : {"sdl", "gles2"}) {
            dir_ = base / device;
            fs::create_directories(dir_ / "data");
            const testsupport::ProgramRun run =
                runScript(VESTIRO_PROGRAM, fs::path(VESTIRO_RENDER_SCRIPTS) / script,
                          options + " --now '2026-05-01 10:00' --seed 3 --renderer " + device);
            ASSERT_EQ(run.status, 0) << device << ":\n" << run.err;
        }
        dir_ = base;
        for (const auto& [shot, tolerance] : shots) {
            SCOPED_TRACE(script + ": " + shot);
            int sdlWidth = 0, glWidth = 0;
            const auto sdl = readPicture(base / "sdl" / shot, sdlWidth);
            const auto gles2 = readPicture(base / "gles2" / shot, glWidth);
            ASSERT_FALSE(sdl.empty());
            ASSERT_EQ(sdlWidth, glWidth);
            const rendertest::Agreement agreed = rendertest::agreement(sdl, gles2, sdlWidth, tolerance);
            EXPECT_TRUE(agreed.good()) << agreed.describe();
            RecordProperty(shot, agreed.describe());
        }
    }
};

TEST_F(ScreensOnBothDevices, TheBasePhonesScreensAgree)
{
    // The help and the offer wall lay translucent pictures over the whole screen, several deep
    // where their panels and frames meet; SDL's renderer rounds each blend down by up to a level,
    // OpenGL to the nearest, so under them the two drift apart by up to five levels.
    compare("screens.txt", "--param JFQ=1,1,1,1",
            {{"title.png"}, {"help.png", 5}, {"dressing.png"}, {"wall.png", 5}, {"picker.png"}});
}

TEST_F(ScreensOnBothDevices, TheLargeTabletsScreensAgree)
{
    // Pictures of half the size doubled, and the tablet's frame around the game.
    compare("screens-tablet.txt", "--param JFQ=1,1,1,1 --size 1536x2048",
            {{"title.png"}, {"help.png", 5}, {"dressing.png"}, {"wall.png", 5}, {"picker.png"}});
}

} // namespace

#endif
