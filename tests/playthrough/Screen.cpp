/*
 * Searches and prints the node tree that a Screen holds. collect() and lines() walk it depth
 * first, a parent before its children, and pass over a node that is not shown together with
 * everything below it. all() gathers pointers to nodes, not copies, so they last only as long as
 * the tree, and first() takes the front of that list.
 */
#include "playthrough/Screen.h"

#include <cstdio>

namespace playthrough {

namespace {

// A field of the Match left at its default is not checked, so a default Match accepts every node.
// Strings must be equal in full.
bool matches(const minijson::Value& node, const Match& m)
{
    if (!m.type.empty() && node["type"].text != m.type) return false;
    if (!m.image.empty() && node["image"].text != m.image) return false;
    if (!m.text.empty() && node["text"].text != m.text) return false;
    if (m.tag != -2 && long(node["tag"].number) != m.tag) return false;
    if (m.enabled != -1 && node["enabled"].boolean != bool(m.enabled)) return false;
    return true;
}

void collect(const minijson::Value& node, const Match& m, std::vector<const minijson::Value*>& out)
{
    if (!node["shown"].boolean) {
        return;
    }
    if (matches(node, m)) {
        out.push_back(&node);
    }
    for (const minijson::Value& child : node["children"].items) {
        collect(child, m, out);
    }
}

void lines(const minijson::Value& node, int depth, std::string& out)
{
    if (!node["shown"].boolean) {
        return;
    }
    const Box b = Screen::box(node);
    char place[96];
    std::snprintf(place, sizeof place, " [%.0f %.0f %.0f %.0f]", b.x, b.y, b.w, b.h);
    out += std::string(std::size_t(depth) * 2, ' ') + node["type"].text + " " +
           std::to_string(long(node["tag"].number)) + place;
    if (!node["image"].text.empty()) out += " " + node["image"].text;
    if (!node["text"].text.empty()) out += " \"" + node["text"].text + "\"";
    // A node without the key gets neither word, so a missing state does not read as disabled.
    if (node.find("enabled")) out += node["enabled"].boolean ? " enabled" : " disabled";
    out += "\n";
    for (const minijson::Value& child : node["children"].items) {
        lines(child, depth + 1, out);
    }
}

} // namespace

std::string Screen::layer() const
{
    for (const minijson::Value& child : root()["children"].items) {
        const std::string& type = child["type"].text;
        // Only direct children of the root are tried, and the first hit wins.
        if (child["shown"].boolean && type.find("Layer") != std::string::npos) {
            return type;
        }
    }
    return root()["type"].text;
}

std::vector<const minijson::Value*> Screen::all(const Match& match, const minijson::Value* within) const
{
    std::vector<const minijson::Value*> out;
    // The walk starts at the given node itself, which can therefore be among its own results.
    collect(within ? *within : root(), match, out);
    return out;
}

const minijson::Value* Screen::first(const Match& match, const minijson::Value* within) const
{
    std::vector<const minijson::Value*> found = all(match, within);
    return found.empty() ? nullptr : found.front();
}

Box Screen::box(const minijson::Value& node)
{
    const auto& r = node["rect"].items;
    // Without exactly four entries the box is all zeros.
    if (r.size() != 4) {
        return {};
    }
    return {r[0].number, r[1].number, r[2].number, r[3].number};
}

std::string Screen::describe() const
{
    std::string out;
    char head[96];
    std::snprintf(head, sizeof head, "time %.2f, %d scenes%s\n", time(), depth(), inTransition() ? ", in transition" : "");
    out += head;
    lines(root(), 0, out);
    return out;
}

} // namespace playthrough
