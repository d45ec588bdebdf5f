#include "data/DicManager.h"

#include "app/TextHelpers.h"
#include "data/DataFileKeys.h"
#include "data/FileCopy.h"
#include "data/PlistFiles.h"
#include "data/SettingsKeys.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/director/TransitionScene.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PlistReader.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

// Holds the one reference that keeps the manager alive. It is null before the first
// shareDicManager and after resetForTesting, so code that reads it directly has to test it.
engine::RefPtr<DicManager>& instance()
{
    static engine::RefPtr<DicManager> manager;
    return manager;
}

engine::SettingsStore& settings()
{
    return engine::SettingsStore::shared();
}

// The content update: twelve T-shirts, "4201" ... "4212". The first seven are the daily gifts
// of a week of play and cannot be bought; the other five cost 50000 coins.
constexpr int kFirstTshirt = 4201;
// Also sizes the description table. A table with fewer texts than this would still compile and end
// in null pointers, which text() must not be given, so raise the count and add the texts together.
constexpr int kTshirtCount = 12;
constexpr int kGiftTshirts = 7;
constexpr const char* kTshirtPrice = "50000";
constexpr const char* kTshirtPosition = "331,229";
constexpr const char* kTshirtDesPosition = "289,360";
constexpr const char* kTshirtParts = "1";
constexpr const char* kTshirtScale = "1.0";
constexpr std::array<const char*, kTshirtCount> kTshirtDescriptions = {
    "机器人动作大片首映的应援T恤。蓝蓝穿着它去看首映，大家这才发现她支持的居然是反派！",
    "白羊座和属羊的人最爱的T恤，胸前的小羊萌萌的。蓝蓝说，这只小羊就是她自己。",
    "印着著名卡通动物的T恤。大喵怎么也想不通，蓝蓝为什么要把比它还奇怪的生物穿在身上。",
    "限量版小黄鸡T恤，其实是大黄鸭巡游时的山寨纪念品，可蓝蓝觉得它比大黄鸭还要可爱。",
    "旅行纪念T恤，胸前写着“Go and see the world”。蓝蓝穿上它，就想去外面的世界看一看。",
    "世界杯来了，桑巴跳起来！蓝蓝带上大喵，一起为她支持的球队加油。",
    "超级英雄T恤：年轻就是无敌！蓝蓝穿上它，出发去拯救世界。",
    "时尚大牌的小鹿印花卫衣，走到哪里都大受欢迎，是蓝蓝打造明星范儿的必备单品。",
    "暑假带着卡通小熊和小兔一起自驾出游，蓝蓝只盼着一路上千万别堵车。",
    "印着可爱卡通小猫的T恤，面料轻薄，夏天穿最舒服。大喵看了也想要一件。",
    "仿照著名的城市爱心标语设计的T恤。蓝蓝穿上它，一脸得意的样子。",
    "蓝蓝和大喵最完美的一张合影，大喵难得这么配合。感谢摄影师！",
};

// The dialogue line the update rewrites at every start: line nine of task 94.
constexpr const char* kRewrittenTaskKey = "task94";
constexpr std::size_t kRewrittenLine = 8; // counted from 0
constexpr const char* kRewrittenContent = "蓝蓝带大喵去了学校。";

// The probe the first-run copy looks for before making sure the writable directory exists.
constexpr const char* kPrivateDocumentsProbe = "//PrivateDocuments//";

// The data files hold numbers as text too, so states, ranks, levels and prices all pass through
// here on their way into a dictionary.
engine::ValueString* text(const std::string& value)
{
    return engine::ValueString::create(value);
}

// Setting a key in the result leaves the source's own entries as they were. setEntryField and
// setBestMatch rely on that.
engine::RefPtr<engine::ValueDict> copyOf(const engine::ValueDict* source)
{
    auto copy = engine::make<engine::ValueDict>();
    addEntriesFromDictionary(source, copy);
    return copy;
}

// Lets a plain pointer outlive the RefPtr it came from: the extra retain is paid back when the
// autorelease pool drains. A caller that wants the dictionary for longer must hold a reference, as
// loadOnce does by storing it in its field.
engine::ValueDict* autoreleased(const engine::RefPtr<engine::ValueDict>& dict)
{
    dict->retain();
    dict->autorelease();
    return dict.get();
}

// A missing entry or price counts as 0, so such an item sorts in front of the priced ones instead
// of dropping out of the list.
int priceOf(const engine::ValueDict* category, const std::string& id)
{
    const engine::ValueDict* entry = category->dictForKey(id);
    const engine::ValueString* price = entry ? entry->stringForKey(ClothesKeys::kPrice) : nullptr;
    return price ? price->intValue() : 0;
}

// The task records' "state", or none (logged) for a record that has none.
std::optional<int> stateOf(const engine::Ref* value, const std::string& key)
{
    // A value that is null or not a dictionary casts to null, and so takes the same logged way out
    // as a record without a state.
    const auto* record = dynamic_cast<const engine::ValueDict*>(value);
    const engine::ValueString* state = record ? record->stringForKey(TaskKeys::kState) : nullptr;
    if (!state) {
        engine::log("TASKS: the task %s has no \"%s\"; it is skipped", key.c_str(), TaskKeys::kState);
        return std::nullopt;
    }
    return state->intValue();
}

// The previous generation of a data file ("NAME.bak"), when it is there and reads whole.
struct PreviousGeneration {
    // The text exactly as read, for putting the file back unchanged; the parsed form beside it
    // serves callers that go on from memory.
    std::string bytes;
    engine::PlistResult read;
};

std::optional<PreviousGeneration> readPreviousGeneration(const std::string& path)
{
    const std::string previous = path + engine::kPreviousSuffix;
    std::optional<std::string> bytes = engine::FileUtils::isFileExist(previous)
                                           ? engine::FileUtils::shared().getDataFromFile(previous)
                                           : std::nullopt;
    if (!bytes) {
        return std::nullopt;
    }
    // Parsed even for the caller that only writes the bytes back: a backup that is itself damaged
    // must count as absent, so that the pristine copy gets its turn.
    engine::PlistResult read = engine::PlistReader::readText(*bytes);
    if (!read.ok()) {
        return std::nullopt;
    }
    return PreviousGeneration{std::move(*bytes), std::move(read)};
}

} // namespace

// Singleton

DicManager* DicManager::shareDicManager()
{
    engine::RefPtr<DicManager>& manager = instance();
    if (!manager) {
        manager = engine::make<DicManager>();
    }
    return manager.get();
}

// The next shareDicManager builds a new manager with empty caches, which reads the files again and
// may report a save failure once more.
void DicManager::resetForTesting()
{
    instance().reset();
}

DicManager::DicManager() : categoryIds_(engine::make<engine::ValueArray>())
{
    for (const char* id : ClothesKeys::kCategoryIds) {
        categoryIds_->addObject(text(id));
    }
    // Every save of the player's data (data files, the first-run copies, the settings) reports
    // its failure here, through the singleton as it is then.
    engine::setSaveFailureHandler([](const std::string& path, const std::string& reason) {
        // Asks the holder rather than shareDicManager, so that a failure reported after a reset
        // does not create a manager just to show a message.
        if (DicManager* manager = instance().get()) {
            manager->reportSaveFailure(path, reason);
        }
    });
}

// Start-up

void DicManager::manageData()
{
    moveDefaultDataToPrivateDocuments();
    getClothesDictionary();
    getHasBuyedDictionary();
    getAllTaskDictionary();
    getAllGradingDictionary();
    finishPaidVerdict();
    setAppraisingTaskToAppraised();
    countTaskAtTheBeginning();
    defaultMoneySetting();
    checkTshirtUpdate();
    // Last: the content update may have brought items that an earlier start owned already.
    reconcileOwnership();
}

// Gives each writable file that is missing its content, first from its previous generation, then
// from the pristine asset. Files that are present are not opened here; damage in them is dealt
// with by loadDataFile.
void DicManager::moveDefaultDataToPrivateDocuments()
{
    if (!FileCopy::isFileExist(kPrivateDocumentsProbe)) {
        engine::FileUtils::createDirectory(getSaveFilePath());
    }
    // Saves that a crash interrupted leave their temporary files behind; each may be as large as
    // the file it was replacing.
    if (const int removed = engine::removeStaleTemporaryFiles(getSaveFilePath())) {
        engine::log("DATA: removed %d temporary files left by interrupted saves", removed);
    }
    for (const char* name : DataFiles::kAll) {
        if (FileCopy::isFileExist(name)) {
            continue;
        }
        // Gone after it was saved at least once (put back from its previous generation on a disk
        // that was full, or removed by hand): the player's own last state, not the pristine one.
        const std::string path = getSaveFilePath() + name;
        if (const std::optional<PreviousGeneration> previous = readPreviousGeneration(path)) {
            // When this write fails, control falls through to the pristine copy below.
            if (engine::writeFileAtomically(path, previous->bytes)) {
                engine::log("DATA: %s is missing; put back from its previous generation %s%s", name, name,
                            engine::kPreviousSuffix);
                continue;
            }
        }
        // The names pair up by prefix: "defaultclothes.plist" is copied to "clothes.plist".
        FileCopy(std::string(DataFiles::kPristinePrefix) + name, name);
    }
}

// Only an empty text means that no balance was ever stored. A player who has spent everything has
// "0", which is not empty, and gets no second starting sum.
void DicManager::defaultMoneySetting()
{
    if (getMoney()->getString().empty()) {
        setMoney(kStartingMoney);
    }
}

namespace {

// One grade for one of the ids 4201 to 4212, in whichever task, is enough. A value that is not a
// dictionary fails the loop condition at once and is passed over.
bool gradesAnyTshirt(const engine::ValueDict* grading)
{
    for (const engine::ValueDict::Entry& task : *grading) {
        const auto* grades = dynamic_cast<const engine::ValueDict*>(task.value.get());
        for (int i = 0; grades && i < kTshirtCount; ++i) {
            if (grades->objectForKey(std::to_string(kFirstTshirt + i))) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Brings older data up to the content update in three steps: catalogue, grading tables, dialogue
// line. Each step tests its own data instead of a shared version mark, so a start that was cut
// short is completed by the next one.
void DicManager::checkTshirtUpdate()
{
    engine::ValueDict* catalogue = getClothesDictionary();
    // The first id stands for all twelve, since one pass adds them together and saves once
    // afterwards.
    if (!getClothesDic()->objectForKey(std::to_string(kFirstTshirt))) {
        engine::ValueDict* tops = catalogue->dictForKey(ClothesKeys::kTops);
        if (!tops) {
            engine::log("CLOTHES: the catalogue has no \"%s\"; the new T-shirts are not added",
                        ClothesKeys::kTops);
        } else {
            for (int i = 0; i < kTshirtCount; ++i) {
                engine::ValueDict* entry = engine::ValueDict::create();
                entry->setObject(text(kTshirtDesPosition), ClothesKeys::kDesPosition);
                entry->setObject(text(kTshirtDescriptions[i]), ClothesKeys::kDescription);
                entry->setObject(text(ClothesKeys::kNo), ClothesKeys::kHasBuy);
                entry->setObject(text(kTshirtParts), ClothesKeys::kParts);
                entry->setObject(text(kTshirtPosition), ClothesKeys::kPosition);
                // Indexes 0 to 6 get the price that marks an item as not for sale, 7 to 11 the
                // coin price: 4207 is the last gift and 4208 the first shirt that can be bought.
                entry->setObject(text(i < kGiftTshirts ? ClothesKeys::kNotForSalePrice : kTshirtPrice),
                                 ClothesKeys::kPrice);
                entry->setObject(text(""), ClothesKeys::kRequirement);
                entry->setObject(text(kTshirtScale), ClothesKeys::kScale);
                tops->setObject(entry, std::to_string(kFirstTshirt + i));
            }
            catalogue->setObject(tops, ClothesKeys::kTops);
            saveDictionary();
        }
    }
    // The grading tables that came with the T-shirts grade them too. Told by the tables
    // themselves rather than by the catalogue: a copy that failed, or a crash before it, leaves
    // the older tables, which the next start then replaces. The table in memory keeps its
    // content until the next start.
    if (!gradesAnyTshirt(getAllGradingDictionary())) {
        FileCopy(std::string(DataFiles::kPristinePrefix) + DataFiles::kGrading, DataFiles::kGrading);
    }

    engine::ValueDict* tasks = getAllTaskDictionary();
    const engine::ValueDict* record = tasks->dictForKey(kRewrittenTaskKey);
    const auto* dialog = record ? record->objectForKeyAs<engine::ValueArray>(TaskKeys::kDialog) : nullptr;
    // Record, dialogue and line may each be absent or of another type. Every link passes null on,
    // so the single test below covers them all.
    engine::ValueDict* line = dialog ? dialog->objectAtIndexAs<engine::ValueDict>(kRewrittenLine) : nullptr;
    if (!line) {
        engine::log("TASKS: %s has no dialogue line %zu; its text is not updated", kRewrittenTaskKey,
                    kRewrittenLine + 1);
        return;
    }
    const engine::ValueString* content = line->stringForKey(TaskKeys::kLineContent);
    if (!content || content->getString() != kRewrittenContent) {
        line->setObject(text(kRewrittenContent), TaskKeys::kLineContent);
    }
    writeToFile(tasks, DataFiles::kTasks, true);
}

// Files

std::string DicManager::getSaveFilePath() const
{
    // The leading :: picks the free function of the same name; without it this method would call
    // itself without end.
    return ::getSaveFilePath();
}

// Reads a writable file and falls back step by step: its previous generation, the pristine asset,
// and last the dictionary of a failed read. The result is autoreleased and is not null, which the
// getters count on. A missing file is replaced in memory only, while a damaged one is also
// replaced on disk if it could be moved away.
engine::ValueDict* DicManager::loadDataFile(const std::string& fileName)
{
    const std::string path = getSaveFilePath() + fileName;
    engine::PlistResult loaded = engine::PlistReader::readFile(path);
    if (loaded.ok()) {
        return autoreleased(loaded.dict);
    }
    const std::string pristine = std::string(DataFiles::kPristinePrefix) + fileName;
    // Overwrites loaded, so the message about the damaged file has to be logged before this is
    // called.
    auto readPristine = [&] {
        loaded = engine::PlistReader::readFile(pristine);
        if (!loaded.ok()) {
            engine::log("DATA: the pristine copy %s cannot be read (%s); %s starts empty", pristine.c_str(),
                        loaded.message.c_str(), fileName.c_str());
        }
        // Reached after a failed read as well, so the reader must supply a dictionary even then;
        // autoreleased would otherwise dereference null.
        return autoreleased(loaded.dict);
    };
    if (loaded.status == engine::PlistStatus::Missing) {
        // Its first-run copy failed (a full disk) or it was removed since. An empty record here
        // would be written over the wardrobe by the first save; its previous generation or the
        // pristine one is not.
        if (std::optional<PreviousGeneration> previous = readPreviousGeneration(path)) {
            engine::log("DATA: %s is missing; using its previous generation %s%s in memory", fileName.c_str(),
                        fileName.c_str(), engine::kPreviousSuffix);
            return autoreleased(previous->read.dict);
        }
        engine::log("DATA: %s is missing; using the pristine copy in memory", fileName.c_str());
        return readPristine();
    }

    // The file holds something that is not a property list: perhaps the player's progress
    // behind a damaged byte. Keep it for whoever can mend it, and go on with the previous
    // generation, which lost at most the last change, or else the pristine copy.
    const std::string aside = engine::moveFileAside(path);
    const std::string where = aside.empty() ? "cannot be moved aside" : "moved aside to " + aside;
    if (std::optional<PreviousGeneration> previous = readPreviousGeneration(path)) {
        // Put back on disk, so that the files read at each use find it there too.
        if (!aside.empty()) {
            // Only done once the damaged file has been moved away. Written while it still stood at
            // this path, the backup would take the place of the bytes that are to be kept.
            engine::writeFileAtomically(path, previous->bytes);
        }
        engine::log("DATA: %s is damaged (%s), %s; using its previous generation %s%s", fileName.c_str(),
                    loaded.message.c_str(), where.c_str(), fileName.c_str(), engine::kPreviousSuffix);
        return autoreleased(previous->read.dict);
    }
    // The damaged file still occupies the path, so the pristine copy is not written over it and
    // serves from memory alone.
    if (aside.empty()) {
        engine::log("DATA: %s is damaged (%s) and %s; using the pristine copy in memory", fileName.c_str(),
                    loaded.message.c_str(), where.c_str());
        return readPristine();
    }
    engine::log("DATA: %s is damaged (%s), %s; using the pristine copy", fileName.c_str(),
                loaded.message.c_str(), where.c_str());
    FileCopy(pristine, fileName);
    // Reads the fresh copy back to learn whether the copying worked. If it did not, the asset
    // itself is read and play goes on from memory.
    loaded = engine::PlistReader::readFile(path);
    return loaded.ok() ? autoreleased(loaded.dict) : readPristine();
}

// Tells the player once per manager; later failures return without a log line or a message, so a
// full disk does not bring up the bar at every save.
void DicManager::reportSaveFailure(const std::string& path, const std::string& reason)
{
    if (saveFailureTold_) {
        return;
    }
    // Set before the message is shown, so that another failure reported meanwhile returns at once.
    saveFailureTold_ = true;
    engine::logError("DATA: progress cannot be saved (%s: %s); playing on from memory", path.c_str(),
                     reason.c_str());
    showStatusTips(kCannotSaveMessage, true);
}

// Storing the autoreleased dictionary in the field takes the reference that keeps it. From then on
// all callers get the same object, so an edit made through one getter is seen by the next, saved
// or not.
engine::ValueDict* DicManager::loadOnce(engine::RefPtr<engine::ValueDict>& field, const char* fileName)
{
    if (!field) {
        field = loadDataFile(fileName);
    }
    return field.get();
}

engine::ValueDict* DicManager::getClothesDictionary()
{
    return loadOnce(clothes_, DataFiles::kClothes);
}

engine::ValueDict* DicManager::getHasBuyedDictionary()
{
    return loadOnce(hasBuyed_, DataFiles::kClothesBuyed);
}

engine::ValueDict* DicManager::getAllTaskDictionary()
{
    return loadOnce(tasks_, DataFiles::kTasks);
}

// Despite the name nothing is read from disk again: this returns the cached table, including
// changes not yet written.
engine::ValueDict* DicManager::refreshAllTaskDic()
{
    return getAllTaskDictionary();
}

engine::ValueDict* DicManager::getAllGradingDictionary()
{
    return loadOnce(grading_, DataFiles::kGrading);
}

// Writes both halves of the ownership data. The getters load on demand, so it may be called before
// either table has been used.
void DicManager::saveDictionary()
{
    writeToFile(getClothesDictionary(), DataFiles::kClothes, true);
    writeToFile(getHasBuyedDictionary(), DataFiles::kClothesBuyed, true);
}

// Look-ups

engine::ValueString* DicManager::getAllTaskKeyNameByIndex(int index) const
{
    // Numbers below ten are padded to two digits: 7 gives "task07", 12 gives "task12" and 100
    // gives "task100".
    return text(StringWithFormat(index <= 9 ? "task0%d" : "task%d", index));
}

// Returns null without logging when the task does not exist. Callers that want the log line go
// through taskRecordFor.
engine::ValueDict* DicManager::getTaskDictionaryAtIndex(int index)
{
    return getAllTaskDictionary()->dictForKey(getAllTaskKeyNameByIndex(index)->getString());
}

engine::ValueDict* DicManager::getGradingDictionaryAtIndex(int index)
{
    return getAllGradingDictionary()->dictForKey(getAllTaskKeyNameByIndex(index)->getString());
}

// The position counts from 0, one less than the first digit of the category's ids. Returns the
// live category of the catalogue, so edits to it are edits to the catalogue, or null after
// logging.
engine::ValueDict* DicManager::getFilesDicAtKeyArrayIndex(int position)
{
    // The cast turns a negative position into a huge index, so this relies on objectAtIndexAs
    // answering null for an index out of range, just as for a position past the last category.
    const auto* id = categoryIds_->objectAtIndexAs<engine::ValueString>(static_cast<std::size_t>(position));
    if (position < 0 || !id) {
        engine::log("CLOTHES: there is no category at position %d", position);
        return nullptr;
    }
    engine::ValueDict* category = getClothesDictionary()->dictForKey(id->getString());
    if (!category) {
        engine::log("CLOTHES: the catalogue has no \"%s\"", id->getCString());
    }
    return category;
}

std::optional<int> DicManager::categoryPositionOfId(const std::string& id) const
{
    // The first character decides: "4207" gives 4, hence position 3, which is "shangyin". A
    // leading 0 gives -1 and a leading 9 gives 8, and both are refused because positions run from
    // 0 to 7.
    const int position = substringToIndex(id.c_str(), 1)->intValue() - 1;
    if (position < 0 || position >= static_cast<int>(categoryIds_->count())) {
        engine::log("CLOTHES: \"%s\" is not a clothes id (it must start with 1 to 8)", id.c_str());
        return std::nullopt;
    }
    return position;
}

// Returns the whole category the id belongs to, whether or not the id is in it.
// getFileDicByFileName, one letter shorter, returns the single item.
engine::ValueDict* DicManager::getFilesDicByFileName(const std::string& id)
{
    const std::optional<int> position = categoryPositionOfId(id);
    return position ? getFilesDicAtKeyArrayIndex(*position) : nullptr;
}

engine::ValueDict* DicManager::getFileDicByFileName(const std::string& id)
{
    engine::ValueDict* category = getFilesDicByFileName(id);
    return category ? category->dictForKey(id) : nullptr;
}

engine::ValueString* DicManager::getFontName() const
{
    return text(kFontName);
}

// Services

void DicManager::playEffect(const std::string& soundFile)
{
    // The setting is stored the other way round: true means that sound is switched off.
    if (settings().getBool(SettingsKeys::kCloseAudio)) {
        return;
    }
    engine::Audio::shared().preloadEffect(soundFile);
    engine::Audio::shared().playEffect(soundFile);
}

namespace {

// The status bar's z-order in the scene: over the screen and its frame, under nothing the
// screens add to the scene themselves.
constexpr int kStatusBarZ = 50;

// The scene a message belongs to: the running one, or, while a transition runs, the scene coming
// in (a bar added to the transition itself would vanish with it).
engine::Scene* sceneForMessages()
{
    engine::Scene* running = engine::Director::shared().getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(running)) {
        return transition->getInScene();
    }
    return running;
}

} // namespace

// One bar serves the whole game and moves to whichever scene is current. The first message starts
// it with showStatusMessage; later ones use changeMessge, because the bar may still be busy with
// the one before.
void DicManager::showStatusTips(const std::string& text, bool hide)
{
    const bool first = !statusBar_;
    if (first) {
        statusBar_ = CustomStatueBar::create();
        // The member stays null after a failure, so the next message tries again to make the bar.
        if (!statusBar_) {
            engine::log("STATUS: the status bar cannot be made; \"%s\" is not shown", text.c_str());
            return;
        }
    } else if (statusBar_->getParent()) {
        // Keep its actions: changeMessge stops what it must itself.
        statusBar_->removeFromParentAndCleanup(false);
    }
    if (engine::Scene* scene = sceneForMessages()) {
        scene->addChild(statusBar_.get(), kStatusBarZ);
    } else {
        // The bar is still given its text below, only without a parent; the next call then finds
        // nothing to remove it from.
        engine::log("STATUS: no scene runs to show \"%s\" in", text.c_str());
    }
    if (first) {
        statusBar_->showStatusMessage(text, hide);
    } else {
        statusBar_->changeMessge(text, hide);
    }
}

// Clothes catalogue and ownership

engine::ValueDict* DicManager::getClothesDic()
{
    // A new flat dictionary from id to entry on each call: adding or removing an item in it does
    // not reach the catalogue. Categories cannot overwrite one another's items, because their ids
    // differ in the first digit.
    engine::ValueDict* all = engine::ValueDict::create();
    for (const engine::ValueDict::Entry& category : *getClothesDictionary()) {
        addEntriesFromDictionary(dynamic_cast<const engine::ValueDict*>(category.value.get()), all);
    }
    return all;
}

// Gives the ids of one category from cheapest to dearest, with the items not for sale last because
// of their price. Returns null if there is no such category.
engine::ValueArray* DicManager::getFileNamesWithPriceAescAtKeyArrayIndex(int position)
{
    const engine::ValueDict* category = getFilesDicAtKeyArrayIndex(position);
    if (!category) {
        return nullptr;
    }
    std::vector<std::pair<std::string, int>> ids;
    ids.reserve(category->count());
    for (const engine::ValueDict::Entry& entry : *category) {
        ids.emplace_back(entry.key, priceOf(category, entry.key));
    }
    // This exchange sort, not a stable one: items of equal price come out in the order it
    // leaves them, which the wardrobe pages have always shown.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // After each inner pass, place i holds the lowest price left. Equal prices can change
        // order: A at 5, B at 5 and C at 3 become C, B, A, since C swaps with A across B. A stable
        // sort would give C, A, B and rearrange the pages.
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            if (ids[i].second > ids[j].second) {
                std::swap(ids[i], ids[j]);
            }
        }
    }
    engine::ValueArray* sorted = engine::ValueArray::create();
    for (const auto& [id, price] : ids) {
        sorted->addObject(text(id));
    }
    return sorted;
}

// Null means an unknown item or one without a price, so callers have to test the result before
// using it.
engine::ValueString* DicManager::getPriceByFileName(const std::string& id)
{
    const engine::ValueDict* entry = getFileDicByFileName(id);
    engine::ValueString* price = entry ? entry->stringForKey(ClothesKeys::kPrice) : nullptr;
    if (entry && !price) {
        engine::log("CLOTHES: the item %s has no \"%s\"", id.c_str(), ClothesKeys::kPrice);
    }
    return price;
}

// Answers from the flag in the catalogue, not from the list of owned ids. Only the exact text
// "YES" counts as owned.
bool DicManager::hasClotheBuyed(const std::string& id)
{
    const engine::ValueDict* entry = getFileDicByFileName(id);
    if (!entry) {
        return false;
    }
    const engine::ValueString* hasBuy = entry->stringForKey(ClothesKeys::kHasBuy);
    if (!hasBuy) {
        engine::log("CLOTHES: the item %s has no \"%s\"; taken as not owned", id.c_str(),
                    ClothesKeys::kHasBuy);
        return false;
    }
    return hasBuy->getString() == ClothesKeys::kYes;
}

// Changes memory only; the caller saves the catalogue, which lets reconcileOwnership mend many
// items with one write. The id must be in the category, and position must be 0 to 7, as it indexes
// the category ids unchecked.
void DicManager::setEntryField(engine::ValueDict* category, int position, const std::string& id,
                               const std::string& value, const std::string& key)
{
    // A new entry, so the id moves to the end of its category's order, as it always has.
    engine::RefPtr<engine::ValueDict> changed = copyOf(category->dictForKey(id));
    changed->setObject(text(value), key);
    category->setObject(changed, id);
    getClothesDictionary()->setObject(category,
                                      ClothesKeys::kCategoryIds[static_cast<std::size_t>(position)]);
}

void DicManager::setClotheName(const std::string& id, const std::string& value, const std::string& key)
{
    const std::optional<int> position = categoryPositionOfId(id);
    engine::ValueDict* category = position ? getFilesDicAtKeyArrayIndex(*position) : nullptr;
    const engine::ValueDict* entry = category ? category->dictForKey(id) : nullptr;
    if (!entry) {
        // Without a category the look-up has already logged the reason, so only a missing item is
        // reported here.
        if (category) {
            engine::log("CLOTHES: the catalogue has no item %s; \"%s\" is not set", id.c_str(), key.c_str());
        }
        return;
    }
    setEntryField(category, *position, id, value, key);
    writeToFile(getClothesDictionary(), DataFiles::kClothes, true);
}

void DicManager::setClotheBuyed(const std::string& id)
{
    const engine::ValueDict* category = getFilesDicByFileName(id); // logs an id without a category
    if (!category) {
        return;
    }
    if (!category->dictForKey(id)) {
        engine::log("CLOTHES: %s is not in the catalogue; it is not made owned", id.c_str());
        return;
    }
    // Two files, one after the other: a crash between the two saves leaves the id owned in one
    // record only, which the next start mends (reconcileOwnership), whichever it is.
    setClotheName(id, ClothesKeys::kYes, ClothesKeys::kHasBuy);

    engine::ValueDict* record = getHasBuyedDictionary();
    // Holding a reference of its own keeps the list alive while it is put back under the key it
    // came from.
    engine::RefPtr<engine::ValueArray> owned =
        record->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray);
    if (!owned) {
        owned = engine::make<engine::ValueArray>();
    }
    engine::ValueString* wanted = text(id);
    // Making an item owned twice lists it once, and it keeps its first place in the order of
    // acquisition.
    if (!containsString(owned, wanted)) {
        owned->addObject(wanted);
    }
    record->setObject(owned, ClothesKeys::kBuyedArray);
    writeToFile(record, DataFiles::kClothesBuyed, true);
}

// Takes the union of the two ownership records: an item owned in either ends up owned in both, and
// nothing is taken away. After a crash between the two saves of setClotheBuyed, for instance, the
// item has its "YES" but is not listed, and is appended here.
void DicManager::reconcileOwnership()
{
    engine::ValueDict* catalogue = getClothesDictionary();
    engine::ValueDict* record = getHasBuyedDictionary();
    engine::RefPtr<engine::ValueArray> owned =
        record->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray);
    // A list that was already there is edited in place. Only a newly made one has to be attached
    // to the record before saving.
    const bool hadList = owned != nullptr;
    if (!owned) {
        owned = engine::make<engine::ValueArray>();
    }
    // Gathers the ids once each for quick look-up. The first pass walks this set and not the
    // catalogue, because setEntryField replaces entries in the category it works on.
    std::set<std::string> listed;
    for (const engine::RefPtr<engine::Ref>& item : *owned) {
        if (const auto* id = dynamic_cast<const engine::ValueString*>(item.get())) {
            listed.insert(id->getString());
        }
    }

    // Listed as owned, but not so in the catalogue. Ids that are not in the catalogue stay
    // listed: nothing can be shown for them, and nothing is lost by keeping them.
    int markedInCatalogue = 0;
    for (const std::string& id : listed) {
        // Checked before the subtraction, so that '1' to '8' give 0 to 7 and the array access
        // stays in range. Odd ids are skipped without the log line that categoryPositionOfId would
        // write.
        if (id.empty() || id[0] < '1' || id[0] > '8') {
            continue;
        }
        const int position = id[0] - '1';
        engine::ValueDict* category = catalogue->dictForKey(ClothesKeys::kCategoryIds[std::size_t(position)]);
        const engine::ValueDict* entry = category ? category->dictForKey(id) : nullptr;
        const engine::ValueString* hasBuy = entry ? entry->stringForKey(ClothesKeys::kHasBuy) : nullptr;
        if (entry && (!hasBuy || hasBuy->getString() != ClothesKeys::kYes)) {
            setEntryField(category, position, id, ClothesKeys::kYes, ClothesKeys::kHasBuy);
            ++markedInCatalogue;
        }
    }

    // Owned in the catalogue, but missing from the list: appended, in the catalogue's order.
    int addedToList = 0;
    for (const engine::ValueDict::Entry& category : *catalogue) {
        const auto* items = dynamic_cast<const engine::ValueDict*>(category.value.get());
        if (!items) {
            continue;
        }
        for (const engine::ValueDict::Entry& item : *items) {
            const auto* entry = dynamic_cast<const engine::ValueDict*>(item.value.get());
            const engine::ValueString* hasBuy = entry ? entry->stringForKey(ClothesKeys::kHasBuy) : nullptr;
            // The order of the tests matters: insert runs only for an item flagged as owned, and
            // its second is true only if the id was not listed yet, so each missing id is appended
            // once.
            if (hasBuy && hasBuy->getString() == ClothesKeys::kYes && listed.insert(item.key).second) {
                owned->addObject(text(item.key));
                ++addedToList;
            }
        }
    }

    // The usual case at start-up: both records agree and neither file is written.
    if (markedInCatalogue == 0 && addedToList == 0) {
        return;
    }
    engine::log(
        "DATA: ownership mended after an interrupted save: %d owned items marked in %s, %d added to %s",
        markedInCatalogue, DataFiles::kClothes, addedToList, DataFiles::kClothesBuyed);
    if (markedInCatalogue > 0) {
        writeToFile(catalogue, DataFiles::kClothes, true);
    }
    if (addedToList > 0) {
        if (!hadList) {
            record->setObject(owned, ClothesKeys::kBuyedArray);
        }
        writeToFile(record, DataFiles::kClothesBuyed, true);
    }
}

// Takes the first digit of the ids, 1 to 8, and not the position from 0 that
// getFilesDicAtKeyArrayIndex takes: tops are type 4 here but position 3 there. The result is an
// empty array, not null, when nothing is owned.
engine::ValueArray* DicManager::getBuyedArrayByClothesType(int type)
{
    engine::ValueArray* result = engine::ValueArray::create();
    const auto* owned = getHasBuyedDictionary()->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray);
    if (!owned) {
        return result;
    }
    for (const engine::RefPtr<engine::Ref>& item : *owned) {
        const auto* id = dynamic_cast<const engine::ValueString*>(item.get());
        if (id && substringToIndex(id->getCString(), 1)->intValue() == type) {
            result->addObject(item.get());
        }
    }
    return result;
}

// Coins

engine::ValueString* DicManager::getMoney() const
{
    return text(settings().getString(SettingsKeys::kMoney));
}

void DicManager::setMoney(const std::string& money)
{
    settings().setString(SettingsKeys::kMoney, money);
    settings().flush();
}

// A negative amount takes coins away.
void DicManager::addMoney(const std::string& amount)
{
    // In 64 bits and clamped: a balance at the edge of int must not wrap round to the other sign.
    const long long sum = static_cast<long long>(getMoney()->intValue()) + text(amount)->intValue();
    // A balance of 2147483000 plus 1000 makes 2147484000, which is stored as 2147483647.
    const long long balance = std::clamp<long long>(sum, INT_MIN, INT_MAX);
    setMoney(StringWithFormat("%d", static_cast<int>(balance)));
}

// Task records

engine::RefPtr<NTask> DicManager::getNTaskByIndex(int index)
{
    // Each call builds a new object from the record as it stands now. Null means that the task is
    // missing or that its record could not be turned into a task.
    const engine::ValueDict* record = taskRecordFor(index, "read");
    if (!record) {
        return nullptr;
    }
    auto task = engine::make<NTask>();
    if (!task->initWithDictionary(record)) {
        return nullptr;
    }
    return task;
}

int DicManager::taskCount()
{
    return static_cast<int>(getAllTaskDictionary()->count());
}

// The purpose completes the log sentence, as in "there is no task 120 to rank". Callers only have
// to return when they get null.
engine::ValueDict* DicManager::taskRecordFor(int index, const char* purpose)
{
    engine::ValueDict* record = getTaskDictionaryAtIndex(index);
    if (!record) {
        engine::log("TASKS: there is no task %d to %s", index, purpose);
    }
    return record;
}

void DicManager::saveTaskRecord(engine::ValueDict* record, int index)
{
    getAllTaskDictionary()->setObject(record, getAllTaskKeyNameByIndex(index)->getString());
    if (FileCopy::writeToFile(getAllTaskDictionary(), DataFiles::kTasks) &&
        settings().getInt(SettingsKeys::kVerdictPaid) != 0) {
        // The table in memory has held the paid verdict's task complete (or further on) since
        // the payment: the one on disk now does too.
        settings().setInt(SettingsKeys::kVerdictPaid, 0);
        settings().flush();
    }
}

// Stores whatever state it is given and leaves the counter of running tasks alone; a caller that
// starts or ends a task has to adjust that as well.
void DicManager::setTaskState(TaskState state, int index)
{
    engine::ValueDict* record = taskRecordFor(index, "change its state");
    if (!record) {
        return;
    }
    record->setObject(text(StringWithFormat("%d", static_cast<int>(state))), TaskKeys::kState);
    saveTaskRecord(record, index);
}

namespace {

// The record keeps the best rank ever reached; true when `rank` is better and now stored.
bool improveRank(engine::ValueDict* record, TaskRank rank)
{
    const engine::ValueString* stored = record->stringForKey(TaskKeys::kRank);
    const int best = stored ? stored->intValue() : TaskRankNone;
    if (best != TaskRankNone && rank >= best) {
        return false;
    }
    record->setObject(text(StringWithFormat("%d", static_cast<int>(rank))), TaskKeys::kRank);
    return true;
}

} // namespace

void DicManager::setTaskRank(TaskRank rank, int index)
{
    engine::ValueDict* record = taskRecordFor(index, "rank");
    if (record && improveRank(record, rank)) {
        saveTaskRecord(record, index);
    }
}

void DicManager::setTaskRankOpeningNext(TaskRank rank, int index)
{
    engine::ValueDict* record = taskRecordFor(index, "rank");
    if (!record) {
        return;
    }
    bool changed = improveRank(record, rank);
    if (rank != TaskRankF && rank != TaskRankNone && index < taskCount()) {
        engine::ValueDict* next = getTaskDictionaryAtIndex(index + 1);
        if (next && stateOf(next, getAllTaskKeyNameByIndex(index + 1)->getString()) == TaskStateLocked) {
            next->setObject(text(StringWithFormat("%d", static_cast<int>(TaskStateOpened))), TaskKeys::kState);
            changed = true;
        }
    }
    if (changed) {
        saveTaskRecord(record, index);
    }
}

void DicManager::payVerdict(int coins, int index)
{
    settings().setInt(SettingsKeys::kVerdictPaid, index); // flushed with the balance
    addMoney(StringWithFormat("%d", coins));
    setTaskState(TaskStateComplete, index);
}

void DicManager::finishPaidVerdict()
{
    const int index = settings().getInt(SettingsKeys::kVerdictPaid);
    if (index == 0) {
        return;
    }
    const engine::ValueDict* record = getTaskDictionaryAtIndex(index);
    if (record && stateOf(record, getAllTaskKeyNameByIndex(index)->getString()) == TaskStateAppraised) {
        engine::log("TASKS: the verdict of task %d was paid before the task was saved complete; marked complete",
                    index);
        setTaskState(TaskStateComplete, index); // clears the note once saved
        return;
    }
    settings().setInt(SettingsKeys::kVerdictPaid, 0);
    settings().flush();
}

// Unlike the rank, the level is replaced even when the new one is lower.
void DicManager::setTaskLevel(int level, int index)
{
    engine::ValueDict* record = taskRecordFor(index, "change its level");
    if (!record) {
        return;
    }
    record->setObject(text(StringWithFormat("%d", level)), TaskKeys::kLevel);
    saveTaskRecord(record, index);
}

// Finishes appraisals that were still under way when the game last ended: such a task goes
// straight to appraised.
void DicManager::setAppraisingTaskToAppraised()
{
    // Relies on tasks being numbered from 1 without gaps. With only tasks 1, 2 and 4 the count is
    // 3, and task 4 would not be visited.
    const int count = taskCount();
    for (int index = 1; index <= count; ++index) {
        const engine::ValueDict* record = getTaskDictionaryAtIndex(index);
        if (!record) {
            continue;
        }
        const std::optional<int> state = stateOf(record, getAllTaskKeyNameByIndex(index)->getString());
        // An empty optional equals no state, so a record without one, already logged by stateOf,
        // is left as it is.
        if (state == TaskStateAppraising) {
            setTaskState(TaskStateAppraised, index);
            removeOneTasking();
        }
    }
}

// Null has two meanings: there is no such task, which is logged, or no outfit is stored for it,
// which is not.
engine::ValueDict* DicManager::getBestMatchAtIndex(int index)
{
    const engine::ValueDict* record = taskRecordFor(index, "read its outfit");
    return record ? record->dictForKey(TaskKeys::kBestMatch) : nullptr;
}

void DicManager::setBestMatch(const engine::ValueDict* match, int index)
{
    engine::ValueDict* record = taskRecordFor(index, "store its outfit");
    if (!record) {
        return;
    }
    // Stores a copy, so that keys the caller later changes in its own dictionary do not alter the
    // saved outfit.
    record->setObject(copyOf(match), TaskKeys::kBestMatch);
    saveTaskRecord(record, index);
}

// Counters in the settings store

bool DicManager::isTasking() const
{
    // Tests for more than 0, so a counter that has fallen below 0 also reads as no task running.
    return getTaskings() > 0;
}

int DicManager::getTaskings() const
{
    return settings().getInt(SettingsKeys::kTasking);
}

// The counter is kept apart from the task states and has to be changed along with them;
// countTaskAtTheBeginning sets it right at the next start.
void DicManager::addOneTasking()
{
    settings().setInt(SettingsKeys::kTasking, getTaskings() + 1);
    settings().flush();
}

void DicManager::removeOneTasking()
{
    settings().setInt(SettingsKeys::kTasking, getTaskings() - 1);
    settings().flush();
}

int DicManager::getPage() const
{
    // Pages count from 1, so a stored value of 0 or less is read as the first page.
    const int page = settings().getInt(SettingsKeys::kPage);
    return page <= 0 ? 1 : page;
}

// Rebuilds the counter of running tasks from the records, counting only those in TaskStateTasking.
// It is a free function, so it reaches the table through the singleton and not through the manager
// that called it.
void countTaskAtTheBeginning()
{
    int tasking = 0;
    for (const engine::ValueDict::Entry& entry : *DicManager::shareDicManager()->getAllTaskDictionary()) {
        if (stateOf(entry.value.get(), entry.key) == TaskStateTasking) {
            ++tasking;
        }
    }
    // Sets the total outright instead of adjusting it, so a difference left by an earlier session
    // does not carry over.
    settings().setInt(SettingsKeys::kTasking, tasking);
    settings().flush();
}
