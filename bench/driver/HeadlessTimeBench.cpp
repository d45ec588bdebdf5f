// Game time under the headless driver: how many seconds of game time one second of processor
// time buys at 640x960 on SDL's renderer (the headless default), with frames drawn only when a
// picture is asked for (as the driver runs headless) and with every frame drawn (as with
// --draw-every-frame), beside the baseline of one frame drawn whole, all in the same run:
//   Round/OnDemand  a round of the game as a player makes it: from the main screen into the
//                   wardrobe, a category, a page slide, back out and back to the main screen,
//                   with the driver's commands (tap-node, drag, wait); frames are not drawn, but
//                   the pictures the game makes of its own (the cross-fade's scenes, the sliding
//                   page) are;
//   Round/Every     the same round with every frame drawn;
//   Frame           one frame of the main screen drawn whole.
// The figures are printed after the table; nothing is asserted.
#include "app/GameEntry.h"
#include "bench/support/ScratchData.h"
#include "bench/support/RatioReporter.h"
#include "desktop/DesktopRuntime.h"
#include "desktop/ScriptDriver.h"
#include "platform/audio/Audio.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/LocalClock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/io/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;

// From the title to the main screen, its help seen.
constexpr const char* kToTheMainScreen = "wait 5.5\ntap 320 480\nwait 3\ntap 320 480\nwait 1\n";
// Ends where it began, on the main screen.
constexpr const char* kRound = "tap-node image=M_yichu-hd.png\nwait 2\n"
                               "tap-node image=W_faxing-hd.png\nwait 2\n"
                               "drag 560 400 80 400 0.2\nwait 1\n"
                               "tap-node image=fanhui-hd.png\nwait 1.5\n"
                               "tap-node image=fanhui-hd.png\nwait 1.5\n";

// The game started through its entry point on a headless renderer, as `vestiro --headless`
// starts it, in a scratch data folder, quiet.
struct HeadlessGame : benchsupport::ScratchData {
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<desktop::DesktopRuntime> runtime;
    std::FILE* output = nullptr;

    HeadlessGame() : ScratchData("driver")
    {
        using namespace engine;
        seedRandom(7);
        Audio::shared().setBackend(std::make_unique<RecordingAudio>(false));
        Renderer::Options options;
        options.width = kWidth;
        options.height = kHeight;
        renderer = Renderer::create(options);
        Director::shared().reset();
        runtime = std::make_unique<desktop::DesktopRuntime>(*renderer, rendererInit, desktop::FrameDrawing::OnDemand);
        runtime->start();
        output = std::fopen("/dev/null", "w");
        run(kToTheMainScreen);
    }
    ~HeadlessGame()
    {
        using namespace engine;
        std::fclose(output);
        Director::shared().reset();
        drainAutoreleasePool();
        resetGameForTesting();
        runtime.reset();
        renderer.reset();
        Audio::shared().setBackend(nullptr);
    }

    void run(const std::string& script)
    {
        desktop::ScriptDriver driver(*runtime, output);
        std::string failure;
        if (!driver.run(script, failure)) {
            std::fprintf(stderr, "the round stopped: %s\n", failure.c_str());
            std::abort();
        }
    }
};

HeadlessGame& game()
{
    static HeadlessGame shared;
    return shared;
}

// Game seconds the rounds covered, by benchmark.
double roundSeconds = 0;

void BM_Round(benchmark::State& state)
{
    HeadlessGame& g = game();
    const bool every = state.range(0) == 1;
    // What FrameDrawing::Every makes of the director: each frame drawn as it is run.
    engine::Director::shared().setDrawsFrames(every);
    double seconds = 0;
    for (auto _ : state) {
        const double before = g.runtime->gameTime();
        g.run(kRound);
        seconds += g.runtime->gameTime() - before;
    }
    engine::Director::shared().setDrawsFrames(false);
    roundSeconds = seconds / double(state.iterations());
    state.counters["game_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    state.SetLabel(every ? "every frame drawn" : "frames drawn on demand");
}
BENCHMARK(BM_Round)->ArgName("Every")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Frame(benchmark::State& state)
{
    HeadlessGame& g = game();
    for (auto _ : state) {
        g.renderer->invalidate();
        engine::Director::shared().drawFrame();
    }
    state.SetLabel("the main screen drawn whole");
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::RatioReporter reporter;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double onDemand = reporter.milliseconds("BM_Round/Every:0");
    const double every = reporter.milliseconds("BM_Round/Every:1");
    const double frame = reporter.milliseconds("BM_Frame");
    if (onDemand > 0 && every > 0 && frame > 0 && roundSeconds > 0) {
        std::printf("\n%dx%d, a round of %.2f game seconds:\n", kWidth, kHeight, roundSeconds);
        std::printf("  frames drawn on demand: %.0f game seconds per second (goal: at least 50); a game second costs "
                    "%.2f drawn frames\n",
                    roundSeconds / (onDemand / 1000), onDemand / roundSeconds / frame);
        std::printf("  every frame drawn:      %.1f game seconds per second; a game second costs %.2f drawn frames\n",
                    roundSeconds / (every / 1000), every / roundSeconds / frame);
        std::printf("  one frame drawn whole:  %.2f ms; drawing on demand runs %.1fx as fast as drawing every frame\n",
                    frame, every / onDemand);
    }
    engine::drainAutoreleasePool();
    benchmark::Shutdown();
    return 0;
}
