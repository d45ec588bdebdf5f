/*
 * Turns the outfit of one task into random draws and settles the outcome in the task and the data
 * store. setTask comes first: it holds the task and remembers the rank it had. getRank then draws
 * a total, writes the rank to task and store and decides the first-time flag. getAward and the two
 * item methods read that rank back from the task, so they belong after getRank. The draws share
 * one random source, so the order of calls decides which value each step receives.
 */
#include "tasks/Scoring.h"

#include "app/TextHelpers.h"
#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PlistReader.h"
#include "tasks/ScoringRules.h"

#include <cmath>

namespace {

DicManager* store()
{
    return DicManager::shareDicManager();
}

} // namespace

// An empty function is replaced here because calling an empty std::function throws; random_ can
// thus be called without a check.
Scoring::Scoring(RandomSource random) : random_(random ? std::move(random) : RandomSource(engine::random32))
{}

void Scoring::setTask(NTask* task)
{
    task_ = task;
    // Kept apart from the task because getRank overwrites the task's rank; the bonus depends on
    // the older one.
    rankBefore_ = task ? task->getRank() : TaskRankNone;
    firstTime_ = false;
}

int Scoring::taskIndex() const
{
    return task_ && task_->getIndex() ? task_->getIndex()->getValue() : 0;
}

bool Scoring::isRepeatedOutfit() const
{
    return task_ && task_->getLevel() && task_->getLevel()->getValue() == 1;
}

// Needs min <= max. For -5 ... 5 the span is 11, so a raw value of 13 leaves 2 and gives -3.
int Scoring::getRandomNumber(int min, int max)
{
    // In 64 bits: the span of two far-apart ints does not fit an int.
    const std::uint64_t span = std::uint64_t(std::int64_t(max) - std::int64_t(min)) + 1;
    return int(std::int64_t(min) + std::int64_t(std::uint64_t(random_()) % span));
}

int Scoring::getScoreByRankString(const engine::ValueString* grade)
{
    const scoring::GradeRange* range = grade ? scoring::gradeRangeOf(grade->getString()) : nullptr;
    return range ? getRandomNumber(range->low, range->high) : 0;
}

engine::ValueString* Scoring::getRankStringByRank(int rank)
{
    const char* letter = scoring::letterOfRank(rank);
    return letter ? engine::ValueString::create(letter) : nullptr;
}

float Scoring::getTotalScore()
{
    const int index = taskIndex();
    const engine::ValueDict* outfit = store()->getBestMatchAtIndex(index);
    const engine::ValueDict* grades = store()->getGradingAtIndex(index);
    if (!outfit || outfit->empty()) {
        return 0;
    }
    if (!grades) {
        engine::log("SCORING: %s has no table for task %d; the outfit scores 0", DataFiles::kGrading, index);
        return 0;
    }
    const engine::ValueDict* weights = store()->getMod();
    const engine::ValueDict* catalogue = store()->getClothesDictionary();
    float total = 0;
    // The outfit maps a category to a garment id: the key finds the weight and the catalogue
    // section, the id finds the grade. A draw of 57 at weight 0.5 adds 28.5; F draws are negative,
    // so the total can fall below zero.
    for (const engine::ValueDict::Entry& garment : *outfit) {
        const auto* id = dynamic_cast<const engine::ValueString*>(garment.value.get());
        const engine::ValueString* weight = weights->stringForKey(garment.key);
        const engine::ValueDict* category = catalogue->dictForKey(garment.key);
        // id is tested first because the last condition reads it. A garment skipped here uses up
        // no random value.
        if (!id || !weight || !category || !category->dictForKey(id->getString())) {
            engine::log(
                "SCORING: the outfit of task %d wears \"%s\" as %s, which the catalogue lacks; it scores 0",
                index, id ? id->getCString() : "(not a text)", garment.key.c_str());
            continue;
        }
        total += float(getScoreByRankString(grades->stringForKey(id->getString()))) * weight->floatValue();
    }
    return total;
}

TaskRank Scoring::getRank()
{
    if (!task_) {
        return TaskRankNone;
    }
    const float total = getTotalScore();
    // Uses the rank from setTask, so running getRank again for the same task gives the same flag.
    firstTime_ = rankBefore_ == TaskRankNone || rankBefore_ == TaskRankF;
    const TaskRank rank = scoring::rankOfScore(total);
    if (rank == TaskRankF) {
        store()->addFGrading(taskIndex());
    }
    task_->setRank(rank);
    store()->setTaskRankOpeningNext(rank, taskIndex());
    return rank;
}

int Scoring::getAward()
{
    // An F is paid without looking at the outfit, so it returns before a total is drawn.
    const TaskRank rank = task_ ? task_->getRank() : TaskRankNone;
    if (rank == TaskRankF) {
        return getRandomNumber(scoring::kFCoinsLow, scoring::kFCoinsHigh);
    }
    // A new draw, not the total that getRank ranked; the two can differ for the same outfit.
    const float total = getTotalScore();
    const int factor = getRandomNumber(scoring::kFactorLow, scoring::kFactorHigh);
    const float coins = (total + float(scoring::baseCoinsOf(rank))) * float(factor) / 100.0f;
    // Written as a negation so that NaN also ends here, since converting NaN to int is undefined.
    if (!(coins >= 0)) {
        return 0;
    }
    // The fraction is dropped before the share or the double. Rank A with total 121 and factor 100
    // gives 371: 111 for a repeated outfit, 742 for a first success, 371 otherwise. The repeated
    // case returns first, so it is never doubled.
    const int whole = int(coins);
    if (isRepeatedOutfit()) {
        return int(whole * scoring::kRepeatedOutfitShare);
    }
    if (taskIndex() <= scoring::kDoubledUpToTask && firstTime_) {
        return 2 * whole;
    }
    return whole;
}

engine::ValueArray* Scoring::chooseAwardShiPins()
{
    engine::ValueArray* awarded = engine::ValueArray::create();
    if (!task_ || isRepeatedOutfit()) {
        return awarded;
    }
    const TaskRank rank = task_->getRank();
    engine::ValueArray* earned = store()->getNotsalesKeyArrayByTaskIndex(taskIndex(), rank);
    if (earned->empty()) {
        const engine::ValueArray* pool = store()->getNotsalesKeyArrayByRequirmentRandomAndTaskRank(rank);
        if (!pool->empty()) {
            // The draw ignores the pool's size: with 3 items, 0 ... 2 give one and 3 ... 50 give
            // nothing.
            const int drawn = getRandomNumber(0, scoring::kPoolDrawHigh);
            if (engine::Ref* item = pool->objectAtIndex(std::size_t(drawn))) {
                earned->addObject(item);
            }
        }
    }
    for (const engine::RefPtr<engine::Ref>& item : *earned) {
        // Tested before adding, so exactly three items pass without the log; with five, the fourth
        // stops the loop.
        if (awarded->count() == std::size_t(scoring::kMaxItemsPerVerdict)) {
            engine::log(
                "AWARDS: task %d earns %zu items; the verdict gives %d, the others wait for its next one",
                taskIndex(), earned->count(), scoring::kMaxItemsPerVerdict);
            break;
        }
        awarded->addObject(item.get());
    }
    return awarded;
}

engine::ValueArray* Scoring::getAwardShiPins()
{
    engine::ValueArray* awarded = chooseAwardShiPins();
    if (!task_ || isRepeatedOutfit()) {
        return awarded;
    }
    for (const engine::RefPtr<engine::Ref>& item : *awarded) {
        store()->setClotheBuyed(static_cast<const engine::ValueString*>(item.get())->getString());
    }
    // Takes the capped list, not all that was earned, so items over the limit are not removed
    // here.
    store()->removeKeyArrayFromNotSale(awarded);
    return awarded;
}

engine::ValueString* Scoring::getTucao(int rank)
{
    const engine::ValueString* letter = getRankStringByRank(rank);
    if (!letter) {
        return nullptr;
    }
    const engine::PlistResult table =
        engine::PlistReader::readFile(engine::FileUtils::shared().fullPathForFilename(DataFiles::kTucao));
    if (!table.ok()) {
        engine::log("ERROR,cannot find tucao.plist");
        return nullptr;
    }
    const engine::ValueDict* remarks = table.dict->dictForKey(letter->getString());
    if (!remarks || remarks->empty()) {
        engine::log("SCORING: %s has no remarks for %s", DataFiles::kTucao, letter->getCString());
        return nullptr;
    }
    // Remarks are keyed by number from "1", without gaps: four remarks need the keys "1" ... "4",
    // or some draws find nothing.
    const int drawn = getRandomNumber(1, int(remarks->count()));
    const engine::ValueString* remark = remarks->stringForKey(StringWithFormat("%d", drawn));
    if (!remark) {
        engine::log("SCORING: %s has no remark \"%d\" for %s", DataFiles::kTucao, drawn,
                    letter->getCString());
        return nullptr;
    }
    // The table goes when this returns; the remark must outlive it.
    return engine::ValueString::create(remark->getString());
}
