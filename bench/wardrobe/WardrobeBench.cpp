// The wardrobe pages' costs at the base phone size (640x960) on the headless renderer, beside
// the cost of one frame of a still page measured in the same run:
//   PageFrame   one director frame of the hair pages at rest, drawn whole (the baseline);
//   PagesEntry  entering the pages of a category: the scene built with its category loaded,
//               entered in place of the running one, and its first frame drawn;
//   SlideStart  the start of a page turn: the old page drawn into its picture, both moves set;
//   SlideFrame  one frame during a page turn, both pages moving.
// The ratios are printed after the table; nothing is asserted.
#include "bench/support/DressingRoom.h"
#include "bench/support/FrameRatios.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "wardrobe/ClothespressLayer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kHair = 0;

// The game as the wardrobe finds it (bench/support/DressingRoom.h), with the hair pages running.
struct Game : benchsupport::DressingRoom {
    // The hair pages as the running scene, entered and drawn once.
    ClothespressLayer* showPages()
    {
        Scene* scene = ClothespressLayer::sceneWithTag(kHair);
        show(scene);
        for (const auto& child : scene->getChildren()) {
            if (auto* page = dynamic_cast<ClothespressLayer*>(child.get())) {
                return page;
            }
        }
        return nullptr;
    }
};

// A page turn cut short, so that the next starts from rest.
void stopSlide(ClothespressLayer* page)
{
    page->getPageContainer()->stopAllActions();
    page->getPageContainer()->setPosition(0, 0);
    page->getOldPageImage()->stopAllActions();
    page->callBack();
    page->unschedule(ClothespressLayer::kSwingKey);
}

void BM_PageFrame(benchmark::State& state)
{
    Game game;
    game.showPages();
    for (auto _ : state) {
        game.wholeFrame();
    }
}

void BM_PagesEntry(benchmark::State& state)
{
    Game game;
    game.showPages();
    for (auto _ : state) {
        Director::shared().replaceScene(ClothespressLayer::sceneWithTag(kHair));
        Director::shared().mainLoop();
        state.PauseTiming();
        drainAutoreleasePool();
        state.ResumeTiming();
    }
}

void BM_SlideStart(benchmark::State& state)
{
    Game game;
    ClothespressLayer* page = game.showPages();
    for (auto _ : state) {
        page->changeBackgroundSpriteFromRightToLeft(true);
        state.PauseTiming();
        stopSlide(page);
        drainAutoreleasePool();
        state.ResumeTiming();
    }
    // The figure is only worth something if the picture holds the page.
    std::vector<std::uint8_t> pixels;
    Texture* picture = page->getOldPageImage()->getTexture();
    std::size_t drawn = 0;
    if (picture && Renderer::shared()->readPixels(*picture, pixels)) {
        for (std::size_t i = 3; i < pixels.size(); i += 4) {
            drawn += pixels[i] != 0;
        }
    }
    state.counters["drawn"] = pixels.empty() ? 0.0 : double(drawn) / double(pixels.size() / 4);
}

void BM_SlideFrame(benchmark::State& state)
{
    Game game;
    ClothespressLayer* page = game.showPages();
    for (auto _ : state) {
        if (!page->isSliding()) {
            state.PauseTiming();
            stopSlide(page);
            page->changeBackgroundSpriteFromRightToLeft(true);
            state.ResumeTiming();
        }
        Director::shared().mainLoop();
    }
}

BENCHMARK(BM_PageFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagesEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlideStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlideFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runBesideFrame(argc, argv, "BM_PageFrame", [](double frame, const benchsupport::Times& time) {
        const double entry = time("BM_PagesEntry");
        const double start = time("BM_SlideStart");
        const double sliding = time("BM_SlideFrame");
        std::printf("\n%dx%d: one frame of a still page %.2f ms\n", kWidth, kHeight, frame);
        std::printf("  entering a category's pages %.2f ms = %.2f frames (goal: under 2)\n", entry, entry / frame);
        std::printf("  the start of a page turn %.2f ms = %.2f frames (goal: under 1)\n", start, start / frame);
        std::printf("  a frame during the turn %.2f ms = %.2f frames (goal: within 1.5)\n", sliding, sliding / frame);
    });
}
