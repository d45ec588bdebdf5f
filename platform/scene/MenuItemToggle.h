#pragma once
// MenuItemToggle: a menu item that shows one of its sub-items at a time; each activation moves
// to the next sub-item (wrapping), then calls the toggle's call-back with the toggle as the
// sender, so the call-back reads the new index. The sub-items' own call-backs are not called.
// Main thread only.
#include "platform/scene/MenuItem.h"

#include <vector>

namespace engine {

class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(MenuCallback callback, const std::vector<MenuItem*>& items);
    bool initWithItems(MenuCallback callback, const std::vector<MenuItem*>& items);
    std::string typeName() const override { return "Toggle"; }
    void describe(NodeInfo& info) const override;

    void addSubItem(MenuItem* item);
    unsigned getSelectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(unsigned index); // out of range is ignored
    MenuItem* getSelectedItem() const;
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return items_; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    std::string imageName() const override;

    MenuItemToggle();

private:
    std::vector<RefPtr<MenuItem>> items_;
    unsigned selectedIndex_ = 0;
};

} // namespace engine
