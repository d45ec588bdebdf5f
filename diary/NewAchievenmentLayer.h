#pragma once
// NewAchievenmentLayer: the pop-up that tells the player a diary entry was just reached. The
// achievement check adds one per entry to the screen that asked (the dressing room on entry,
// the verdict at its rank badge). It names no entry: the diary shows which. It is modal: it
// claims and swallows every touch at the full screens' priority, and the touch that reaches it
// takes it away, so each touch removes one pop-up. Main thread only.
#include "app/Layout.h"

#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

class NewAchievenmentLayer : public engine::Layer {
public:
    static NewAchievenmentLayer* create();
    bool init() override;
    std::string typeName() const override { return "NewAchievenmentLayer"; }

    void back(engine::Ref* sender); // removes the pop-up from its parent, with clean-up

    void registerWithTouchDispatcher() override;      // the full screens' priority, swallowing
    bool onTouchBegan(engine::Touch* touch) override; // takes the pop-up away; claims the touch
    void onExit() override;

    engine::Sprite* getPicture() const { return picture_; }

private:
    Layout layout_;                     // its own scales, without the screen offset
    engine::Sprite* picture_ = nullptr; // a child: the layer holds it
};
