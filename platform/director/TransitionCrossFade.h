#pragma once
// TransitionCrossFade: the outgoing scene fades away over the incoming one. Both are pictured
// once, when the transition starts, and the pictures are blended; without a renderer only the
// timing remains. Main thread only.
#include "platform/director/TransitionScene.h"
#include "platform/scene/RenderTexture.h"

namespace engine {

class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);

    void onEnter() override;
    void draw(Renderer& renderer, const Affine& nodeToWindow) override;

    TransitionCrossFade();

private:
    bool pictured_ = false;
};

} // namespace engine
