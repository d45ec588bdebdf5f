#pragma once
// HelperLayer: a first-visit help overlay, a full-screen picture laid over the main screen, the
// task list or the task dialogue that explains it. While it is shown it takes every touch ahead
// of every button (a targeted, swallowing handler at the help overlays' priority), and the first
// touch anywhere takes it away and does nothing else. The screens decide when to show one and
// remember it in the settings store ("isMainLayerLoaded", "isTaskSelectionLoaded",
// "isTaskDialogLoaded"). Main thread only.
//
// Use: create(), setType() once, add it to the screen's layer (no z-order: it draws over what
// was added before it), and store true under the screen's key.
#include "help/OverlayBand.h"

#include "platform/base/RefPtr.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

#include <string>

enum HelpType {
    HelpTypeMain = 1,       // over the main screen
    HelpTypeTaskDialog = 2, // over the task dialogue
    HelpTypeTaskList = 3,   // over the task list
};

class HelperLayer : public engine::Layer {
public:
    static HelperLayer* create();
    bool init() override;
    std::string typeName() const override { return "HelperLayer"; }

    // The picture of a help type; none for a value that is not a help type.
    static const char* pictureOf(HelpType type);
    // Loads the type's picture and adds it, drawn from the top of the 640x960 design area.
    // Call once, before the overlay is added. An unknown type or a missing picture leaves the
    // overlay empty (it still takes the next touch away with it).
    void setType(HelpType type);
    engine::Sprite* getPicture() const { return picture_; }

    void registerWithTouchDispatcher() override;
    // The picture goes at once; the overlay keeps the touch to its end, so no part of it (not
    // even its end) reaches what lies under, and leaves its screen when the touch ends.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onEnter() override; // on the tall phone, the dimming goes on to the window's bottom
    void onExit() override;

private:
    void dismiss();
    void removeBand();

    engine::Sprite* picture_ = nullptr; // a child: the layer holds it
    engine::RefPtr<OverlayBand> band_;  // in the scene, while the picture is shown
};
