#pragma once
// Layout: where the game puts the interface pictures on each of its screens, as its screens
// place them (design position, anchor, extra scale), in the 640x960 design from the top-left
// corner, y down. It is the one description of the screens that the help overlays aim their
// arrows by, that the preview lays out to be looked at, and that the layout checks test the
// size table against (buttons apart, panels inside the screen, badges inside their icons,
// text boxes inside their plates).
// Pictures drawn by the clothes program (the girl, portraits, the cat, the sister, icons) are
// placed too, with the size they are meant to have, so that overlaps with them show.
#include "content/gen/common/Draw.h"

#include <string>
#include <string_view>
#include <vector>

namespace content::screens {

enum class Role {
    Backdrop, // covers the screen (room, mask, overlay)
    Frame,    // a frame or panel of the screen that others sit on
    Button,   // something the player taps: must not overlap another button
    Badge,    // a mark on something else
    Panel,    // a dialog or pop-up over the screen
    TextBox,  // a text label the game draws; no picture
    Figure,   // a picture of the clothes program (the girl, portraits, icons, ...)
};

struct Placement {
    std::string picture;   // asset name, or what the text box shows
    double x = 0, y = 0;   // design position, in the parent's picture when there is a parent
    double ax = 0, ay = 1; // anchor as the game gives it: (0, 1) top-left, (1, 1) top-right,
                           // (0.5, 0.5) centre, (0, 0) bottom-left
    Role role = Role::Frame;
    double sx = 1, sy = 1;   // scale the game applies on top of the layout scale
    int parent = -1;         // index of the placement it is positioned in, or -1 for the screen
    bool fromBottom = false; // y counts up from the parent's bottom edge (the game's own axis)
    double w = 0, h = 0;     // size of a text box or of a clothes-program picture
    int z = 0;               // drawing order as the game's z-order gives it (then list order)
};

struct ScreenLayout {
    std::string name;
    std::vector<Placement> items;
};

const std::vector<ScreenLayout>& screenLayouts();
const ScreenLayout& screenLayout(std::string_view name); // asserts that it exists

// The unscaled size of a placement's picture: the size table's, or the placement's own.
draw::Box pictureBounds(const Placement& placement);
// Where a placement lands on the screen, in design points.
draw::Box placedBox(const ScreenLayout& screen, std::size_t index);
// The box of the first placement of `picture` on the screen (asserts that there is one).
draw::Box placedBox(const ScreenLayout& screen, std::string_view picture);

} // namespace content::screens
