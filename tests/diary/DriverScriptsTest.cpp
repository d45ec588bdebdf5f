// The diary through the `vestiro` program itself, run headless on a data folder the test
// prepares between two starts (every task ranked S, the twelve T-shirts and 430 other clothes
// owned): the dressing room announcing each entry, the two coin awards paid once each, the
// clothes award of entry 19, the pages to the last one and past it, and the diary entered again.
#if defined(VESTIRO_PROGRAM) && defined(VESTIRO_DIARY_SCRIPTS)

#include "support/ProgramScripts.h"

#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "data/PlistFiles.h"
#include "data/SettingsKeys.h"
#include "diary/DiaryTables.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PlistReader.h"
#include "platform/store/SettingsStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <functional>

namespace fs = std::filesystem;
using minijson::Value;
using testsupport::byImage;
using testsupport::byType;
using testsupport::findNode;

namespace {

// Every node of a tree dump that matches, depth first, in drawing order.
void collect(const Value& node, const std::function<bool(const Value&)>& match, std::vector<const Value*>& out)
{
    // A node is added before its children, so parents come first and siblings keep their order.
    // marker() relies on this to match markers to rows.
    if (match(node)) {
        out.push_back(&node);
    }
    for (const Value& child : node["children"].items) {
        collect(child, match, out);
    }
}
// The pointers lead into the given tree, which must outlive them. The test therefore keeps most
// dumps in named constants and passes a temporary only where the result is used up within the same
// expression.
std::vector<const Value*> all(const Value& tree, const std::function<bool(const Value&)>& match)
{
    std::vector<const Value*> out;
    collect(tree["root"], match, out);
    return out;
}
std::vector<const Value*> withImage(const Value& tree, const std::string& image)
{
    // Hidden nodes are included here, unlike in the two helpers below that ask for shown nodes.
    // marker() needs the hidden ones to keep its count.
    return all(tree, [&](const Value& n) { return n["image"].text == image; });
}
std::vector<const Value*> shownWithImagePrefix(const Value& tree, const std::string& prefix)
{
    return all(tree, [&](const Value& n) { return n["shown"].boolean && n["image"].text.starts_with(prefix); });
}
bool hasShownText(const Value& tree, const std::string& text)
{
    return !all(tree, [&](const Value& n) { return n["shown"].boolean && n["text"].text == text; }).empty();
}
// The row's award badge (tagged with its row).
const Value* badge(const Value& tree, int row)
{
    // All badges share one picture, so the tag tells the rows apart. A hidden badge is found too,
    // which lets the test check its shown flag.
    return findNode(tree["root"],
                    [&](const Value& n) { return n["image"].text == "bage_kong-hd.png" && n["tag"].number == row; });
}
// The row's new marker: the diary's markers in row order.
const Value* marker(const Value& tree, int row)
{
    // The row is a position in the list, so hidden markers have to stay in it. If the hidden
    // markers of rows 0 and 1 were left out, row 2's marker would be taken for row 0's. A row past
    // the end gives null.
    const std::vector<const Value*> markers = withImage(tree, "M_new-hd.png");
    return row < int(markers.size()) ? markers[std::size_t(row)] : nullptr;
}

std::size_t occurrences(const engine::ValueArray* list, const std::string& id)
{
    return std::size_t(std::count_if(list->begin(), list->end(), [&](const auto& item) {
        // An item that is not a string fails the cast and is simply not counted.
        const auto* text = dynamic_cast<const engine::ValueString*>(item.get());
        return text && text->getString() == id;
    }));
}

// The colour of a picture's pixel, as RGB.
struct Rgb {
    int r = 0, g = 0, b = 0;
    // Adds up the differences of the three channels, from 0 for equal colours to 765 for black
    // against white.
    int distance(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};
std::optional<Rgb> pixel(const std::string& path, int x, int y)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        return std::nullopt;
    }
    // The picture may be stored in another pixel layout. After conversion to RGBA32 the bytes lie
    // in memory as red, green, blue, alpha on any platform, which the indexing below depends on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // A failed conversion and a point outside the picture both give no colour. SDL_FreeSurface
    // accepts null, so the two cases can share one exit.
    if (!rgba || x < 0 || y < 0 || x >= rgba->w || y >= rgba->h) {
        SDL_FreeSurface(rgba);
        return std::nullopt;
    }
    // The pitch is the length of a row in bytes and may be larger than width times 4, so rows are
    // stepped by it. The colour is copied out before the surface is freed.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Rgb colour{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return colour;
}

} // namespace

class DiaryProgram : public testsupport::ProgramScriptFixture {
protected:
    std::vector<std::string> play(const std::string& script)
    {
        // The clock and the seed are fixed, so repeated runs start from the same conditions.
        const testsupport::ProgramRun run =
            runScript(VESTIRO_PROGRAM, fs::path(VESTIRO_DIARY_SCRIPTS) / script, "--now '2026-03-10 10:00' --seed 3");
        // A failed run is reported with its error output, but the lines it printed are still
        // returned to the caller.
        EXPECT_EQ(run.status, 0) << script << ":\n" << run.err;
        return run.out;
    }

    // Opens the data folder with the game's own data store, lets `change` change it, saves it.
    void withData(const std::function<void(DicManager*)>& change)
    {
        // The paths are set before the store is reset and fetched, so that the new store opens the
        // test's data folder and not the one used before. This must happen between two runs of the
        // program, which works on the same files.
        engine::FileUtils::shared().setWritablePath((dir_ / "data").string());
        engine::FileUtils::shared().setSearchPaths({VESTIRO_ASSET_DIR});
        DicManager::resetForTesting();
        engine::SettingsStore::shared().reload();
        DicManager* store = DicManager::shareDicManager();
        store->manageData();
        change(store);
        store->saveDictionary();
        // The task table is written explicitly as well, so that ranks set by the change are on
        // disk when the program next starts.
        writeToFile(store->getAllTaskDictionary(), DataFiles::kTasks);
        engine::SettingsStore::shared().flush();
        // The store is dropped after saving and the settings are read again, so that later work in
        // this process does not go on with the old objects.
        DicManager::resetForTesting();
        engine::drainAutoreleasePool();
        engine::SettingsStore::shared().reload();
    }
    void TearDown() override
    {
        // These are process-wide singletons, so paths left pointing at this test's folder would
        // carry over into whatever runs next.
        engine::FileUtils::shared().setWritablePath("");
        engine::FileUtils::shared().setSearchPaths({});
        engine::SettingsStore::shared().reload();
        ProgramScriptFixture::TearDown();
    }
};

TEST_F(DiaryProgram, TheRoadThroughTheDiary)
{
    // The program starts once before withData, so the store opens a folder that has already been
    // through a first start.
    play("first-start.txt");
    const std::vector<std::string> entry19 = {"2110", "4122", "5122"};
    withData([&](DicManager* store) {
        for (int task = 1; task <= DicManager::kTaskCount; ++task) {
            // Tasks are numbered from 1, and the stored text "1" is rank S.
            store->getTaskDictionaryAtIndex(task)->setObject(engine::ValueString::create("1"), TaskKeys::kRank);
        }
        engine::ValueArray* owned = engine::ValueArray::create();
        int others = 0;
        for (const auto& category : *store->getClothesDictionary()) {
            for (const auto& item : *static_cast<engine::ValueDict*>(category.value.get())) {
                const std::string& id = item.key;
                const bool tshirt = id.starts_with("42");
                const bool inSet = std::find(DiaryTables::kOutfitSet20.begin(), DiaryTables::kOutfitSet20.end(), id) !=
                                       DiaryTables::kOutfitSet20.end() ||
                                   std::find(DiaryTables::kOutfitSet21.begin(), DiaryTables::kOutfitSet21.end(), id) !=
                                       DiaryTables::kOutfitSet21.end();
                const bool award = std::find(entry19.begin(), entry19.end(), id) != entry19.end();
                // The clothes are chosen so that 18 of the 21 entries are reached. S ranks reach
                // twelve, and the T-shirts and the 430 others reach six. Entry 16 has no F ranks,
                // and 20 and 21 lack their outfits, which are left out here along with the award
                // of entry 19.
                const bool owns = tshirt || (!inSet && !award && others < 430);
                // The condition adds 0 or 1. T-shirts are owned but not counted, so the limit of
                // 430 applies to the other clothes alone.
                others += owns && !tshirt;
                // Clothes that are not chosen are set to No explicitly, so ownership left from the
                // first start cannot shift the counts. The flag and the list of ids must agree.
                static_cast<engine::ValueDict*>(item.value.get())
                    ->setObject(engine::ValueString::create(owns ? ClothesKeys::kYes : ClothesKeys::kNo),
                                ClothesKeys::kHasBuy);
                if (owns) {
                    owned->addObject(engine::ValueString::create(id));
                }
            }
        }
        // A failing ASSERT leaves only this lambda: withData would still save, and the test would
        // go on with incomplete data.
        ASSERT_EQ(others, 430);
        store->getHasBuyedDictionary()->setObject(owned, ClothesKeys::kBuyedArray);
        store->setMoney("200");
        engine::SettingsStore& settings = engine::SettingsStore::shared();
        // The flags start cleared, so one that is set in the later dump was raised during the
        // second run.
        settings.setBool(SettingsKeys::kGantanhao, false);
        for (int position = 0; position < 8; ++position) {
            settings.setBool(SettingsKeys::newSpriteKey(position), false);
        }
    });
    const std::vector<std::string> out = play("diary-road.txt");

    // Eighteen entries reached at once: one pop-up each over the dressing room, one tap each.
    EXPECT_EQ(all(json("popups.json"), [](const Value& n) { return n["type"].text == "NewAchievenmentLayer"; }).size(),
              18u);
    const Value main = json("main.json");
    EXPECT_TRUE(byType(main["root"], "MainLayer"));
    EXPECT_FALSE(byType(main["root"], "NewAchievenmentLayer"));

    // The first page: every entry reached, its badge active and its marker shown.
    const Value page1 = json("page1.json");
    EXPECT_TRUE(hasShownText(page1, "1/6"));
    for (int row = 0; row < 4; ++row) {
        ASSERT_TRUE(badge(page1, row)) << row;
        EXPECT_TRUE((*badge(page1, row))["enabled"].boolean) << row;
        ASSERT_TRUE(marker(page1, row)) << row;
        EXPECT_TRUE((*marker(page1, row))["shown"].boolean) << row;
    }

    // Entry 1 pays 500000 once, entry 2 pays 2000.
    const Value coins = json("coins.json");
    EXPECT_TRUE(hasShownText(coins, "500000"));
    EXPECT_FALSE(shownWithImagePrefix(coins, "P_jianglikuang").empty());
    EXPECT_TRUE(shownWithImagePrefix(json("coins-again.json"), "P_jianglikuang").empty())
        << "a tap on a taken award shows nothing";
    // The start of 200 plus 500000 plus 2000 gives 502200. Paying entry 1 a second time would give
    // 1002200.
    EXPECT_EQ(json("paid.json")["money"].text, "502200");

    // Page 2: 430 clothes fill entry 5's bar and show 25/25.
    const Value page2 = json("page2.json");
    // The label stops at the goal, although the rule itself measures the full number of clothes,
    // far past 25.
    EXPECT_TRUE(hasShownText(page2, "25/25"));
    EXPECT_TRUE(hasShownText(page2, "50/50"));
    const std::string shot = (dir_ / "page2.png").string();
    // The bar's right end (design x 400 of 116 ... 406, 12 points down the bar) shows the fill.
    const std::optional<Rgb> end = pixel(shot, 400, int((214 + 12) * 0.92));
    // Screen x 400 lies 400 - 116 = 284 into the bar, so the same spot is read from the full and
    // the empty picture. On the screenshot the height is (214 + 12) * 0.92 = 207.92, cut to 207.
    const std::optional<Rgb> full = pixel(std::string(VESTIRO_ASSET_DIR) + "/N_jindutiao_man-hd.png", 284, 12);
    const std::optional<Rgb> empty = pixel(std::string(VESTIRO_ASSET_DIR) + "/N_jindutiao_kong-hd.png", 284, 12);
    ASSERT_TRUE(end && full && empty);
    // The test asks which picture is nearer instead of demanding equal colours, because the scaled
    // drawing need not reproduce a pixel exactly.
    EXPECT_LT(end->distance(*full), end->distance(*empty)) << "the bar is not full at its end";

    // Entry 19: its three clothes shown in the panel and owned, told once with all three.
    const Value clothes = json("clothes.json");
    // The icons are compared by right edge, 144 apart, so the check does not depend on how wide
    // each picture is.
    const float rightEdges[] = {246, 390, 534};
    for (std::size_t k = 0; k < entry19.size(); ++k) {
        const Value* icon = byImage(clothes["root"], "icon" + entry19[k] + ".png");
        ASSERT_TRUE(icon) << entry19[k];
        EXPECT_TRUE((*icon)["shown"].boolean);
        const auto& rect = (*icon)["rect"].items;
        EXPECT_NEAR(rect[0].number + rect[2].number, rightEdges[k], 0.5) << entry19[k];
        EXPECT_NEAR(rect[1].number, 388 * 0.92, 0.5) << entry19[k];
    }
    const Value told = json("clothes.json.settings");
    EXPECT_TRUE(told["gantanhao"].boolean);
    // The flag's number is one less than the id's first digit: 2110 sets newSprite1, while 4122
    // and 5122 would set newSprite3 and newSprite4 if they were told separately.
    EXPECT_TRUE(told["newSprite1"].boolean) << "the category of the first id";
    EXPECT_FALSE(told["newSprite3"].boolean) << "one newClothes for the three, not one each";
    EXPECT_FALSE(told["newSprite4"].boolean);
    const engine::PlistResult record = engine::PlistReader::readFile((dir_ / "data" / "clothesbuyed.plist").string());
    ASSERT_TRUE(record.ok());
    const auto* list = record.dict->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray);
    ASSERT_TRUE(list);
    for (const std::string& id : entry19) {
        // withData kept these ids out of the list, so the single occurrence comes from the award.
        // Zero would mean it was not saved, and two that it was given twice.
        EXPECT_EQ(occurrences(list, id), 1u) << id;
    }

    // Page 6: entry 21 alone; a swipe on it keeps it and still slides.
    for (const char* name : {"page6.json", "page6-again.json"}) {
        // Five full pages hold 5 * 4 = 20 entries, which leaves one for the sixth. Both dumps must
        // look the same, since there is no further page to turn to.
        const Value page6 = json(name);
        EXPECT_TRUE(hasShownText(page6, "6/6")) << name;
        const std::vector<const Value*> entries = shownWithImagePrefix(page6, "rj_");
        ASSERT_EQ(entries.size(), 1u) << name;
        EXPECT_EQ((*entries[0])["image"].text, "rj_21-hd.png");
        EXPECT_EQ(all(page6,
                      [](const Value& n) {
                          return n["type"].text == "MenuItem" && n["shown"].boolean &&
                                 n["image"].text == "bage_kong-hd.png";
                      })
                      .size(),
                  1u)
            << name;
        // One row has two bar pictures, the empty track and the filling, and both names begin with
        // this prefix.
        EXPECT_EQ(shownWithImagePrefix(page6, "N_jindutiao").size(), 2u) << name;
    }
    const auto swipe = std::find(out.begin(), out.end(), "swipe on the last page");
    const auto back = std::find(out.begin(), out.end(), "back");
    // Counting needs a real starting point, so the test stops here if the script's line was not
    // printed. The sound is then counted just between the two printed lines, which leaves out the
    // slides made on the way to this page.
    ASSERT_NE(swipe, out.end());
    EXPECT_EQ(std::count(swipe, back, "audio: effect huadongyin.wav"), 1);

    // Entered again: the awarded rows show no badge and no marker, the others still do.
    const Value again = json("reentered.json");
    EXPECT_TRUE(hasShownText(again, "1/6"));
    for (int row = 0; row < 4; ++row) {
        // Rows 0 and 1 are entries 1 and 2, whose coins were taken earlier, while entries 3 and 4
        // are reached but not collected. Badges and markers of taken awards are hidden and not
        // removed, so they must still be found in the dump.
        const bool awarded = row < 2;
        ASSERT_TRUE(badge(again, row) && marker(again, row)) << row;
        EXPECT_EQ((*badge(again, row))["shown"].boolean, !awarded) << row;
        EXPECT_EQ((*marker(again, row))["shown"].boolean, !awarded) << row;
    }
}

#endif
