#pragma once
// LayerColor: a layer that fills its rectangle with its colour at its opacity (the colour's
// alpha). A fully transparent one draws nothing and only holds children. Main thread only.
#include "platform/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create(); // transparent black
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    std::string typeName() const override { return "LayerColor"; }

    void draw(Renderer& renderer, const Affine& nodeToWindow) override;

    LayerColor();
};

} // namespace engine
