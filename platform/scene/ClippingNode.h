#pragma once
// ClippingNode: clips its children's drawing to a rectangle given in its own space (applied
// as the window rectangle that holds it; rotation is not clipped exactly). Main thread only.
#include "platform/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create(const Rect& clipRect);
    bool initWithRect(const Rect& clipRect);
    std::string typeName() const override { return "Clip"; }

    void setClipRect(const Rect& rect) { clipRect_ = rect; }
    const Rect& getClipRect() const { return clipRect_; }

    std::optional<Rect> drawingClip() const override { return clipRect_; }

    ClippingNode();

private:
    Rect clipRect_;
};

} // namespace engine
