#pragma once
// ShellFixture: the runtime fixture with what the shell's screens talk to: a host that answers
// the parameters a test gives it and records every call, a recording audio back end, and a data
// store started afresh in the test's own folder. Main thread only.
#include "support/RecordingHost.h"
#include "support/RuntimeFixture.h"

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

class ShellFixture : public testsupport::RuntimeFixture {
protected:
    void SetUp() override
    {
        testsupport::RuntimeFixture::SetUp();
        DicManager::resetForTesting();
        installHost();
        auto recording = std::make_unique<engine::RecordingAudio>();
        audio = recording.get();
        engine::Audio::shared().setBackend(std::move(recording));
    }
    void TearDown() override
    {
        testsupport::RuntimeFixture::TearDown();
        DicManager::resetForTesting();
        engine::drainAutoreleasePool();
        engine::Host::shared().setServices(nullptr);
        engine::Audio::shared().setBackend(nullptr);
        audio = nullptr;
    }

    void installHost(std::map<std::string, std::string> params = {})
    {
        hostParams = std::move(params);
        engine::Host::shared().setServices(std::make_unique<testsupport::RecordingHost>(hostParams, hostCalls));
    }
    bool hostWasAsked(const std::string& call) const
    {
        for (const std::string& c : hostCalls) {
            if (c == call) {
                return true;
            }
        }
        return false;
    }

    // Runs `scene` as the first scene and enters it (the first frame applies it).
    void runScene(engine::Scene* scene)
    {
        engine::Director::shared().runWithScene(scene);
        runFrames(1);
    }

    std::map<std::string, std::string> hostParams;
    std::vector<std::string> hostCalls;
    engine::RecordingAudio* audio = nullptr; // owned by the audio facade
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
struct WindowCase {
    const char* name;
    engine::Size size;
};
inline constexpr WindowCase kWindowCases[] = {
    {"base phone", {640, 960}},     {"tall phone", {640, 1136}}, {"tablet", {768, 1024}},
    {"large tablet", {1536, 2048}}, {"other", {720, 1280}},
};

} // namespace shelltest
