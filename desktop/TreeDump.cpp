#include "desktop/TreeDump.h"

#include "desktop/Json.h"

#include "platform/scene/ClippingNode.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TableView.h"

#include <algorithm>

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

void appendNode(std::string& out, const engine::Node& node, float windowHeight, bool ancestorsShown)
{
    const engine::NodeInfo info = describedNode(node);
    const bool shown = ancestorsShown && node.isVisible();
    const engine::Rect box = node.worldBoundingBox();
    out += "{\"type\": " + json::quote(info.type);
    out += ", \"tag\": " + std::to_string(info.tag);
    out += ", \"z\": " + std::to_string(info.z);
    out += ", \"visible\": " + json::boolean(info.visible);
    out += ", \"shown\": " + json::boolean(shown);
    out += ", \"rect\": [" + json::number(box.minX()) + ", " + json::number(windowHeight - box.maxY()) +
           ", " + json::number(box.size.width) + ", " + json::number(box.size.height) + "]";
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
        appendNode(out, *child, windowHeight, shown);
    }
    out += "]}";
}

bool matches(const engine::NodeInfo& info, const NodeQuery& query)
{
    return (!query.type || info.type == *query.type) && (!query.tag || info.tag == *query.tag) &&
           (!query.image || (info.image && !info.image->empty() && *info.image == *query.image)) &&
           (!query.text || (info.text && *info.text == *query.text));
}

// Where a node lets its children (and itself) be seen, in window points, y up: the part of
// `clip` that its own clipping leaves (lists and clipping nodes draw only inside their box).
engine::Rect clipOf(const engine::Node& node, const engine::Rect& clip)
{
    std::optional<engine::Rect> own;
    if (const auto* table = dynamic_cast<const engine::TableView*>(&node)) {
        own = node.nodeToWorldTransform().applyToRect(engine::Rect(0, 0, table->getViewSize().width,
                                                                   table->getViewSize().height));
    } else if (const auto* clipping = dynamic_cast<const engine::ClippingNode*>(&node)) {
        own = node.nodeToWorldTransform().applyToRect(clipping->getClipRect());
    }
    if (!own) {
        return clip;
    }
    const float x = std::max(clip.minX(), own->minX()), y = std::max(clip.minY(), own->minY());
    return {x, y, std::max(0.0f, std::min(clip.maxX(), own->maxX()) - x),
            std::max(0.0f, std::min(clip.maxY(), own->maxY()) - y)};
}

// Depth first, as the tree lists them; a hidden node hides everything below it. The centre, in
// window points y up, must be where the node can be seen.
std::optional<engine::Vec2> firstShownMatch(const engine::Node& node, const NodeQuery& query,
                                            const engine::Rect& outerClip)
{
    if (!node.isVisible()) {
        return std::nullopt;
    }
    const engine::Rect clip = clipOf(node, outerClip);
    if (matches(describedNode(node), query)) {
        const engine::Rect box = node.worldBoundingBox();
        const engine::Vec2 centre(box.minX() + box.size.width / 2, box.minY() + box.size.height / 2);
        if (centre.x >= clip.minX() && centre.x < clip.maxX() && centre.y >= clip.minY() && centre.y < clip.maxY()) {
            return centre;
        }
    }
    for (const auto& child : node.getChildren()) {
        if (const auto found = firstShownMatch(*child, query, clip)) {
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

std::string nodeJson(const engine::Node& node, float windowHeight, bool ancestorsShown)
{
    std::string out;
    appendNode(out, node, windowHeight, ancestorsShown);
    return out;
}

std::string treeJson(double time, int scenes, bool transition, const engine::Node* root, float windowHeight,
                     const engine::Node* host)
{
    return "{\"time\": " + json::number(time) + ", \"scenes\": " + std::to_string(scenes) +
           ", \"transition\": " + json::boolean(transition) +
           ", \"root\": " + (root ? nodeJson(*root, windowHeight) : std::string("null")) +
           ", \"host\": " + (host ? nodeJson(*host, windowHeight) : std::string("null")) + "}\n";
}

} // namespace desktop
