// The diary's costs at the base phone size (640x960) on the headless renderer, beside the cost
// of one frame of the diary measured in the same run:
//   DiaryFrame      one director frame of the running diary, drawn whole (the baseline);
//   Check/k         the achievement check with nothing new to mark, every open entry measured,
//                   on the shipped data (k = 1) and on data 16 times its size (k = 16): the task
//                   table, the catalogue, the owned record and the F record, every task ranked B
//                   but the first, so that every rank rule walks its whole range;
//   CheckFresh/k    the same check on a diary never checked: all 21 entries measured, and those
//                   reached marked (the file written for each);
//   DiaryEntry      the diary built, entered with its check and drawn once, as the dressing
//                   room's button leads to it.
// The ratios are printed after the table; nothing is asserted.
#include "bench/support/DressingRoom.h"
#include "bench/support/FrameRatios.h"
#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "data/PlistFiles.h"
#include "diary/DiaryLayer.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/director/Director.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kShippedFRecords = 5; // a player who failed a few tasks

// The game with a started data store in a scratch folder (bench/support/DressingRoom.h), its
// data `scale` times the shipped size.
struct Game : benchsupport::DressingRoom {
    explicit Game(int scale = 1) : DressingRoom("diary", kWidth, kHeight) { grow(scale); }

    // Every task ranked B but the first; the tables copied `scale` times in all under new keys.
    static void grow(int scale)
    {
        DicManager* store = DicManager::shareDicManager();
        ValueDict* tasks = store->getAllTaskDictionary();
        const std::vector<std::string> taskKeys = tasks->allKeys();
        for (int copy = 1; copy < scale; ++copy) {
            for (const std::string& key : taskKeys) {
                tasks->setObject(tasks->objectForKey(key), key + "." + std::to_string(copy));
            }
        }
        for (int index = 2; index <= DicManager::kTaskCount; ++index) {
            store->getTaskDictionaryAtIndex(index)->setObject(ValueString::create("3"), TaskKeys::kRank);
        }
        auto* owned = store->getHasBuyedDictionary()->objectForKeyAs<ValueArray>(ClothesKeys::kBuyedArray);
        const std::size_t ownedAtStart = owned->count();
        for (const ValueDict::Entry& category : *store->getClothesDictionary()) {
            auto* items = static_cast<ValueDict*>(category.value.get());
            const std::vector<std::string> ids = items->allKeys();
            for (int copy = 1; copy < scale; ++copy) {
                for (const std::string& id : ids) {
                    items->setObject(items->objectForKey(id), id + "." + std::to_string(copy));
                }
            }
        }
        for (int copy = 1; copy < scale; ++copy) {
            for (std::size_t i = 0; i < ownedAtStart; ++i) {
                const auto* id = owned->objectAtIndexAs<ValueString>(i);
                owned->addObject(ValueString::create(id->getString() + "." + std::to_string(copy)));
            }
        }
        ValueDict* fRecord = ValueDict::create();
        for (int task = 1; task <= kShippedFRecords * scale; ++task) {
            fRecord->setObject(ValueString::create("F"), std::to_string(task));
        }
        writeToFile(fRecord, DataFiles::kFGrading);
    }

    void forgetStates() const { std::filesystem::remove(folder / DataFiles::kAchievement); }
};

void BM_DiaryFrame(benchmark::State& state)
{
    Game game;
    game.show(DiaryLayer::scene());
    for (auto _ : state) {
        // Drawn whole, as a frame that changed everywhere is: an unchanged one is not drawn.
        game.wholeFrame();
    }
}

void BM_Check(benchmark::State& state)
{
    Game game(int(state.range(0)));
    DicManager* store = DicManager::shareDicManager();
    store->checkAchieveMentifReachedWithLayer(nullptr); // what is reached is marked once
    for (auto _ : state) {
        store->checkAchieveMentifReachedWithLayer(nullptr);
        state.PauseTiming();
        drainAutoreleasePool();
        state.ResumeTiming();
    }
}

void BM_CheckFresh(benchmark::State& state)
{
    Game game(int(state.range(0)));
    DicManager* store = DicManager::shareDicManager();
    for (auto _ : state) {
        state.PauseTiming();
        game.forgetStates();
        drainAutoreleasePool();
        state.ResumeTiming();
        store->checkAchieveMentifReachedWithLayer(nullptr);
    }
}

void BM_DiaryEntry(benchmark::State& state)
{
    Game game;
    game.show(DiaryLayer::scene()); // the pictures in the cache, as after the first visit
    Director& director = Director::shared();
    for (auto _ : state) {
        state.PauseTiming();
        game.startDirector();
        drainAutoreleasePool();
        state.ResumeTiming();
        director.runWithScene(DiaryLayer::scene());
        director.mainLoop();
    }
}

BENCHMARK(BM_DiaryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckFresh)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiaryEntry)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runBesideFrame(argc, argv, "BM_DiaryFrame", [](double frame, const benchsupport::Times& time) {
        std::printf("\n%dx%d: one frame of the diary %.3f ms\n", kWidth, kHeight, frame);
        for (const char* name : {"BM_Check", "BM_CheckFresh"}) {
            const double shipped = time(std::string(name) + "/1");
            const double big = time(std::string(name) + "/16");
            std::printf(
                "  %s: shipped %.4f ms = %.4f of a frame (goal: under 0.05); 16 times the data %.4f ms "
                "= %.4f of a frame, %.2f times the shipped\n",
                name + 3, shipped, shipped / frame, big, big / frame, shipped > 0 ? big / shipped : 0.0);
        }
        const double entry = time("BM_DiaryEntry");
        std::printf(
            "  entering the diary (build, entry with its check, first frame) %.3f ms = %.2f frames (goal: under 2)\n",
            entry, entry / frame);
    });
}
