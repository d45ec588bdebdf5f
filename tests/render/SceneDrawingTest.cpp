// The render contract as the scene graph uses it: a render texture's JPEG, a Chinese label
// in a frame, a lost drawing context under a running scene.
#include "RenderTestSupport.h"
#include "support/RuntimeFixture.h"

#include "platform/director/Director.h"

#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <SDL.h>
#include <algorithm>
#include <SDL_image.h>

using namespace engine;

namespace {

// Alpha is dropped, as these tests compare only the colours of finished frames.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

class SceneDrawingTest : public testsupport::RuntimeFixture {
protected:
    SceneDrawingTest()
    {
        // Set in the constructor, so both values are in place before RuntimeFixture::SetUp runs.
        windowSize = {160, 240};
        drawFrames = true;
    }

    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // Written before the test body makes its first label, so that one font file with Chinese
        // glyphs serves whatever font name a label asks for.
        writeAsset("fonts.txt", std::string("* = ") + rendertest::kChineseFont + "\n");
    }

    // The window as it is now, a pixel at window point (x, y) with y up.
    Rgb frameAt(int x, int y)
    {
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(renderer()->readFrame(rgba));
        // 239 and 160 repeat windowSize and must change with it: window point (5, 5) is row 234,
        // byte (234 * 160 + 5) * 4. Each call reads the whole frame back, and a point outside the
        // window is not caught.
        const std::size_t at = (std::size_t(239 - y) * 160 + std::size_t(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2]};
    }

    static bool near(Rgb p, int r, int g, int b, int tolerance = 4)
    {
        return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
    }

    // Left half red, right half blue, a green square at the bottom-left corner.
    Scene* twoColourScene()
    {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create({200, 20, 20, 255}, 80, 240));
        LayerColor* right = LayerColor::create({20, 20, 200, 255}, 80, 240);
        right->setPosition(80, 0);
        scene->addChild(right);
        // The file has to exist before Sprite::create looks for it by name.
        writePicture("square.png", 20, 20, {20, 200, 20, 255});
        Sprite* square = Sprite::create("square.png");
        // With the anchor at its bottom-left corner the square sits at x and y 0 to 19; the z
        // order of 1 puts it above the red layer.
        square->setAnchorPoint({0, 0});
        scene->addChild(square, 1);
        return scene;
    }
};

TEST_F(SceneDrawingTest, ARenderTextureSavedAsJpegHasTheWindowSizeAndTheDrawnColours)
{
    Scene* scene = twoColourScene();
    Director::shared().runWithScene(scene);
    runFrames(1);
    RenderTexture* snapshot = RenderTexture::create(160, 240);
    ASSERT_NE(snapshot, nullptr);
    // Whatever is visited between beginWithClear and end goes into the texture instead of the
    // window.
    snapshot->beginWithClear({0, 0, 0, 0});
    scene->visit();
    snapshot->end();
    ASSERT_TRUE(snapshot->saveToFile("screenshot.jpg"));

    // saveToFile was given a bare name, and the picture is expected in the writable folder.
    const std::string path = writablePath() + "screenshot.jpg";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(rgba->w, 160);
    EXPECT_EQ(rgba->h, 240);
    auto at = [&](int x, int yFromTop) {
        // Rows are stepped by the pitch, not by 160 * 4, because a surface may pad them.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(yFromTop) * rgba->pitch + x * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_TRUE(near(at(40, 100), 200, 20, 20, 16));
    EXPECT_TRUE(near(at(120, 100), 20, 20, 200, 16));
    // Row 232 from the top is y 7 from the bottom, inside the 20-pixel square. A picture saved
    // upside down would show red here.
    EXPECT_TRUE(near(at(8, 232), 20, 200, 20, 16)) << "the square stays at the bottom-left";
    SDL_FreeSurface(rgba);
}

TEST_F(SceneDrawingTest, ARenderTexturesSpriteShowsThePictureUpright)
{
    Scene* source = twoColourScene();
    // This scene is never run by the Director, so the test enters and leaves it by hand around the
    // visit.
    source->onEnter();
    RenderTexture* snapshot = RenderTexture::create(160, 240);
    snapshot->beginWithClear({0, 0, 0, 255});
    source->visit();
    snapshot->end();
    source->onExit();

    Scene* scene = Scene::create();
    ASSERT_NE(snapshot->getSprite(), nullptr);
    scene->addChild(snapshot); // shows its picture through its sprite
    Director::shared().runWithScene(scene);
    runFrames(1);
    // The square covers y 0 to 19; turned over it would move to y 220 to 239 and leave red at this
    // point.
    EXPECT_TRUE(near(frameAt(5, 5), 20, 200, 20)) << "bottom-left is still bottom-left";
    EXPECT_TRUE(near(frameAt(40, 200), 200, 20, 20));
    EXPECT_TRUE(near(frameAt(150, 200), 20, 20, 200));
}

TEST_F(SceneDrawingTest, AChineseLabelDrawsPixelsInItsBox)
{
    Scene* scene = Scene::create();
    // A black backdrop makes every bright pixel inside the box count as ink.
    scene->addChild(LayerColor::create({0, 0, 0, 255}));
    Label* label = Label::create("苏岚岚的衣橱", "AppleGothic", 24);
    ASSERT_NE(label, nullptr);
    label->setPosition(80, 120);
    scene->addChild(label, 1);
    Director::shared().runWithScene(scene);
    runFrames(1);
    const Rect box = label->worldBoundingBox();
    // Over 100 for six characters means they average more than 16 points each at size 24.
    EXPECT_GT(box.size.width, 100);
    int ink = 0;
    // The box is known only after a frame has run. It has to lie inside the window, since frameAt
    // does not check its range.
    for (int y = int(box.minY()); y < int(box.maxY()); ++y) {
        for (int x = int(box.minX()); x < int(box.maxX()); ++x) {
            ink += frameAt(x, y).r > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 100) << "white glyph pixels inside the label's box";
    EXPECT_TRUE(near(frameAt(5, 5), 0, 0, 0)) << "and none outside";
}

TEST_F(SceneDrawingTest, ALabelIsDrawnInItsColourAndInTheNextOneWhenItChanges)
{
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({0, 0, 0, 255}));
    Label* label = Label::create("苏岚岚的衣橱", "AppleGothic", 24);
    label->setPosition(80, 120);
    scene->addChild(label, 1);
    Director::shared().runWithScene(scene);
    // The glyphs' full-ink pixels; the edges are blended with the black behind them.
    const auto inkIn = [&](int r, int g, int b) {
        // A frame is run first so that the colour just set is on screen, and the box is asked for
        // again in case the label was laid out anew.
        runFrames(1);
        const Rect box = label->worldBoundingBox();
        int ink = 0;
        for (int y = int(box.minY()); y < int(box.maxY()); ++y) {
            for (int x = int(box.minX()); x < int(box.maxX()); ++x) {
                const Rgb p = frameAt(x, y);
                const int brightest = std::max({p.r, p.g, p.b});
                // Only pixels within 6 levels on all three channels count: an edge half covered by
                // 230, 120, 40 shows about 115, 60, 20 and is passed over.
                ink += brightest > 0 && near(p, r, g, b, 6) ? 1 : 0;
            }
        }
        return ink;
    };
    label->setColor({230, 120, 40});
    EXPECT_GT(inkIn(230, 120, 40), 50);
    label->setColor({40, 200, 230});
    EXPECT_GT(inkIn(40, 200, 230), 50);
    // Looks for the first colour after the second was set; any count above zero would mean old
    // glyphs were still being drawn.
    EXPECT_EQ(inkIn(230, 120, 40), 0) << "nothing left of the first colour";
}

TEST_F(SceneDrawingTest, ALostDrawingContextKeepsTheSceneAndItsTextures)
{
    Scene* scene = twoColourScene();
    Label* label = Label::create("好", "Constantia", 30);
    label->setColor({250, 230, 60}); // re-made in its colour, not white
    label->setPosition(120, 200);
    scene->addChild(label, 2);
    Director::shared().runWithScene(scene);
    runFrames(1);
    Texture* picture = TextureCache::shared().textureForKey("square.png");
    ASSERT_NE(picture, nullptr);
    std::vector<std::uint8_t> before;
    // Taken before the loss as the reference for the comparison at the end.
    ASSERT_TRUE(renderer()->readFrame(before));

    ASSERT_TRUE(renderer()->recreateContext());
    EXPECT_EQ(Director::shared().getRunningScene(), scene);
    // The same pointer, not just an equal picture: the sprite made earlier goes on using the
    // texture it had.
    EXPECT_EQ(TextureCache::shared().textureForKey("square.png"), picture);
    // The scene has to be drawn again, on the new context, before there is a frame to compare.
    runFrames(1);
    std::vector<std::uint8_t> after;
    ASSERT_TRUE(renderer()->readFrame(after));
    // Compared byte for byte, with no tolerance, over all 160 x 240 pixels, so a label that came
    // back white or a missing square fails.
    EXPECT_EQ(before, after) << "the same frame, pictures and label included";
}

} // namespace
