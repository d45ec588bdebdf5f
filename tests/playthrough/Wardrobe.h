#pragma once
// Wardrobe: the bot's choice of clothes. From what is owned and the task's grades it picks the
// outfit with the best worst-case score (hair always on; a dress or a top and bottom; coat,
// socks, shoes and accessory when they help), a variant of it when the same outfit was
// submitted last time (a repeat pays less), an outfit sure to be ranked F, and the purchases
// that would lift a task's outfit to the score a rank needs.
#include "playthrough/GameFiles.h"
#include "playthrough/Scoring.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace playthrough {

using Grades = std::map<std::string, std::string>;

class Wardrobe {
public:
    Wardrobe(const std::map<std::string, Item>& catalogue, std::set<std::string> owned)
        : catalogue_(catalogue), owned_(std::move(owned))
    {
    }

    Outfit best(const Grades& grades, const Outfit& avoid = {}) const;
    Outfit bad(const Grades& grades) const; // scores below 50 whatever the draws
    // Items to buy, cheapest gain first, so that the best outfit's worst case reaches `target`,
    // spending at most `budget`; empty when it cannot be reached within it.
    std::vector<std::string> purchasesFor(const Grades& grades, double target, long budget) const;

    static bool isMain(int category) { return category >= 2 && category <= 5; }

private:
    Outfit bestOf(const std::set<std::string>& owned, const Grades& grades) const;

    const std::map<std::string, Item>& catalogue_;
    std::set<std::string> owned_;
};

} // namespace playthrough
