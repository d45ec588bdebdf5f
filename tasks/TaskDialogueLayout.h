#pragma once
// TaskDialogueLayout: the rows of the task dialogue (TaskLayer2) on top of the room it shares
// with the other screens (RoomLayout: background, time bar, flower, in-task banner, back button,
// clock): the mask, the dialogue box, the two portraits, the two text labels, the accept and
// complete buttons, and the hint shown when the outfit has no main garment. Every row is scaled
// with the layout scales; the flower too. The portraits' places per speaker are in
// DialogueSpeakers.h. The generator reads these rows too. Header only, no engine types.
#include "app/Placement.h"
#include "tasks/DialogueSpeakers.h"
#include "wardrobe/ConfirmationDialogLayout.h"

namespace TaskDialogueLayout {

using Placement::Anchor;

inline constexpr Placement::Picture kMask{"S_zhezhao-hd.png", 0, 0, Anchor::TopLeft, 0};
inline constexpr Placement::Picture kDialogueBox{"S_duihuakuang-hd.png", 630, 52, Anchor::TopRight, 0};
// Frames of DialogueSpeakers::kPortraitSheet, by their top-left corners.
inline constexpr Placement::Picture kSpeakerPortrait{DialogueSpeakers::kFirstSpeakerFrame, 380, 492,
                                                     Anchor::TopLeft, 0};
inline constexpr Placement::Picture kHeroinePortrait{DialogueSpeakers::kFirstHeroineFrame,
                                                     DialogueSpeakers::kHeroineX, DialogueSpeakers::kHeroineY,
                                                     Anchor::TopLeft, 0};

// The two text labels, hung by their top-left corners: the heroine's at the top, the others'
// at the bottom. Dialogue font, black, left aligned, wrapped in the box.
struct TextBox {
    float x, y;
    float width, height;
};
inline constexpr TextBox kHeroineText{280, 156, 262, 224};
inline constexpr TextBox kSpeakerText{84, 480, 262, 224};
inline constexpr float kTextFontSize = 26;

// Pressed and disabled show the same picture.
inline constexpr Placement::Button kAcceptButton{"S_accept-hd.png", "S_accept_effect-hd.png", 137, 846,
                                                 Anchor::TopLeft};
inline constexpr Placement::Button kCompleteButton{"S_complete-hd.png", "S_complete_effect-hd.png", 382, 847,
                                                   Anchor::TopLeft};

// The hint stands where the dialogs' questions do.
inline constexpr Placement::Picture kHint{"S_tishi-hd.png", ConfirmationDialogLayout::kPanel.x,
                                          ConfirmationDialogLayout::kPanel.y,
                                          ConfirmationDialogLayout::kPanel.anchor, 0};

} // namespace TaskDialogueLayout
