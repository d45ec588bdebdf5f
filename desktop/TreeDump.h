#pragma once
// TreeDump: the node tree as the driver's JSON. A node is
//   {"type", "tag", "z", "visible", "shown", "rect": [x, y, w, h], "opacity", "children": [...]}
// plus "image" (sprites and menu items: the file or frame shown now, or null), "text"
// (labels), "enabled" (menus and items) and "selected" (toggles). "shown" is visible with
// every ancestor visible; "rect" is the node's box on screen in window points with the origin
// at the top-left, y down. Children come in drawing order. Main thread only.
#include "platform/base/Geometry.h"

#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace desktop {

// One node and everything below it. `windowHeight` turns the y-up boxes into y-down ones.
std::string nodeJson(const engine::Node& node, float windowHeight, bool ancestorsShown = true);

// {"time": seconds, "scenes": depth, "transition": bool, "root": NODE or null, "host": NODE or
// null}: "host" is what the host draws over every scene (the desktop's banner), if anything.
std::string treeJson(double time, int scenes, bool transition, const engine::Node* root, float windowHeight,
                     const engine::Node* host = nullptr);

// What the driver's tap-node looks for: every field given must be what the tree shows of the
// node ("type", "tag", "image" and "text", compared exactly).
struct NodeQuery {
    std::optional<std::string> type = {};
    std::optional<int> tag = {};
    std::optional<std::string> image = {};
    std::optional<std::string> text = {};
};

// The centre of the box of the first shown node that matches, in the tree's order (the root's
// nodes depth first, then the host's), in window points; none when no shown node matches. A
// node whose centre cannot be seen, outside the window (a page slid aside) or outside the box of
// a list or clipping node holding it (a row scrolled away), cannot be tapped and is passed over.
// Whether a menu or an item is enabled does not matter: a player may tap a disabled button.
std::optional<engine::Vec2> shownNodeCentre(const engine::Node* root, const engine::Node* host,
                                            const NodeQuery& query, const engine::Size& window);

} // namespace desktop
