/*
 * The tests draw a few shapes between beginFrame and endFrame, read the pixels back and check
 * points on either side of an expected edge. Pictures travel the whole way: written to the test's
 * folder, loaded through TextureCache, then drawn. Window points count y upwards while the bytes
 * read back start at the top row, and the fixture's at() converts between the two. Clips and
 * render targets are pushed and popped in pairs, and what is drawn after a pop shows that the
 * earlier state is back.
 */
#include "RenderTestSupport.h"

#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

using namespace engine;
using namespace rendertest;

namespace {

class RendererTest : public HeadlessTest {
protected:
    Texture* picture(const std::string& name, int w, int h, Color4B c)
    {
        writePicture(name, w, h, c);
        // The raw pointer is for use within the test only, since TearDown empties the cache.
        Texture* texture = TextureCache::shared().addImage(name);
        EXPECT_NE(texture, nullptr) << name;
        return texture;
    }

    // A picture whose left half is red and right half blue.
    Texture* halves(const std::string& name, int w, int h)
    {
        // All blue first, then the columns left of w / 2 are turned red: for a width of 8 those
        // are 0 to 3.
        std::vector<std::uint8_t> rgba = solid(w, h, {0, 0, 255, 255});
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w / 2; ++x) {
                const std::size_t at = (std::size_t(y) * w + x) * 4;
                rgba[at] = 255;
                rgba[at + 2] = 0;
            }
        }
        EXPECT_TRUE(savePng(path(name), rgba, w, h));
        return TextureCache::shared().addImage(name);
    }

    void draw(const Texture& texture, const Affine& at, Color4B tint = {}, bool flipX = false, bool flipY = false)
    {
        // The source is the whole picture in pixels, the drawn size its contentSize, so the
        // transform alone decides any scaling.
        renderer_->drawTexture(texture, Rect(0, 0, float(texture.pixelsWide()), float(texture.pixelsHigh())), at,
                               texture.contentSize(), tint, flipX, flipY);
    }

    // The pixel at window point (x, y), y up.
    Pixel at(const std::vector<std::uint8_t>& rgba, int x, int y) const
    {
        // Row 0 is the top one, so window y 0 is row 47 and y 47 is row 0.
        return pixelAt(rgba, kWidth, x, kHeight - 1 - y);
    }
};

TEST_F(RendererTest, FillRectUsesWindowPointsWithTheOriginAtTheBottomLeft)
{
    renderer_->beginFrame({0, 0, 0, 255});
    renderer_->fillRect(Affine::translation(10, 5), Size(20, 10), {255, 0, 0, 255});
    renderer_->endFrame();
    const auto rgba = frame();
    // The rectangle covers x 10 to 29 and y 5 to 14. Both far corners are tested from inside and
    // just outside, so an edge off by one pixel or a y axis turned over fails.
    EXPECT_TRUE(near(at(rgba, 10, 5), 255, 0, 0));
    EXPECT_TRUE(near(at(rgba, 29, 14), 255, 0, 0));
    EXPECT_TRUE(near(at(rgba, 30, 5), 0, 0, 0));
    EXPECT_TRUE(near(at(rgba, 10, 15), 0, 0, 0));
    EXPECT_TRUE(near(at(rgba, 10, 4), 0, 0, 0));
}

TEST_F(RendererTest, OpaquePicturesAreCopiedAndTranslucentOnesBlended)
{
    Texture* opaque = picture("opaque.png", 8, 8, {200, 100, 50, 255});
    Texture* glass = picture("glass.png", 8, 8, {255, 255, 255, 128});
    ASSERT_TRUE(opaque && glass);
    // Both files are written from RGBA bytes; only the one with pixels below 255 counts as having
    // alpha.
    EXPECT_FALSE(opaque->hasAlpha());
    EXPECT_TRUE(glass->hasAlpha());

    renderer_->beginFrame({0, 0, 0, 255});
    draw(*opaque, Affine::translation(0, 0));
    draw(*glass, Affine::translation(20, 0));
    draw(*opaque, Affine::translation(40, 0), {255, 255, 255, 128}); // the node's opacity blends it
    draw(*opaque, Affine::translation(40, 20), {255, 0, 255, 255});  // tint multiplies
    renderer_->endFrame();
    const auto rgba = frame();
    EXPECT_TRUE(near(at(rgba, 4, 4), 200, 100, 50));
    // White at alpha 128 over black: 255 * 128 / 255 = 128.
    EXPECT_TRUE(near(at(rgba, 24, 4), 128, 128, 128));
    // The picture has no alpha of its own, yet must blend here: 200 * 128 / 255 is about 100, and
    // likewise 50 and 25. A plain copy would leave 200, 100, 50.
    EXPECT_TRUE(near(at(rgba, 44, 4), 100, 50, 25));
    // The tint's green is 0 and its red and blue are full, so 200, 100, 50 becomes 200, 0, 50.
    EXPECT_TRUE(near(at(rgba, 44, 24), 200, 0, 50));
}

TEST_F(RendererTest, ScalingFlippingAndSourceRectanglesPickTheRightPixels)
{
    Texture* texture = halves("halves.png", 8, 4);
    ASSERT_TRUE(texture);
    renderer_->beginFrame({0, 0, 0, 255});
    draw(*texture, Affine::translation(0, 0) * Affine::scaling(2, 2));       // 16 x 8
    draw(*texture, Affine::translation(0, 20), {}, true);                    // flipped: blue | red
    draw(*texture, Affine::translation(40, 0) * Affine::scaling(-1, 1), {}); // mirrored by the transform
    // The source starts at x 4, the seam between the halves, so red showing here would mean the
    // rectangle was ignored. The quad ends at x 53, and the point at 54 must stay black.
    renderer_->drawTexture(*texture, Rect(4, 0, 4, 4), Affine::translation(50, 20), Size(4, 4)); // blue only
    renderer_->endFrame();
    const auto rgba = frame();
    EXPECT_TRUE(near(at(rgba, 2, 2), 255, 0, 0));
    EXPECT_TRUE(near(at(rgba, 13, 6), 0, 0, 255));
    // Scaled by two, the picture is 8 high and ends at y 7, so y 10 is background.
    EXPECT_TRUE(near(at(rgba, 0, 10), 0, 0, 0));
    EXPECT_TRUE(near(at(rgba, 1, 21), 0, 0, 255));
    EXPECT_TRUE(near(at(rgba, 6, 21), 255, 0, 0));
    EXPECT_TRUE(near(at(rgba, 33, 1), 0, 0, 255)); // x from 32 to 40, left half shows the right one
    EXPECT_TRUE(near(at(rgba, 38, 1), 255, 0, 0));
    EXPECT_TRUE(near(at(rgba, 51, 21), 0, 0, 255));
    EXPECT_TRUE(near(at(rgba, 54, 21), 0, 0, 0));
}

TEST_F(RendererTest, ASourceLargerThanThePictureStretchesItOverTheWholeQuad)
{
    Texture* flash = picture("flash.png", 4, 4, {255, 255, 255, 255});
    ASSERT_TRUE(flash);
    renderer_->beginFrame({0, 0, 0, 255});
    // The source asks for 64 x 48 pixels of a picture that has 4 x 4. Cutting the source and
    // shrinking the quad to match would fill only a small corner, which is why the far corners are
    // looked at as well.
    renderer_->drawTexture(*flash, Rect(0, 0, kWidth, kHeight), Affine::identity(), Size(kWidth, kHeight));
    renderer_->endFrame();
    const auto rgba = frame();
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, kHeight - 1}, {kWidth / 2, kHeight / 2}, {kWidth - 1, 0}}) {
        EXPECT_TRUE(near(at(rgba, x, y), 255, 255, 255)) << x << "," << y;
    }
}

TEST_F(RendererTest, RotatedPicturesCoverTheirTurnedOutline)
{
    Texture* texture = picture("square.png", 20, 20, {0, 255, 0, 255});
    ASSERT_TRUE(texture);
    // Turned 45 degrees about its centre, placed at (32, 24).
    const Affine turn = Affine::translation(32, 24) * Affine::rotationClockwise(45) * Affine::translation(-10, -10);
    renderer_->beginFrame({0, 0, 0, 255});
    draw(*texture, turn);
    renderer_->endFrame();
    const auto rgba = frame();
    EXPECT_TRUE(near(at(rgba, 32, 24), 0, 255, 0));
    // A corner now points up (half the diagonal is 14.1; the rotated copy loses a pixel at tips).
    EXPECT_TRUE(near(at(rgba, 32, 24 + 11), 0, 255, 0));
    EXPECT_TRUE(near(at(rgba, 32 - 11, 24), 0, 255, 0));
    // This point is 9 left and 9 below the centre, 12.7 away along the diagonal. The unturned
    // square covers it; the turned one reaches only 10 in that direction.
    EXPECT_TRUE(near(at(rgba, 23, 15), 0, 0, 0)); // where the unturned corner was
    EXPECT_TRUE(near(at(rgba, 41, 33), 0, 0, 0));
}

TEST_F(RendererTest, TurnsMirrorsAndShearsKeepThePictureTheRightWayRound)
{
    Texture* texture = halves("halves.png", 16, 8); // red left half, blue right half
    ASSERT_TRUE(texture);
    // The rightmost factor applies first: the centre of the 16 x 8 picture goes to the origin, m
    // acts about it, and the result moves to (x, y).
    const auto about = [](float x, float y, const Affine& m) {
        return Affine::translation(x, y) * m * Affine::translation(-8, -4);
    };
    struct Case {
        const char* what;
        Affine transform;
        bool flipX;
        // Worked for the first case: the middle of the red half lies at (-4, 0) from the centre, a
        // clockwise quarter turn takes it to (0, 4), which is window point (16, 28), so (16, 29)
        // is red. Flipping swaps the halves before the turn, and so does the negative scale, hence
        // the same points exchanged in the next two cases.
        Vec2 red, blue; // window points that must show each half
    } const cases[] = {
        {"quarter turn clockwise", about(16, 24, Affine::rotationClockwise(90)), false, {16, 29}, {16, 19}},
        {"quarter turn, flipped", about(16, 24, Affine::rotationClockwise(90)), true, {16, 19}, {16, 29}},
        {"mirrored by a negative scale, turned",
         about(16, 24, Affine::rotationClockwise(90) * Affine::scaling(-1, 1)),
         false,
         {16, 19},
         {16, 29}},
        {"sheared by a squeezed parent",
         about(16, 24, Affine::scaling(1, 0.5f) * Affine::rotationClockwise(30)),
         false,
         {11, 25},
         {21, 23}},
    };
    // Every case clears and draws a frame of its own, so no pixels of the case before can satisfy
    // the check.
    for (const Case& c : cases) {
        renderer_->beginFrame({0, 0, 0, 255});
        draw(*texture, c.transform, {}, c.flipX);
        renderer_->endFrame();
        const auto rgba = frame();
        EXPECT_TRUE(near(at(rgba, int(c.red.x), int(c.red.y)), 255, 0, 0)) << c.what;
        EXPECT_TRUE(near(at(rgba, int(c.blue.x), int(c.blue.y)), 0, 0, 255)) << c.what;
    }
}

TEST_F(RendererTest, ClipsNestByIntersectionAndComeOffInOrder)
{
    renderer_->beginFrame({0, 0, 0, 255});
    renderer_->pushClip(Rect(0, 0, 32, 48));
    // The two clips share x 16 to 31 and y 0 to 23. The inner one alone would reach x 63, so
    // replacing the outer clip instead of intersecting would paint (40, 10).
    renderer_->pushClip(Rect(16, 0, 48, 24));
    renderer_->fillRect(Affine::identity(), Size(64, 48), {255, 0, 0, 255});
    renderer_->popClip();
    // The strip spans the whole width, but with the outer clip back in force it must stop at x 31.
    renderer_->fillRect(Affine::translation(0, 40), Size(64, 8), {0, 255, 0, 255});
    renderer_->popClip();
    renderer_->fillRect(Affine::translation(60, 0), Size(4, 4), {0, 0, 255, 255});
    renderer_->endFrame();
    const auto rgba = frame();
    EXPECT_TRUE(near(at(rgba, 20, 10), 255, 0, 0)); // inside both
    EXPECT_TRUE(near(at(rgba, 10, 10), 0, 0, 0));   // outside the inner clip
    EXPECT_TRUE(near(at(rgba, 40, 10), 0, 0, 0));   // outside the outer clip
    EXPECT_TRUE(near(at(rgba, 10, 44), 0, 255, 0)); // the outer clip alone
    EXPECT_TRUE(near(at(rgba, 40, 44), 0, 0, 0));
    EXPECT_TRUE(near(at(rgba, 62, 2), 0, 0, 255)); // no clip left
}

TEST_F(RendererTest, ClipsThatDoNotOverlapHideEverything)
{
    renderer_->beginFrame({0, 0, 0, 255});
    renderer_->pushClip(Rect(0, 0, 10, 10));
    // The intersection is empty, and an empty clip must hide everything; taken for "no clip", it
    // would paint the whole window red.
    renderer_->pushClip(Rect(30, 30, 10, 10));
    renderer_->fillRect(Affine::identity(), Size(64, 48), {255, 0, 0, 255});
    renderer_->popClip();
    renderer_->popClip();
    renderer_->endFrame();
    const auto rgba = frame();
    // One point inside the first clip, one inside the second, one in neither.
    for (auto [x, y] : {std::pair{5, 5}, {35, 35}, {20, 20}}) {
        EXPECT_TRUE(near(at(rgba, x, y), 0, 0, 0)) << x << "," << y;
    }
}

TEST_F(RendererTest, RenderTargetsTakeTheDrawingAndReadBackUpright)
{
    RefPtr<Texture> target = renderer_->createRenderTarget(32, 16);
    ASSERT_TRUE(target);
    renderer_->beginFrame({0, 0, 0, 255});
    // Until popTarget, drawing goes to the 32 x 16 target, whose origin is again at its own bottom
    // left.
    renderer_->pushTarget(*target);
    renderer_->clearTarget({0, 0, 255, 255});
    renderer_->fillRect(Affine::identity(), Size(8, 4), {255, 0, 0, 255}); // bottom-left corner
    renderer_->popTarget();
    // Drawn after the pop, so the green must land in the window and not in the target.
    renderer_->fillRect(Affine::translation(60, 0), Size(4, 4), {0, 255, 0, 255});
    renderer_->endFrame();

    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(renderer_->readPixels(*target, pixels));
    ASSERT_EQ(pixels.size(), 32u * 16u * 4u);
    // The red fill is 4 high and covers rows 12 to 15 of 16, so row 15 is red and row 0 keeps the
    // blue of the clear.
    EXPECT_TRUE(near(pixelAt(pixels, 32, 1, 15), 255, 0, 0)); // last row is the bottom
    EXPECT_TRUE(near(pixelAt(pixels, 32, 1, 0), 0, 0, 255));
    EXPECT_TRUE(near(pixelAt(pixels, 32, 20, 15), 0, 0, 255));
    const auto rgba = frame();
    EXPECT_TRUE(near(at(rgba, 1, 1), 0, 0, 0)) << "the frame stays untouched by the target's drawing";
    EXPECT_TRUE(near(at(rgba, 62, 2), 0, 255, 0));
}

TEST_F(RendererTest, ASnapshotSavedAsJpegHasTheWindowSizeAndTheDrawnColours)
{
    RefPtr<Texture> target = renderer_->createRenderTarget(kWidth, kHeight);
    ASSERT_TRUE(target);
    renderer_->beginFrame();
    renderer_->pushTarget(*target);
    renderer_->clearTarget({0, 0, 0, 0});
    // The two fills cover the target completely, so nothing of the transparent clear is left for
    // JPEG, which has no alpha.
    renderer_->fillRect(Affine::identity(), Size(kWidth / 2.0f, kHeight), {220, 30, 30, 255});
    renderer_->fillRect(Affine::translation(kWidth / 2.0f, 0), Size(kWidth / 2.0f, kHeight), {30, 30, 220, 255});
    renderer_->popTarget();
    renderer_->endFrame();
    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(renderer_->readPixels(*target, pixels));
    const std::string file = path("screenshot.jpg");
    ASSERT_TRUE(saveJpeg(file, pixels, kWidth, kHeight));

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, kWidth);
    EXPECT_EQ(rgba->h, kHeight);
    // The bytes are copied before the surface is freed, padding included, so look-ups below use
    // the pitch in pixels as their row width, not kWidth.
    std::vector<std::uint8_t> back(static_cast<std::uint8_t*>(rgba->pixels),
                                   static_cast<std::uint8_t*>(rgba->pixels) + std::size_t(rgba->pitch) * rgba->h);
    const int stride = rgba->pitch / 4;
    SDL_FreeSurface(rgba);
    // JPEG is lossy, hence the tolerance of 12; both points lie 24 pixels from the seam at x 32,
    // away from its blurring.
    EXPECT_TRUE(near(pixelAt(back, stride, 8, 24), 220, 30, 30, 12));
    EXPECT_TRUE(near(pixelAt(back, stride, 56, 24), 30, 30, 220, 12));
}

TEST_F(RendererTest, SavingPicturesRefusesBadInputAndUnwritablePlaces)
{
    const auto pixels = solid(4, 4, {1, 2, 3, 255});
    // The buffer holds 4 * 4 * 4 = 64 bytes where an 8 x 8 picture needs 256, and no file may be
    // left behind for it.
    EXPECT_FALSE(saveJpeg(path("short.jpg"), pixels, 8, 8)) << "fewer bytes than pixels";
    EXPECT_FALSE(savePng(path("none.png"), pixels, 0, 4));
    EXPECT_FALSE(saveJpeg(path("no-such-folder/x.jpg"), pixels, 4, 4));
    EXPECT_FALSE(std::filesystem::exists(path("short.jpg")));
    EXPECT_TRUE(savePng(path("fine.png"), pixels, 4, 4));
    EXPECT_FALSE(std::filesystem::exists(path("fine.png.part")));
}

TEST_F(RendererTest, ALostDrawingContextKeepsEveryTextureInPlace)
{
    Texture* texture = picture("kept.png", 8, 8, {10, 200, 30, 255});
    ASSERT_TRUE(texture);
    // The table has a single entry, the star, so the Constantia asked for below has no line of its
    // own.
    writeText("fonts.txt", std::string("* = ") + kChineseFont + "\n");
    TextStyle style;
    style.fontName = "Constantia";
    style.fontSize = 20;
    RefPtr<Texture> text = TextRenderer::shared().render("好", style);
    ASSERT_TRUE(text);
    RefPtr<Texture> target = renderer_->createRenderTarget(8, 8);
    renderer_->pushTarget(*target);
    // Filled with opaque red so that the alpha of 0 read after the loss proves the old contents
    // are gone.
    renderer_->clearTarget({255, 0, 0, 255});
    renderer_->popTarget();
    const int textWidth = text->pixelsWide();

    ASSERT_TRUE(renderer_->recreateContext());
    EXPECT_EQ(TextureCache::shared().textureForKey("kept.png"), texture) << "sprites keep their pointers";
    // The objects stay while their device handles are made anew; drawing both below shows that the
    // handles hold the picture and the text again.
    ASSERT_NE(texture->handle(), nullptr);
    ASSERT_NE(text->handle(), nullptr);
    EXPECT_EQ(text->pixelsWide(), textWidth);

    renderer_->beginFrame({0, 0, 0, 255});
    draw(*texture, Affine::translation(0, 0));
    draw(*text, Affine::translation(20, 10));
    renderer_->endFrame();
    const auto rgba = frame();
    EXPECT_TRUE(near(at(rgba, 4, 4), 10, 200, 30));
    bool textShows = false;
    // The text's box is cut to the window, because at() does not check its range.
    for (int y = 10; y < 10 + text->pixelsHigh() && y < kHeight; ++y) {
        for (int x = 20; x < 20 + text->pixelsWide() && x < kWidth; ++x) {
            textShows = textShows || at(rgba, x, y).r > 128;
        }
    }
    EXPECT_TRUE(textShows);
    std::vector<std::uint8_t> cleared;
    ASSERT_TRUE(renderer_->readPixels(*target, cleared));
    EXPECT_EQ(pixelAt(cleared, 8, 4, 4).a, 0) << "render targets come back transparent";
}

// A plain TEST, because the fixture would already have a renderer and shared() could not be null.
TEST(RendererCreation, RefusesAnEmptyWindowAndAllowsOneRendererAtATime)
{
    Renderer::Options options;
    options.width = 0;
    std::string error;
    EXPECT_EQ(Renderer::create(options, &error), nullptr);
    EXPECT_FALSE(error.empty());
    // A refused creation must not leave itself registered as the shared renderer.
    EXPECT_EQ(Renderer::shared(), nullptr);
    options.width = 16;
    options.height = 16;
    {
        // The inner block ends the renderer's life, after which shared() must be null again and
        // not point at the destroyed object.
        auto renderer = Renderer::create(options, &error);
        ASSERT_TRUE(renderer);
        EXPECT_EQ(Renderer::shared(), renderer.get());
        EXPECT_EQ(renderer->size(), Size(16, 16));
    }
    EXPECT_EQ(Renderer::shared(), nullptr);
}

} // namespace
