#pragma once
// ConfirmationDialogLayout: the rows of the small modal dialogs (ConfirmationDialog and its
// members), the one copy of them: the dialogs build themselves by these rows, and the content
// generator draws the question panels so that their words stay clear of the buttons, and lays
// the dialogs out over their screens, by them too. Each member shows its own panel picture at
// the family's panel row, and the buttons when it asks a question. Header only, no engine types;
// any thread.
#include "app/Placement.h"

namespace ConfirmationDialogLayout {

using Placement::Anchor;

// The panel, by its top-right corner; its picture is the member's.
inline constexpr Placement::Picture kPanel{"", 532, 341, Anchor::TopRight, 0};
// The buttons, in a menu at the dialog's origin, by their top-right corners: no, then yes.
inline constexpr Placement::Button kNoButton{"no-hd.png", "no_effect-hd.png", 481, 508, Anchor::TopRight};
inline constexpr Placement::Button kYesButton{"yes-hd.png", "yes_effect-hd.png", 300, 508, Anchor::TopRight};

// The members' panels, which carry their words as art.
inline constexpr const char* kPurchasePanel = "W_querengoumai-hd.png"; // ClothesAction
inline constexpr const char* kShortfallPanel = "W_goldbuzu-hd.png";    // NeedCoins
inline constexpr const char* kNotForSalePanel = "feimaipin-hd.png";    // NoSacle, no buttons
inline constexpr const char* kAcceptPanel = "S_querenaccept-hd.png";   // TaskAction
inline constexpr const char* kSubmitPanel = "S_querencomplete-hd.png"; // GoAction

// The panel row with a member's picture.
constexpr Placement::Picture panelOf(const char* picture)
{
    Placement::Picture row = kPanel;
    row.picture = picture;
    return row;
}

// How far below the panel's top edge the buttons' tops are, unscaled: a panel's words stay above.
inline constexpr float kButtonsBelowPanelTop = kNoButton.y - kPanel.y;
static_assert(kYesButton.y == kNoButton.y, "the two buttons stand on one line");

} // namespace ConfirmationDialogLayout
