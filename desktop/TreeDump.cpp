/*
 * Writes a node tree as JSON text by walking it depth first. treeJson makes the outer object and
 * calls nodeJson for the root and the host's node; nodeJson hands a single string to appendNode,
 * which adds each node and then calls itself for the children. The only state passed down is
 * whether all ancestors are visible.
 */
#include "desktop/TreeDump.h"

#include "desktop/Json.h"

#include "platform/scene/Node.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"

namespace desktop {

namespace {

void appendNode(std::string& out, const engine::Node& node, float windowHeight, bool ancestorsShown)
{
    engine::NodeInfo info;
    node.describe(info);
    if (info.type.empty()) {
        info.type = node.typeName();
    }
    // Goes down to the children, so one hidden node makes its whole subtree not shown, while each
    // node's own "visible" stays as it is.
    const bool shown = ancestorsShown && node.isVisible();
    const engine::Rect box = node.worldBoundingBox();
    out += "{\"type\": " + json::quote(info.type);
    out += ", \"tag\": " + std::to_string(info.tag);
    out += ", \"z\": " + std::to_string(info.z);
    out += ", \"visible\": " + json::boolean(info.visible);
    out += ", \"shown\": " + json::boolean(shown);
    // Flips the box: the top in y-down points is the window height less the upper edge. A box from
    // y 100 to 150 in a window 960 high gets y = 810.
    out += ", \"rect\": [" + json::number(box.minX()) + ", " + json::number(windowHeight - box.maxY()) +
           ", " + json::number(box.size.width) + ", " + json::number(box.size.height) + "]";
    out += ", \"opacity\": " + std::to_string(int(info.opacity));
    // Sprites and menu items always say what they show, null when nothing.
    const bool showsImage =
        dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::MenuItem*>(&node);
    // An empty name counts as no picture and is written as null; the key is left out only for
    // other kinds of node that report no image.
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

} // namespace

// For a node taken from inside a tree the caller must pass whether its ancestors are visible;
// nothing here looks upwards.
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
