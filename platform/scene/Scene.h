#pragma once
// Scene: the root of what the director shows. Its content size is the window size and its
// position is its bottom-left corner (the anchor takes no part). Main thread only.
#include "platform/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string typeName() const override { return "Scene"; }

    Scene();
};

} // namespace engine
