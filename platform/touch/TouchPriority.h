#pragma once
// The engine's touch priorities, in one place. A lower number is served first; the game keeps
// its own priorities (dialogs, overlays) in its own header.
namespace engine {

// Menus are served before the layers around them, so a button under a finger wins over the
// screen's own hit tests unless a screen or dialog registers lower still.
constexpr int kMenuDefaultPriority = -128;
// What a layer with touches enabled registers at unless it names its own priority.
constexpr int kLayerDefaultPriority = 0;
// A table view registers here without swallowing, so the layer around it still hears the touch.
constexpr int kTableViewPriority = 0;

} // namespace engine
