#pragma once
// Scoring: what a player who knows the game knows of the verdict: the worth of each grade, the
// weight of each category, the score a rank needs, the coins a rank pays. The bot plans its
// outfits with it and checks each verdict against it (a rank the outfit cannot reach, coins
// outside the formula's range for the rank).
#include <map>
#include <string>

namespace playthrough {

using Outfit = std::map<int, std::string>; // category 1 .. 8 to clothes id

struct Span {
    double low = 0;
    double high = 0;
};

inline double categoryWeight(int category)
{
    static const double weights[9] = {0, 0.5, 2, 1, 1, 1, 0.3, 0.4, 0.2};
    return category >= 1 && category <= 8 ? weights[category] : 0;
}

inline Span gradeSpan(const std::string& grade)
{
    if (grade == "A") return {55, 60};
    if (grade == "B") return {23, 28};
    if (grade == "C") return {-5, 5};
    if (grade == "F") return {-75, -65};
    return {0, 0};
}

inline Span scoreSpan(const Outfit& outfit, const std::map<std::string, std::string>& grades)
{
    Span total;
    for (const auto& [category, id] : outfit) {
        auto grade = grades.find(id);
        const Span one = gradeSpan(grade == grades.end() ? std::string() : grade->second);
        total.low += one.low * categoryWeight(category);
        total.high += one.high * categoryWeight(category);
    }
    return total;
}

// The least score of each rank (1 S, 2 A, 3 B, 4 F).
inline double rankFloor(int rank)
{
    switch (rank) {
    case 1: return 160;
    case 2: return 110;
    case 3: return 50;
    default: return -1e9;
    }
}
inline double rankCeiling(int rank) { return rank <= 1 ? 1e9 : rankFloor(rank - 1); }

inline bool rankPossible(int rank, Span score)
{
    return score.high >= rankFloor(rank) && score.low < rankCeiling(rank);
}

// The coins a verdict may pay: rank F 0 .. 50; otherwise (score + base) times 0.98 .. 1.02,
// doubled on a first good rank of tasks 1 .. 10, 30 percent for an outfit submitted twice.
inline Span coinSpan(int rank, Span score, bool repeated, bool firstBonus, int task)
{
    if (rank == 4) {
        return {0, 50};
    }
    const double base = rank == 1 ? 500 : rank == 2 ? 250 : rank == 3 ? 100 : 0;
    Span r{(score.low + base) * 0.98, (score.high + base) * 1.02};
    r.low = r.low < 0 ? 0 : r.low;
    r.high = r.high < 0 ? 0 : r.high;
    if (repeated) {
        return {double(long(long(r.low) * 0.3)), double(long(long(r.high) * 0.3))};
    }
    if (task <= 10 && firstBonus) {
        return {2.0 * long(r.low), 2.0 * long(r.high)};
    }
    return {double(long(r.low)), double(long(r.high))};
}

inline const char* rankLetter(int rank)
{
    switch (rank) {
    case 1: return "S";
    case 2: return "A";
    case 3: return "B";
    case 4: return "F";
    default: return "-";
    }
}

} // namespace playthrough
