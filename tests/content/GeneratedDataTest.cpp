// The generated data files, read the way the game reads them: a first start of the data store
// on an empty writable directory with the generated asset folder as the search path. Checks
// what the game and the player rely on: the ids the screens name, the starter wardrobe, the
// task records, the grading tables (scored at their mean values) and the award tables.
#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PlistReader.h"
#include "platform/store/SettingsStore.h"
#include "tasks/Scoring.h"
#include "tasks/ScoringRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::ValueArray;
using engine::ValueDict;
using engine::ValueString;

// A null dictionary or an absent key gives "(none)" instead of a crash, so a comparison with an
// expected value fails with readable output, and a comparison with "(none)" tests for presence.
std::string text(const ValueDict* dict, const char* key)
{
    const ValueString* value = dict ? dict->stringForKey(key) : nullptr;
    return value ? value->getString() : std::string("(none)");
}

// Accepts plain digits only: "100" passes, while "", "-1" and "1.5" don't. Callers check this
// before atoi, which would turn other text into 0 without complaint.
bool isNumber(const std::string& value)
{
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Both ends are included, so range(4201, 4212) gives twelve ids.
std::vector<std::string> range(int first, int last)
{
    std::vector<std::string> ids;
    for (int id = first; id <= last; ++id) {
        ids.push_back(std::to_string(id));
    }
    return ids;
}

// The store is started once for the whole suite and shared by its tests, so a test that writes to
// it has to put the old value back. Tests compare two views of the data: the store after its first
// start, through store() and entryOf(), and the files as generated, through asset().
class GeneratedData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // One file stands for the whole generated set. Without it folder_ stays empty, which is
        // what SetUp checks to skip each test.
        if (!std::filesystem::exists(std::string(VESTIRO_ASSET_DIR) + "/defaultclothes.plist")) {
            return; // each test skips
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "vestiro-content-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer and pattern holds the
        // real path afterwards. folder_ is set only once this has succeeded, so the teardown never
        // removes a folder that wasn't created here.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // Both paths have to be set before the store is reset and started, because manageData() is
        // the first start that the tests examine. With the paths set later it would work on other
        // folders.
        engine::FileUtils::shared().setSearchPaths({VESTIRO_ASSET_DIR});
        engine::FileUtils::shared().setWritablePath(folder_);
        DicManager::resetForTesting();
        engine::SettingsStore::shared().reload();
        DicManager::shareDicManager()->manageData();
    }

    static void TearDownTestSuite()
    {
        // The store and the settings are reset before the paths are cleared, so the next suite in
        // the same process doesn't meet this suite's state.
        DicManager::resetForTesting();
        engine::SettingsStore::shared().reload();
        engine::drainAutoreleasePool();
        engine::FileUtils::shared().setSearchPaths({});
        engine::FileUtils::shared().setWritablePath("");
        // Without the folder there is nothing to remove. The error_code overload doesn't throw, so
        // a failed clean-up doesn't fail the tests.
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }

    void SetUp() override
    {
        if (folder_.empty()) {
            GTEST_SKIP() << "no generated data in " << VESTIRO_ASSET_DIR << " (built without the content generator)";
        }
    }

    static DicManager* store() { return DicManager::shareDicManager(); }

    static const ValueDict* entryOf(const std::string& id) { return store()->getFileDicByFileName(id); }

    // Keeps the stored order and any duplicates, which the starter wardrobe test needs for its
    // "each id once" check. A missing array gives an empty list.
    static std::vector<std::string> ownedIds()
    {
        std::vector<std::string> ids;
        const auto* owned = store()->getHasBuyedDictionary()->objectForKeyAs<ValueArray>(ClothesKeys::kBuyedArray);
        for (std::size_t i = 0; owned && i < owned->count(); ++i) {
            ids.push_back(owned->objectAtIndexAs<ValueString>(i)->getString());
        }
        return ids;
    }

    // Reads straight from the generated folder, past the store, so the result shows the data
    // before the first start changed anything. The returned reference keeps the dictionary alive
    // while callers hold plain pointers into it.
    static engine::RefPtr<ValueDict> asset(const std::string& name)
    {
        engine::PlistResult result = engine::PlistReader::readFile(std::string(VESTIRO_ASSET_DIR) + "/" + name);
        EXPECT_TRUE(result.ok()) << name << ": " << result.message;
        return result.dict;
    }

    static std::string folder_;
};

std::string GeneratedData::folder_;

// The scoring at its mean values, over the loaded tables.
struct MeanScoring {
    // Indexed by the category digit, so entry 0 is a filler. A dress (2) weighs as much as a top
    // and a bottom together (1 + 1), which makes the two ways of dressing comparable.
    static constexpr std::array<double, 9> kWeights = {0, 0.5, 2, 1, 1, 1, 0.3, 0.4, 0.2};

    // Grade C, an unknown letter and a missing grade all count 0: such an item neither helps nor
    // harms.
    static double value(const std::string& grade)
    {
        return grade == "A" ? 57.5 : grade == "B" ? 25.5 : grade == "F" ? -70 : 0;
    }

    // The best outfit from `ids`: the hair always on, one item a category, a dress or a top
    // and bottom, and at least one main garment. With `warned`, the main garments (the dress,
    // or the top and the bottom) must all be graded F.
    static double best(const std::vector<std::string>& ids, const ValueDict& grades, bool warned, bool* possible)
    {
        std::array<double, 9> top{};
        std::array<bool, 9> any{};
        std::array<bool, 9> anyFailing{};
        for (const std::string& id : ids) {
            // The first digit of an id is its category, "4201" being 4. The arrays have nine
            // places, so ids have to start with 0 to 8.
            const int category = id[0] - '0';
            const ValueString* grade = grades.stringForKey(id);
            const double v = kWeights[std::size_t(category)] * value(grade ? grade->getString() : "");
            // The check of any[] lets the first item of a category set the top score even when it
            // is negative. Comparing with the initial 0 alone would hide a category whose items
            // are all graded F.
            if (!any[std::size_t(category)] || v > top[std::size_t(category)]) {
                top[std::size_t(category)] = v;
            }
            any[std::size_t(category)] = true;
            // Failing items are noted separately, since top[] keeps only the best score and the
            // warned outfit needs to know whether an F exists at all.
            anyFailing[std::size_t(category)] = anyFailing[std::size_t(category)] || (grade && *grade == "F");
        }
        // What can be left off counts only when it adds something. The hair in the next line is
        // not optional, so a bad grade for it lowers the base.
        const auto optional = [&](int c) { return any[std::size_t(c)] ? std::max(0.0, top[std::size_t(c)]) : 0.0; };
        const double base = (any[1] ? top[1] : 0) + optional(3) + optional(6) + optional(7) + optional(8);
        // The warned outfit has failing main garments and the best of everything else. Either
        // route costs 140: 2 x 70 for a dress, or (1 + 1) x 70 for a top and a bottom. With all
        // the rest graded A the base is 138, so the total is -2.
        if (warned) {
            const bool dress = anyFailing[2];
            const bool separates = anyFailing[4] && anyFailing[5];
            *possible = dress || separates;
            // The -1e9 stands for a route that isn't available, so that max() picks the other one.
            // If neither is, the result is hugely negative and *possible is false.
            const double dressRoute = dress ? kWeights[2] * -70 : -1e9;
            const double separatesRoute = separates ? (kWeights[4] + kWeights[5]) * -70 : -1e9;
            return base + std::max(dressRoute, separatesRoute);
        }
        *possible = any[2] || any[3] || any[4] || any[5];
        const double dress = any[2] ? top[2] : -1e9;
        // Top and bottom are each dropped when negative, so this route is at least 0 and beats a
        // dress with a negative score. That may leave nothing main worn, which the check below
        // puts right.
        const double separates = optional(4) + optional(5);
        // A coat counts as a main garment too, and its positive score is already part of the base.
        const bool mainWorn = (any[3] && top[3] > 0) || (any[4] && top[4] > 0) || (any[5] && top[5] > 0);
        double best = base + std::max(dress, separates);
        // When no main garment scores above 0, the base contains none of them, so adding the least
        // bad one counts it once. With a dress and a coat both graded F that is the coat, at -70
        // rather than -140. With no main garment at all, least stays at -1e9.
        if (!mainWorn && dress <= 0) {
            // Something main has to be worn: the least bad of them.
            double least = -1e9;
            for (int c : {2, 3, 4, 5}) {
                if (any[std::size_t(c)]) {
                    least = std::max(least, top[std::size_t(c)]);
                }
            }
            best = base + least;
        }
        return best;
    }
};

} // namespace

TEST_F(GeneratedData, CatalogueHoldsEveryIdTheScreensNameOverAllEightCategories)
{
    const engine::RefPtr<ValueDict> pristine = asset("defaultclothes.plist");
    std::size_t total = 0;
    for (std::size_t position = 0; position < ClothesKeys::kCategoryIds.size(); ++position) {
        const char* category = ClothesKeys::kCategoryIds[position];
        const ValueDict* items = pristine->dictForKey(category);
        ASSERT_NE(items, nullptr) << category;
        EXPECT_GE(items->count(), 20u) << category;
        total += items->count();
        for (const auto& entry : *items) {
            EXPECT_EQ(entry.key.size(), 4u) << entry.key;
            // The first digit has to match the category's place in kCategoryIds: "4012" gives '4'
            // - '1' = 3, the fourth category. The scoring code here finds an item's category from
            // that digit, so an item filed elsewhere would be scored wrongly.
            EXPECT_EQ(std::size_t(entry.key[0] - '1'), position) << entry.key << " in " << category;
        }
    }
    // Diary entry 15 asks for 420 owned; the twelve T-shirts come with the content update.
    EXPECT_GE(total, 440u);
    // Looked up in the file as generated, because the store adds these T-shirts at its first start
    // and would find them.
    for (const std::string& id : range(4201, 4212)) {
        EXPECT_EQ(pristine->dictForKey("shangyin")->dictForKey(id), nullptr) << id << " belongs to the content update";
    }

    std::vector<std::string> named = {"1055", "8060", "8069", "8023", "8027", "8059",
                                      "8067", "8068", "5005", "5008", "5039", "6103"};
    for (const auto& ids : {range(8049, 8058), range(8061, 8066), range(7100, 7104)}) {
        named.insert(named.end(), ids.begin(), ids.end());
    }
    for (const char* id :
         {"8001", "8002", "8005", "8008", "8009", "8010", "8011", "8013", "8015", "8017", "8019", "8020", "8021",
          "8024", "8026",
          // the description card's own drawings
          "1029", "1030", "1034", "1036", "1039", "1041", "1042", "1043", "1045", "1049", "2009", "2010", "2041",
          "3001", "3004", "3005", "3006", "3011", "3013", "3014", "3015", "4002", "6016", "7004", "7012", "7015",
          "7016", "7017", "7019", "7020", "7021", "7022", "7024", "7030", "7031", "7038", "7039", "7040", "7043",
          "7047", "7050", "7052", "7053", "7054", "8023", "8027", "8032", "8040",
          // both outfit sets of the diary
          "1035", "3012", "3013", "4034", "5029", "6007", "7048", "8019", "8046", "1037", "2006", "6023", "7056",
          "8017", "8018", "8044"}) {
        named.push_back(id);
    }
    // Asked of the store, not of the file, since that is where the screens get their entries.
    for (const std::string& id : named) {
        EXPECT_NE(entryOf(id), nullptr) << id;
    }

    // The diary's awards exist and cannot be bought.
    for (const char* id : {"8001", "8007", "8012", "8014", "8047", "8039", "8040", "2101", "8110", "8114", "5107",
                           "8021", "8041", "4109", "8108", "2110", "4122", "5122", "8104", "1109", "5102"}) {
        ASSERT_NE(entryOf(id), nullptr) << id;
        EXPECT_EQ(text(entryOf(id), "price"), "9999999") << id;
        EXPECT_EQ(text(entryOf(id), "hasbuy"), "NO") << id;
    }
}

TEST_F(GeneratedData, EveryEntryHasItsFieldsAndAFairPrice)
{
    const ValueDict* all = store()->getClothesDic();
    int cheap = 0;
    for (const auto& [id, value] : *all) {
        // A value of another type gives a null pointer here, and the assertion then names the id.
        const auto* entry = dynamic_cast<const ValueDict*>(value.get());
        ASSERT_NE(entry, nullptr) << id;
        const std::string parts = text(entry, "parts");
        EXPECT_TRUE(parts == "1" || parts == "2" || parts == "3") << id;
        for (const char* key : {"position", "desPosition"}) {
            // Starting at -1 makes a coordinate that couldn't be read fail the range check as
            // well.
            int x = -1, y = -1;
            char tail = 0;
            // The trailing %c catches leftovers: "320,480" converts 2 values, "320,480x" converts
            // 3 and "320" only 1, so exactly 2 means a clean pair.
            EXPECT_EQ(std::sscanf(text(entry, key).c_str(), "%d,%d%c", &x, &y, &tail), 2) << id << " " << key;
            EXPECT_TRUE(x >= 0 && x <= 640 && y >= 0 && y <= 960) << id << " " << key << " " << text(entry, key);
        }
        // atof gives 0 for text that isn't a number, so a missing or unreadable scale fails here
        // too.
        EXPECT_GT(std::atof(text(entry, "scale").c_str()), 0.0) << id;
        EXPECT_NE(text(entry, "description"), "") << id;
        // Only the key has to be there; an empty requirement is accepted.
        EXPECT_NE(entry->stringForKey("requirement"), nullptr) << id;
        const std::string hasbuy = text(entry, "hasbuy");
        EXPECT_TRUE(hasbuy == "YES" || hasbuy == "NO") << id;

        const std::string price = text(entry, "price");
        ASSERT_TRUE(isNumber(price)) << id << " " << price;
        const int coins = std::atoi(price.c_str());
        const int number = std::atoi(id.c_str());
        // The T-shirts of the content update have fixed prices: the first seven can't be bought,
        // the last five cost 50000. They are handled before the general range, which 50000 would
        // break.
        if (number >= 4201 && number <= 4207) {
            EXPECT_EQ(price, "9999999") << id;
        } else if (number >= 4208 && number <= 4212) {
            EXPECT_EQ(price, "50000") << id;
        } else if (price != "9999999") {
            // Tasks pay 100 to 1000 coins: nothing but the five fixed T-shirts is out of reach.
            EXPECT_TRUE(coins >= 100 && coins <= 8000) << id << " costs " << coins;
            // Adds 1 when the comparison holds. T-shirts and items that aren't for sale never get
            // here, so only things a new player can really buy are counted.
            cheap += coins <= 400;
        }
    }
    // A new player with 200 coins and a few rewards has plenty to choose from.
    EXPECT_GE(cheap, 40);
}

TEST_F(GeneratedData, StarterWardrobeAgreesWithTheCatalogue)
{
    const std::vector<std::string> owned = ownedIds();
    ASSERT_FALSE(owned.empty());
    EXPECT_NE(std::find(owned.begin(), owned.end(), "1055"), owned.end()) << "the hair she starts in is owned";
    // A set drops duplicates, so equal sizes mean that no id is listed twice.
    EXPECT_EQ(std::set<std::string>(owned.begin(), owned.end()).size(), owned.size()) << "each id once";

    std::set<std::string> yes;
    for (const auto& [id, value] : *store()->getClothesDic()) {
        if (text(dynamic_cast<const ValueDict*>(value.get()), "hasbuy") == "YES") {
            yes.insert(id);
        }
    }
    // Ownership is kept in two places, the list of owned ids and the "hasbuy" flag of each entry.
    // Comparing whole sets finds a difference in either direction.
    EXPECT_EQ(yes, std::set<std::string>(owned.begin(), owned.end()));
    for (const std::string& id : owned) {
        EXPECT_NE(text(entryOf(id), "price"), "9999999") << id;
    }
    // No category of the picker opens onto an empty panel, and the diary's count of owned
    // clothes (25 for its first entry) still has most of its way to go.
    for (char category = '1'; category <= '8'; ++category) {
        EXPECT_TRUE(std::any_of(owned.begin(), owned.end(), [&](const std::string& id) { return id[0] == category; }))
            << "the starter wardrobe has nothing of category " << category;
    }
    // With at most 15 owned at the start, at least 10 are still to be collected for the first
    // entry's 25.
    EXPECT_LE(owned.size(), 15u);
}

// The game's own scoring, every garment drawing its lowest value: the best outfit a new player
// can put together from the starter wardrobe (the hair always worn, a dress or a top and a
// bottom) ranks task 1 B or better, however the draws fall. Each garment is scored alone, the
// best of each category is put on, and that outfit is scored whole.
TEST_F(GeneratedData, TheStarterWardrobeWinsTaskOneAtBOrBetterWithTheLowestDraws)
{
    const engine::RefPtr<ValueDict> before = store()->getBestMatchAtIndex(1); // a copy is stored
    Scoring scoring([] { return std::uint32_t(0); });                         // every draw at the bottom of its range
    scoring.setTask(store()->getNTaskByIndex(1).get());
    const auto categoryOf = [](const std::string& id) {
        return std::string(scoring::kCategoryWeights[std::size_t(id[0] - '1')].category);
    };
    // getTotalScore() takes no outfit, so the outfit is first stored as the best match of task 1.
    // Garments are keyed by category, so a second id of the same category would replace the first.
    const auto score = [&](const std::vector<std::string>& ids) {
        const engine::RefPtr<ValueDict> outfit = ValueDict::create();
        for (const std::string& id : ids) {
            outfit->setObject(ValueString::create(id), categoryOf(id));
        }
        store()->setBestMatch(outfit.get(), 1);
        return scoring.getTotalScore();
    };
    std::map<char, std::pair<std::string, float>> best; // by category: the id and its score
    for (const std::string& id : ownedIds()) {
        const float alone = score({id});
        // On a tie the item that comes first in the wardrobe stays.
        if (!best.count(id[0]) || alone > best[id[0]].second) {
            best[id[0]] = {id, alone};
        }
    }
    ASSERT_TRUE(best.count('1')) << "no hair";
    // A category with nothing owned counts as -1e9, so a missing top or bottom rules out the
    // separates and a missing dress rules out the dress. On equal scores the strict comparison
    // below takes the separates.
    const auto value = [&](char c) { return best.count(c) ? best[c].second : -1e9f; };
    const bool dress = value('2') > value('4') + value('5');
    std::vector<std::string> outfit = {best['1'].first};
    for (char c : std::string(dress ? "2" : "45")) {
        outfit.push_back(best[c].first);
    }
    for (char c : std::string("3678")) { // worn only when they add to the score
        if (best.count(c) && best[c].second > 0) {
            outfit.push_back(best[c].first);
        }
    }
    const float total = score(outfit);
    // Puts back the best match saved at the start, since the other tests of the suite use the same
    // store.
    store()->setBestMatch(before.get(), 1);
    std::string worn;
    for (const std::string& id : outfit) {
        worn += " " + id;
    }
    EXPECT_GE(total, scoring::kRankBFrom) << "the best starter outfit," << worn << ", scores " << total;
}

TEST_F(GeneratedData, TaskRecordsAreCompleteAndTheRewrittenLineExists)
{
    EXPECT_EQ(store()->taskCount(), 101);
    const std::vector<std::string> keys = {"index",   "title",    "dialog", "state",    "level",
                                           "grading", "topScore", "rank",   "bestMatch"};
    const engine::RefPtr<ValueDict> pristine = asset("defaulttasks.plist");
    for (int index = 1; index <= 101; ++index) {
        // The store supplies the key name for an index, but the record comes from the generated
        // file, so its starting values are checked as they were written.
        const ValueDict* record = pristine->dictForKey(store()->getAllTaskKeyNameByIndex(index)->getString());
        ASSERT_NE(record, nullptr) << index;
        // Both sides are lists, so the order of the keys has to match as well as their names.
        EXPECT_EQ(record->allKeys(), keys) << index;
        EXPECT_EQ(text(record, "index"), std::to_string(index));
        // Only the first task starts with state 1; the others start with 0.
        EXPECT_EQ(text(record, "state"), index == 1 ? "1" : "0") << index;
        EXPECT_EQ(text(record, "rank"), "0");
        EXPECT_NE(text(record, "title"), "");
        const auto* dialog = record->objectForKeyAs<ValueArray>("dialog");
        ASSERT_NE(dialog, nullptr) << index;
        EXPECT_TRUE(dialog->count() >= 4 && dialog->count() <= 12) << index << " has " << dialog->count();
        for (std::size_t i = 0; i < dialog->count(); ++i) {
            const auto* line = dialog->objectAtIndexAs<ValueDict>(i);
            ASSERT_NE(line, nullptr);
            EXPECT_NE(text(line, "name"), "(none)");
            EXPECT_NE(text(line, "content"), "(none)");
            // A line may go without an expression, but one that is given has to be a plain number.
            if (const ValueString* expression = line->stringForKey("expression")) {
                EXPECT_TRUE(isNumber(expression->getString())) << index;
            }
        }
    }
    // The content update rewrote line 9 of task 94 at this start; the pristine file already
    // says the same, so the dialogue reads the same before and after.
    const auto lineNine = [](const ValueDict* tasks) {
        const auto* dialog = tasks->dictForKey("task94")->objectForKeyAs<ValueArray>("dialog");
        return text(dialog->objectAtIndexAs<ValueDict>(8), "content");
    };
    EXPECT_EQ(lineNine(store()->getAllTaskDictionary()), "蓝蓝带大喵去了学校。");
    EXPECT_EQ(lineNine(pristine), "蓝蓝带大喵去了学校。");
}

TEST_F(GeneratedData, GradingLetsEveryTaskReachSAndPunishesWhatItsDialogueWarnsAgainst)
{
    ValueDict* catalogue = store()->getClothesDic(); // with the content update's T-shirts
    std::vector<std::string> all;
    for (const auto& entry : *catalogue) {
        all.push_back(entry.key);
    }
    const std::vector<std::string> owned = ownedIds();
    // Gathered over all the tasks: each T-shirt has to be graded in at least one of them, not in
    // every one.
    std::set<std::string> gradedTshirts;
    for (int index = 1; index <= 101; ++index) {
        SCOPED_TRACE("task " + std::to_string(index));
        const ValueDict* grades = store()->getGradingAtIndex(index);
        ASSERT_NE(grades, nullptr);
        for (const auto& [id, letter] : *grades) {
            const auto* grade = dynamic_cast<const ValueString*>(letter.get());
            ASSERT_NE(grade, nullptr) << id;
            EXPECT_TRUE(*grade == "A" || *grade == "B" || *grade == "C" || *grade == "F") << id;
            EXPECT_NE(catalogue->objectForKey(id), nullptr) << id << " is graded but not in the catalogue";
            if (id.rfind("42", 0) == 0 && std::atoi(id.c_str()) >= 4201 && std::atoi(id.c_str()) <= 4212) {
                gradedTshirts.insert(id);
            }
        }
        bool possible = false;
        // An A-graded hair and dress give 0.5 x 57.5 + 2 x 57.5 = 143.75, which is short of 160.
        // An A-graded coat adds 57.5 and brings the outfit to 201.25, so a task needs good grades
        // in several categories.
        EXPECT_GE(MeanScoring::best(all, *grades, false, &possible), 160.0) << "the best outfit does not reach S";
        EXPECT_TRUE(possible);
        // The same flag is overwritten by this call, so the result of the first call has to be
        // checked before it.
        const double warned = MeanScoring::best(all, *grades, true, &possible);
        EXPECT_TRUE(possible) << "nothing is what the dialogue warns against";
        EXPECT_LT(warned, 50.0) << "an outfit the dialogue warns against does not rank F";
        // Only the first task has to be winnable with the starter wardrobe alone; later ones may
        // need bought clothes.
        if (index == 1) {
            EXPECT_GE(MeanScoring::best(owned, *grades, false, &possible), 50.0) << "the starter wardrobe fails task 1";
        }
    }
    EXPECT_EQ(gradedTshirts.size(), 12u) << "the content update's T-shirts are graded too";
}

TEST_F(GeneratedData, AwardOnlyItemsAreUnbuyableAccessoriesOfTheCatalogue)
{
    const engine::RefPtr<ValueDict> notsale = asset("defaultnotsale.plist");
    ASSERT_FALSE(notsale->empty());
    int pool = 0;
    for (const auto& [id, value] : *notsale) {
        const auto* entry = dynamic_cast<const ValueDict*>(value.get());
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(id[0], '8') << id << " is not an accessory";
        ASSERT_NE(entryOf(id), nullptr) << id;
        EXPECT_EQ(text(entryOf(id), "price"), "9999999") << id;
        EXPECT_EQ(text(entryOf(id), "hasbuy"), "NO") << id;
        const std::string index = text(entry, "index");
        // The index is either "R", for the pool that is drawn from at random, or the number of the
        // one task that gives the award. Only the second kind needs a rank.
        if (index == "R") {
            ++pool;
        } else {
            ASSERT_TRUE(isNumber(index)) << id;
            EXPECT_TRUE(std::atoi(index.c_str()) >= 1 && std::atoi(index.c_str()) <= 101) << id;
            const std::string rank = text(entry, "rank");
            EXPECT_TRUE(rank == "S" || rank == "A" || rank == "B" || rank == "F") << id << " " << rank;
        }
    }
    // A draw of 0 to 50 has 51 outcomes, so a pool of 52 would hold an item that no draw reaches.
    EXPECT_LE(pool, 51) << "a draw of 0 to 50 picks from the pool";
}

TEST_F(GeneratedData, TheSmallTablesHoldWhatTheScreensRead)
{
    // These two files have to exist and be readable, but they start without entries.
    EXPECT_TRUE(asset("defaultachievement.plist")->empty());
    EXPECT_TRUE(asset("defaultfgrading.plist")->empty());

    const engine::RefPtr<ValueDict> language = asset("zh.plist");
    EXPECT_NE(text(language, "hasbuyed"), "(none)");
    EXPECT_NE(text(language, "nottosale"), "(none)");

    const engine::RefPtr<ValueDict> remarks = asset("tucao.plist");
    // The order of the keys is compared too, both for the ranks and for the eight remarks under
    // each.
    EXPECT_EQ(remarks->allKeys(), (std::vector<std::string>{"S", "A", "B", "F"}));
    for (const char* rank : {"S", "A", "B", "F"}) {
        const ValueDict* lines = remarks->dictForKey(rank);
        ASSERT_NE(lines, nullptr) << rank;
        EXPECT_EQ(lines->allKeys(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"})) << rank;
    }
    // The first and the last of the table, so that a shifted table shows.
    EXPECT_EQ(text(remarks->dictForKey("S"), "1"), "回头率百分之一百！");
    EXPECT_EQ(text(remarks->dictForKey("F"), "8"), "我就是来嘲笑你的。");
}
