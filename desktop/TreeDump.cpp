#include "desktop/TreeDump.h"

#include "desktop/Json.h"

#include "platform/scene/MenuItem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <vector>

namespace desktop {

namespace {

// What the tree says of a node, as the node describes itself.
engine::NodeInfo describedNode(const engine::Node& node)
{
    engine::NodeInfo info;
    node.describe(info);
    if (info.type.empty()) {
        info.type = node.typeName();
    }
    return info;
}

// A node's box as the driver writes it: window points, origin top-left, y down.
std::string rectJson(const engine::Rect& box, float windowHeight)
{
    return "[" + json::number(box.minX()) + ", " + json::number(windowHeight - box.maxY()) + ", " +
           json::number(box.size.width) + ", " + json::number(box.size.height) + "]";
}

// What can be seen of a node and of everything below it, in window points y up, children in
// the tree's order. Drawing is clipped to the window and to every drawing clip
// (Node::drawingClip) of the node and of its ancestors: what can be seen of a node is the part
// of its box inside them; a node drawn nowhere, hidden or cut away whole, is not shown. A node
// whose box has no area (a holder of other nodes) shows what it holds: it is shown when its
// corner lies inside the clips or when something it holds is shown, and then what can be seen of
// it is its corner, or the span of what it holds that is shown.
struct Sight {
    const engine::Node* node = nullptr;
    bool visible = false;             // it and every ancestor visible
    engine::Rect box;                 // its box on screen
    std::optional<engine::Rect> clip; // its own drawing clip on screen, if it has one
    std::optional<engine::Rect> seen; // what can be seen of it; none when not shown
    std::vector<Sight> children;
};

engine::Rect intersection(const engine::Rect& a, const engine::Rect& b)
{
    const float x = std::max(a.minX(), b.minX()), y = std::max(a.minY(), b.minY());
    return {x, y, std::max(0.0f, std::min(a.maxX(), b.maxX()) - x), std::max(0.0f, std::min(a.maxY(), b.maxY()) - y)};
}

engine::Rect united(const engine::Rect& a, const engine::Rect& b)
{
    const float x = std::min(a.minX(), b.minX()), y = std::min(a.minY(), b.minY());
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

Sight sightOf(const engine::Node& node, bool ancestorsVisible, const engine::Rect& outer)
{
    Sight sight;
    sight.node = &node;
    sight.visible = ancestorsVisible && node.isVisible();
    sight.box = node.worldBoundingBox();
    engine::Rect inner = outer; // what its clip and its ancestors' leave of the window
    if (const std::optional<engine::Rect> own = node.drawingClip()) {
        sight.clip = node.nodeToWorldTransform().applyToRect(*own);
        inner = intersection(outer, *sight.clip);
    }
    for (const auto& child : node.getChildren()) {
        sight.children.push_back(sightOf(*child, sight.visible, inner));
    }
    if (!sight.visible) {
        return sight;
    }
    const engine::Rect& box = sight.box;
    if (box.size.width > 0 && box.size.height > 0) {
        const engine::Rect part = intersection(box, inner);
        if (part.size.width > 0 && part.size.height > 0) {
            sight.seen = part;
        }
        return sight;
    }
    if (box.minX() >= inner.minX() && box.minX() <= inner.maxX() && box.minY() >= inner.minY() &&
        box.minY() <= inner.maxY() && inner.size.width > 0 && inner.size.height > 0) {
        sight.seen = engine::Rect(box.minX(), box.minY(), 0, 0);
        return sight;
    }
    for (const Sight& child : sight.children) {
        if (child.seen) {
            sight.seen = sight.seen ? united(*sight.seen, *child.seen) : *child.seen;
        }
    }
    return sight;
}

void appendNode(std::string& out, const Sight& sight, float windowHeight)
{
    const engine::Node& node = *sight.node;
    const engine::NodeInfo info = describedNode(node);
    out += "{\"type\": " + json::quote(info.type);
    out += ", \"tag\": " + std::to_string(info.tag);
    out += ", \"z\": " + std::to_string(info.z);
    out += ", \"visible\": " + json::boolean(info.visible);
    out += ", \"shown\": " + json::boolean(sight.seen.has_value());
    out += ", \"rect\": " + rectJson(sight.box, windowHeight);
    out += ", \"visibleRect\": " + (sight.seen ? rectJson(*sight.seen, windowHeight) : std::string("null"));
    if (sight.clip) {
        out += ", \"clip\": " + rectJson(*sight.clip, windowHeight);
    }
    out += ", \"opacity\": " + std::to_string(int(info.opacity));
    // Sprites and menu items always say what they show, null when nothing.
    const bool showsImage =
        dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::MenuItem*>(&node);
    if (info.image && !info.image->empty()) {
        out += ", \"image\": " + json::quote(*info.image);
    } else if (info.image || showsImage) {
        out += ", \"image\": null";
    }
    if (info.text) {
        out += ", \"text\": " + json::quote(*info.text);
    }
    if (info.enabled) {
        out += ", \"enabled\": " + json::boolean(*info.enabled);
    }
    if (info.selected) {
        out += ", \"selected\": " + std::to_string(*info.selected);
    }
    out += ", \"children\": [";
    bool first = true;
    for (const Sight& child : sight.children) {
        out += first ? "" : ", ";
        first = false;
        appendNode(out, child, windowHeight);
    }
    out += "]}";
}

bool matches(const engine::NodeInfo& info, const NodeQuery& query)
{
    return (!query.type || info.type == *query.type) && (!query.tag || info.tag == *query.tag) &&
           (!query.image || (info.image && !info.image->empty() && *info.image == *query.image)) &&
           (!query.text || (info.text && *info.text == *query.text));
}

// Depth first, as the tree lists them: the centre, in window points y up, of what can be seen
// of the first shown match.
std::optional<engine::Vec2> firstShownMatch(const Sight& sight, const NodeQuery& query)
{
    if (sight.seen && matches(describedNode(*sight.node), query)) {
        return engine::Vec2(sight.seen->minX() + sight.seen->size.width / 2,
                            sight.seen->minY() + sight.seen->size.height / 2);
    }
    for (const Sight& child : sight.children) {
        if (const auto found = firstShownMatch(child, query)) {
            return found;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<engine::Vec2> shownNodeCentre(const engine::Node* root, const engine::Node* host,
                                            const NodeQuery& query, const engine::Size& window)
{
    const engine::Rect wholeWindow(0, 0, window.width, window.height);
    for (const engine::Node* top : {root, host}) {
        if (const auto found = top ? firstShownMatch(sightOf(*top, true, wholeWindow), query) : std::nullopt) {
            return engine::Vec2(found->x, window.height - found->y);
        }
    }
    return std::nullopt;
}

std::string nodeJson(const engine::Node& node, const engine::Size& window)
{
    std::string out;
    appendNode(out, sightOf(node, true, engine::Rect(0, 0, window.width, window.height)), window.height);
    return out;
}

std::string treeJson(double time, int scenes, bool transition, const engine::Node* root, const engine::Size& window,
                     const engine::Node* host)
{
    return "{\"time\": " + json::number(time) + ", \"scenes\": " + std::to_string(scenes) +
           ", \"transition\": " + json::boolean(transition) +
           ", \"root\": " + (root ? nodeJson(*root, window) : std::string("null")) +
           ", \"host\": " + (host ? nodeJson(*host, window) : std::string("null")) + "}\n";
}

} // namespace desktop
