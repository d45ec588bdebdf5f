// The cost of a frame and of a snapshot on the headless (software) renderer, at the base phone
// size and the large tablet size, each beside a floor measured in the same run:
//   Screen     a representative screen: a full-window opaque background, a full-window
//              translucent mask, 30 sprites, 10 labels and a rotating sprite;
//   Floor      the fill rate: the same number of full-window copies (two) of one translucent
//              texture, the window blended twice. (The screen's own background is opaque and
//              copied without blending, so its two full-window pictures alone cost less than
//              this: about two thirds of it at the base phone size.)
//   Snapshot   a render target holding the screen, read back and saved as JPEG;
//   RawEncode  the JPEG encode of the same pixels alone;
//   SnapshotWithDrawing  the whole camera: drawing the screen into the target, then saving.
//   ScreenNodes  the same screen built from the engine's nodes (a scene of sprites and
//              labels, the star turned by an action), one director frame an iteration.
// The ratios are printed after the table; nothing is asserted.
#include "bench/support/RatioReporter.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/io/FileUtils.h"
#include "platform/render/ImageIO.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kSizes[2][2] = {{640, 960}, {1536, 2048}};
constexpr int kSprites = 30;
constexpr int kLabels = 10;

std::filesystem::path scratch()
{
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("vestiro-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        std::ofstream(f / "fonts.txt") << "* = /usr/share/fonts/truetype/wqy/wqy-microhei.ttc\n";
        return f;
    }();
    return folder;
}

// A picture made by a pixel function (ARGB), uploaded as a texture.
template <class PixelFn>
RefPtr<Texture> makePicture(Renderer& renderer, int w, int h, PixelFn pixel)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            row[x] = pixel(x, y);
        }
    }
    return renderer.createTexture(surface, "", {});
}

std::uint32_t argb(int a, int r, int g, int b)
{
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

struct Screen {
    std::unique_ptr<Renderer> renderer;
    RefPtr<Texture> background, mask, sprite, spinner;
    std::vector<RefPtr<Texture>> labels;
    int w = 0, h = 0;
    float angle = 0;

    explicit Screen(int sizeIndex)
    {
        w = kSizes[sizeIndex][0];
        h = kSizes[sizeIndex][1];
        FileUtils::shared().setSearchPaths({scratch().string()});
        Renderer::Options options;
        options.width = w;
        options.height = h;
        renderer = Renderer::create(options);
        background =
            makePicture(*renderer, w, h, [&](int x, int y) { return argb(255, x * 255 / w, y * 255 / h, 180); });
        // A dimming frame: clear in the middle, translucent towards the edges, as the game's
        // masks are.
        mask = makePicture(*renderer, w, h, [&](int x, int y) {
            const float dx = std::fabs(float(x) / float(w) - 0.5f) * 2, dy = std::fabs(float(y) / float(h) - 0.5f) * 2;
            const float edge = std::max(dx, dy);
            return argb(int(std::clamp((edge - 0.4f) * 300.0f, 0.0f, 200.0f)), 30, 20, 40);
        });
        const int s = w / 7;
        sprite = makePicture(*renderer, s, s, [&](int x, int y) {
            const float r = std::hypot(float(x - s / 2), float(y - s / 2)) / float(s / 2);
            return r > 1 ? argb(0, 0, 0, 0) : argb(255, 240, 120 + x % 100, 90);
        });
        const int z = w / 3;
        spinner = makePicture(*renderer, z, z, [&](int x, int y) {
            return (x / 8 + y / 8) % 2 ? argb(255, 250, 220, 60) : argb(0, 0, 0, 0);
        });
        TextStyle style;
        style.fontName = "Constantia";
        style.fontSize = float(w) / 640.0f * 28.0f;
        style.color = {75, 54, 45}; // in the picture, as a label renders it
        for (int i = 0; i < kLabels; ++i) {
            labels.push_back(TextRenderer::shared().render("第" + std::to_string(i + 1) + "件 连衣裙 200金币", style));
        }
    }

    ~Screen()
    {
        labels.clear();
        background.reset();
        mask.reset();
        sprite.reset();
        spinner.reset();
        drainAutoreleasePool();
    }

    static Rect whole(const Texture& t) { return Rect(0, 0, float(t.pixelsWide()), float(t.pixelsHigh())); }

    void drawContent()
    {
        renderer->drawTexture(*background, whole(*background), Affine::identity(), background->contentSize());
        const float scale = float(w) / 640.0f;
        for (int i = 0; i < kSprites; ++i) {
            const float x = float((i % 6) * w / 6), y = float((i / 6) * h / 6 + h / 12);
            // The base phone's layout squeezes pictures to 0.92 vertically.
            renderer->drawTexture(*sprite, whole(*sprite), Affine::translation(x, y) * Affine::scaling(1, 0.92f),
                                  sprite->contentSize());
        }
        for (int i = 0; i < kLabels; ++i) {
            const Texture& label = *labels[std::size_t(i)];
            renderer->drawTexture(label, whole(label),
                                  Affine::translation(20 * scale, float(h) - 60 * scale * float(i + 1)),
                                  label.contentSize());
        }
        angle += 3;
        const float half = float(spinner->pixelsWide()) / 2;
        renderer->drawTexture(*spinner, whole(*spinner),
                              Affine::translation(float(w) / 2, float(h) / 2) * Affine::rotationClockwise(angle) *
                                  Affine::translation(-half, -half),
                              spinner->contentSize());
        renderer->drawTexture(*mask, whole(*mask), Affine::identity(), mask->contentSize());
    }
};

void sizeLabel(benchmark::State& state, int index)
{
    state.SetLabel(std::to_string(kSizes[index][0]) + "x" + std::to_string(kSizes[index][1]));
}

void BM_Screen(benchmark::State& state)
{
    Screen screen(int(state.range(0)));
    for (auto _ : state) {
        screen.renderer->beginFrame();
        screen.drawContent();
        screen.renderer->endFrame();
    }
    sizeLabel(state, int(state.range(0)));
}

void BM_ScreenNodes(benchmark::State& state)
{
    Screen screen(int(state.range(0)));
    Director& director = Director::shared();
    director.reset();
    director.setWinSize(Size(float(screen.w), float(screen.h)));
    director.setRenderer(screen.renderer.get());
    Scene* scene = Scene::create();
    auto place = [&](Texture* texture, float x, float y, int z) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(x, y);
        scene->addChild(sprite, z);
        return sprite;
    };
    place(screen.background, 0, 0, 0);
    for (int i = 0; i < kSprites; ++i) {
        place(screen.sprite, float((i % 6) * screen.w / 6), float((i / 6) * screen.h / 6 + screen.h / 12), 1)
            ->setScaleY(0.92f);
    }
    const float scale = float(screen.w) / 640.0f;
    for (int i = 0; i < kLabels; ++i) {
        Label* label = Label::create("第" + std::to_string(i + 1) + "件 连衣裙 200金币", "Constantia", 28 * scale);
        label->setAnchorPoint({0, 0});
        label->setColor({75, 54, 45});
        label->setPosition(20 * scale, float(screen.h) - 60 * scale * float(i + 1));
        scene->addChild(label, 2);
    }
    Sprite* star = Sprite::createWithTexture(screen.spinner);
    star->setPosition(float(screen.w) / 2, float(screen.h) / 2);
    star->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    scene->addChild(star, 3);
    place(screen.mask, 0, 0, 4);
    director.runWithScene(scene);
    director.mainLoop();
    for (auto _ : state) {
        director.mainLoop();
    }
    director.reset();
    drainAutoreleasePool();
    sizeLabel(state, int(state.range(0)));
}

void BM_Floor(benchmark::State& state)
{
    Screen screen(int(state.range(0)));
    const Texture& mask = *screen.mask;
    for (auto _ : state) {
        screen.renderer->beginFrame();
        for (int copy = 0; copy < 2; ++copy) {
            screen.renderer->drawTexture(mask, Screen::whole(mask), Affine::identity(), mask.contentSize());
        }
        screen.renderer->endFrame();
    }
    sizeLabel(state, int(state.range(0)));
}

// The render texture's save: its pixels read back and written as JPEG, as the game's camera
// does once the screen is drawn into it.
void BM_Snapshot(benchmark::State& state)
{
    Screen screen(int(state.range(0)));
    RefPtr<Texture> target = screen.renderer->createRenderTarget(screen.w, screen.h);
    const std::string file = (scratch() / "snapshot.jpg").string();
    screen.renderer->beginFrame();
    screen.renderer->pushTarget(*target);
    screen.renderer->clearTarget({0, 0, 0, 0});
    screen.drawContent();
    screen.renderer->popTarget();
    screen.renderer->endFrame();
    std::vector<std::uint8_t> pixels;
    for (auto _ : state) {
        screen.renderer->readPixels(*target, pixels);
        saveJpeg(file, pixels, screen.w, screen.h);
    }
    target.reset();
    sizeLabel(state, int(state.range(0)));
}

// The whole camera: the screen drawn into a render texture, read back and saved.
void BM_SnapshotWithDrawing(benchmark::State& state)
{
    Screen screen(int(state.range(0)));
    RefPtr<Texture> target = screen.renderer->createRenderTarget(screen.w, screen.h);
    const std::string file = (scratch() / "snapshot.jpg").string();
    std::vector<std::uint8_t> pixels;
    for (auto _ : state) {
        screen.renderer->beginFrame();
        screen.renderer->pushTarget(*target);
        screen.renderer->clearTarget({0, 0, 0, 0});
        screen.drawContent();
        screen.renderer->popTarget();
        screen.renderer->endFrame();
        screen.renderer->readPixels(*target, pixels);
        saveJpeg(file, pixels, screen.w, screen.h);
    }
    target.reset();
    sizeLabel(state, int(state.range(0)));
}

void BM_RawEncode(benchmark::State& state)
{
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
    {
        Screen screen(int(state.range(0)));
        screen.renderer->beginFrame();
        screen.drawContent();
        screen.renderer->endFrame();
        screen.renderer->readFrame(pixels);
        w = screen.w;
        h = screen.h;
    }
    const std::string file = (scratch() / "raw.jpg").string();
    for (auto _ : state) {
        saveJpeg(file, pixels, w, h);
    }
    sizeLabel(state, int(state.range(0)));
}

BENCHMARK(BM_Screen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenNodes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Snapshot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawEncode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotWithDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto time = [&](const std::string& name) { return reporter.milliseconds(name); };
    std::printf("\n");
    for (int i = 0; i < 2; ++i) {
        const std::string arg = "/" + std::to_string(i);
        const double screen = time("BM_Screen" + arg), floor = time("BM_Floor" + arg);
        const double nodes = time("BM_ScreenNodes" + arg);
        const double snapshot = time("BM_Snapshot" + arg), raw = time("BM_RawEncode" + arg);
        std::printf(
            "%dx%d: screen %.2f ms = %.2fx the floor (%.2f ms; goal 1.5x); snapshot %.2f ms = %.2fx the raw "
            "encode (%.2f ms; goal 1.3x)\n",
            kSizes[i][0], kSizes[i][1], screen, floor > 0 ? screen / floor : 0, floor, snapshot,
            raw > 0 ? snapshot / raw : 0, raw);
        std::printf("%dx%d: the screen as nodes, a whole director frame, %.2f ms = %.2fx the floor\n", kSizes[i][0],
                    kSizes[i][1], nodes, floor > 0 ? nodes / floor : 0);
        if (i == 0 && nodes > 0) {
            std::printf("640x960: a frame leaves %.0f%% of the 16.7 ms budget free (goal 75%%)\n",
                        100.0 * (1.0 - nodes / (1000.0 / 60.0)));
        }
    }
    std::filesystem::remove_all(scratch());
    benchmark::Shutdown();
    return 0;
}
