/*
 * Builds the game's data tables as value trees from the manifest and writes them as property
 * lists. Each build function returns a fresh tree and touches no shared state; writeDataFiles
 * calls them all and sends the results through one Output. Only the catalogue needs placements,
 * which come either from a file or from standInPlacements. Loops follow the manifest's order,
 * grouped by category where the table needs it, because that order reaches the files.
 * checkPlacements reports problems but changes nothing, so the caller decides whether they are
 * fatal.
 */
#include "content/gen/data/DataFiles.h"

#include "content/gen/common/GameTables.h"
#include "content/gen/common/Grading.h"

#include "app/LocalizedStrings.h"
#include "data/DataFileKeys.h"
#include "dressing/OutfitRules.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistWriter.h"

#include <cstdio>

namespace content {

namespace {

using engine::make;
using engine::ValueArray;
using engine::ValueDict;
using engine::ValueString;

engine::RefPtr<ValueString> text(const std::string& value)
{
    return make<ValueString>(value);
}

void set(ValueDict& dict, const std::string& key, const std::string& value)
{
    dict.setObject(text(value), key);
}

std::string point(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

// The cat's remarks on an outfit, eight for each rank, as the appraisal shows them.
struct Remarks {
    const char* rank;
    std::array<const char*, 8> lines;
};

// buildRemarks uses each rank as a key and numbers its lines by position, so moving a line changes
// the number it is found under.
const std::array<Remarks, 4> kRemarks = {{
    {"S",
     {"回头率百分之一百！", "这搭配简直跟五花肉一样完美。", "哦不，这不是真的，蓝蓝已经不是大喵认识的蓝蓝了！",
      "果然没有辜负我平时对你的栽培。", "今天是月圆之夜吗，你的审美力量怎么升级了！",
      "不错，应该可以吸引不少美男。恭喜你，恋爱问题即将解决！", "咦，你是看了什么时尚杂志了吗，居然完美了。",
      "啧，难得看见你这么得体，连我都想跟你出去转转了。"}},
    {"A",
     {"不错嘛。", "矮油就是嘛，穿成这样的话我才有和你出去散步的兴趣。",
      "比平均水平略高一点，算你超常发挥吧，赏你一小片五花肉。", "嗯，差不多可以去解决恋爱问题了，不过小心输给美女哟。",
      "啧啧，这身打扮有点不忍心让你去给我买五花肉了。", "不知道姐姐会不会吐槽你诶，反正我是不会嫌弃你的。",
      "啊欧，是不是最近逛了下服装店出现了些许觉悟？", "你应该感到高兴，这已经超出你的正常水平了！"}},
    {"B",
     {"审美这道硬伤终于开始愈合了！", "马马虎虎，就凑合着看吧。", "不能因为一点点进步就自高自傲啊~",
      "总觉得还有点违和，可如果是蓝蓝的话那不是很正常的事吗？", "这么普通的搭配一定会被姐姐嫌弃的。",
      "这身衣服去买五花肉正合适，干其它的话一定会被比下去的。", "你就这点水平，差不多啦~",
      "这样穿的话我在人群里一定认不出你。"}},
    {"F",
     {"我觉得还是光着身子比较适合你。", "没有让你给我搭配衣服是我这辈子最幸运的事。", "审美与众不同真的不是你的错。",
      "你真的要穿成这样出门吗？不要把我带出去，太丢人了……", "哦漏，一定是我的起床方式不对，这个时候该回去再睡一觉。",
      "快去跟服装设计师住几天，说不定你的审美会改变的。", "原来除了五音不全你还有审美这道硬伤……",
      "我就是来嘲笑你的。"}},
}};

// Where each category's stand-in picture goes: roughly the part of the body it covers.
struct StandIn {
    int x, y;
};
// Indexed directly by an item's category. Entry 0 is a filler that lets category 1 sit at index 1;
// categories must stay within 0 to 8, and a new one needs an entry here.
constexpr std::array<StandIn, 9> kStandIns = {{
    {0, 0},
    {386, 94},
    {390, 240},
    {400, 230},
    {338, 242},
    {350, 470},
    {330, 640},
    {340, 860},
    {360, 300},
}};

} // namespace

// Pads to two digits only: 7 gives "task07", 10 gives "task10" and 101 gives "task101". buildTasks
// and buildGrading both use it, which keeps the keys of the two tables in step.
std::string taskKey(int index)
{
    char key[16];
    std::snprintf(key, sizeof key, index <= 9 ? "task0%d" : "task%d", index);
    return key;
}

// Rounds to three decimals, then strips zeros at the end but leaves one digit after the point:
// 0.85 goes from "0.850" to "0.85", and 1 from "1.000" to "1.0". A fourth decimal in a placements
// file is therefore lost in the catalogue.
std::string formatScale(float scale)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(scale));
    std::string value = buffer;
    // Looking at the character before the last zero stops the loop at "1.0"; without that test it
    // would go on to "1.".
    while (value.back() == '0' && value[value.size() - 2] != '.') {
        value.pop_back();
    }
    return value;
}

// Every manifest item first gets the position of its category, with the gift T-shirts' card
// position and scale 1. The T-shirts' own fixed positions come second.
Placements standInPlacements(const Manifest& manifest)
{
    Placements placements;
    for (const ClothesItem& item : manifest.clothes) {
        const StandIn& at = kStandIns[static_cast<std::size_t>(item.category)];
        placements[item.id] = {at.x, at.y, tables::kGiftTshirtCardX, tables::kGiftTshirtCardY, 1.0f};
    }
    // Has to run after the loop above, since it overwrites the category position of T-shirts that
    // are in the manifest. It also adds the ids in the range that the manifest does not list.
    for (int id = tables::kFirstGiftTshirt; id <= tables::kLastGiftTshirt; ++id) {
        placements[std::to_string(id)] = {tables::kGiftTshirtX, tables::kGiftTshirtY, tables::kGiftTshirtCardX,
                                          tables::kGiftTshirtCardY, 1.0f};
    }
    return placements;
}

// Gathers one message per problem instead of stopping at the first, so a single run shows them
// all. Placements for ids that the manifest does not have are not reported.
std::vector<std::string> checkPlacements(const Manifest& manifest, const Placements& placements)
{
    std::vector<std::string> problems;
    for (const ClothesItem& item : manifest.clothes) {
        const auto found = placements.find(item.id);
        if (found == placements.end()) {
            problems.push_back("item " + item.id + " (" + item.name +
                               ") has no placement: its pictures were not drawn");
            // There is no placement to compare, so the fixed-position checks below must be
            // skipped.
            continue;
        }
        const ItemPlacement& p = found->second;
        // Ids must start with a number: std::stoi throws on other text, which ends the check
        // instead of adding a problem.
        const int id = std::stoi(item.id);
        // The scale is compared as the text the catalogue will hold, so 1.0004 counts as "1.0" and
        // float rounding raises no false alarm.
        if (id >= tables::kFirstGiftTshirt && id <= tables::kLastGiftTshirt &&
            (p.x != tables::kGiftTshirtX || p.y != tables::kGiftTshirtY || p.cardX != tables::kGiftTshirtCardX ||
             p.cardY != tables::kGiftTshirtCardY || formatScale(p.cardScale) != "1.0")) {
            problems.push_back("T-shirt " + item.id + " is placed at " + point(p.x, p.y) + ", card " +
                               point(p.cardX, p.cardY) + " scale " + formatScale(p.cardScale) +
                               "; the content update gives it 331,229, card 289,360, scale 1.0");
        }
        const OutfitRules::DesignPoint hair = OutfitRules::kDefaultHairAt;
        // This item's position is fixed by the outfit rules, so the drawn placement has to agree
        // with them exactly; its card position and scale are free.
        if (item.id == ClothesCategory::kDefaultHair && (p.x != hair.x || p.y != hair.y)) {
            problems.push_back("hair " + item.id + " is placed at " + point(p.x, p.y) + "; the game draws it at " +
                               point(hair.x, hair.y) + " before anything is picked");
        }
    }
    return problems;
}

// Makes two levels, category id and then item id, by going through the whole manifest once per
// category. Items keep their manifest order within a category.
DictPtr buildCatalogue(const Manifest& manifest, const Placements& placements)
{
    const DictPtr catalogue = make<ValueDict>();
    // A category without items still gets its key, with an empty dictionary under it.
    for (int category = 1; category <= 8; ++category) {
        const DictPtr items = make<ValueDict>();
        for (const ClothesItem& item : manifest.clothes) {
            if (item.category != category || !item.inCatalogue) {
                continue;
            }
            const auto found = placements.find(item.id);
            // An item without a placement gets the defaults, position 0,0 and scale 1.0, so the
            // file can still be written; checkPlacements is what reports the gap.
            const ItemPlacement p = found == placements.end() ? ItemPlacement{} : found->second;
            const DictPtr entry = make<ValueDict>();
            set(*entry, ClothesKeys::kParts, std::to_string(item.parts));
            set(*entry, ClothesKeys::kPosition, point(p.x, p.y));
            set(*entry, ClothesKeys::kScale, formatScale(p.cardScale));
            set(*entry, ClothesKeys::kDesPosition, point(p.cardX, p.cardY));
            set(*entry, ClothesKeys::kDescription, item.description);
            set(*entry, ClothesKeys::kPrice, std::to_string(item.price));
            set(*entry, ClothesKeys::kHasBuy, item.ownedAtStart ? ClothesKeys::kYes : ClothesKeys::kNo);
            set(*entry, ClothesKeys::kRequirement, "");
            items->setObject(entry, item.id);
        }
        catalogue->setObject(items, ClothesCategory::idOfTag(category));
    }
    return catalogue;
}

// Lists the ids of the items owned at the start, as one array under a single key.
DictPtr buildOwnership(const Manifest& manifest)
{
    const auto owned = make<ValueArray>();
    // In category order, as a player who had bought them one category after another would have.
    for (int category = 1; category <= 8; ++category) {
        for (const ClothesItem& item : manifest.clothes) {
            // inCatalogue is not consulted here, so an item kept out of the catalogue is still
            // listed when it is marked as owned.
            if (item.category == category && item.ownedAtStart) {
                owned->addObject(text(item.id));
            }
        }
    }
    const DictPtr root = make<ValueDict>();
    root->setObject(owned, ClothesKeys::kBuyedArray);
    return root;
}

// Combines the manifest's texts and starting state with the blank progress of a new game: level,
// top score and rank are "0", and the grading and best match are empty dictionaries. Numbers are
// stored as strings, like the other values in these tables.
DictPtr buildTasks(const Manifest& manifest)
{
    const DictPtr tasks = make<ValueDict>();
    for (const TaskDef& task : manifest.tasks) {
        const auto dialog = make<ValueArray>();
        for (const DialogueLine& line : task.lines) {
            const DictPtr entry = make<ValueDict>();
            set(*entry, TaskKeys::kLineName, line.name);
            // A line without an expression gets no such key at all, rather than an empty string.
            if (!line.expression.empty()) {
                set(*entry, TaskKeys::kLineExpression, line.expression);
            }
            set(*entry, TaskKeys::kLineContent, line.content);
            dialog->addObject(entry);
        }
        const DictPtr record = make<ValueDict>();
        set(*record, TaskKeys::kIndex, std::to_string(task.index));
        set(*record, TaskKeys::kTitle, task.title);
        record->setObject(dialog, TaskKeys::kDialog);
        set(*record, TaskKeys::kState, std::to_string(task.state));
        set(*record, TaskKeys::kLevel, "0");
        // Each record gets its own empty dictionary; sharing one would tie the tasks together if
        // it were ever filled in.
        record->setObject(make<ValueDict>(), TaskKeys::kGrading);
        set(*record, TaskKeys::kTopScore, "0");
        set(*record, TaskKeys::kRank, "0");
        record->setObject(make<ValueDict>(), TaskKeys::kBestMatch);
        tasks->setObject(record, taskKey(task.index));
    }
    return tasks;
}

// Asks gradeFor about every pair of task and item and stores the letter as a one-character string
// under the item's id.
DictPtr buildGrading(const Manifest& manifest)
{
    const DictPtr grading = make<ValueDict>();
    for (const TaskDef& task : manifest.tasks) {
        const DictPtr grades = make<ValueDict>();
        // Every item, the content update's T-shirts included: the update copies this file over
        // the player's when it adds them.
        for (const ClothesItem& item : manifest.clothes) {
            // A zero character means that the item has no grade for this task, and it is then left
            // out. A task without any graded item still gets its key, with an empty dictionary.
            if (const char grade = gradeFor(item, task)) {
                set(*grades, item.id, std::string(1, grade));
            }
        }
        grading->setObject(grades, taskKey(task.index));
    }
    return grading;
}

// Keyed by the award's item id, in the manifest's order; index and rank are copied as the manifest
// has them.
DictPtr buildNotSale(const Manifest& manifest)
{
    const DictPtr notsale = make<ValueDict>();
    for (const AwardDef& award : manifest.awards) {
        const DictPtr entry = make<ValueDict>();
        set(*entry, "index", award.index);
        set(*entry, "rank", award.rank);
        notsale->setObject(entry, award.id);
    }
    return notsale;
}

DictPtr buildLanguage()
{
    const DictPtr language = make<ValueDict>();
    set(*language, LocalizedStrings::kOwnedKey, "已拥有");
    set(*language, LocalizedStrings::kNotForSaleKey, "非卖品");
    return language;
}

// Turns the table above into rank, then line number, then text. Numbering starts at 1, so the
// eight lines of a rank have the keys "1" to "8".
DictPtr buildRemarks()
{
    const DictPtr remarks = make<ValueDict>();
    for (const Remarks& rank : kRemarks) {
        const DictPtr lines = make<ValueDict>();
        for (std::size_t i = 0; i < rank.lines.size(); ++i) {
            set(*lines, std::to_string(i + 1), rank.lines[i]);
        }
        remarks->setObject(lines, rank.rank);
    }
    return remarks;
}

// Writes the files one after another; an exception stops the run there and leaves the files
// already written in place.
void writeDataFiles(const Manifest& manifest, const Placements& placements, Output& out)
{
    const auto write = [&](const std::string& name, const DictPtr& dict) {
        out.writeBytes(name, engine::PlistWriter::serialize(dict));
    };
    // The pristine copies the first run copies, then the two tables that stay assets.
    const auto pristine = [&](const char* name, const DictPtr& dict) {
        // The prefix is added to the same name constant the data store uses, so a renamed data
        // file changes in both places.
        write(std::string(DataFiles::kPristinePrefix) + name, dict);
    };
    pristine(DataFiles::kClothes, buildCatalogue(manifest, placements));
    pristine(DataFiles::kClothesBuyed, buildOwnership(manifest));
    pristine(DataFiles::kTasks, buildTasks(manifest));
    pristine(DataFiles::kGrading, buildGrading(manifest));
    pristine(DataFiles::kNotSale, buildNotSale(manifest));
    // This table and the next start empty, but are written all the same so that each has a
    // pristine copy.
    pristine(DataFiles::kAchievement, make<ValueDict>());
    pristine(DataFiles::kFGrading, make<ValueDict>());
    write(LocalizedStrings::kTableName, buildLanguage());
    write(DataFiles::kTucao, buildRemarks());
}

} // namespace content
