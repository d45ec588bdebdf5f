#pragma once
// TransitionFade: the outgoing scene fades into a colour over the first half of the duration,
// the incoming one out of it over the second half. Main thread only.
#include "platform/director/TransitionScene.h"
#include "platform/scene/LayerColor.h"

namespace engine {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = {0, 0, 0});
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    void onEnter() override;

    TransitionFade();

private:
    Color3B color_{0, 0, 0};
    RefPtr<LayerColor> curtain_;
};

} // namespace engine
