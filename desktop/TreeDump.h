#pragma once
// TreeDump: the node tree as the driver's JSON. A node is
//   {"type", "tag", "z", "visible", "shown", "rect": [x, y, w, h], "visibleRect": [x, y, w, h]
//    or null, "opacity", "children": [...]}
// plus "clip" (nodes that clip their drawing: the rectangle, on screen), "image" (sprites and
// menu items: the file or frame shown now, or null), "text" (labels), "enabled" (menus and
// items) and "selected" (toggles). Rectangles are in window points with the origin at the
// top-left, y down. "rect" is the node's box; "visibleRect" the part of it that can be drawn,
// inside the window and the clip of every ancestor (and its own); "shown" says there is such a
// part: the node and every ancestor are visible and the clips do not cut it away whole. A node
// whose box has no area (a holder) is shown when its corner is inside the clips or something it
// holds is shown; its "visibleRect" is then its corner or the span of its shown children's.
// Children come in drawing order. Main thread only.
#include "platform/base/Geometry.h"

#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace desktop {

// One node and everything below it, the node at the top of the tree, in a window of `window`.
std::string nodeJson(const engine::Node& node, const engine::Size& window);

// {"time": seconds, "scenes": depth, "transition": bool, "root": NODE or null, "host": NODE or
// null}: "host" is what the host draws over every scene (the desktop's banner), if anything.
std::string treeJson(double time, int scenes, bool transition, const engine::Node* root, const engine::Size& window,
                     const engine::Node* host = nullptr);

// What the driver's tap-node looks for: every field given must be what the tree shows of the
// node ("type", "tag", "image" and "text", compared exactly).
struct NodeQuery {
    std::optional<std::string> type = {};
    std::optional<int> tag = {};
    std::optional<std::string> image = {};
    std::optional<std::string> text = {};
};

// The centre of the part that can be seen ("visibleRect") of the first shown node that
// matches, in the tree's order (the root's nodes depth first, then the host's), in window
// points; none when no shown node matches. What the tree does not show (a page slid out of the
// window, a row scrolled out of its list) cannot be tapped and is passed over; a row half
// scrolled away is tapped in the middle of the half that shows.
// Whether a menu or an item is enabled does not matter: a player may tap a disabled button.
std::optional<engine::Vec2> shownNodeCentre(const engine::Node* root, const engine::Node* host,
                                            const NodeQuery& query, const engine::Size& window);

} // namespace desktop
