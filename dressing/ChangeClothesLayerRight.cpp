#include "dressing/ChangeClothesLayerRight.h"

#include "data/NotificationNames.h"
#include "data/SettingsKeys.h"
#include "dressing/ClothesCategory.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/store/SettingsStore.h"

namespace {

struct CategoryButton {
    const char* normal;
    const char* pressed;
    float y;      // design y of the button's top edge
    float badgeY; // design y of its badge's top edge, before the badge's own 4 points
};

// In tag order, 1 (hair) to 8 (accessories).
constexpr std::array<CategoryButton, 8> kButtons = {{
    {"D_faxing-hd.png", "D_faxing_effect-hd.png", 66, 51},
    {"D_lianyiqun-hd.png", "D_lianyiqun_effect-hd.png", 175, 160},
    {"D_waitao-hd.png", "D_waitao_effect-hd.png", 283, 270},
    {"D_shangyi-hd.png", "D_shangyi_effect-hd.png", 392, 379},
    {"D_xiazhuang-hd.png", "D_xiazhuang_effect-hd.png", 501, 489},
    {"D_wazi-hd.png", "D_wazi_effect-hd.png", 608, 596},
    {"D_xiezi-hd.png", "D_xiezi_effect-hd.png", 717, 705},
    {"D_shipin-hd.png", "D_shipin_effect-hd.png", 827, 813},
}};

// Design positions (top-left corners) of the panel, the buttons, the badges and the close button.
constexpr engine::Vec2 kPanel{380, 26};
constexpr float kButtonX = 395;
constexpr float kBadgeX = 392;
constexpr float kBadgeDrop = 4;
constexpr engine::Vec2 kCloseButton{278, 702};
constexpr int kBadgeZ = 1;

const engine::Vec2 kTopLeft{0, 1};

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

    if (engine::Sprite* panel = engine::Sprite::create(kPanelPicture)) {
        panel->setAnchorPoint(kTopLeft);
        panel->setPosition(layout_.design(kPanel.x, kPanel.y));
        panel->setScale(layout_.sx, layout_.sy);
        addChild(panel);
    }

    for (int tag = ClothesCategory::kFirstTag; tag <= ClothesCategory::kLastTag; ++tag) {
        engine::Sprite* badge = engine::Sprite::create(kBadgePicture);
        if (!badge) {
            badge = engine::Sprite::create(); // logged by the cache; the badge's state still works
        }
        const CategoryButton& button = kButtons[std::size_t(tag - 1)];
        badge->setAnchorPoint(kTopLeft);
        badge->setPosition(layout_.design(kBadgeX, button.badgeY + kBadgeDrop));
        badge->setScale(layout_.sx, layout_.sy);
        badge->setVisible(settings.getBool(badgeKey(tag)));
        addChild(badge, kBadgeZ);
        badges_[std::size_t(tag - 1)] = badge;
    }

    std::vector<engine::MenuItem*> items;
    for (int tag = ClothesCategory::kFirstTag; tag <= ClothesCategory::kLastTag; ++tag) {
        const CategoryButton& button = kButtons[std::size_t(tag - 1)];
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            button.normal, button.pressed, [this](engine::Ref* sender) { callClothes(sender); });
        item->setAnchorPoint(kTopLeft);
        item->setPosition(layout_.design(kButtonX, button.y));
        item->setScale(layout_.sx, layout_.sy);
        item->setTag(tag);
        items.push_back(item);
    }
    categoryMenu_ = engine::Menu::createWithItems(items);
    categoryMenu_->setPosition(0, 0);
    addChild(categoryMenu_);

    engine::MenuItemImage* close = engine::MenuItemImage::create(
        kClosePicture, kClosePressedPicture, [this](engine::Ref* sender) { changeclothesClicked(sender); });
    close->setAnchorPoint(kTopLeft);
    close->setPosition(layout_.design(kCloseButton.x, kCloseButton.y));
    close->setScale(layout_.sx, layout_.sy);
    closeMenu_ = engine::Menu::createWithItems({close});
    closeMenu_->setPosition(0, 0);
    addChild(closeMenu_);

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
    return ClothesCategory::isTag(tag) ? badges_[std::size_t(tag - 1)] : nullptr;
}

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
    return engine::ValueString::create(text.substr(0, n));
}

void ChangeClothesLayerRight::callClothes(engine::Ref* sender)
{
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    const int tag = button ? button->getTag() : 0;
    if (!ClothesCategory::isTag(tag)) {
        return;
    }
    showBadge(tag, false);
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
    closeMenu_->setVisible(!hideCloseButton_);
    setVisible(!hideLayer_);
}
