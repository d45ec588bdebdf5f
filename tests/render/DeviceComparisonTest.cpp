// The two drawing devices side by side: the same scenes drawn by SDL's renderer and by OpenGL ES
// 2 (through EGL, on Mesa's software rasteriser here) agree within a few levels; render targets
// and their read-back agree; a frame drawn again only where it changed is the frame drawn whole;
// an unchanged frame is not drawn; a re-created context keeps the scene; and drawing with a
// host's context reaches the host's surface, and skips frames while that context is lost.
#include "FrameCompare.h"
#include "RenderTestSupport.h"

#include "platform/base/Log.h"
#include "platform/render/EglContext.h"
#include "platform/render/TextRenderer.h"

#include <cmath>
#include <functional>

using namespace engine;
using namespace rendertest;

namespace {

// Both sides are multiples of the 16-pixel blocks in agreement(), which makes 10 x 15 full blocks.
// A block cut off at the edge would still have its misses divided by 256.
constexpr int kW = 160;
constexpr int kH = 240;

// What one run of a test asks of Renderer::create(). The flags start out true, so a test copies a
// kind and clears the one flag it wants to compare against.
struct Kind {
    const char* name;
    Renderer::Api api;
    bool extensions = true;
    bool partial = true;
    bool pages = true; // small pictures share textures
};

const Kind kSdl{"sdl", Renderer::Api::Sdl};
const Kind kGles2{"gles2", Renderer::Api::Gles2};

using Scene = std::function<void(Renderer&)>;

class DeviceComparison : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs at the same time out of each other's
        // folders. The folder is emptied first in case an earlier process with the same id left
        // one behind.
        folder_ =
            std::filesystem::temp_directory_path() / ("vestiro-devices-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        FileUtils::shared().setSearchPaths({folder_.string()});
        std::ofstream(folder_ / "fonts.txt") << "* = " << kChineseFont << "\n";
        writePictures();
    }

    void TearDown() override
    {
        // Runs too when a test left early at an ASSERT. After a test that has already released,
        // there is nothing left to clear and the resets do nothing.
        release();
        std::filesystem::remove_all(folder_);
    }

    // Pictures like the game's: an opaque background with a gradient, a translucent disc with
    // soft edges, a star with hard transparent holes, a small opaque badge.
    void writePictures() const
    {
        auto picture = [&](const std::string& name, int w, int h, auto pixel) {
            std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const Color4B c = pixel(x, y);
                    const std::size_t at = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
                    rgba[at] = c.r, rgba[at + 1] = c.g, rgba[at + 2] = c.b, rgba[at + 3] = c.a;
                }
            }
            ASSERT_TRUE(savePng((folder_ / name).string(), rgba, w, h));
        };
        picture("background.png", kW, kH, [](int x, int y) {
            return Color4B{std::uint8_t(x * 255 / kW), std::uint8_t(y * 255 / kH), 180, 255};
        });
        picture("disc.png", 48, 48, [](int x, int y) {
            const float r = std::hypot(float(x) - 23.5f, float(y) - 23.5f) / 24.0f;
            const float a = std::clamp((1.0f - r) * 3.0f, 0.0f, 1.0f);
            return Color4B{240, 120, std::uint8_t(x * 5), std::uint8_t(a * 230)};
        });
        // Soft-edged, as the game's star is: SDL's renderer turns pictures without smoothing, so
        // hard edges of a turned picture differ from OpenGL's smoothed ones by design.
        picture("star.png", 40, 40, [](int x, int y) {
            const float dx = float(x) - 19.5f, dy = float(y) - 19.5f;
            const float r = std::hypot(dx, dy) / 20.0f;
            const float arms = 0.55f + 0.35f * std::cos(5.0f * std::atan2(dy, dx));
            const float a = std::clamp((arms - r) * 4.0f, 0.0f, 1.0f);
            return Color4B{250, std::uint8_t(180 + x), 60, std::uint8_t(a * 255)};
        });
        picture("badge.png", 24, 16, [](int x, int y) {
            return Color4B{std::uint8_t(40 + x * 8), 90, std::uint8_t(200 - y * 8), 255};
        });
        // A window-sized dimming frame, as the game's masks are: clear in the middle. Its twin
        // shows a trace in the middle pixel, so that it is drawn whole.
        auto veil = [](int x, int y) {
            const int edge = std::min({x, y, kW - 1 - x, kH - 1 - y});
            return Color4B{30, 20, 40, std::uint8_t(edge < 12 ? 180 - edge * 15 : 0)};
        };
        picture("veil.png", kW, kH, veil);
        picture("veil-traced.png", kW, kH, [&](int x, int y) {
            return x == kW / 2 && y == kH / 2 ? Color4B{30, 20, 40, 1} : veil(x, y);
        });
        // A sprite with wide transparent margins, as the clothes' pictures have; its twin shows
        // a trace in two corners, so that it is drawn whole.
        auto patch = [](int x, int y) {
            const bool inside = x >= 20 && x < 70 && y >= 10 && y < 50;
            return Color4B{200, std::uint8_t(60 + x), 90, std::uint8_t(inside ? 120 + (x - 20) * 2 : 0)};
        };
        picture("patch.png", 100, 80, patch);
        picture("patch-traced.png", 100, 80, [&](int x, int y) {
            return (x == 0 && y == 0) || (x == 99 && y == 79) ? Color4B{200, 60, 90, 1} : patch(x, y);
        });
    }

    // The ASSERT leaves only this method, not the test that called it. A caller that goes on
    // afterwards has to look at renderer_ itself, as frameOf() does.
    void makeRenderer(const Kind& kind)
    {
        Renderer::Options options;
        options.api = kind.api;
        options.width = kW;
        options.height = kH;
        options.useExtensions = kind.extensions;
        options.partialRedraw = kind.partial;
        options.sharePictures = kind.pages;
        std::string error;
        renderer_ = Renderer::create(options, &error);
        ASSERT_TRUE(renderer_) << kind.name << ": " << error;
    }

    // Drops the references to textures held by the fixture, the cache and the autorelease pool
    // before the renderer goes, so that these textures don't outlive the device they were drawn
    // with. A test that builds several renderers calls this between them.
    void release()
    {
        labels_.clear();
        target_.reset();
        TextureCache::shared().removeAllTextures();
        drainAutoreleasePool();
        renderer_.reset();
    }

    // The source rectangle is counted in the texture's pixels, while the size passed along with it
    // when drawing is contentSize().
    static Rect whole(const Texture& t) { return Rect(0, 0, float(t.pixelsWide()), float(t.pixelsHigh())); }

    void picture(const std::string& name, const Affine& at, Color4B tint = {}, bool flipX = false, bool flipY = false)
    {
        Texture* texture = TextureCache::shared().addImage(name);
        ASSERT_NE(texture, nullptr) << name;
        renderer_->drawTexture(*texture, whole(*texture), at, texture->contentSize(), tint, flipX, flipY);
    }

    void label(const std::string& text, float x, float y)
    {
        TextStyle style;
        style.fontName = "Constantia";
        style.fontSize = 16;
        style.color = {75, 54, 45};
        RefPtr<Texture> texture = TextRenderer::shared().render(text, style);
        ASSERT_TRUE(texture);
        renderer_->drawTexture(*texture, whole(*texture), Affine::translation(x, y), texture->contentSize());
        // The local reference ends with this call, while endFrame() is still to come. labels_
        // holds the texture until release().
        labels_.push_back(texture);
    }

    // One frame of `scene` on a new renderer of `kind`, read back, and the draw calls it took.
    std::vector<std::uint8_t> frameOf(const Kind& kind, const Scene& scene, int* drawCalls = nullptr)
    {
        makeRenderer(kind);
        std::vector<std::uint8_t> rgba;
        if (renderer_) {
            renderer_->beginFrame({10, 10, 10, 255});
            scene(*renderer_);
            renderer_->endFrame();
            EXPECT_TRUE(renderer_->readFrame(rgba));
            if (drawCalls) {
                *drawCalls = renderer_->lastFrame().drawCalls;
            }
        }
        release();
        return rgba;
    }

    std::filesystem::path folder_;
    // Declared ahead of labels_ and target_, because members are destroyed in reverse order: the
    // textures go first here as well, as in release().
    std::unique_ptr<Renderer> renderer_;
    std::vector<RefPtr<Texture>> labels_;
    RefPtr<Texture> target_;
};

TEST_F(DeviceComparison, RepresentativeScenesAgreeOnBothDevices)
{
    struct Case {
        const char* name;
        Scene scene;
        // Of 160 * 240 = 38400 pixels, 0.995 lets 192 disagree and 0.99 lets 384. Apart from this
        // share, good() also fails a frame in which more than 0.6 of one 16 x 16 block disagrees.
        double share = 0.995; // of the pixels that must agree
    };
    const Case cases[] = {
        {"pictures one to one, opaque and translucent",
         [&](Renderer&) {
             picture("background.png", Affine::identity());
             picture("disc.png", Affine::translation(10, 20));
             picture("star.png", Affine::translation(90, 150));
         }},
        {"the base phone's squeeze and the large tablet's doubling",
         [&](Renderer&) {
             // 240 * 0.92 = 220.8, so the picture's edge falls inside a pixel row, and the rows
             // past it show the clear colour.
             picture("background.png", Affine::scaling(1, 0.92f));
             picture("disc.png", Affine::translation(5, 10) * Affine::scaling(0.92f, 0.92f));
             picture("badge.png", Affine::translation(60, 100) * Affine::scaling(2, 2));
             picture("disc.png", Affine::translation(40, 150) * Affine::scaling(2, 2));
         }},
        {"tint, opacity and flips",
         [&](Renderer&) {
             picture("background.png", Affine::identity(), {255, 200, 120, 255});
             picture("badge.png", Affine::translation(10, 10), {255, 255, 255, 128});
             picture("disc.png", Affine::translation(60, 60), {120, 255, 255, 200}, true);
             picture("badge.png", Affine::translation(100, 180), {}, false, true);
         }},
        {"a turning star and a sheared badge",
         [&](Renderer&) {
             picture("background.png", Affine::identity());
             // The rightmost step applies first: the 40 x 40 star is moved so that its centre is
             // the origin, turned there, and then carried to (80, 120), the middle of the frame.
             // Without the first move it would swing about its corner.
             picture("star.png",
                     Affine::translation(80, 120) * Affine::rotationClockwise(30) * Affine::translation(-20, -20));
             Affine shear;
             shear.c = 0.5f;
             picture("badge.png", Affine::translation(20, 30) * shear);
         },
         // SDL turns pictures without smoothing and maps sheared ones to whole texels.
         0.99},
        {"fills and nested clips",
         [&](Renderer& r) {
             r.fillRect(Affine::identity(), Size(kW, kH), {255, 255, 255, 255});
             r.fillRect(Affine::translation(10, 10), Size(60, 40), {200, 30, 30, 255});
             r.fillRect(Affine::translation(30, 20), Size(80, 60), {30, 30, 200, 120});
             r.pushClip(Rect(20, 100, 100, 80));
             picture("background.png", Affine::identity());
             // The disc covers x 50 to 98 and y 110 to 158, so this clip cuts two of its sides,
             // and what is left starts at x 60 and y 120. Each push needs its own pop, or the clip
             // would still hold for the badge below.
             r.pushClip(Rect(60, 120, 100, 100));
             picture("disc.png", Affine::translation(50, 110));
             r.popClip();
             r.popClip();
             // A clip of no size with a badge drawn under it: both devices have to treat the empty
             // rectangle alike.
             r.pushClip(Rect(0, 0, 0, 0));
             picture("badge.png", Affine::identity());
             r.popClip();
         }},
        {"labels, Chinese included",
         [&](Renderer&) {
             picture("background.png", Affine::identity());
             label("连续登陆第1天", 5, 200);
             label("200金币", 20, 60);
         }},
    };
    // A third way of drawing each scene: the same device as kGles2, but with small pictures kept
    // off the shared pages.
    Kind ownTextures = kGles2;
    ownTextures.pages = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sdl = frameOf(kSdl, c.scene);
        const auto gles2 = frameOf(kGles2, c.scene);
        const Agreement agreed = agreement(sdl, gles2, kW);
        EXPECT_TRUE(agreed.good(c.share)) << agreed.describe();
        // A picture on a shared page is smoothed at its edges from its own pixels only.
        const Agreement alone = agreement(gles2, frameOf(ownTextures, c.scene), kW, 1);
        // Stricter than the check between devices: each pixel must be within one level at its own
        // place, neighbours not counting. The test for equality is sound because a count divided
        // by itself is exactly 1.0.
        EXPECT_EQ(alone.exact, 1.0) << "shared pages against textures of their own: " << alone.describe();
        // Leaves both frames to look at when a scene fails, numbered by its place in cases: the
        // turning star, at index 3, gives vestiro-3-sdl.png and vestiro-3-gles2.png. They are
        // written beside the test's folder, not into it, so TearDown doesn't remove them.
        if (!agreed.good(c.share)) {
            const std::string stem =
                (std::filesystem::temp_directory_path() / "vestiro-").string() + std::to_string(&c - cases);
            savePng(stem + "-sdl.png", sdl, kW, kH);
            savePng(stem + "-gles2.png", gles2, kW, kH);
        }
    }
}

TEST_F(DeviceComparison, RenderTargetsAndTheirReadBackAgree)
{
    // Draws into a target before the frame begins, reads the target back, then draws it as a
    // picture in an ordinary frame. The target's pixels come out through the argument and the
    // frame's as the result.
    auto drawWithTarget = [&](const Kind& kind, std::vector<std::uint8_t>& targetPixels) {
        makeRenderer(kind);
        std::vector<std::uint8_t> frame;
        if (!renderer_) {
            return frame;
        }
        target_ = renderer_->createRenderTarget(100, 80);
        EXPECT_TRUE(target_);
        renderer_->pushTarget(*target_);
        renderer_->clearTarget({0, 0, 0, 0});
        picture("disc.png", Affine::translation(5, 5));
        picture("badge.png", Affine::translation(60, 50), {255, 255, 255, 160});
        // Drawing coordinates count y upwards and read-backs start with the top row, so this
        // strip, y 0 to 4, comes back as rows 76 to 79 of 80.
        renderer_->fillRect(Affine::translation(0, 0), Size(100, 4), {0, 200, 0, 255});
        renderer_->popTarget();
        EXPECT_TRUE(renderer_->readPixels(*target_, targetPixels));
        // The target drawn into the frame, as a render texture's sprite is: its bottom row at the
        // bottom.
        renderer_->beginFrame({10, 10, 10, 255});
        picture("background.png", Affine::identity());
        renderer_->drawTexture(*target_, whole(*target_), Affine::translation(30, 60), target_->contentSize());
        renderer_->endFrame();
        EXPECT_TRUE(renderer_->readFrame(frame));
        release();
        return frame;
    };
    std::vector<std::uint8_t> sdlTarget, glTarget;
    const auto sdlFrame = drawWithTarget(kSdl, sdlTarget);
    const auto glFrame = drawWithTarget(kGles2, glTarget);
    // A faded picture blended into a transparent target and the target blended again onto the
    // frame: each device rounds twice, so allow a level more.
    EXPECT_TRUE(agreement(sdlTarget, glTarget, 100, 4).good()) << agreement(sdlTarget, glTarget, 100, 4).describe();
    EXPECT_TRUE(agreement(sdlFrame, glFrame, kW, 4).good()) << agreement(sdlFrame, glFrame, kW, 4).describe();
    // The green line is the target's bottom row in both read-backs.
    ASSERT_EQ(glTarget.size(), std::size_t(100 * 80 * 4));
    EXPECT_TRUE(near(pixelAt(glTarget, 100, 50, 79), 0, 200, 0)) << "bottom row";
    // The badge ends at x 84 and y 66 and the disc lies further left, so nothing but clearTarget()
    // touches this corner.
    EXPECT_EQ(pixelAt(glTarget, 100, 99, 0).a, 0) << "top-right corner left transparent";
}

TEST_F(DeviceComparison, WithoutTheExtensionsTheFrameIsTheSame)
{
    const Scene scene = [&](Renderer&) {
        picture("background.png", Affine::scaling(1, 0.92f));
        picture("disc.png", Affine::translation(40, 50));
        label("连衣裙", 10, 10);
    };
    Kind plain = kGles2;
    plain.extensions = false;
    // Byte for byte, with no tolerance: the extensions may change how a frame is made, not one
    // level of the result.
    EXPECT_EQ(frameOf(kGles2, scene), frameOf(plain, scene));
}

// OpenGL ES 2 leaves out a picture's transparent margins and the clear middle of a large one:
// what it draws is the picture drawn whole (the twin with a trace where it is clear is drawn
// whole, and differs by that trace alone), however the picture is placed.
TEST_F(DeviceComparison, APictureDrawnWithoutItsClearPartsIsTheWholeOne)
{
    struct Case {
        const char* name;
        Affine at;
        bool flipX = false;
        Rect source; // empty: the whole picture
    };
    const Case cases[] = {
        {"one to one", Affine::identity(), false, {}},
        {"squeezed as on the base phone", Affine::scaling(1, 0.92f), false, {}},
        {"doubled, from a corner", Affine::translation(-90, -130) * Affine::scaling(2, 2), false, {}},
        {"at a fraction of a pixel, mirrored", Affine::translation(3.4f, 5.7f) * Affine::scaling(0.9f, 1.1f), true,
         {}},
        {"a part of it", Affine::translation(10, 12), false, Rect(20, 30, 110, 150)},
    };
    const std::pair<const char*, const char*> pictures[] = {{"veil.png", "veil-traced.png"},
                                                            {"patch.png", "patch-traced.png"}};
    for (const auto& [cleared, traced] : pictures) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(cleared) + ", " + c.name);
            auto scene = [&](const char* name) {
                return [&, name](Renderer& r) {
                    picture("background.png", Affine::identity());
                    Texture* texture = TextureCache::shared().addImage(name);
                    ASSERT_NE(texture, nullptr);
                    const Rect source = c.source.size.width > 0 ? c.source : whole(*texture);
                    r.drawTexture(*texture, source, c.at, source.size, {}, c.flipX);
                };
            };
            const auto drawnAround = frameOf(kGles2, scene(cleared));
            const auto drawnWhole = frameOf(kGles2, scene(traced));
            ASSERT_EQ(drawnAround.size(), drawnWhole.size());
            int worst = 0, differing = 0;
            for (std::size_t i = 0; i < drawnAround.size(); ++i) {
                const int diff = std::abs(int(drawnAround[i]) - int(drawnWhole[i]));
                worst = std::max(worst, diff);
                differing += diff > 0 ? 1 : 0;
            }
            EXPECT_LE(worst, 1) << differing << " channels differ";
            EXPECT_LE(differing, 3 * 36) << "more than the trace's few pixels";
        }
    }
}

// A scene that changes a little from frame to frame, as the title's turning star does.
void animatedFrame(Renderer& r, int frame, const std::function<void(const std::string&, const Affine&)>& picture)
{
    r.beginFrame({10, 10, 10, 255});
    picture("background.png", Affine::identity());
    picture("disc.png", Affine::translation(10, 10));
    picture("star.png", Affine::translation(100, 180) * Affine::rotationClockwise(float(frame) * 7) *
                            Affine::translation(-20, -20));
    // Unchanged between two changing pictures: it is drawn again only where they are.
    picture("veil.png", Affine::identity());
    if (frame >= 3) {
        picture("badge.png", Affine::translation(20 + float(frame), 120)); // moves from the fourth frame on
    }
    picture("disc.png", Affine::translation(90, 160)); // over the star: drawn again where they meet
    r.endFrame();
}

TEST_F(DeviceComparison, AFrameDrawnAgainWhereItChangedIsTheFrameDrawnWhole)
{
    // Draws six frames on one renderer and reads back each, since a partial redraw builds on the
    // pixels the frame before left. A mistake in one frame could otherwise be painted over by a
    // later one.
    auto frames = [&](const Kind& kind, std::vector<Renderer::FrameStats>& stats) {
        makeRenderer(kind);
        std::vector<std::vector<std::uint8_t>> shots;
        auto draw = [&](const std::string& name, const Affine& at) { picture(name, at); };
        for (int frame = 0; frame < 6; ++frame) {
            animatedFrame(*renderer_, frame, draw);
            stats.push_back(renderer_->lastFrame());
            shots.emplace_back();
            EXPECT_TRUE(renderer_->readFrame(shots.back()));
        }
        release();
        return shots;
    };
    std::vector<Renderer::FrameStats> partialStats, wholeStats;
    Kind whole = kGles2;
    whole.partial = false;
    const auto partial = frames(kGles2, partialStats);
    const auto drawnWhole = frames(whole, wholeStats);
    ASSERT_EQ(partial.size(), drawnWhole.size());
    for (std::size_t i = 0; i < partial.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(partial[i], drawnWhole[i]);
        EXPECT_EQ(wholeStats[i].damage, (PixelRect{0, 0, kW, kH}));
    }
    EXPECT_EQ(partialStats[0].damage, (PixelRect{0, 0, kW, kH})) << "the first frame is drawn whole";
    for (std::size_t i = 1; i < partialStats.size(); ++i) {
        const PixelRect& damage = partialStats[i].damage;
        // The limit is 38400 / 3 = 12800 pixels. The turned star fits in about 57 x 57 at any
        // angle; once the badge moves, one box round both spans at most about 106 x 89 = 9434.
        EXPECT_LT(damage.w * damage.h, kW * kH / 3) << "frame " << i << ": only about the star and the badge";
    }
}

TEST_F(DeviceComparison, AnUnchangedFrameIsNotDrawnAgainOnEitherDevice)
{
    for (const Kind& kind : {kSdl, kGles2}) {
        SCOPED_TRACE(kind.name);
        makeRenderer(kind);
        auto still = [&] {
            renderer_->beginFrame({10, 10, 10, 255});
            picture("background.png", Affine::identity());
            picture("disc.png", Affine::translation(10, 10));
            renderer_->endFrame();
        };
        still();
        EXPECT_TRUE(renderer_->lastFrame().drawn);
        std::vector<std::uint8_t> first, second;
        ASSERT_TRUE(renderer_->readFrame(first));
        // The scene is issued again in full. It is up to the renderer to find that it matches the
        // frame before and to make no draw call.
        still();
        EXPECT_FALSE(renderer_->lastFrame().drawn);
        EXPECT_EQ(renderer_->lastFrame().drawCalls, 0);
        ASSERT_TRUE(renderer_->readFrame(second));
        EXPECT_EQ(first, second) << "the frame kept its pixels";

        // The same pictures with other pixels are another frame.
        TextureCache::shared().addImage("disc.png")->reload();
        still();
        EXPECT_TRUE(renderer_->lastFrame().drawn) << "a reloaded picture is drawn again";
        // Here neither the scene nor a picture has changed, so only this call can cause the
        // drawing.
        renderer_->invalidate();
        still();
        EXPECT_TRUE(renderer_->lastFrame().drawn) << "an invalidated frame is drawn again";
        release();
    }
}

// A quad joins the batch of its texture and blend state, the last one or an earlier one that no
// batch in between touches: drawing it earlier then changes no pixel, which SDL's renderer,
// drawing every picture in turn, shows.
TEST_F(DeviceComparison, QuadsOfOneTextureAndBlendStateGoOutInOneDrawCall)
{
    // Twelve quads a frame, the i-th of picture(i) with tint(i): apart (none touches another),
    // or each over the last.
    auto apart = [](int i) { return Affine::translation(float(i % 3) * 53, float(i / 3) * 59); };
    auto stacked = [](int i) { return Affine::translation(float(i) * 8, float(i) * 12); };
    struct Case {
        const char* name;
        std::function<Affine(int)> at;
        std::function<const char*(int)> picture;
        std::function<Color4B(int)> tint;
        int sharedPages, ownTextures; // draw calls
    };
    auto plain = [](int) { return Color4B{}; };
    auto one = [](int) { return "disc.png"; };
    auto twoTranslucent = [](int i) { return i % 2 ? "disc.png" : "star.png"; };
    auto translucentAndOpaque = [](int i) { return i % 2 ? "disc.png" : "badge.png"; };
    auto fadedAfterSix = [](int i) { return i < 6 ? Color4B{} : Color4B{255, 255, 255, 100}; };
    const Case cases[] = {
        {"one picture", apart, one, plain, 1, 1},
        {"one picture, stacked", stacked, one, plain, 1, 1},
        {"two translucent pictures in turn", apart, twoTranslucent, plain, 1, 2},
        {"two translucent pictures in turn, stacked", stacked, twoTranslucent, plain, 1, 12},
        {"a translucent and an opaque picture in turn", apart, translucentAndOpaque, plain, 2, 2},
        {"a translucent and an opaque picture in turn, stacked", stacked, translucentAndOpaque, plain, 12, 12},
        {"an opaque badge copied, then faded ones blended", stacked, [](int) { return "badge.png"; }, fadedAfterSix, 2,
         2},
    };
    Kind ownTextures = kGles2;
    ownTextures.pages = false;
    for (const Case& c : cases) {
        auto scene = [&](Renderer& renderer) {
            for (int i = 0; i < 12; ++i) {
                Texture* texture = TextureCache::shared().addImage(c.picture(i));
                ASSERT_TRUE(texture);
                renderer.drawTexture(*texture, whole(*texture), c.at(i), texture->contentSize(), c.tint(i));
            }
        };
        const auto sdl = frameOf(kSdl, scene);
        for (const Kind* kind : {&kGles2, static_cast<const Kind*>(&ownTextures)}) {
            SCOPED_TRACE(std::string(c.name) + (kind->pages ? ", shared pages" : ", textures of their own"));
            int calls = 0;
            const auto frame = frameOf(*kind, scene, &calls);
            EXPECT_EQ(calls - 1, kind->pages ? c.sharedPages : c.ownTextures) << "less the clear";
            // Stacked translucent pictures drift apart by up to six levels, each blend rounded its
            // own way on either device; drawn in another order they differ by tens.
            const Agreement agreed = agreement(sdl, frame, kW, 8);
            EXPECT_TRUE(agreed.good()) << agreed.describe();
        }
    }
}

// A frame whose first picture is opaque and covers it all needs no clear under it; one that
// may leave a pixel uncovered keeps it, on either device, even where the last frame showed
// something else.
TEST_F(DeviceComparison, AClearIsLeftOutOnlyUnderAPictureThatCoversItAll)
{
    struct Case {
        const char* name;
        Affine at;
        Color4B tint;
        bool leftOut;
        int uncoveredX, uncoveredY; // a pixel that shows the clear, or -1
    };
    const Case cases[] = {
        {"covering it exactly", Affine::identity(), {}, true, -1, -1},
        {"larger, from a pixel out", Affine::translation(-1, -1) * Affine::scaling(1.02f, 1.02f), {}, true, -1, -1},
        // Whole on these devices, which cut it to whole pixels; a graphics processor leaves out
        // the last column, whose centre it does not cover.
        {"from half a pixel out", Affine::translation(-0.5f, 0), {}, false, -1, -1},
        {"moved one and a half pixels right", Affine::translation(1.5f, 0), {}, false, 0, 120},
        {"squeezed short of the bottom", Affine::scaling(1, 0.99f), {}, false, 80, kH - 1},
        {"faded", Affine::identity(), {255, 255, 255, 200}, false, 80, 120},
    };
    const Color4B clear{10, 10, 10, 255}; // frameOf()'s
    for (const Kind& kind : {kSdl, kGles2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            auto scene = [&](Renderer&) { picture("background.png", c.at, c.tint); };
            const auto alone = frameOf(kind, scene);
            // After a frame of the background tinted red everywhere, the same frame.
            makeRenderer(kind);
            renderer_->beginFrame(clear);
            picture("background.png", Affine::identity(), {255, 0, 0, 255});
            renderer_->endFrame();
            renderer_->beginFrame(clear);
            scene(*renderer_);
            renderer_->endFrame();
            std::vector<std::uint8_t> rgba;
            ASSERT_TRUE(renderer_->readFrame(rgba));
            const int calls = renderer_->lastFrame().drawCalls;
            release();
            EXPECT_EQ(rgba, alone) << "nothing left of the last frame";
            if (kind.api == Renderer::Api::Gles2) {
                EXPECT_EQ(calls, c.leftOut ? 1 : 2) << "the picture, after a clear or not";
            }
            if (c.uncoveredX < 0) {
                continue;
            }
            // Where the background leaves a pixel the clear shows; through the faded one, the
            // background's grey of equal red and green over it.
            const std::size_t at = (std::size_t(c.uncoveredY) * kW + std::size_t(c.uncoveredX)) * 4;
            const Color4B shown{rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
            if (c.tint.a == 255) {
                EXPECT_EQ(shown, clear);
            } else {
                EXPECT_LE(std::abs(int(shown.r) - int(shown.g)), 3);
            }
        }
    }
}

// Pictures come and go as a visit goes on (the cache drops those nobody draws): their places on
// the shared pages are taken by others, and every picture drawn still shows its own pixels.
TEST_F(DeviceComparison, PicturesThatComeAndGoLeaveTheOthersTheirPixels)
{
    const char* names[] = {"disc.png", "star.png", "badge.png", "background.png"};
    auto scene = [&](Renderer&) {
        // Drawn, dropped and loaded again in another order, twice over.
        for (int round = 0; round < 2; ++round) {
            for (const char* name : names) {
                TextureCache::shared().addImage(name);
            }
            // The first round drops the badge and the star, and the second loads both again, then
            // drops the disc and the star. The draws below therefore load the star and the disc
            // anew beside a badge from round two and a background kept since round one.
            TextureCache::shared().removeTextureForKey(round ? "disc.png" : "badge.png");
            TextureCache::shared().removeTextureForKey("star.png");
        }
        picture("background.png", Affine::scaling(1, 0.92f));
        picture("star.png", Affine::translation(50, 60) * Affine::scaling(2, 2));
        picture("badge.png", Affine::translation(10, 10) * Affine::scaling(0.92f, 0.92f));
        picture("disc.png", Affine::translation(90, 150));
    };
    Kind ownTextures = kGles2;
    ownTextures.pages = false;
    const Agreement agreed = agreement(frameOf(kGles2, scene), frameOf(ownTextures, scene), kW, 1);
    EXPECT_EQ(agreed.exact, 1.0) << agreed.describe();
}

TEST_F(DeviceComparison, ARecreatedContextKeepsTheScene)
{
    makeRenderer(kGles2);
    auto draw = [&] {
        renderer_->beginFrame({10, 10, 10, 255});
        picture("background.png", Affine::scaling(1, 0.92f));
        picture("star.png", Affine::translation(50, 50));
        label("衣柜", 10, 200);
        renderer_->endFrame();
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(renderer_->readFrame(rgba));
        return rgba;
    };
    const auto before = draw();
    // The cache isn't emptied here, so the second draw uses the pictures loaded for the old
    // context. They can only match if their pixels were brought over to the new one.
    ASSERT_TRUE(renderer_->recreateContext());
    EXPECT_EQ(draw(), before);
}

// Mesa's rasteriser runs threads of its own while a display is open; a program that leaves them
// running at its end has them stopped mid-wait by whatever runs last (a sanitizer's leak check).
TEST_F(DeviceComparison, TheLastContextGoneLeavesNoRasteriserThreadRunning)
{
    auto threads = [] {
        const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
        return std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks));
    };
    const auto before = threads();
    makeRenderer(kGles2);
    renderer_->beginFrame({10, 10, 10, 255});
    picture("background.png", Affine::identity());
    renderer_->endFrame();
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(renderer_->readFrame(rgba));
    release();
    EXPECT_EQ(threads(), before);
}

// The host's context, as a phone's GLSurfaceView makes one: a pbuffer here.
TEST_F(DeviceComparison, DrawingWithTheHostsContextReachesItsSurfaceAndSurvivesItsLoss)
{
    std::string error;
    // Has to come before Renderer::create(): the host backend makes no context of its own and
    // needs one to be current.
    std::unique_ptr<EglContext> host = EglContext::create(kW, kH, &error);
    ASSERT_TRUE(host) << error;
    Renderer::Options options;
    options.backend = Renderer::Backend::Host;
    options.api = Renderer::Api::Gles2;
    options.width = kW;
    options.height = kH;
    renderer_ = Renderer::create(options, &error);
    ASSERT_TRUE(renderer_) << error;
    auto draw = [&] {
        renderer_->beginFrame({10, 10, 10, 255});
        picture("background.png", Affine::identity());
        picture("disc.png", Affine::translation(30, 40));
        renderer_->endFrame();
    };
    draw();
    std::vector<std::uint8_t> frame, surface;
    ASSERT_TRUE(renderer_->readFrame(frame));
    ASSERT_TRUE(host->readSurface(surface));
    EXPECT_EQ(frame, surface) << "the host's surface shows the frame";

    // The host loses its context in the middle of a frame: the frame is skipped, once said.
    {
        LogCapture log;
        renderer_->beginFrame({10, 10, 10, 255});
        picture("background.png", Affine::identity());
        // The context goes away between beginFrame() and endFrame(), and the draw() below runs a
        // whole frame without one. The single log line counted afterwards covers both skipped
        // frames.
        host->releaseCurrent();
        renderer_->endFrame();
        draw();
        EXPECT_FALSE(renderer_->lastFrame().drawn);
        EXPECT_EQ(log.count("not current"), 1u) << "one line for the lost context";
        EXPECT_FALSE(renderer_->readFrame(frame));
    }
    // It makes a new surface and context and says so: every picture comes back.
    host.reset();
    host = EglContext::create(kW, kH, &error);
    ASSERT_TRUE(host) << error;
    // Only now, with the new context in place, can the renderer build its side again; the cached
    // pictures are the ones from before the loss.
    ASSERT_TRUE(renderer_->recreateContext());
    draw();
    std::vector<std::uint8_t> again;
    ASSERT_TRUE(host->readSurface(again));
    EXPECT_EQ(again, surface) << "the same scene on the new surface";
    // host is a local and is gone by the time TearDown runs, so the textures and the renderer are
    // released here, while its context still exists.
    release();
}

TEST_F(DeviceComparison, NoHostContextIsAClearError)
{
    Renderer::Options options;
    options.backend = Renderer::Backend::Host;
    options.api = Renderer::Api::Gles2;
    std::string error;
    // Relies on no context being current on this thread, so a test that makes a host context must
    // not leave it behind.
    EXPECT_FALSE(Renderer::create(options, &error));
    EXPECT_NE(error.find("no OpenGL ES context is current"), std::string::npos) << error;
    options.api = Renderer::Api::Sdl;
    EXPECT_FALSE(Renderer::create(options, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
