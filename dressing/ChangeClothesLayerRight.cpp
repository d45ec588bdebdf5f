/*
 * Shows the category buttons with their badges and passes taps on to the delegate. A badge has two
 * sides, the sprite and the stored flag: init copies the flag to the sprite, and later changes go
 * through showBadge, which sets both. The notification lights a badge and a tap on its category
 * clears it. That tap also disables the category menu, which stays off until the owner calls
 * menuTouch(true). The two hide flags have no effect until setVestiroHidden applies them.
 */
#include "dressing/ChangeClothesLayerRight.h"

#include "app/ScreenKit.h"
#include "data/NotificationNames.h"
#include "data/SettingsKeys.h"
#include "dressing/ClothesCategory.h"
#include "dressing/PickerLayout.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/store/SettingsStore.h"

namespace {

// Badge number = tag - 1: the settings keys count categories from 0.
std::string badgeKey(int tag)
{
    return SettingsKeys::newSpriteKey(tag - 1);
}

} // namespace

ChangeClothesLayerRight* ChangeClothesLayerRight::create()
{
    return engine::createWithInit<ChangeClothesLayerRight>();
}

bool ChangeClothesLayerRight::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    layout_ = Layout::current();
    engine::SettingsStore& settings = engine::SettingsStore::shared();

    ScreenKit::addPicture(this, PickerLayout::kPanel, layout_);
    // Tags run from 1 to 8 and the arrays from 0 to 7, so the badge of tag 3 is at index 2.
    for (int tag = ClothesCategory::kFirstTag; tag <= ClothesCategory::kLastTag; ++tag) {
        engine::Sprite* badge =
            ScreenKit::addPicture(this, PickerLayout::kBadges[std::size_t(tag - 1)], layout_);
        badge->setVisible(settings.getBool(badgeKey(tag)));
        badges_[std::size_t(tag - 1)] = badge;
    }

    std::vector<engine::MenuItem*> items;
    for (const Placement::Button& row : PickerLayout::kCategoryButtons) {
        items.push_back(
            ScreenKit::makeButton(row, layout_, [this](engine::Ref* sender) { callClothes(sender); }));
    }
    categoryMenu_ = engine::Menu::createWithItems(items);
    categoryMenu_->setPosition(0, 0);
    addChild(categoryMenu_);

    closeMenu_ = engine::Menu::createWithItems({ScreenKit::makeButton(
        PickerLayout::kCloseButton, layout_, [this](engine::Ref* sender) { changeclothesClicked(sender); })});
    closeMenu_->setPosition(0, 0);
    addChild(closeMenu_);

    // The handler captures this, so the destructor has to remove the observer, or a later
    // notification would call into a destroyed panel.
    engine::NotificationCenter::shared().addObserver(this, NotificationNames::kNewClothes,
                                                     [this](engine::Ref* object) { newClothes(object); });
    return true;
}

ChangeClothesLayerRight::~ChangeClothesLayerRight()
{
    engine::NotificationCenter::shared().removeObserver(this, NotificationNames::kNewClothes);
}

engine::Sprite* ChangeClothesLayerRight::getBadge(int tag) const
{
    // The check comes before the index is formed: tag 0 would otherwise wrap round to a huge
    // std::size_t.
    return ClothesCategory::isTag(tag) ? badges_[std::size_t(tag - 1)] : nullptr;
}

// The tag must already be valid, as it is used as an index unchecked; both callers test it with
// isTag first.
void ChangeClothesLayerRight::showBadge(int tag, bool shown)
{
    badges_[std::size_t(tag - 1)]->setVisible(shown);
    engine::SettingsStore& settings = engine::SettingsStore::shared();
    settings.setBool(badgeKey(tag), shown);
    settings.flush();
}

void ChangeClothesLayerRight::newClothes(engine::Ref* object)
{
    const auto* payload = dynamic_cast<const engine::ValueDict*>(object);
    const char* key = NotificationNames::kNewClothesFileNameKey;
    const auto* ids = payload ? payload->objectForKeyAs<engine::ValueArray>(key) : nullptr;
    const auto* first = ids ? ids->objectAtIndexAs<engine::ValueString>(0) : nullptr;
    if (!first) {
        engine::log("PICKER: new clothes without a clothes id; no badge lit");
        return;
    }
    // The first character of the id names the category: "3012" gives "3", so tag 3. An id starting
    // with 9 fails the test below and is logged. Just the first id of the array is looked at.
    const engine::ValueString* digit = subIndexTo(1, first->getString());
    const int tag = digit ? digit->intValue() : 0;
    if (!ClothesCategory::isTag(tag)) {
        engine::log("PICKER: new clothes %s belong to no category; no badge lit", first->getCString());
        return;
    }
    showBadge(tag, true);
}

engine::ValueString* ChangeClothesLayerRight::subIndexTo(std::size_t n, const std::string& text)
{
    if (n == 0) {
        return nullptr;
    }
    // substr shortens the count itself, so a text with fewer than n bytes comes back whole.
    return engine::ValueString::create(text.substr(0, n));
}

void ChangeClothesLayerRight::callClothes(engine::Ref* sender)
{
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    // A sender that is no node gets 0, which isTag rejects.
    const int tag = button ? button->getTag() : 0;
    if (!ClothesCategory::isTag(tag)) {
        return;
    }
    showBadge(tag, false);
    // Keeps a second category from being tapped while the panel slides away. ClothesPicker enables
    // the menu again in open and backToCategories.
    menuTouch(false);
    if (delegate_) {
        delegate_->callClothes(sender);
    }
}

void ChangeClothesLayerRight::changeclothesClicked(engine::Ref* sender)
{
    if (delegate_) {
        delegate_->changeclothesClicked(sender);
    }
}

void ChangeClothesLayerRight::menuTouch(bool enabled)
{
    categoryMenu_->setEnabled(enabled);
}

void ChangeClothesLayerRight::setVestiroHidden()
{
    // ClothesPicker calls this before sliding the panel in but after sliding it out, so the panel
    // stays visible during both movements.
    closeMenu_->setVisible(!hideCloseButton_);
    setVisible(!hideLayer_);
}
