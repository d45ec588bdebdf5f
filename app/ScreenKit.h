#pragma once
// ScreenKit: what the game's screens build themselves from, so that each writes only what is its
// own. A picture or a button placed by a layout row (app/Placement.h), the room most screens
// stand in (RoomLayout's rows: background, time bar, flower, task tag, and the clock), the back
// button in the bottom-left corner, the scene a screen is shown in and the tablet frame of it, and
// the size of a picture for a hit rectangle. The rows are the one copy of each layout: the content
// generator reads them too.
// Main thread only.
#include "app/HuabianLayer.h"
#include "app/Layout.h"
#include "app/Placement.h"
#include "app/RoomLayout.h"
#include "app/SceneFrame.h"

#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/Sprite.h"

#include <functional>
#include <optional>
#include <string>

namespace ScreenKit {

// Where a row's design point lands in its screen, and the scale its picture takes.
engine::Vec2 positionOf(const Placement::Picture& row, const Layout& layout);
engine::Vec2 positionOf(const Placement::Button& row, const Layout& layout);
engine::Vec2 scaleOf(const Placement::Picture& row, const Layout& layout);
engine::Vec2 anchorOf(Placement::Anchor anchor);

// A sprite of the row's picture, placed, scaled and tagged, added to `parent` at the row's
// z-order. A missing picture (logged by the cache) gives an empty sprite in its place, so that
// a screen's structure never depends on its art. The parent holds it.
engine::Sprite* addPicture(engine::Node* parent, const Placement::Picture& row, const Layout& layout);
// A button of the row's two pictures, placed, scaled (sx, sy) and tagged; the caller puts it in
// a menu. An item whose pictures are missing has no size: it is kept, but nothing can hit it.
engine::MenuItemImage* makeButton(const Placement::Button& row, const Layout& layout,
                                  engine::MenuCallback callback);

// Which parts of the room a screen shows, and how.
struct RoomParts {
    bool background = true;
    bool flower = true;
    Placement::Scaling flowerScaling = Placement::Scaling::Uniform;
    bool taskIndicator = true; // hidden at first; the screen shows it while a task is in progress
    int clockZ = RoomLayout::kClockZ;
};
// The room's nodes, children of the screen, which holds them (none for a part left out).
struct Room {
    engine::Label* clock = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* timeBar = nullptr;
    engine::Sprite* flower = nullptr;
    engine::Sprite* taskIndicator = nullptr;
};
// Adds the clock and the room's parts to `screen` in that order, starts the flower turning,
// and schedules the screen's own `showTime` every second (calling it once at once).
Room addRoom(engine::Node* screen, const Layout& layout, const RoomParts& parts,
             const std::function<void(float)>& showTime);

// The back button (RoomLayout::kBackButton) in a menu of its own at the origin, added to
// `screen`; the menu keeps the engine's default touch priority unless one is given.
engine::Menu* addBackButton(engine::Node* screen, const Layout& layout, engine::MenuCallback callback,
                            std::optional<int> touchPriority = std::nullopt);

// The scene of a new `Screen` (Screen::create()), framed for the window with the filler at
// `fillerZ` (SceneFrame::createScene); none when the screen's set-up fails.
template <class Screen>
engine::Scene* sceneOf(int fillerZ)
{
    Screen* screen = Screen::create();
    return screen ? SceneFrame::createScene(screen, fillerZ) : nullptr;
}

// The unscaled size of a picture, loaded into the cache; none for a missing one, which nothing
// can hit.
engine::Size pictureSize(const std::string& picture);

// The tablet frame of the scene that holds `screen` (the scene builder puts it there); none on
// the phone sizes or for a screen outside a framed scene.
HuabianLayer* frameOf(const engine::Node* screen);

} // namespace ScreenKit
