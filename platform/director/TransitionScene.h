#pragma once
// TransitionScene: a scene that shows the change from the running scene to an incoming one
// over a duration, and then makes way for the incoming scene. It holds both scenes (they are
// not its children): the incoming one is entered when the transition starts, the outgoing one
// exited when it ends, and cleaned up too when the transition replaced it (not when it was
// pushed, so a pushed transition leaves the covered scene below on the stack).
// Main thread only.
#include "platform/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    bool initWithDuration(float duration, Scene* incoming);
    std::string typeName() const override { return "Transition"; }

    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }

    // The director hands over the scene that is being left, and whether it goes for good.
    void setOutgoing(Scene* outgoing, bool cleanupOutgoing);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw(Renderer& renderer, const Affine& nodeToWindow) override;

    TransitionScene();

protected:
    // Called once the transition's time is up: the incoming scene takes its place next frame.
    void finish();

    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    float duration_ = 0;
    bool cleanupOutgoing_ = false;
    bool finished_ = false;
};

} // namespace engine
