/*
 * Checks that a renderer drawing to a real window gives the same frames as the headless one, and
 * that partial redraws match whole ones. The first test runs drawScene once per backend and
 * compares the two byte buffers with a tolerance; the second replays numbered frames on the SDL
 * and GLES2 devices and compares them exactly. Pictures are written as PNG files into a folder of
 * the fixture and loaded through the shared texture cache, so the search path must be set before
 * loading, and the cache is emptied before the next renderer takes its turn.
 */
#include "RenderTestSupport.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/render/Gles2Device.h"
#include "platform/render/TextRenderer.h"

#include <SDL.h>

using namespace engine;
using namespace rendertest;

namespace {

constexpr int kW = 120;
constexpr int kH = 180;

// One scene drawn through the renderer's whole vocabulary: opaque and translucent pictures,
// tint and opacity, scaling, rotation, a clip, a render target shown as a picture, a label.
std::vector<std::uint8_t> drawScene(Renderer& renderer, const std::filesystem::path& folder)
{
    FileUtils::shared().setSearchPaths({folder.string()});
    std::vector<std::uint8_t> gradient(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Red follows the column and green the row, so a shifted, flipped or turned picture
            // changes colour. The largest value is 31 * 8 = 248, which still fits a byte.
            std::uint8_t* p = &gradient[(std::size_t(y) * 32 + x) * 4];
            p[0] = std::uint8_t(x * 8);
            p[1] = std::uint8_t(y * 8);
            p[2] = 128;
            p[3] = 255;
        }
    }
    savePng((folder / "gradient.png").string(), gradient, 32, 32);
    savePng((folder / "glass.png").string(), solid(16, 16, {255, 255, 0, 100}), 16, 16);
    // The temporary stream closes at the end of this statement, so the font list is complete on
    // disk before the label is rendered.
    std::ofstream(folder / "fonts.txt") << "* = " << kChineseFont << "\n";

    Texture* picture = TextureCache::shared().addImage("gradient.png");
    Texture* glass = TextureCache::shared().addImage("glass.png");
    TextStyle style;
    style.fontSize = 18;
    RefPtr<Texture> label = TextRenderer::shared().render("苏岚岚 Vestiro", style);
    RefPtr<Texture> target = renderer.createRenderTarget(40, 40);
    EXPECT_TRUE(picture && glass && label && target);

    auto whole = [](const Texture& t) { return Rect(0, 0, float(t.pixelsWide()), float(t.pixelsHigh())); };
    renderer.beginFrame({20, 20, 40, 255});
    // Drawing goes to the 40 x 40 target until popTarget; it is cleared to transparent first, so
    // when it is shown as a picture its 5-point border lets the background through.
    renderer.pushTarget(*target);
    renderer.clearTarget({0, 0, 0, 0});
    renderer.fillRect(Affine::translation(5, 5), Size(30, 30), {200, 50, 50, 255});
    renderer.popTarget();

    renderer.drawTexture(*picture, whole(*picture), Affine::translation(4, 4) * Affine::scaling(2, 2), Size(32, 32));
    renderer.drawTexture(*glass, whole(*glass), Affine::translation(50, 20), Size(16, 16));
    renderer.drawTexture(*picture, whole(*picture), Affine::translation(80, 10), Size(32, 32), {255, 128, 128, 160});
    // Read from right to left: the picture's centre moves to the origin, is turned there, then
    // goes to (60, 110). Without the shift by -16 it would turn about its corner.
    renderer.drawTexture(*picture, whole(*picture),
                         Affine::translation(60, 110) * Affine::rotationClockwise(30) * Affine::translation(-16, -16),
                         Size(32, 32));
    // The fill below covers y 140 to 180 over the full width, but the clip leaves x 0 to 60 and y
    // 150 to 180 of it. The clip must be popped before the next fill, which lies outside it.
    renderer.pushClip(Rect(0, 150, 60, 30));
    renderer.fillRect(Affine::translation(0, 140), Size(120, 40), {40, 160, 90, 255});
    renderer.popClip();
    renderer.fillRect(Affine::translation(70, 150), Size(40, 20), {255, 255, 255, 128});
    renderer.drawTexture(*target, whole(*target), Affine::translation(76, 60), Size(40, 40), {}, false, true);
    renderer.drawTexture(*label, whole(*label), Affine::translation(2, 75), label->contentSize(), {250, 240, 60, 255});
    renderer.endFrame();

    std::vector<std::uint8_t> rgba;
    EXPECT_TRUE(renderer.readFrame(rgba));
    // The label, the target and the cached pictures were made while this renderer was in use, so
    // they are let go before the caller destroys it. The next call loads the same file names for
    // another renderer and must not find these in the cache.
    label.reset();
    target.reset();
    TextureCache::shared().removeAllTextures();
    drainAutoreleasePool();
    return rgba;
}

class WindowBackend : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side from sharing a folder.
        folder_ = std::filesystem::temp_directory_path() / ("vestiro-window-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    // GoogleTest calls this after a skip or a failed assertion too, so the folder does not outlive
    // the test.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(WindowBackend, DrawsLikeTheHeadlessOne)
{
#if defined(__SANITIZE_ADDRESS__)
    // The display's GL and X libraries keep allocations to the end of the process, which the
    // leak checker reports against this test; the plain build runs it.
    GTEST_SKIP() << "not under the address sanitizer: the display drivers' own allocations look like leaks";
#endif
    Renderer::Options options;
    options.width = kW;
    options.height = kH;
    std::vector<std::uint8_t> headless;
    {
        // The enclosing block ends this renderer's life before the window renderer is created;
        // only the pixels are kept.
        auto renderer = Renderer::create(options);
        ASSERT_TRUE(renderer);
        headless = drawScene(*renderer, folder_);
    }

    options.backend = Renderer::Backend::Window;
    options.zoom = 2; // the window shows it larger; the game and the frame stay kW x kH
    std::string error;
    auto window = Renderer::create(options, &error);
    // A machine without a display skips the test rather than failing it, with the error text kept
    // in the message.
    if (!window) {
        GTEST_SKIP() << "no display to open a window on (" << error << "); run under xvfb-run -a";
    }
    // Asked while the window is open: SDL returns null when no video driver is initialised, and a
    // std::string cannot be built from null.
    const std::string driver = std::string(SDL_GetCurrentVideoDriver()) + "/" + window->driverName();
    const std::vector<std::uint8_t> shown = drawScene(*window, folder_);
    window.reset();
    // The loop below indexes both buffers with one counter, so unequal sizes must stop the test
    // here.
    ASSERT_EQ(shown.size(), headless.size());

    // An accelerated renderer may round and filter differently at edges: allow small
    // differences and a few edge pixels, nothing more.
    int differing = 0;
    int worst = 0;
    for (std::size_t i = 0; i < shown.size(); i += 4) {
        int diff = 0;
        // Alpha is left out, and a pixel counts by its worst channel: (30, 20, 40) against (20,
        // 20, 25) gives 15, which is over 12 and adds one differing pixel.
        for (int c = 0; c < 3; ++c) {
            diff = std::max(diff, std::abs(int(shown[i + c]) - int(headless[i + c])));
        }
        worst = std::max(worst, diff);
        differing += diff > 12 ? 1 : 0;
    }
    RecordProperty("renderer", driver);
    // The limit is 120 * 180 / 50 = 432 pixels, two percent of the frame.
    EXPECT_LT(differing, kW * kH / 50) << "renderer " << driver << ", worst difference " << worst;
    // The scene is really there, not two black frames.
    const Pixel corner = pixelAt(shown, kW, 10, kH - 10);
    // Scene y runs upward while image rows run down, so row 170 is scene y 10, inside the picture
    // placed at (4, 4) at double size. Column (10 - 4) / 2 = 3 gives red 24, and a row about three
    // from the picture's bottom gives green near 236.
    EXPECT_TRUE(near(corner, 24, 236, 128, 20)) << driver << ": " << corner.r << "," << corner.g << "," << corner.b;
}

// Frames where a little changed are drawn again, and shown again, only where they changed: on
// either device the frame must be what drawing it whole gives, and the window must show it.
TEST_F(WindowBackend, AFrameChangedALittleIsDrawnAndShownAsAWholeOne)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "not under the address sanitizer: the display drivers' own allocations look like leaks";
#endif
    FileUtils::shared().setSearchPaths({folder_.string()});
    std::vector<std::uint8_t> gradient(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            std::uint8_t* p = &gradient[(std::size_t(y) * 32 + x) * 4];
            p[0] = std::uint8_t(x * 8), p[1] = std::uint8_t(y * 8), p[2] = 128, p[3] = 255;
        }
    }
    ASSERT_TRUE(savePng((folder_ / "gradient.png").string(), gradient, 32, 32));
    ASSERT_TRUE(savePng((folder_ / "glass.png").string(), solid(16, 16, {255, 255, 0, 160}), 16, 16));

    for (const Renderer::Api api : {Renderer::Api::Sdl, Renderer::Api::Gles2}) {
        const char* name = api == Renderer::Api::Sdl ? "sdl" : "gles2";
        SCOPED_TRACE(name);
        Renderer::Options options;
        options.backend = Renderer::Backend::Window;
        options.api = api;
        options.width = kW;
        options.height = kH;
        options.zoom = 1; // window pixels are frame pixels
        std::string error;
        auto renderer = Renderer::create(options, &error);
        if (!renderer) {
            // The skip returns from the whole test, so no further device is tried after one that
            // cannot open its window.
            GTEST_SKIP() << "no " << name << " window here (" << error << "); run under xvfb-run -a";
        }
        Texture* picture = TextureCache::shared().addImage("gradient.png");
        Texture* glass = TextureCache::shared().addImage("glass.png");
        ASSERT_TRUE(picture && glass);
        const Rect all(0, 0, 32, 32);
        // Scaled, turned and moving pictures over a background: each frame changes a corner.
        auto frame = [&](int i) {
            // What is drawn depends on i alone, so the second loop can repeat any frame exactly.
            // Between frames the turned picture moves by 11 degrees and the glass by 3 points.
            renderer->beginFrame({20, 20, 40, 255});
            renderer->drawTexture(*picture, all, Affine::scaling(float(kW) / 32, float(kH) / 32), Size(32, 32));
            renderer->drawTexture(*picture, all,
                                  Affine::translation(40, 130) * Affine::rotationClockwise(float(i) * 11) *
                                      Affine::translation(-16, -16),
                                  Size(32, 32));
            renderer->drawTexture(*glass, Rect(0, 0, 16, 16), Affine::translation(60 + float(i) * 3, 120),
                                  Size(16, 16));
            renderer->endFrame();
        };
        // Null for a device of another type, which leaves out the window readback below and keeps
        // the other checks.
        auto* gles2 = dynamic_cast<Gles2Device*>(&renderer->device());
        std::vector<std::vector<std::uint8_t>> shown;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            frame(i);
            // Frame 0 has no earlier frame to differ from, so the damage is checked from frame 1
            // on.
            if (i > 0 && renderer->device().redrawsPartsExactly()) {
                const PixelRect& damage = renderer->lastFrame().damage;
                // The turned picture and the glass together span at most about 71 x 46 points,
                // some 3300 pixels, well under the limit of 10800.
                EXPECT_LT(damage.w * damage.h, kW * kH / 2) << "drawn again only about what changed";
            }
            shown.emplace_back();
            ASSERT_TRUE(renderer->readFrame(shown.back()));
            std::vector<std::uint8_t> window;
            int w = 0, h = 0;
            // The size test also keeps the loop within the frame's buffer, since both are indexed
            // by p.
            if (gles2 && gles2->readWindow(window, w, h) && w == kW && h == kH) {
                int differing = 0;
                for (std::size_t p = 0; p < window.size(); p += 4) {
                    for (int c = 0; c < 3; ++c) {
                        differing += window[p + c] != shown.back()[p + c] ? 1 : 0;
                    }
                }
                EXPECT_EQ(differing, 0) << "the window shows the frame (its surface "
                                        << (gles2->preservesWindow() ? "keeps" : "does not keep")
                                        << " its pixels)";
            }
        }
        for (int i = 0; i < 5; ++i) {
            // Forces a full redraw, so the same frame number now gives the reference for the
            // partly redrawn pixels saved in shown. The comparison is exact, alpha included.
            renderer->invalidate();
            frame(i);
            std::vector<std::uint8_t> whole;
            ASSERT_TRUE(renderer->readFrame(whole));
            EXPECT_EQ(whole, shown[std::size_t(i)]) << "frame " << i << " drawn whole on " << renderer->driverName();
        }
        // Emptied while this pass's renderer still exists; the next pass loads the pictures again
        // for its own device.
        TextureCache::shared().removeAllTextures();
        drainAutoreleasePool();
    }
}

} // namespace
