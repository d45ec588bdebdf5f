/*
 * Grades clothes by comparing their tags with a task's lists, turns each grade into a mean score
 * weighted by category, and searches for the outfit with the highest total. The solver builds on
 * the grading functions, so a change to a grade or its value moves the results of the checks as
 * well. The checks run the solver over a manifest's tasks and turn scores on the wrong side of a
 * threshold into messages. Outfits hold plain pointers to the caller's items, which must stay in
 * place while an outfit is in use.
 */
#include "content/gen/common/Grading.h"

#include "content/gen/common/GameTables.h"

#include <algorithm>
#include <cstdio>

namespace content {

namespace {

bool hasAny(const ClothesItem& item, const std::vector<std::string>& tags)
{
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) { return item.hasTag(tag); });
}

// The category indexes the weight table directly, so it must lie in 0 .. 8. A wanted dress gives 2
// * 57.5 = 115, an avoided one 2 * -70 = -140.
double weightedValue(const ClothesItem& item, const TaskDef& task)
{
    return tables::kCategoryWeights[static_cast<std::size_t>(item.category)] * meanGradeValue(gradeFor(item, task));
}

constexpr int kHair = 1, kDress = 2, kCoat = 3, kTop = 4, kBottom = 5;

} // namespace

char gradeFor(const ClothesItem& item, const TaskDef& task)
{
    if (hasAny(item, task.avoids)) {
        return 'F';
    }
    if (hasAny(item, task.wants)) {
        return 'A';
    }
    if (hasAny(item, task.likes)) {
        return 'B';
    }
    if (item.hasTag("casual")) {
        return 'C';
    }
    // The null character, not the digit '0': it tests as false, which describe relies on to print
    // "-".
    return 0;
}

double meanGradeValue(char grade)
{
    switch (grade) {
    case 'A': return tables::kGradeA;
    case 'B': return tables::kGradeB;
    case 'C': return tables::kGradeC;
    case 'F': return tables::kGradeF;
    default: return 0;
    }
}

bool Outfit::empty() const
{
    return std::all_of(byCategory.begin(), byCategory.end(), [](const ClothesItem* item) { return !item; });
}

std::string Outfit::describe(const TaskDef& task) const
{
    std::string text;
    for (const ClothesItem* item : byCategory) {
        if (item) {
            const char grade = gradeFor(*item, task);
            text += (text.empty() ? "" : " ") + item->id + "(" + (grade ? std::string(1, grade) : "-") + ")";
        }
    }
    return text.empty() ? "nothing" : text;
}

// Builds two rivals on a common base, one around a dress and one around separates, and returns the
// higher score. Values simply add up across categories, so the best item of each is enough and no
// combinations need trying.
Outfit bestOutfit(const std::vector<const ClothesItem*>& items, const TaskDef& task, OutfitRule rule)
{
    // Per category, the best item, and the best among those graded F (for the main garments of
    // the warned-against outfit). Ties keep the first in catalogue order, so results are stable.
    std::array<const ClothesItem*, 9> best{};
    std::array<const ClothesItem*, 9> bestFailing{};
    for (const ClothesItem* item : items) {
        const auto c = static_cast<std::size_t>(item->category);
        if (!best[c] || weightedValue(*item, task) > weightedValue(*best[c], task)) {
            best[c] = item;
        }
        // Failing items of one category are all worth the same, its weight times -70, so the first
        // one found will do.
        if (gradeFor(*item, task) == 'F' && !bestFailing[c]) {
            bestFailing[c] = item;
        }
    }
    const auto value = [&](const ClothesItem* item) { return item ? weightedValue(*item, task) : 0.0; };
    // Optional garments are worn only when they help; the hair always is.
    const auto optional = [&](int category, Outfit& outfit) {
        const ClothesItem* item = best[static_cast<std::size_t>(category)];
        if (item && value(item) > 0) {
            outfit.byCategory[static_cast<std::size_t>(category)] = item;
            outfit.score += value(item);
        }
    };
    const auto wear = [&](int category, const ClothesItem* item, Outfit& outfit) {
        outfit.byCategory[static_cast<std::size_t>(category)] = item;
        outfit.score += value(item);
    };

    // Both candidate outfits share the hair and whatever helps of coat, socks, shoes, accessory.
    Outfit withDress;
    // Worn even at a loss: hair graded F costs 0.5 * -70 = -35 in both rivals.
    if (best[kHair]) {
        wear(kHair, best[kHair], withDress);
    }
    for (int category : {kCoat, 6, 7, 8}) {
        optional(category, withDress);
    }
    // Copied after the shared garments and before any dress, so both rivals start from the same
    // score and the separates never hold a dress.
    Outfit separates = withDress;
    bool dressPossible = false;
    bool separatesPossible = false;
    if (rule == OutfitRule::Any) {
        // A dress worth zero or less is passed over here, but the fallback below may still take it
        // as the least bad choice.
        if (best[kDress] && value(best[kDress]) > 0) {
            wear(kDress, best[kDress], withDress);
            dressPossible = true;
        }
        optional(kTop, separates);
        optional(kBottom, separates);
        separatesPossible = true;
        // The game takes an outfit for appraisal only with a dress, coat, top or bottom on.
        if (!separates.byCategory[kCoat] && !separates.byCategory[kTop] && !separates.byCategory[kBottom]) {
            const ClothesItem* main = nullptr;
            // None of coat, top and bottom brings a gain here, so the least costly main garment is
            // sought. The dress comes first and wins ties: a C dress and a C top both give 0, and
            // the dress is taken.
            for (int category : {kDress, kCoat, kTop, kBottom}) {
                const ClothesItem* item = best[static_cast<std::size_t>(category)];
                if (item && (!main || value(item) > value(main))) {
                    main = item;
                }
            }
            if (!main || main->category == kDress) {
                separatesPossible = false;
            } else {
                wear(main->category, main, separates);
            }
            // A dress that gained points is already on, and wearing it again would count its value
            // twice.
            if (main && main->category == kDress && !dressPossible) {
                wear(kDress, main, withDress);
                dressPossible = true;
            }
        }
    } else {
        // The main garments fail while the rest stays as good as possible, the hardest case for an
        // F. With hair, coat, socks, shoes and accessory all A that is 57.5 * 2.4 = 138, and a
        // failing dress brings it to -2.
        if (bestFailing[kDress]) {
            wear(kDress, bestFailing[kDress], withDress);
            dressPossible = true;
        }
        if (bestFailing[kTop] && bestFailing[kBottom]) {
            wear(kTop, bestFailing[kTop], separates);
            wear(kBottom, bestFailing[kBottom], separates);
            separatesPossible = true;
        }
    }
    // Equal scores go to the separates.
    if (dressPossible && (!separatesPossible || withDress.score > separates.score)) {
        return withDress;
    }
    if (separatesPossible) {
        return separates;
    }
    return {};
}

const char* rankLetter(double score)
{
    // Thresholds are inclusive and tested from the top: 160 is S, 110 is A, 50 is B and 49.9 is F.
    if (score >= tables::kRankS) {
        return "S";
    }
    if (score >= tables::kRankA) {
        return "A";
    }
    if (score >= tables::kRankB) {
        return "B";
    }
    return "F";
}

std::vector<std::string> checkGrading(const Manifest& manifest)
{
    std::vector<std::string> problems;
    // Pointers into manifest.clothes, in its order, which settles ties in bestOutfit.
    std::vector<const ClothesItem*> everything;
    std::vector<const ClothesItem*> starter;
    for (const ClothesItem& item : manifest.clothes) {
        everything.push_back(&item);
        if (item.ownedAtStart) {
            starter.push_back(&item);
        }
    }
    char number[64];
    for (const TaskDef& task : manifest.tasks) {
        const std::string name = "task " + std::to_string(task.index) + " (" + task.title + ")";
        const Outfit best = bestOutfit(everything, task);
        if (best.score < tables::kRankS) {
            std::snprintf(number, sizeof number, "%.1f", best.score);
            problems.push_back(name + ": the best outfit of all the clothes scores " + number + " (rank " +
                               rankLetter(best.score) + "), not S: " + best.describe(task) +
                               "; give more clothes its wanted tags");
        }
        if (task.index == 1) {
            const Outfit fromStart = bestOutfit(starter, task);
            if (fromStart.score < tables::kRankB) {
                std::snprintf(number, sizeof number, "%.1f", fromStart.score);
                problems.push_back(name + ": the starter wardrobe's best outfit scores " + number + " (rank " +
                                   rankLetter(fromStart.score) + "), below B: " + fromStart.describe(task));
            }
        }
        const Outfit warned = bestOutfit(everything, task, OutfitRule::WarnedAgainst);
        // Tested before the score, because an empty outfit scores 0 and would otherwise pass as an
        // F.
        if (warned.empty()) {
            problems.push_back(name +
                               ": no dress, and no top with a bottom, carries a tag it avoids, so "
                               "nothing is what its dialogue warns against");
        } else if (warned.score >= tables::kRankB) {
            std::snprintf(number, sizeof number, "%.1f", warned.score);
            problems.push_back(name + ": an outfit its dialogue warns against scores " + number + " (rank " +
                               rankLetter(warned.score) + "), not F: " + warned.describe(task));
        }
    }
    return problems;
}

} // namespace content
