#pragma once
// Scoring: the verdict on one submitted outfit, as the appraisal scene draws it step by step:
// the score, the rank (saved), the coins, the award-only items (made owned) and the cat's
// remark. The outfit is the task's "bestMatch" and the grades its table in "grading.plist";
// the numbers are those of ScoringRules.h. Every call draws anew from the random source, which
// is the game's unless a test gives its own. AppraisalLayer holds one and forwards its scoring
// methods to it. Main thread only (it reads and writes through the data store).
#include "data/NTask.h"
#include "data/TaskRank.h"
#include "platform/base/RefPtr.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueString.h"

#include <cstdint>
#include <functional>
#include <string>

class Scoring {
public:
    using RandomSource = std::function<std::uint32_t()>; // unsigned 32-bit values

    explicit Scoring(RandomSource random = {}); // the game's random source by default

    // The task to judge. Its rank now is the rank "before": the first-time bonus is due when it
    // is none or F.
    void setTask(NTask* task);
    NTask* getTask() const { return task_.get(); }

    // The weighted sum of one draw per garment. A garment the task does not grade, one whose
    // letter is not A, B, C or F, and one the catalogue lacks under its category score 0; no
    // outfit or no grading table for the task scores 0 (logged).
    float getTotalScore();
    // Ranks a fresh draw of the total: the task's rank becomes it, the record keeps the best
    // rank ever (DicManager::setTaskRank), and an F enters the task in "fgrading.plist".
    TaskRank getRank();
    bool isFirstTime() const { return firstTime_; } // known once getRank has run

    // One draw of a grade letter's value; 0 for any other text or none.
    int getScoreByRankString(const engine::ValueString* grade);
    static engine::ValueString* getRankStringByRank(int rank); // "S" ... "F", none otherwise
    int getRandomNumber(int min, int max); // min + (r mod (max - min + 1)), both ends included

    // The coins this verdict pays, by the task's rank (after getRank): never negative.
    int getAward();
    // The award-only items this verdict earns, at most three; each is made owned and only then
    // removed from "notsale.plist", so a crash in between can never lose it. None for a
    // repeated outfit.
    engine::ValueArray* getAwardShiPins();
    // The choice alone, drawn as getAwardShiPins draws it, giving nothing and writing nothing.
    engine::ValueArray* chooseAwardShiPins();
    // A remark of the cat for the rank from the remark table; none (logged) when the table
    // cannot be read or has nothing for the rank.
    engine::ValueString* getTucao(int rank);

private:
    int taskIndex() const;
    bool isRepeatedOutfit() const;

    RandomSource random_;
    engine::RefPtr<NTask> task_;
    TaskRank rankBefore_ = TaskRankNone;
    bool firstTime_ = false;
};
