// The data store's costs, each beside a baseline measured in the same run, iteration by
// iteration, so that the two see the same disk and the same load:
//   - start-up (manageData) on a first run and on a later run, against the same file work done
//     raw: a tinyxml2 parse of each file it loads, and a write + flush + rename of every byte
//     count it writes (recorded from its own saves);
//   - the load of each data file, against a tinyxml2 parse of the same bytes;
//   - one save of "tasks.plist" at the shipped size and at 4 and 16 times it, against a write +
//     flush + rename of the same byte count.
// Reported per benchmark: the time of the store (the benchmark's own time), "baseline_us" and
// "ratio" (store / baseline); saves also "ns_per_byte", which stays flat when the cost is linear;
// loads also "ratio_to_parse_and_texts", against a parse that reads every text once (below).
// The assets are the generated ones when the build has them, otherwise tables of the shipped
// game's size made here (the label says which).
#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "data/PlistFiles.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueString.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PlistReader.h"
#include "platform/io/PlistWriter.h"
#include "platform/store/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

engine::ValueString* text(const std::string& value)
{
    return engine::ValueString::create(value);
}

// Tables shaped and sized like the shipped game's: 101 tasks of a dozen dialogue lines, a
// catalogue of 420 items in eight categories, grading tables for every task.
void writeShippedSizeAssets(const std::string& folder)
{
    const auto save = [&](const engine::ValueDict* dict, const std::string& name) {
        engine::writeFileAtomically(folder + name, engine::PlistWriter::serialize(dict));
    };
    const std::string sentence = "蓝蓝今天要去参加同学的生日派对，可是衣柜里好像没有合适的衣服。";

    engine::ValueDict* tasks = engine::ValueDict::create();
    for (int i = 1; i <= DicManager::kTaskCount; ++i) {
        engine::ValueDict* record = engine::ValueDict::create();
        record->setObject(text(std::to_string(i)), "index");
        record->setObject(text("第" + std::to_string(i) + "个任务：生日派对"), "title");
        engine::ValueArray* dialog = engine::ValueArray::create();
        for (int line = 0; line < 12; ++line) {
            engine::ValueDict* entry = engine::ValueDict::create();
            entry->setObject(text(line % 2 ? "大喵" : "苏蓝蓝"), "name");
            entry->setObject(text(std::to_string(line % 4 + 1)), "expression");
            entry->setObject(text(sentence), "content");
            dialog->addObject(entry);
        }
        record->setObject(dialog, "dialog");
        record->setObject(text(i == 1 ? "1" : "0"), "state");
        record->setObject(text("0"), "level");
        record->setObject(engine::ValueDict::create(), "grading");
        record->setObject(text("0"), "topScore");
        record->setObject(text("0"), "rank");
        record->setObject(engine::ValueDict::create(), "bestMatch");
        tasks->setObject(record, DicManager::shareDicManager()->getAllTaskKeyNameByIndex(i)->getString());
    }
    save(tasks, "defaulttasks.plist");

    engine::ValueDict* clothes = engine::ValueDict::create();
    engine::ValueArray* owned = engine::ValueArray::create();
    for (int category = 1; category <= 8; ++category) {
        engine::ValueDict* items = engine::ValueDict::create();
        for (int n = 1; n <= 52; ++n) {
            const std::string id = std::to_string(category * 1000 + n);
            engine::ValueDict* entry = engine::ValueDict::create();
            entry->setObject(text(n % 3 == 0 ? "2" : "1"), "parts");
            entry->setObject(text("331,229"), "position");
            entry->setObject(text("1.0"), "scale");
            entry->setObject(text("289,360"), "desPosition");
            entry->setObject(text(sentence), "description");
            entry->setObject(text(std::to_string(n * 150)), "price");
            entry->setObject(text(n <= 2 ? "YES" : "NO"), "hasbuy");
            entry->setObject(text(""), "requirement");
            items->setObject(entry, id);
            if (n <= 2) {
                owned->addObject(text(id));
            }
        }
        clothes->setObject(items, ClothesKeys::kCategoryIds[static_cast<std::size_t>(category - 1)]);
    }
    save(clothes, "defaultclothes.plist");
    engine::ValueDict* bought = engine::ValueDict::create();
    bought->setObject(owned, "buyedArray");
    save(bought, "defaultclothesbuyed.plist");

    engine::ValueDict* grading = engine::ValueDict::create();
    for (int i = 1; i <= DicManager::kTaskCount; ++i) {
        engine::ValueDict* grades = engine::ValueDict::create();
        for (int n = 0; n < 40; ++n) {
            grades->setObject(text(std::string(1, "ABCF"[n % 4])), std::to_string((n % 8 + 1) * 1000 + n + 1));
        }
        grading->setObject(grades, DicManager::shareDicManager()->getAllTaskKeyNameByIndex(i)->getString());
    }
    save(grading, "defaultgrading.plist");

    engine::ValueDict* notsale = engine::ValueDict::create();
    for (int n = 0; n < 60; ++n) {
        engine::ValueDict* entry = engine::ValueDict::create();
        entry->setObject(text(n % 3 ? std::to_string(n + 1) : "R"), "index");
        entry->setObject(text("A"), "rank");
        notsale->setObject(entry, std::to_string(8100 + n));
    }
    save(notsale, "defaultnotsale.plist");

    engine::ValueDict* achievement = engine::ValueDict::create();
    for (int n = 1; n <= 21; ++n) {
        achievement->setObject(text("0"), std::to_string(n));
    }
    save(achievement, "defaultachievement.plist");
    save(engine::ValueDict::create(), "defaultfgrading.plist");
    DicManager::resetForTesting();
    engine::drainAutoreleasePool();
}

bool hasGeneratedAssets()
{
    for (const char* name : DataFiles::kAll) {
        if (!fs::exists(fs::path(VESTIRO_ASSET_DIR) / (std::string(DataFiles::kPristinePrefix) + name))) {
            return false;
        }
    }
    return true;
}

// One folder for the whole run: assets (generated or made here) and a writable directory.
struct Workspace {
    std::string root;
    std::string assets;
    std::string data;
    std::string label;

    static Workspace& shared()
    {
        static Workspace workspace;
        return workspace;
    }

    Workspace()
    {
        std::string pattern = (fs::temp_directory_path() / "vestiro-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data()) ? pattern : "/tmp";
        data = root + "/data/";
        fs::create_directories(data);
        if (hasGeneratedAssets()) {
            assets = std::string(VESTIRO_ASSET_DIR) + "/";
            label = "generated assets";
        } else {
            assets = root + "/assets/";
            fs::create_directories(assets);
            writeShippedSizeAssets(assets);
            label = "shipped-size tables made by the benchmark";
        }
        engine::FileUtils::shared().setSearchPaths({assets});
        engine::FileUtils::shared().setWritablePath(data);
        // The store's log lines (a missing file, ...) are not part of the figures.
        engine::setLogSink([](const std::string&) {});
    }

    ~Workspace()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void clearData() const
    {
        for (const auto& entry : fs::directory_iterator(data)) {
            fs::remove_all(entry.path());
        }
    }
};

void forgetTheStore()
{
    DicManager::resetForTesting();
    engine::SettingsStore::shared().reload();
    engine::drainAutoreleasePool();
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The raw way to put `size` bytes in place: one write, a flush, a rename, the folder flushed.
void rawSave(const std::string& folder, const std::string& bytes)
{
    const std::string temporary = folder + "raw.tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return;
    }
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    benchmark::DoNotOptimize(written);
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), (folder + "raw.plist").c_str());
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void rawParse(const std::string& bytes)
{
    tinyxml2::XMLDocument document;
    benchmark::DoNotOptimize(document.Parse(bytes.data(), bytes.size()));
}

// tinyxml2 decodes a text (entities, line ends) only when it is asked for it, so the raw parse
// leaves work undone that every reader of the file must do. This second reference asks for
// every element's name and text once, and nothing more.
void visitTexts(const tinyxml2::XMLElement* element)
{
    for (; element; element = element->NextSiblingElement()) {
        benchmark::DoNotOptimize(element->Name());
        benchmark::DoNotOptimize(element->GetText());
        visitTexts(element->FirstChildElement());
    }
}

void rawParseAndTexts(const std::string& bytes)
{
    tinyxml2::XMLDocument document;
    document.Parse(bytes.data(), bytes.size());
    visitTexts(document.FirstChildElement());
}

// Runs `store` and `baseline` alternately; the benchmark's time is the store's. Returns the
// store's mean time in seconds.
double compare(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& store,
               const std::function<void()>& baseline)
{
    double storeTotal = 0;
    double baselineTotal = 0;
    for (auto _ : state) {
        prepare();
        const double storeTime = secondsOf(store);
        baselineTotal += secondsOf(baseline);
        storeTotal += storeTime;
        state.SetIterationTime(storeTime);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["baseline_us"] = baselineTotal / iterations * 1e6;
    state.counters["ratio"] = baselineTotal > 0 ? storeTotal / baselineTotal : 0;
    state.SetLabel(Workspace::shared().label);
    return iterations > 0 ? storeTotal / iterations : 0;
}

// The byte counts of every save a piece of work makes, recorded through the write call.
std::vector<std::size_t> recordSaves(const std::function<void()>& work)
{
    std::vector<std::size_t> sizes;
    engine::WriteCall previous =
        engine::setDefaultWriteCallForTesting([&sizes](int fd, const char* bytes, std::size_t size) {
            sizes.push_back(size);
            return ::write(fd, bytes, size);
        });
    work();
    engine::setDefaultWriteCallForTesting(std::move(previous));
    return sizes;
}

void startUp(benchmark::State& state, bool firstRun)
{
    Workspace& workspace = Workspace::shared();
    const auto prepare = [&] {
        forgetTheStore();
        if (firstRun) {
            workspace.clearData();
        }
    };
    const auto run = [] { DicManager::shareDicManager()->manageData(); };
    // What one start writes and loads, for the raw replay.
    workspace.clearData();
    prepare();
    if (!firstRun) {
        run();
        prepare();
    }
    std::vector<std::string> saves;
    for (const std::size_t size : recordSaves(run)) {
        saves.emplace_back(size, 'x');
    }
    std::vector<std::string> loads;
    for (const char* name : {DataFiles::kClothes, DataFiles::kClothesBuyed, DataFiles::kTasks, DataFiles::kGrading}) {
        loads.push_back(readBytes(workspace.data + name));
    }
    const auto raw = [&] {
        for (const std::string& bytes : loads) {
            rawParse(bytes);
        }
        for (const std::string& bytes : saves) {
            rawSave(workspace.data, bytes);
        }
    };
    compare(state, prepare, run, raw);
    state.counters["saves"] = static_cast<double>(saves.size());
}

void BM_StartUpFirstRun(benchmark::State& state)
{
    startUp(state, true);
}

void BM_StartUpLaterRun(benchmark::State& state)
{
    startUp(state, false);
}

void BM_LoadDataFile(benchmark::State& state, const char* name)
{
    Workspace& workspace = Workspace::shared();
    workspace.clearData();
    forgetTheStore();
    DicManager::shareDicManager()->manageData();
    const std::string bytes = readBytes(workspace.data + name);
    const double seconds = compare(
        state, [] { engine::drainAutoreleasePool(); },
        [&] { benchmark::DoNotOptimize(DicManager::shareDicManager()->loadDataFile(name)); }, [&] { rawParse(bytes); });
    state.counters["bytes"] = static_cast<double>(bytes.size());
    // Measured after the main comparison, outside the benchmark's own timing loop.
    constexpr int kRounds = 20;
    const double withTexts = secondsOf([&] {
                                 for (int i = 0; i < kRounds; ++i) {
                                     rawParseAndTexts(bytes);
                                 }
                             }) /
                             kRounds;
    state.counters["ratio_to_parse_and_texts"] = withTexts > 0 ? seconds / withTexts : 0;
}

void BM_SaveTasks(benchmark::State& state)
{
    Workspace& workspace = Workspace::shared();
    workspace.clearData();
    forgetTheStore();
    DicManager* manager = DicManager::shareDicManager();
    manager->manageData();
    // The table copied `times` over, under new keys: the same records, more of them.
    const int times = static_cast<int>(state.range(0));
    engine::RefPtr<engine::ValueDict> shipped = manager->getAllTaskDictionary();
    auto table = engine::make<engine::ValueDict>();
    for (int copy = 0; copy < times; ++copy) {
        for (const engine::ValueDict::Entry& entry : *shipped) {
            table->setObject(entry.value.get(), copy == 0 ? entry.key : entry.key + "-" + std::to_string(copy));
        }
    }
    const std::string bytes = engine::PlistWriter::serialize(table);
    const double seconds = compare(
        state, [] {}, [&] { writeToFile(table, DataFiles::kTasks, true); }, [&] { rawSave(workspace.data, bytes); });
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["ns_per_byte"] = bytes.empty() ? 0 : seconds * 1e9 / static_cast<double>(bytes.size());
}

} // namespace

BENCHMARK(BM_StartUpFirstRun)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpLaterRun)->UseManualTime()->Unit(benchmark::kMillisecond);
#define VESTIRO_LOAD_BENCHMARK(file, name) \
    BENCHMARK_CAPTURE(BM_LoadDataFile, file, name)->UseManualTime()->Unit(benchmark::kMicrosecond)
VESTIRO_LOAD_BENCHMARK(clothes, DataFiles::kClothes);
VESTIRO_LOAD_BENCHMARK(clothesbuyed, DataFiles::kClothesBuyed);
VESTIRO_LOAD_BENCHMARK(tasks, DataFiles::kTasks);
VESTIRO_LOAD_BENCHMARK(grading, DataFiles::kGrading);
VESTIRO_LOAD_BENCHMARK(notsale, DataFiles::kNotSale);
VESTIRO_LOAD_BENCHMARK(achievement, DataFiles::kAchievement);
VESTIRO_LOAD_BENCHMARK(fgrading, DataFiles::kFGrading);
BENCHMARK(BM_SaveTasks)->Arg(1)->Arg(4)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond);
