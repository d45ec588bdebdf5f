/*
 * Builds outfits from score spans: the low end guides what to wear and buy, the high end what to
 * wear to fail. bestOf() picks greedily by category; best() starts from its result and tries
 * one-piece changes when that outfit is to be avoided, and purchasesFor() runs it again on the
 * owned set plus each candidate. The catalogue is held by reference and must outlive the Wardrobe;
 * ids it does not know are skipped.
 */
#include "playthrough/Wardrobe.h"

#include <algorithm>

namespace playthrough {

namespace {

// An id without a grade is looked up as the empty grade, here and in high().
double low(const std::string& id, int category, const Grades& grades)
{
    auto grade = grades.find(id);
    return gradeSpan(grade == grades.end() ? std::string() : grade->second).low * categoryWeight(category);
}

double high(const std::string& id, int category, const Grades& grades)
{
    auto grade = grades.find(id);
    return gradeSpan(grade == grades.end() ? std::string() : grade->second).high * categoryWeight(category);
}

} // namespace

Outfit Wardrobe::bestOf(const std::set<std::string>& owned, const Grades& grades) const
{
    // The best owned item of each category by its worst-case worth; ids break ties.
    std::map<int, std::pair<double, std::string>> top;
    for (const std::string& id : owned) {
        auto item = catalogue_.find(id);
        if (item == catalogue_.end()) {
            continue;
        }
        const int c = item->second.category;
        const double worth = low(id, c, grades);
        auto known = top.find(c);
        // The set runs in ascending order and the test is strict, so the smaller id stays on a
        // tie.
        if (known == top.end() || worth > known->second.first) {
            top[c] = {worth, id};
        }
    }
    Outfit outfit;
    // Category 1 goes on even at a worth of zero or less; the other categories must first earn a
    // place.
    if (top.count(1)) {
        outfit[1] = top[1].second;
    }
    for (int c : {3, 6, 7, 8}) {
        if (top.count(c) && top[c].first > 0) {
            outfit[c] = top[c].second;
        }
    }
    // A harmful piece counts as 0, as it would be left off: a dress at 10 beats a top at 7 with a
    // bottom at -2 (10 against 7), but loses to 7 and 4.
    const double dress = top.count(2) && top[2].first > 0 ? top[2].first : 0;
    const double topWorth = top.count(4) && top[4].first > 0 ? top[4].first : 0;
    const double bottom = top.count(5) && top[5].first > 0 ? top[5].first : 0;
    if (dress > 0 && dress >= topWorth + bottom) {
        outfit[2] = top[2].second;
    } else {
        if (topWorth > 0) {
            outfit[4] = top[4].second;
        }
        if (bottom > 0) {
            outfit[5] = top[5].second;
        }
    }
    const bool dressed = std::any_of(outfit.begin(), outfit.end(), [](const auto& e) { return isMain(e.first); });
    if (!dressed) {
        // Something must be worn over the body: the least harmful main garment.
        int pick = 0;
        for (int c : {2, 3, 4, 5}) {
            if (top.count(c) && (pick == 0 || top[c].first > top[pick].first)) {
                pick = c;
            }
        }
        if (pick != 0) {
            outfit[pick] = top[pick].second;
        }
    }
    return outfit;
}

Outfit Wardrobe::best(const Grades& grades, const Outfit& avoid) const
{
    Outfit outfit = bestOf(owned_, grades);
    if (outfit != avoid) {
        return outfit;
    }
    // The same outfit twice pays a third: change the one piece whose change costs least.
    Outfit bestVariant;
    double bestLow = -1e9;
    auto consider = [&](const Outfit& variant) {
        // A swap or removal can break the rules of dress, so each variant is checked here: hair, a
        // main garment, and no dress together with a top or bottom.
        if (variant == avoid || !std::any_of(variant.begin(), variant.end(), [](const auto& e) { return isMain(e.first); }) ||
            !variant.count(1) || (variant.count(2) && (variant.count(4) || variant.count(5)))) {
            return;
        }
        const double worth = scoreSpan(variant, grades).low;
        if (worth > bestLow) {
            bestLow = worth;
            bestVariant = variant;
        }
    };
    for (const std::string& id : owned_) {
        auto item = catalogue_.find(id);
        if (item == catalogue_.end()) {
            continue;
        }
        const int c = item->second.category;
        if (outfit.count(c) && outfit.at(c) == id) {
            continue;
        }
        Outfit variant = outfit;
        variant[c] = id;
        // A dress and a top or bottom exclude each other, so the newcomer pushes the other kind
        // out; a top replacing a dress comes without a bottom.
        if (c == 2) {
            variant.erase(4);
            variant.erase(5);
        } else if (c == 4 || c == 5) {
            variant.erase(2);
        }
        consider(variant);
    }
    for (const auto& [c, id] : outfit) {
        Outfit variant = outfit;
        variant.erase(c);
        consider(variant);
    }
    // With no valid variant the repeated outfit is returned after all.
    return bestVariant.empty() ? outfit : bestVariant;
}

Outfit Wardrobe::bad(const Grades& grades) const
{
    Outfit outfit;
    double hairHigh = 1e9;
    double mainHigh = 1e9;
    int mainCategory = 0;
    std::string mainId;
    for (const std::string& id : owned_) {
        auto item = catalogue_.find(id);
        if (item == catalogue_.end()) {
            continue;
        }
        const int c = item->second.category;
        // The high end is compared, so that even the luckiest draw stays as low as possible. One
        // piece of hair and one main garment are worn, nothing else.
        const double worth = high(id, c, grades);
        if (c == 1 && worth < hairHigh) {
            hairHigh = worth;
            outfit[1] = id;
        } else if (isMain(c) && worth < mainHigh) {
            mainHigh = worth;
            mainCategory = c;
            mainId = id;
        }
    }
    if (mainCategory != 0) {
        outfit[mainCategory] = mainId;
    }
    return outfit;
}

std::vector<std::string> Wardrobe::purchasesFor(const Grades& grades, double target, long budget) const
{
    std::set<std::string> owned = owned_;
    std::vector<std::string> buys;
    for (;;) {
        const double now = scoreSpan(bestOf(owned, grades), grades).low;
        if (now >= target) {
            // Also empty when the owned clothes already reach the target.
            return buys;
        }
        std::string pick;
        double pickRatio = 0;
        for (const auto& [id, grade] : grades) {
            if ((grade != "A" && grade != "B") || owned.count(id)) {
                continue;
            }
            auto item = catalogue_.find(id);
            if (item == catalogue_.end() || !item->second.forSale() || item->second.price > budget) {
                continue;
            }
            std::set<std::string> more = owned;
            more.insert(id);
            // The whole outfit is scored again, so an item that would not be worn gains 0 and is
            // never picked.
            const double gain = scoreSpan(bestOf(more, grades), grades).low - now;
            // Gain per coin decides: 30 for 100 (0.3) goes before 50 for 250 (0.2). The floor of 1
            // keeps a price of 0 from dividing by zero.
            const double ratio = gain / double(std::max(1L, item->second.price));
            if (gain > 0 && ratio > pickRatio) {
                pickRatio = ratio;
                pick = id;
            }
        }
        // Nothing affordable helps any more, so the picks made so far are dropped too.
        if (pick.empty()) {
            return {};
        }
        budget -= catalogue_.at(pick).price;
        owned.insert(pick);
        buys.push_back(pick);
    }
}

} // namespace playthrough
