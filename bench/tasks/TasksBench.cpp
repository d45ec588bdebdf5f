// The task screens' costs at the base phone size (640x960) on the headless renderer, beside the
// cost of one frame of the task list measured in the same run:
//   ListFrame      one director frame of the running task list, drawn (the baseline);
//   ListEntry      building the list's scene and entering it: the icons of the saved page with
//                  their badges, then its first frame drawn;
//   VerdictEntry   building a verdict's scene and entering it: the ranking (saved), the next
//                  task opened, the small figure, the picture saved as JPEG;
//   ScoreOutfit    one draw of a three-garment outfit's total against its task's grades.
// The ratios are printed after the table; nothing is asserted.
#include "bench/support/DressingRoom.h"
#include "bench/support/FrameRatios.h"
#include "data/DicManager.h"
#include "data/SettingsKeys.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/director/Director.h"
#include "platform/store/SettingsStore.h"
#include "tasks/AppraisalLayer.h"
#include "tasks/Scoring.h"
#include "tasks/TaskLayer1.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;

// The game as the task screens find it (bench/support/DressingRoom.h), the task list's and the
// dialogue's help seen, task 1 submitted with a hair, a dress and shoes it grades.
struct Game : benchsupport::DressingRoom {
    Game() : DressingRoom("tasks", kWidth, kHeight)
    {
        DicManager* store = DicManager::shareDicManager();
        SettingsStore& settings = SettingsStore::shared();
        settings.setBool(SettingsKeys::kIsTaskSelectionLoaded, true);
        settings.setBool(SettingsKeys::kIsTaskDialogLoaded, true);
        settings.flush();

        const RefPtr<ValueDict> outfit = make<ValueDict>();
        for (const char* category : {"toufa", "lianyiqun", "xiezi"}) {
            const ValueDict* items = store->getClothesDictionary()->dictForKey(category);
            if (items && !items->empty()) {
                outfit->setObject(make<ValueString>(items->begin()->key).get(), category);
            }
        }
        store->setBestMatch(outfit.get(), 1);
        store->setTaskState(TaskStateAppraised, 1);
    }
};

void BM_ListFrame(benchmark::State& state)
{
    Game game;
    game.show(TaskLayer1::scene());
    for (auto _ : state) {
        // Drawn whole, as a frame that changed everywhere is: an unchanged one is not drawn.
        game.wholeFrame();
    }
}

void BM_ListEntry(benchmark::State& state)
{
    Game game;
    game.show(Scene::create());
    Director& director = Director::shared();
    for (auto _ : state) {
        director.replaceScene(TaskLayer1::scene());
        director.mainLoop(); // the scene change, the entry and the first frame
        state.PauseTiming();
        director.replaceScene(Scene::create());
        director.mainLoop();
        state.ResumeTiming();
    }
}

void BM_VerdictEntry(benchmark::State& state)
{
    Game game;
    const RefPtr<NTask> task = DicManager::shareDicManager()->getNTaskByIndex(1);
    for (auto _ : state) {
        RefPtr<Scene> scene = AppraisalLayer::sceneWithTask(task.get());
        scene->onEnter();
        state.PauseTiming();
        scene->onExit();
        scene->cleanup();
        scene.reset();
        drainAutoreleasePool();
        state.ResumeTiming();
    }
}

void BM_ScoreOutfit(benchmark::State& state)
{
    Game game;
    Scoring scoring;
    scoring.setTask(DicManager::shareDicManager()->getNTaskByIndex(1).get());
    for (auto _ : state) {
        benchmark::DoNotOptimize(scoring.getTotalScore());
    }
}

BENCHMARK(BM_ListFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerdictEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreOutfit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runBesideFrame(argc, argv, "BM_ListFrame", [](double frame, const benchsupport::Times& time) {
        const double list = time("BM_ListEntry");
        const double verdict = time("BM_VerdictEntry");
        const double score = time("BM_ScoreOutfit");
        std::printf("\n%dx%d: one frame of the task list %.2f ms\n", kWidth, kHeight, frame);
        std::printf("  entering the list (build, entry, first frame) %.2f ms = %.2f frames (goal: under 2)\n", list,
                    list / frame);
        std::printf("  entering a verdict (ranking, figure, picture) %.2f ms = %.2f frames (goal: under 3)\n", verdict,
                    verdict / frame);
        std::printf("  scoring an outfit %.4f ms = %.4f of a frame (goal: under 0.01)\n", score, score / frame);
    });
}
