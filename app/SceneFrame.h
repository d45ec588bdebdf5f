#pragma once
// SceneFrame: what every screen's scene() shares. createScene() wraps a screen layer in a new
// scene fitted to the window: on the two tablets the decorative frame (HuabianLayer) goes over
// the screen and the screen is shifted by the screen offset so that the design area sits inside
// the frame; on the tall phone, whose window is taller than the design, one of ten filler
// pictures fills the rest, drawn afresh each time a scene is built, over or under the screen as
// the builder asks. Every other size gets the screen alone. randomIntInRange() draws the filler.
// Main thread only.
#include "app/HuabianLayer.h"

#include "platform/base/RefPtr.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

// A uniformly drawn integer from the smaller to the larger of `a` and `b`, both included:
// min + (r mod (max - min + 1)) with r an unsigned 32-bit value of the game's random source.
int randomIntInRange(int a, int b);

namespace SceneFrame {

inline constexpr int kScreenZ = 1;
inline constexpr int kFrameZ = 2; // above the screen
// The filler's z-order, chosen by each builder: the main screen and the wardrobe page draw it
// over themselves, every other screen under itself.
inline constexpr int kFillerOverScreen = 10;
inline constexpr int kFillerUnderScreen = 0;
// The fillers are frames of this sheet, loaded by the title screen on the tall phone.
inline constexpr const char* kFillerSheet = "iphone5Add.plist";
inline constexpr const char* kFillerFrameFormat = "i50%d.png";
inline constexpr int kFillerCount = 10;

// A new scene (auto-released) holding `screen` at z-order 1, framed for the window size.
// `frameHolder`, when given, is set to the tablet frame of the new scene, or none on the phone
// sizes. A missing screen (its set-up failed) gives a scene without it, logged.
engine::Scene* createScene(engine::Node* screen, int fillerZ,
                           engine::RefPtr<HuabianLayer>* frameHolder = nullptr);

} // namespace SceneFrame
