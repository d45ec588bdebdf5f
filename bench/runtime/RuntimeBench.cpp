// The cost of a frame and of a snapshot on both drawing devices, SDL's software renderer and
// OpenGL ES 2 (Mesa's software rasteriser here), at the base phone size and the large tablet
// size, each beside a floor measured in the same run:
//   Screen      a representative screen drawn whole: a full-window opaque background and a
//               full-window translucent mask, 30 sprites, 10 labels and a turning star, every
//               picture drawn at the layout scale the real screens use (squeezed to 0.92 on the
//               base phone, pictures of half the size doubled on the large tablet, smoothed);
//   Turning     the same screen where only the star turned since the last frame, as it is
//               while nobody touches: OpenGL ES 2 draws again only about the star;
//   Floor       the fill rate: two full-window copies of one translucent picture, one to one;
//   Dressing    the real dressing room (the main screen with the generated assets), a director
//               frame drawn whole; its draw calls and quads per frame are counted;
//   DressingIdle  the dressing room's frames as they come while nobody touches it;
//   ScreenNodes the representative screen built from the engine's nodes, a director frame;
//   Snapshot    a render target holding the screen, read back and saved as JPEG;
//   RawEncode   the JPEG encode of the same pixels alone.
// Times are the processor time of the whole process, the rasteriser's own threads included (the
// table's wall-clock column shows the latency, and a line after the table compares the devices
// on it). The ratios are printed after the table; nothing is asserted.
#include "bench/support/DressingRoom.h"
#include "bench/support/RatioReporter.h"
#include "dressing/ClothesCell.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/director/Director.h"
#include "platform/io/FileUtils.h"
#include "platform/render/ImageIO.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kSizes[2][2] = {{640, 960}, {1536, 2048}};
// The layout scales of the real screens at those sizes (app/Layout.h).
constexpr float kScales[2][2] = {{1, 0.92f}, {2, 2}};
constexpr int kSprites = 30;
constexpr int kLabels = 10;
constexpr const char* kDevices[2] = {"sdl", "gles2"};

Renderer::Api apiOf(int device)
{
    return device == 0 ? Renderer::Api::Sdl : Renderer::Api::Gles2;
}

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

// What each benchmark counted in its last frame, for the lines after the table: by benchmark,
// size and device.
std::map<std::string, Renderer::FrameStats>& frameStats()
{
    static std::map<std::string, Renderer::FrameStats> stats;
    return stats;
}

// The dressing room's frames while nobody touches it: how many were drawn, and how many pixels
// they drew again.
struct IdleFrames {
    int frames = 0;
    int drawn = 0;
    double pixels = 0;
};

std::map<std::string, IdleFrames>& idleFrames()
{
    static std::map<std::string, IdleFrames> frames;
    return frames;
}

std::string statsKey(const std::string& bench, std::int64_t size, std::int64_t device)
{
    return bench + "/" + std::to_string(size) + "/" + std::to_string(device);
}

struct Screen {
    std::unique_ptr<Renderer> renderer;
    RefPtr<Texture> background, mask, sprite, spinner, window;
    std::vector<RefPtr<Texture>> labels;
    int w = 0, h = 0;
    float sx = 1, sy = 1; // the layout scale
    float angle = 0;

    Screen(int sizeIndex, int device)
    {
        w = kSizes[sizeIndex][0];
        h = kSizes[sizeIndex][1];
        sx = kScales[sizeIndex][0];
        sy = kScales[sizeIndex][1];
        FileUtils::shared().setSearchPaths({scratch().string()});
        Renderer::Options options;
        options.width = w;
        options.height = h;
        options.api = apiOf(device);
        renderer = Renderer::create(options);
        // The pictures are made for the design's own size and drawn at the layout scale.
        const int pw = int(std::lround(float(w) / sx)), ph = int(std::lround(float(h) / sx));
        background =
            makePicture(*renderer, pw, ph, [&](int x, int y) { return argb(255, x * 255 / pw, y * 255 / ph, 180); });
        // A dimming frame: clear in the middle, translucent towards the edges, as the game's
        // masks are.
        mask = makePicture(*renderer, pw, ph, [&](int x, int y) {
            const float dx = std::fabs(float(x) / float(pw) - 0.5f) * 2,
                        dy = std::fabs(float(y) / float(ph) - 0.5f) * 2;
            const float edge = std::max(dx, dy);
            return argb(int(std::clamp((edge - 0.4f) * 300.0f, 0.0f, 200.0f)), 30, 20, 40);
        });
        // The floor's picture: window-sized, drawn one to one.
        window = makePicture(*renderer, w, h, [&](int x, int y) { return argb(120 + (x + y) % 100, 30, 20, 40); });
        const int s = pw / 7;
        sprite = makePicture(*renderer, s, s, [&](int x, int y) {
            const float r = std::hypot(float(x - s / 2), float(y - s / 2)) / float(s / 2);
            return r > 1 ? argb(0, 0, 0, 0) : argb(255, 240, 120 + x % 100, 90);
        });
        const int z = pw / 3;
        spinner = makePicture(*renderer, z, z, [&](int x, int y) {
            return (x / 8 + y / 8) % 2 ? argb(255, 250, 220, 60) : argb(0, 0, 0, 0);
        });
        TextStyle style;
        style.fontName = "Constantia";
        style.fontSize = 28.0f;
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
        window.reset();
        sprite.reset();
        spinner.reset();
        drainAutoreleasePool();
        renderer.reset();
    }

    static Rect whole(const Texture& t) { return Rect(0, 0, float(t.pixelsWide()), float(t.pixelsHigh())); }

    void draw(const Texture& t, const Affine& at) { renderer->drawTexture(t, whole(t), at, t.contentSize()); }

    void drawContent(bool turn = true)
    {
        const Affine scale = Affine::scaling(sx, sy);
        draw(*background, scale);
        for (int i = 0; i < kSprites; ++i) {
            const float x = float((i % 6) * w / 6), y = float((i / 6) * h / 6 + h / 12);
            draw(*sprite, Affine::translation(x, y) * scale);
        }
        for (int i = 0; i < kLabels; ++i) {
            draw(*labels[std::size_t(i)], Affine::translation(20 * sx, float(h) - 60 * sy * float(i + 1)) * scale);
        }
        if (turn) {
            angle += 3;
        }
        const float half = float(spinner->pixelsWide()) / 2;
        draw(*spinner, Affine::translation(float(w) / 2, float(h) / 2) * Affine::rotationClockwise(angle) * scale *
                           Affine::translation(-half, -half));
        draw(*mask, scale);
    }

    void frame(bool whole)
    {
        if (whole) {
            renderer->invalidate();
        }
        renderer->beginFrame();
        drawContent();
        renderer->endFrame();
    }
};

void label(benchmark::State& state)
{
    const int size = int(state.range(0)), device = int(state.range(1));
    state.SetLabel(std::to_string(kSizes[size][0]) + "x" + std::to_string(kSizes[size][1]) + " " + kDevices[device]);
}

// Wall-clock milliseconds per frame, by benchmark, size and device: the latency a player sees,
// where the rasteriser's threads share the work (the table's ratios are of processor time).
std::map<std::string, double>& wallClock()
{
    static std::map<std::string, double> milliseconds;
    return milliseconds;
}

// Times the loop's iterations on the wall clock under `key`.
class WallClock {
public:
    explicit WallClock(std::string key) : key_(std::move(key)), start_(std::chrono::steady_clock::now()) {}
    void stop(std::int64_t iterations)
    {
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start_;
        wallClock()[key_] = iterations > 0 ? spent.count() / double(iterations) : 0.0;
    }

private:
    std::string key_;
    std::chrono::steady_clock::time_point start_;
};

void BM_Screen(benchmark::State& state)
{
    Screen screen(int(state.range(0)), int(state.range(1)));
    WallClock clock(statsKey("BM_Screen", state.range(0), state.range(1)));
    for (auto _ : state) {
        screen.frame(true);
    }
    clock.stop(state.iterations());
    label(state);
}

void BM_Turning(benchmark::State& state)
{
    Screen screen(int(state.range(0)), int(state.range(1)));
    screen.frame(true);
    for (auto _ : state) {
        screen.frame(false);
    }
    frameStats()[statsKey("BM_Turning", state.range(0), state.range(1))] = screen.renderer->lastFrame();
    label(state);
}

void BM_Floor(benchmark::State& state)
{
    Screen screen(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        screen.renderer->invalidate();
        screen.renderer->beginFrame();
        screen.draw(*screen.window, Affine::identity());
        screen.draw(*screen.window, Affine::identity());
        screen.renderer->endFrame();
    }
    label(state);
}

void dressing(benchmark::State& state, bool whole)
{
    const int size = int(state.range(0));
    benchsupport::DressingRoom game(kSizes[size][0], kSizes[size][1], apiOf(int(state.range(1))));
    Director& director = Director::shared();
    director.runWithScene(MainLayer::scene());
    game.wholeFrame();
    game.wholeFrame();
    IdleFrames& idle = idleFrames()[statsKey("BM_DressingIdle", state.range(0), state.range(1))];
    idle = IdleFrames{};
    WallClock clock(statsKey(whole ? "BM_Dressing" : "BM_DressingIdle", state.range(0), state.range(1)));
    for (auto _ : state) {
        if (whole) {
            game.wholeFrame();
        } else {
            director.mainLoop();
            const Renderer::FrameStats& s = game.renderer->lastFrame();
            ++idle.frames;
            idle.drawn += s.drawn ? 1 : 0;
            idle.pixels += s.drawn ? double(s.damage.w) * double(s.damage.h) : 0;
        }
    }
    clock.stop(state.iterations());
    frameStats()[statsKey(whole ? "BM_Dressing" : "BM_DressingIdle", state.range(0), state.range(1))] =
        game.renderer->lastFrame();
    label(state);
}

void BM_Dressing(benchmark::State& state)
{
    dressing(state, true);
}

void BM_DressingIdle(benchmark::State& state)
{
    dressing(state, false);
}

void BM_ScreenNodes(benchmark::State& state)
{
    Screen screen(int(state.range(0)), int(state.range(1)));
    Director& director = Director::shared();
    director.reset();
    director.setWinSize(Size(float(screen.w), float(screen.h)));
    director.setRenderer(screen.renderer.get());
    Scene* scene = Scene::create();
    auto place = [&](Texture* texture, float x, float y, int z) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(x, y);
        sprite->setScaleX(screen.sx);
        sprite->setScaleY(screen.sy);
        scene->addChild(sprite, z);
        return sprite;
    };
    place(screen.background, 0, 0, 0);
    for (int i = 0; i < kSprites; ++i) {
        place(screen.sprite, float((i % 6) * screen.w / 6), float((i / 6) * screen.h / 6 + screen.h / 12), 1);
    }
    for (int i = 0; i < kLabels; ++i) {
        Label* label = Label::create("第" + std::to_string(i + 1) + "件 连衣裙 200金币", "Constantia", 28);
        label->setAnchorPoint({0, 0});
        label->setColor({75, 54, 45});
        label->setScaleX(screen.sx);
        label->setScaleY(screen.sy);
        label->setPosition(20 * screen.sx, float(screen.h) - 60 * screen.sy * float(i + 1));
        scene->addChild(label, 2);
    }
    Sprite* star = Sprite::createWithTexture(screen.spinner);
    star->setPosition(float(screen.w) / 2, float(screen.h) / 2);
    star->setScaleX(screen.sx);
    star->setScaleY(screen.sy);
    star->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    scene->addChild(star, 3);
    place(screen.mask, 0, 0, 4);
    director.runWithScene(scene);
    director.mainLoop();
    for (auto _ : state) {
        screen.renderer->invalidate();
        director.mainLoop();
    }
    director.reset();
    drainAutoreleasePool();
    label(state);
}

// The render texture's save: its pixels read back and written as JPEG, as the game's camera
// does once the screen is drawn into it.
void BM_Snapshot(benchmark::State& state)
{
    Screen screen(int(state.range(0)), int(state.range(1)));
    RefPtr<Texture> target = screen.renderer->createRenderTarget(screen.w, screen.h);
    const std::string file = (scratch() / "snapshot.jpg").string();
    screen.renderer->pushTarget(*target);
    screen.renderer->clearTarget({0, 0, 0, 0});
    screen.drawContent();
    screen.renderer->popTarget();
    std::vector<std::uint8_t> pixels;
    for (auto _ : state) {
        screen.renderer->readPixels(*target, pixels);
        saveJpeg(file, pixels, screen.w, screen.h);
    }
    target.reset();
    label(state);
}

void BM_RawEncode(benchmark::State& state)
{
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
    {
        Screen screen(int(state.range(0)), 0);
        screen.frame(true);
        screen.renderer->readFrame(pixels);
        w = screen.w;
        h = screen.h;
    }
    const std::string file = (scratch() / "raw.jpg").string();
    for (auto _ : state) {
        saveJpeg(file, pixels, w, h);
    }
    label(state);
}

// The texture cache after a long visit of the dressing room: 200 changes of clothes over the
// whole catalogue, as a player trying things on makes them. Megabytes of pictures cached, and of
// those nobody draws now.
std::pair<double, double> cacheAfterChangesOfClothes(std::size_t budget)
{
    benchsupport::DressingRoom game;
    TextureCache& cache = TextureCache::shared();
    cache.setBudget(budget);
    Director& director = Director::shared();
    director.runWithScene(MainLayer::scene());
    director.mainLoop();
    MainLayer* main = benchsupport::DressingRoom::mainLayerOf(director.getRunningScene());
    const std::vector<std::string> ids = DicManager::shareDicManager()->getClothesDic()->allKeys();
    for (std::size_t i = 0; main && !ids.empty() && i < 200; ++i) {
        const std::string& id = ids[(i * 7) % ids.size()];
        RefPtr<ClothesCell> cell = ClothesCell::create();
        cell->setTag(id[0] - '0');
        cell->setClothesDic(DicManager::shareDicManager()->getFileDicByFileName(id));
        cell->setFileName(ValueString::create(id));
        cell->setSelected(true);
        main->changeClothes(cell);
        director.mainLoop();
    }
    const double mib = double(1 << 20);
    const std::pair<double, double> bytes{double(cache.cachedBytes()) / mib, double(cache.unusedBytes()) / mib};
    cache.setBudget(TextureCache::kDefaultBudget);
    return bytes;
}

const std::vector<std::vector<std::int64_t>> kBoth = {{0, 1}, {0, 1}};

BENCHMARK(BM_Screen)->ArgsProduct(kBoth)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Turning)->ArgsProduct(kBoth)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Floor)->ArgsProduct(kBoth)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Dressing)->ArgsProduct(kBoth)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DressingIdle)->ArgsProduct(kBoth)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ScreenNodes)->ArgsProduct(kBoth)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Snapshot)->ArgsProduct(kBoth)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RawEncode)->ArgsProduct({{0, 1}, {0}})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto name = [](const char* bench, int size, int device) {
        return std::string(bench) + "/" + std::to_string(size) + "/" + std::to_string(device) + "/process_time";
    };
    auto time = [&](const char* bench, int size, int device) {
        return reporter.milliseconds(name(bench, size, device));
    };
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("\n");
    for (int size = 0; size < 2; ++size) {
        const int w = kSizes[size][0], h = kSizes[size][1];
        for (int device = 0; device < 2; ++device) {
            const double screen = time("BM_Screen", size, device), floor = time("BM_Floor", size, device);
            std::printf(
                "%dx%d %-5s: screen %.2f ms = %.2fx its floor (%.2f ms); turning star only %.2f ms; "
                "dressing room %.2f ms, idle %.2f ms; snapshot %.2f ms = %.2fx the raw encode\n",
                w, h, kDevices[device], screen, ratio(screen, floor), floor, time("BM_Turning", size, device),
                time("BM_Dressing", size, device), time("BM_DressingIdle", size, device),
                time("BM_Snapshot", size, device),
                ratio(time("BM_Snapshot", size, device), time("BM_RawEncode", size, 0)));
        }
        std::printf("%dx%d: OpenGL ES 2 / SDL: screen %.2fx, dressing room %.2fx (goal at 1536x2048: at most 1x)\n", w,
                    h, ratio(time("BM_Screen", size, 1), time("BM_Screen", size, 0)),
                    ratio(time("BM_Dressing", size, 1), time("BM_Dressing", size, 0)));
        auto wall = [&](const char* bench, int device) {
            const auto found = wallClock().find(statsKey(bench, size, device));
            return found == wallClock().end() ? 0.0 : found->second;
        };
        std::printf("%dx%d: on the wall clock, screen %.2f ms on SDL, %.2f ms on OpenGL ES 2 (%.2fx); dressing room "
                    "%.2f and %.2f ms (%.2fx)\n",
                    w, h, wall("BM_Screen", 0), wall("BM_Screen", 1), ratio(wall("BM_Screen", 1), wall("BM_Screen", 0)),
                    wall("BM_Dressing", 0), wall("BM_Dressing", 1),
                    ratio(wall("BM_Dressing", 1), wall("BM_Dressing", 0)));
        const auto found = frameStats().find(statsKey("BM_Dressing", size, 1));
        if (found != frameStats().end()) {
            const Renderer::FrameStats& s = found->second;
            std::printf(
                "%dx%d: the dressing room in %d draw calls for %d quads, clears counted (goal: at most a "
                "third, %d)\n",
                w, h, s.drawCalls, s.commands, s.commands / 3);
        }
        for (int device = 0; device < 2; ++device) {
            const auto idle = idleFrames().find(statsKey("BM_DressingIdle", size, device));
            if (idle != idleFrames().end() && idle->second.frames > 0) {
                const IdleFrames& f = idle->second;
                std::printf("%dx%d %-5s: the idle dressing room drew %d of %d frames, %.1f%% of the frame's pixels "
                            "each on average\n",
                            w, h, kDevices[device], f.drawn, f.frames,
                            100.0 * f.pixels / (double(f.frames) * double(w) * double(h)));
            }
        }
        const auto turning = frameStats().find(statsKey("BM_Turning", size, 1));
        if (turning != frameStats().end()) {
            const PixelRect& d = turning->second.damage;
            std::printf("%dx%d: the turning star draws %dx%d pixels again (%.1f%% of the frame)\n", w, h, d.w, d.h,
                        100.0 * double(d.w) * double(d.h) / (double(w) * double(h)));
        }
    }
    if (time("BM_ScreenNodes", 0, 0) > 0) {
        std::printf(
            "640x960: a frame drawn whole leaves %.0f%% of the 16.7 ms budget free on SDL's renderer, %.0f%% "
            "on OpenGL ES 2 (goal 75%%)\n",
            100.0 * (1.0 - time("BM_ScreenNodes", 0, 0) / (1000.0 / 60.0)),
            100.0 * (1.0 - time("BM_ScreenNodes", 0, 1) / (1000.0 / 60.0)));
    }
    const auto budgeted = cacheAfterChangesOfClothes(TextureCache::kDefaultBudget);
    const auto unbounded = cacheAfterChangesOfClothes(std::size_t(-1));
    std::printf(
        "after 200 changes of clothes the texture cache holds %.1f MiB (%.1f MiB not on screen, budget %zu "
        "MiB); without a budget %.1f MiB (%.1f MiB not on screen)\n",
        budgeted.first, budgeted.second, TextureCache::kDefaultBudget >> 20, unbounded.first, unbounded.second);
    // The catalogue may fit the default budget whole; a phone with little memory gets a smaller one.
    constexpr std::size_t kSmallBudget = std::size_t(16) << 20;
    const auto small = cacheAfterChangesOfClothes(kSmallBudget);
    std::printf("with a budget of %zu MiB it holds %.1f MiB (%.1f MiB not on screen)\n", kSmallBudget >> 20,
                small.first, small.second);
    std::filesystem::remove_all(scratch());
    benchmark::Shutdown();
    return 0;
}
