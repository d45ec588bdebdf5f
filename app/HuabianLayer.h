#pragma once
// HuabianLayer: the decorative frame around the 640x960 design area on the two tablets. A fully
// transparent colour layer that holds the frame picture "yidaidi.png" (drawn at its own size on
// the tablet, twice that on the large tablet); on every other window size it is empty. The scene
// builder adds it over the screen layer, and the main screen and the appraisal scene keep the one
// of their scene so that they can draw it into their snapshots. Main thread only.
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"

class HuabianLayer : public engine::LayerColor {
public:
    static constexpr const char* kFramePicture = "yidaidi.png";

    static HuabianLayer* create();
    bool init() override;
    std::string typeName() const override { return "HuabianLayer"; }

    engine::Sprite* getFrame() const { return frame_; } // none on the phone sizes

private:
    engine::Sprite* frame_ = nullptr; // a child: the layer holds it
};
