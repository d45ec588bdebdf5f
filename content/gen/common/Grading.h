#pragma once
// Grading: the grade each item of clothes gets in each task, derived from the item's style tags
// and the task's wants / likes / avoids, and the outfit solver that checks the grades make
// sense with the game's scoring at its mean values: the best outfit a player could put
// together, from the whole catalogue or from a wardrobe, and the best outfit built on clothes
// the dialogue warns against. Plain functions over a Manifest; any thread.
#include "content/gen/common/Manifest.h"

#include <array>
#include <string>
#include <vector>

namespace content {

// The grade of `item` in `task`: 'F' when it carries a tag the task avoids (what the dialogue
// warns against spoils the look whatever else it is), else 'A' for a wanted tag, 'B' for a
// liked one, 'C' for other everyday clothes (tag "casual"), and 0 when the task does not grade
// it (it scores nothing).
char gradeFor(const ClothesItem& item, const TaskDef& task);

double meanGradeValue(char grade); // A 57.5, B 25.5, C 0, F -70, ungraded 0

// One item per category at most; a dress excludes a top and a bottom; the hair cannot be taken
// off, so an outfit always has one when any is available.
struct Outfit {
    std::array<const ClothesItem*, 9> byCategory{}; // index 1 .. 8
    double score = 0;                               // weighted sum of mean grade values
    bool empty() const;
    std::string describe(const TaskDef& task) const; // "1055(A) 2001(B) ..." for messages
};

enum class OutfitRule {
    Any,           // whatever scores best
    WarnedAgainst, // the main garments (a dress, or a top and a bottom) all graded F
};

// The best outfit for `task` from `items`, or an empty outfit (score 0) when the rule cannot
// be met with them.
Outfit bestOutfit(const std::vector<const ClothesItem*>& items, const TaskDef& task, OutfitRule rule = OutfitRule::Any);

const char* rankLetter(double score); // S, A, B or F by the game's thresholds

// The checks of the grading over a manifest: every task's best outfit from all the clothes
// (the catalogue and the content update's T-shirts) reaches S; task 1's best outfit from the
// starter wardrobe reaches B; for every task some outfit of clothes its dialogue warns against
// exists and ranks F. One message per failure; none when all hold.
std::vector<std::string> checkGrading(const Manifest& manifest);

} // namespace content
