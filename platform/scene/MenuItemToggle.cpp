/*
 * Cycles through a list of sub-items, of which only the current one is attached as a child.
 * setSelectedIndex() does the swap and takes over the new sub-item's size, so the menu's hit test
 * follows what is shown. Selection and picture name are passed on to the current sub-item, while
 * the list keeps the detached ones alive.
 */
#include "platform/scene/MenuItemToggle.h"

namespace engine {

namespace {

constexpr int kShownItemTag = 0x7ffe0010;
constexpr unsigned kNoIndex = ~0u; // before the first sub-item is shown

} // namespace

MenuItemToggle::MenuItemToggle() = default;

MenuItemToggle* MenuItemToggle::create(MenuCallback callback, const std::vector<MenuItem*>& items)
{
    MenuItemToggle* toggle = makeAutoreleased<MenuItemToggle>();
    return toggle->initWithItems(std::move(callback), items) ? toggle : nullptr;
}

bool MenuItemToggle::initWithItems(MenuCallback callback, const std::vector<MenuItem*>& items)
{
    if (!initWithCallback(std::move(callback))) {
        return false;
    }
    for (MenuItem* item : items) {
        if (item) {
            items_.emplace_back(item);
        }
    }
    // The index starts at 0, so setSelectedIndex(0) would return early as unchanged. With no items
    // the index stays at kNoIndex and getSelectedItem() gives null.
    selectedIndex_ = kNoIndex;
    setSelectedIndex(0);
    return true;
}

void MenuItemToggle::describe(NodeInfo& info) const
{
    MenuItem::describe(info);
    // Before a sub-item is shown, kNoIndex converts to -1.
    info.selected = int(selectedIndex_);
}

void MenuItemToggle::addSubItem(MenuItem* item)
{
    if (item) {
        items_.emplace_back(item);
        if (items_.size() == 1) {
            selectedIndex_ = kNoIndex;
            setSelectedIndex(0);
        }
    }
}

void MenuItemToggle::setSelectedIndex(unsigned index)
{
    if (index >= items_.size() || index == selectedIndex_) {
        return;
    }
    if (Node* shown = getChildByTag(kShownItemTag)) {
        // No clean-up: the sub-item may be shown again, and its actions and schedules only pause
        // until then.
        removeChild(shown, false);
    }
    selectedIndex_ = index;
    MenuItem* item = items_[index].get();
    item->removeFromParentAndCleanup(false);
    addChild(item, 0, kShownItemTag);
    // With anchor (0.5, 0.5) and size 100 x 40 the position becomes (50, 20), which puts the
    // sub-item's bottom-left corner at the toggle's (0, 0).
    const Size size = item->getContentSize();
    setContentSize(size);
    // The sub-item covers the toggle exactly, whatever its anchor.
    item->setPosition(item->getAnchorPoint().x * size.width, item->getAnchorPoint().y * size.height);
}

MenuItem* MenuItemToggle::getSelectedItem() const
{
    return selectedIndex_ < items_.size() ? items_[selectedIndex_].get() : nullptr;
}

void MenuItemToggle::activate()
{
    if (isEnabled() && !items_.empty()) {
        // With three sub-items, index 2 moves to (2 + 1) % 3 = 0. The step comes before the
        // call-back, and a disabled toggle does neither.
        setSelectedIndex(unsigned((selectedIndex_ + 1) % items_.size()));
    }
    MenuItem::activate();
}

void MenuItemToggle::selected()
{
    MenuItem::selected();
    // Menu calls unselected() before activate() when a touch ends, so the sub-item that was
    // selected is released before the index moves on.
    if (MenuItem* item = getSelectedItem()) {
        item->selected();
    }
}

void MenuItemToggle::unselected()
{
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) {
        item->unselected();
    }
}

void MenuItemToggle::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are told too, because setSelectedIndex() passes no enabled state on when it
    // shows one.
    for (const RefPtr<MenuItem>& item : items_) {
        item->setEnabled(enabled);
    }
}

std::string MenuItemToggle::imageName() const
{
    const MenuItem* item = getSelectedItem();
    return item ? item->imageName() : std::string();
}

} // namespace engine
