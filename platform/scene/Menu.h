#pragma once
// Menu: a layer of menu items that handles their touches: a targeted, swallowing handler, at
// priority -128 unless set otherwise. It claims a touch that begins on an enabled, visible item
// while the menu is enabled and it and all its ancestors are visible; the item shows its
// selected image while the touch stays on it (a finger sliding onto another item selects that
// one instead) and is activated when the touch ends on it. One touch at a time.
// A menu sits at (0, 0) unless placed; its items are placed in its space. Main thread only.
#include "platform/scene/Layer.h"
#include "platform/scene/MenuItem.h"
#include "platform/touch/TouchPriority.h"

#include <vector>

namespace engine {

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);
    std::string typeName() const override { return "Menu"; }
    void describe(NodeInfo& info) const override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setTouchPriority(int priority); // re-registers at once while running
    int getTouchPriority() const { return priority_; }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    // The enabled, visible item under a point in window coordinates, front-most first.
    MenuItem* itemAt(const Vec2& worldPoint) const;

    Menu();

private:
    bool canClaim() const;

    bool enabled_ = true;
    int priority_ = kMenuDefaultPriority;
    const Touch* tracked_ = nullptr; // the touch the menu claimed
    RefPtr<MenuItem> selectedItem_;
};

} // namespace engine
