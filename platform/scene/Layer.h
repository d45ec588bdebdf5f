#pragma once
// Layer: a full-window node that can take touches. Its content size is the window size and its
// position is its bottom-left corner (the anchor takes no part).
// With touches enabled a layer registers with the touch dispatcher when it is entered and
// unregisters when it exits (or at once when touches are switched while it runs). By default
// it registers all-at-once at priority 0; a layer that wants one touch at a time overrides
// registerWithTouchDispatcher() and calls
//     TouchDispatcher::shared().addTargetedDelegate(this, priority, swallows);
// Unregistering is always TouchDispatcher::shared().removeDelegate(this), and is harmless when
// the layer is not registered. Main thread only.
#include "platform/scene/Node.h"
#include "platform/touch/TouchDispatcher.h"

namespace engine {

class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate {
public:
    static Layer* create();
    bool init() override;
    std::string typeName() const override { return "Layer"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    Layer();

protected:
    ~Layer() override;

private:
    bool touchEnabled_ = false;
};

} // namespace engine
