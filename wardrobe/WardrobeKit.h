#pragma once
// WardrobeKit: what the category menu and the pages share beyond the screen kit: the mask with
// the rack and the hook clips, pictures placed in the mask's own coordinates, the coin balance
// in the bottom-right corner, the hanger's swing frames, and the reading of the balance and of
// prices, which are texts in the data store. Main thread only.
#include "app/Layout.h"
#include "app/Placement.h"

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <optional>
#include <string>

namespace WardrobeKit {

// The mask, scaled, hung from the window's top-left corner, with the rack in it; the parent
// holds it. The hook clips come later (over the hangers) through addInMask.
engine::Sprite* addMask(engine::Node* parent, const Layout& layout);
// The mask's unscaled height: where its rows are measured from.
float maskHeight(const engine::Sprite* mask);
// A sprite of the row's picture at the row's point of the mask (x right, y down from its
// top-left corner), unscaled: the mask scales it. An empty sprite when the picture is missing.
engine::Sprite* addInMask(engine::Node* node, const Placement::Picture& row, float maskH);
// The mask's point (x, y), y down from its top-left corner, in the mask sprite's space.
inline engine::Vec2 inMask(float x, float y, float maskH)
{
    return {x, maskH - y};
}

// The coin bar and its label, which shows the balance; the label is returned.
engine::Label* addCoinBalance(engine::Node* screen, const Layout& layout);
// The label's text for the balance now: the stored text when it is a whole number; otherwise
// nothing (logged once for each different text).
std::string balanceText();

// A whole decimal number, optionally signed, and nothing else: none for "", "12a", " 3".
std::optional<long long> wholeNumber(const std::string& text);
// The balance as a number; none when the stored text is not one (logged by balanceText).
std::optional<long long> balance();

// A new sprite of swing frame `frame` (0 ... 3) for a hanger's normal image.
engine::Sprite* swingFrame(int frame);

// The language table's text for `key`, or the empty text (logged) when the table lacks it.
std::string languageText(const char* key);

} // namespace WardrobeKit
