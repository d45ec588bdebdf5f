#pragma once
// Small helpers of the scene-graph tests: an event log, nodes that write their life cycle and
// their touches into it, and a fixture with one plain node on the running scene.
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "support/RuntimeFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace scenetest {

struct EventLog {
    std::vector<std::string> lines;

    void add(std::string line) { lines.push_back(std::move(line)); }
    void clear() { lines.clear(); }
    bool contains(const std::string& line) const
    {
        for (const std::string& l : lines) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }
};

class LoggedScene : public engine::Scene {
public:
    static LoggedScene* create(std::string name, EventLog* log)
    {
        LoggedScene* scene = engine::createWithInit<LoggedScene>();
        scene->name_ = std::move(name);
        scene->log_ = log;
        return scene;
    }
    void onEnter() override
    {
        engine::Scene::onEnter();
        log_->add("enter " + name_);
    }
    void onExit() override
    {
        log_->add("exit " + name_);
        engine::Scene::onExit();
    }
    void cleanup() override
    {
        log_->add("cleanup " + name_);
        engine::Scene::cleanup();
    }

private:
    std::string name_;
    EventLog* log_ = nullptr;
};

// A layer with a targeted handler of a given priority that logs what it is given.
class TouchLayer : public engine::Layer {
public:
    static TouchLayer* create(std::string name, EventLog* log, int priority, bool swallows, bool claims = true)
    {
        TouchLayer* layer = engine::createWithInit<TouchLayer>();
        layer->name_ = std::move(name);
        layer->log_ = log;
        layer->priority_ = priority;
        layer->swallows_ = swallows;
        layer->claims_ = claims;
        layer->setTouchEnabled(true);
        return layer;
    }
    void registerWithTouchDispatcher() override
    {
        engine::TouchDispatcher::shared().addTargetedDelegate(this, priority_, swallows_);
    }
    bool onTouchBegan(engine::Touch*) override
    {
        log_->add(name_ + " began");
        if (onBegan) {
            onBegan();
        }
        return claims_;
    }
    void onTouchMoved(engine::Touch*) override { log_->add(name_ + " moved"); }
    void onTouchEnded(engine::Touch*) override { log_->add(name_ + " ended"); }
    void onTouchCancelled(engine::Touch*) override { log_->add(name_ + " cancelled"); }

    std::function<void()> onBegan; // runs inside the began handler

private:
    std::string name_;
    EventLog* log_ = nullptr;
    int priority_ = 0;
    bool swallows_ = false;
    bool claims_ = true;
};

// A layer with the default all-at-once registration that logs what it is given.
class StandardLayer : public engine::Layer {
public:
    static StandardLayer* create(std::string name, EventLog* log)
    {
        StandardLayer* layer = engine::createWithInit<StandardLayer>();
        layer->name_ = std::move(name);
        layer->log_ = log;
        layer->setTouchEnabled(true);
        return layer;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override
    {
        log_->add(name_ + " touches began " + std::to_string(touches.size()));
    }
    void onTouchesMoved(const std::vector<engine::Touch*>&) override { log_->add(name_ + " touches moved"); }
    void onTouchesEnded(const std::vector<engine::Touch*>&) override { log_->add(name_ + " touches ended"); }

private:
    std::string name_;
    EventLog* log_ = nullptr;
};

// Runs a scene with one plain node on it, entered and running, with no renderer: the timing
// tests of actions and schedules need nothing drawn.
class NodeOnStageTest : public testsupport::RuntimeFixture {
protected:
    NodeOnStageTest() { headlessRenderer = false; }

    void SetUp() override
    {
        RuntimeFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        runFrames(1);
        node = engine::Node::create();
        scene->addChild(node);
    }

    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

} // namespace scenetest
