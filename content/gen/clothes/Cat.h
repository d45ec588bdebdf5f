#pragma once
// The cat, 大喵: a plump orange-and-white cat sitting up, drawn in a 220x240 box (origin top-left)
// with a mood: the appraisal's five ("P_dm01-hd.png" neutral ... ) and the dialogue's
// expressions. Pure drawing; any thread.
#include "content/gen/clothes/Ink.h"

namespace content::cat {

enum class Mood {
    Neutral,     // P_dm01
    Delighted,   // P_dm02, for rank S
    Pleased,     // P_dm03, for rank A
    Appalled,    // P_dm04, for rank F
    Unimpressed, // P_dm05, for rank B
    Surprised,
    Crying,
    Cross,
    Shy,
    Wink,
    Worried,
};

inline constexpr int kWidth = 220, kHeight = 240;

void drawCat(cairo_t* cr, Mood mood);
// The mood a dialogue expression number (body::expressionFor) shows on the cat.
Mood moodForExpression(int expression);

} // namespace content::cat
