// The dressing room's costs at the base phone size (640x960) on the headless renderer, beside
// the cost of one frame of the main screen measured in the same run:
//   MainFrame         one director frame of the running main screen, drawn whole (the baseline);
//   MainSetUp         building the main screen's scene (the layer, the girl, buttons, picker);
//   MainEntry         entering the built screen: its snapshot drawn and handed to the file
//                     worker, the indicators, the day's check and the settings flushed (what
//                     the game thread pays);
//   MainEntryWritten  the same and waiting until the worker has written the JPEG, for the whole
//                     cost of the snapshot in the processor time of both threads, most of it
//                     paid off the game thread;
//   MainSetUpAndEntry both, as when the title screen or a popped screen leads to it;
//   ChangeClothes     one item put on (two three-part dresses in turn), pictures already cached.
// The ratios are printed after the table; nothing is asserted.
#include "bench/support/DressingRoom.h"
#include "bench/support/FrameRatios.h"
#include "data/DicManager.h"
#include "data/SettingsKeys.h"
#include "dressing/ClothesCell.h"
#include "dressing/MainLayer.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/FileWorker.h"
#include "platform/base/LocalClock.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/host/Host.h"
#include "platform/io/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/store/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;

using Game = benchsupport::DressingRoom;

void BM_MainFrame(benchmark::State& state)
{
    Game game;
    game.show(MainLayer::scene());
    for (auto _ : state) {
        game.wholeFrame();
    }
}

void BM_MainSetUp(benchmark::State& state)
{
    Game game;
    for (auto _ : state) {
        RefPtr<Scene> scene = MainLayer::scene();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        drainAutoreleasePool();
        state.ResumeTiming();
    }
}

void BM_MainEntry(benchmark::State& state)
{
    Game game;
    RefPtr<Scene> scene = MainLayer::scene();
    scene->onEnter(); // the day's first entry (the T-shirt) is not the common case
    scene->onExit();
    for (auto _ : state) {
        scene->onEnter();
        state.PauseTiming();
        scene->onExit();
        drainAutoreleasePool();
        state.ResumeTiming();
    }
}

void BM_MainEntryWritten(benchmark::State& state)
{
    Game game;
    RefPtr<Scene> scene = MainLayer::scene();
    scene->onEnter();
    scene->onExit();
    for (auto _ : state) {
        scene->onEnter();
        FileWorker::shared().waitForAll();
        state.PauseTiming();
        scene->onExit();
        drainAutoreleasePool();
        state.ResumeTiming();
    }
}

void BM_MainSetUpAndEntry(benchmark::State& state)
{
    Game game;
    {
        RefPtr<Scene> first = MainLayer::scene();
        first->onEnter();
        first->onExit();
        first->cleanup();
    }
    for (auto _ : state) {
        RefPtr<Scene> scene = MainLayer::scene();
        scene->onEnter();
        state.PauseTiming();
        scene->onExit();
        scene->cleanup();
        scene.reset();
        drainAutoreleasePool();
        state.ResumeTiming();
    }
}

void BM_ChangeClothes(benchmark::State& state)
{
    Game game;
    game.show(MainLayer::scene());
    MainLayer* main = Game::mainLayerOf(Director::shared().getRunningScene());
    auto cellFor = [](const std::string& id) {
        RefPtr<ClothesCell> cell = ClothesCell::create();
        cell->setTag(id[0] - '0');
        cell->setClothesDic(DicManager::shareDicManager()->getFileDicByFileName(id));
        cell->setFileName(ValueString::create(id));
        cell->setSelected(true);
        return cell;
    };
    const RefPtr<ClothesCell> cells[2] = {cellFor("2008"), cellFor("2009")};
    main->changeClothes(cells[0]);
    main->changeClothes(cells[1]);
    std::size_t turn = 0;
    for (auto _ : state) {
        main->changeClothes(cells[turn]);
        turn ^= 1;
        state.PauseTiming();
        drainAutoreleasePool();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_MainFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainSetUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainEntryWritten)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainSetUpAndEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeClothes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runBesideFrame(argc, argv, "BM_MainFrame", [](double frame, const benchsupport::Times& time) {
        const double setUp = time("BM_MainSetUp");
        const double entry = time("BM_MainEntry");
        const double both = time("BM_MainSetUpAndEntry");
        const double change = time("BM_ChangeClothes");
        const double written = time("BM_MainEntryWritten/process_time");
        std::printf("\n%dx%d: one frame of the main screen %.2f ms\n", kWidth, kHeight, frame);
        std::printf("  set-up %.2f ms = %.2f frames; entry with its snapshot %.2f ms = %.2f frames\n", setUp,
                    setUp / frame, entry, entry / frame);
        std::printf("  entry until its snapshot is written %.2f ms = %.2f frames\n", written, written / frame);
        std::printf("  set-up and entry %.2f ms = %.2f frames (goal: under 1.5)\n", both, both / frame);
        std::printf("  changeClothes %.4f ms = %.4f of a frame (goal: under 0.1)\n", change, change / frame);
    });
}
