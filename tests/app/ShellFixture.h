#pragma once
// ShellFixture: the screens' fixture (support/ScreenFixture.h) for the shell: a host that answers
// the parameters a test gives it and records every call, a recording audio back end, and a data
// store reset in the test's own folder and left for the title screen to start. Main thread only.
#include "support/ScreenFixture.h"
#include "support/WindowSizes.h"

#include "data/DicManager.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/host/Host.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* out)
{
    *out << "(" << v.x << ", " << v.y << ")";
}
} // namespace engine

namespace shelltest {

// The screens' fixture with neither the data store started (the title screen loads it) nor the
// clock fixed, and a host without parameters.
class ShellFixture : public testsupport::ScreenFixture {
protected:
    ShellFixture() { startStore = false; }
};

// A layer that hears every touch reaching the all-at-once handlers, which is where a touch goes
// that no button or panel above took: "began" and "ended", in order.
class ListeningLayer : public engine::Layer {
public:
    bool init() override
    {
        if (!engine::Layer::init()) {
            return false;
        }
        setTouchEnabled(true);
        return true;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>&) override { heard.push_back("began"); }
    void onTouchesEnded(const std::vector<engine::Touch*>&) override { heard.push_back("ended"); }
    std::vector<std::string> heard;
};

// The first node under `node`, depth first, whose kind is `type`.
inline engine::Node* findByType(engine::Node* node, const std::string& type)
{
    if (!node) {
        return nullptr;
    }
    if (node->typeName() == type) {
        return node;
    }
    for (const auto& child : node->getChildren()) {
        if (engine::Node* found = findByType(child.get(), type)) {
            return found;
        }
    }
    return nullptr;
}

// Every named window size of the game, and one it does not know.
using testsupport::kWindowCases;
using testsupport::WindowCase;

} // namespace shelltest
