#include "desktop/TreeDump.h"

#include "desktop/Json.h"

#include "platform/scene/MenuItem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <utility>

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

// Where [from, to] and the clip's [low, high) meet on one axis; none when they do not. A box
// with no extent on the axis (a holder of other nodes, an empty label) meets the clip where its
// edge lies inside it.
std::optional<std::pair<float, float>> overlap(float from, float to, float low, float high)
{
    if (to <= from) {
        return from >= low && from < high ? std::optional(std::pair(from, from)) : std::nullopt;
    }
    const float a = std::max(from, low), b = std::min(to, high);
    return b > a ? std::optional(std::pair(a, b)) : std::nullopt;
}

// What can be seen of a node, in window points y up. Drawing is clipped to the window and to
// every drawing clip (Node::drawingClip) of the node and of its ancestors; a node drawn
// nowhere, hidden or cut away whole, is not shown.
struct Sight {
    bool visible = false;              // it and every ancestor visible
    engine::Rect box;                  // its box on screen
    std::optional<engine::Rect> clip;  // its own drawing clip on screen, if it has one
    engine::Rect inner;                // what its clip and its ancestors' leave of the window
    std::optional<engine::Rect> seen;  // the part of the box inside `inner`; none when not shown
};

Sight sightOf(const engine::Node& node, bool ancestorsVisible, const engine::Rect& outer)
{
    Sight sight;
    sight.visible = ancestorsVisible && node.isVisible();
    sight.box = node.worldBoundingBox();
    sight.inner = outer;
    if (const std::optional<engine::Rect> own = node.drawingClip()) {
        sight.clip = node.nodeToWorldTransform().applyToRect(*own);
        const float x = std::max(outer.minX(), sight.clip->minX()), y = std::max(outer.minY(), sight.clip->minY());
        sight.inner = engine::Rect(x, y, std::max(0.0f, std::min(outer.maxX(), sight.clip->maxX()) - x),
                                   std::max(0.0f, std::min(outer.maxY(), sight.clip->maxY()) - y));
    }
    if (!sight.visible) {
        return sight;
    }
    const auto across = overlap(sight.box.minX(), sight.box.maxX(), sight.inner.minX(), sight.inner.maxX());
    const auto up = overlap(sight.box.minY(), sight.box.maxY(), sight.inner.minY(), sight.inner.maxY());
    if (across && up) {
        sight.seen = engine::Rect(across->first, up->first, across->second - across->first, up->second - up->first);
    }
    return sight;
}

void appendNode(std::string& out, const engine::Node& node, float windowHeight, bool ancestorsVisible,
                const engine::Rect& outer)
{
    const engine::NodeInfo info = describedNode(node);
    const Sight sight = sightOf(node, ancestorsVisible, outer);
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
    for (const auto& child : node.getChildren()) {
        out += first ? "" : ", ";
        first = false;
        appendNode(out, *child, windowHeight, sight.visible, sight.inner);
    }
    out += "]}";
}

bool matches(const engine::NodeInfo& info, const NodeQuery& query)
{
    return (!query.type || info.type == *query.type) && (!query.tag || info.tag == *query.tag) &&
           (!query.image || (info.image && !info.image->empty() && *info.image == *query.image)) &&
           (!query.text || (info.text && *info.text == *query.text));
}

// Depth first, as the tree lists them: the centre, in window points y up, of the part of the
// first shown match that can be seen.
std::optional<engine::Vec2> firstShownMatch(const engine::Node& node, const NodeQuery& query,
                                            const engine::Rect& outer)
{
    const Sight sight = sightOf(node, true, outer);
    if (!sight.visible) {
        return std::nullopt; // nothing below a hidden node is shown
    }
    if (sight.seen && matches(describedNode(node), query)) {
        return engine::Vec2(sight.seen->minX() + sight.seen->size.width / 2,
                            sight.seen->minY() + sight.seen->size.height / 2);
    }
    for (const auto& child : node.getChildren()) {
        if (const auto found = firstShownMatch(*child, query, sight.inner)) {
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
        if (const auto found = top ? firstShownMatch(*top, query, wholeWindow) : std::nullopt) {
            return engine::Vec2(found->x, window.height - found->y);
        }
    }
    return std::nullopt;
}

std::string nodeJson(const engine::Node& node, const engine::Size& window)
{
    std::string out;
    appendNode(out, node, window.height, true, engine::Rect(0, 0, window.width, window.height));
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
