#pragma once
// Screen: one look at the game, the driver's tree of the running scene, and the ways the bot
// finds what it taps: nodes shown on screen by type, tag, image or text.
#include "desktop/MiniJson.h"

#include <functional>
#include <string>
#include <vector>

namespace playthrough {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    bool inside(const Box& outer) const
    {
        return cx() >= outer.x && cx() <= outer.x + outer.w && cy() >= outer.y && cy() <= outer.y + outer.h;
    }
};

struct Match {
    std::string type, image, text;
    long tag = -2; // -2: any
    int enabled = -1; // -1: any
};

class Screen {
public:
    Screen() = default;
    explicit Screen(minijson::Value tree) : tree_(std::move(tree)) {}

    double time() const { return tree_["time"].number; }
    bool inTransition() const { return tree_["transition"].boolean; }
    int depth() const { return int(tree_["scenes"].number); }
    // The type of the running scene's layer: "MainLayer", "TaskLayer1", ...
    std::string layer() const;

    // Shown nodes that match, in drawing order; under `within` when given.
    std::vector<const minijson::Value*> all(const Match& match, const minijson::Value* within = nullptr) const;
    const minijson::Value* first(const Match& match, const minijson::Value* within = nullptr) const;
    bool has(const Match& match) const { return first(match) != nullptr; }

    static Box box(const minijson::Value& node);
    static std::string image(const minijson::Value& node) { return node["image"].text; }
    static std::string text(const minijson::Value& node) { return node["text"].text; }
    static long tag(const minijson::Value& node) { return long(node["tag"].number); }

    // The shown nodes as indented lines, for a failure message.
    std::string describe() const;
    const minijson::Value& root() const { return tree_["root"]; }

private:
    minijson::Value tree_;
};

} // namespace playthrough
