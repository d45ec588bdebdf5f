#pragma once
// MenuItem: a button of a Menu. It calls its call-back with itself as the sender when it is
// activated while enabled; selected() and unselected() tell it a finger is on it or has left.
// The anchor is the centre by default. Main thread only.
#include "platform/scene/Node.h"

#include <functional>

namespace engine {

using MenuCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
public:
    static MenuItem* create(MenuCallback callback = {});
    bool init() override;
    bool initWithCallback(MenuCallback callback);
    std::string typeName() const override { return "MenuItem"; }
    void describe(NodeInfo& info) const override;

    virtual void activate(); // the call-back, when enabled
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    // The item's rectangle in its parent's (the menu's) space.
    Rect rect() const { return boundingBox(); }
    // The file or frame name of the picture shown now ("" for none).
    virtual std::string imageName() const { return std::string(); }

    MenuItem();

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

} // namespace engine
