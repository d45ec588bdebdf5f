/*
 * Builds the card in two stages and takes it down on a tap beside it. init() lays the background;
 * displayFileName() then looks the id up in the catalogue and adds picture, description and status
 * over it, placed by the same layout_. Closing runs through onTouchBegan(), which removes the
 * layer, and onExit(), which informs the delegate, so a scene change that exits the layer is
 * reported too.
 */
#include "wardrobe/DescriptionLayer.h"

#include "app/ScreenKit.h"
#include "app/TextHelpers.h"
#include "app/TouchPriorities.h"
#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "dressing/ClothesEntry.h"
#include "wardrobe/WardrobeKit.h"
#include "wardrobe/WardrobeLayout.h"

#include "platform/base/Log.h"
#include "platform/touch/TouchDispatcher.h"

using namespace WardrobeLayout;

namespace {

constexpr const char* kSubsystem = "CARD";

} // namespace

DescriptionLayer* DescriptionLayer::create()
{
    return engine::createWithInit<DescriptionLayer>();
}

bool DescriptionLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    layout_ = Layout::current();
    card_ = ScreenKit::addPicture(this, Card::kCard, layout_);
    return true;
}

void DescriptionLayer::displayFileName(const engine::ValueString* id)
{
    // A null id becomes the empty string and takes the same lookup path as a real one.
    displayFileName(id ? id->getString() : std::string());
}

void DescriptionLayer::displayFileName(const std::string& id)
{
    DicManager* store = DicManager::shareDicManager();
    const engine::ValueDict* raw = store->getFileDicByFileName(id);
    // Returning here leaves just the background from init(): no picture, no labels, and their
    // getters give null.
    if (!raw) {
        engine::log("%s: %s is not in the catalogue; the card is empty", kSubsystem, id.c_str());
        return;
    }
    const ClothesEntry entry = ClothesEntry::read(id, raw, kSubsystem);

    // The picture needs its place on the card; without it the card goes without the picture.
    const engine::ValueArray* at =
        componentsSeparatedByString(raw->stringForKey(ClothesKeys::kDesPosition), ',');
    // A position such as "400,520" gives x 400 and y 520. If either part is null the picture is
    // skipped below, but both labels are still added.
    const auto* x = at->objectAtIndexAs<engine::ValueString>(0);
    const auto* y = at->objectAtIndexAs<engine::ValueString>(1);
    pictureName_ = entry.cardPicture();
    engine::logDebug("%s: %s", kSubsystem, pictureName_.c_str());
    if (!raw->stringForKey(ClothesKeys::kScale)) {
        engine::log("%s: %s has no \"%s\"; its picture is shown at its own size", kSubsystem, id.c_str(),
                    ClothesKeys::kScale);
    }
    if (!x || !y) {
        engine::log("%s: %s has no usable \"%s\"; the card shows no picture", kSubsystem, id.c_str(),
                    ClothesKeys::kDesPosition);
    } else if (engine::Sprite* picture = engine::Sprite::create(pictureName_)) {
        // The stored position marks the picture's right edge: its lower corner for ids that hang
        // from the bottom, its upper corner for the rest.
        picture->setAnchorPoint({1, entry.hangsFromBottomOnCard() ? 0.0f : 1.0f});
        picture->setScale(layout_.sx * entry.scale, layout_.sy * entry.scale);
        picture->setPosition(layout_.design(x->floatValue(), y->floatValue()));
        addChild(picture);
        picture_ = picture;
    }

    // The box takes the layout scale, the label does not: at sx 0.5 the text wraps at 121.5
    // instead of 243, in unscaled type.
    const engine::Size box(Card::kDescriptionWidth * layout_.sx, Card::kDescriptionHeight * layout_.sy);
    description_ = engine::Label::create(entry.description, store->getFontName()->getString(),
                                         Card::kDescriptionFontSize, box, engine::TextAlignment::Left);
    description_->setColor({0, 0, 0});
    description_->setAnchorPoint({0, 1});
    description_->setPosition(layout_.design(Card::kDescriptionX, Card::kDescriptionY));
    addChild(description_);

    // Ownership wins over price: an owned item shows the owned text even if its price is the
    // not-for-sale mark.
    std::string status = entry.owned ? WardrobeKit::languageText(kOwnedTextKey) : entry.price;
    if (status == ClothesKeys::kNotForSalePrice) {
        status = WardrobeKit::languageText(kNotForSaleTextKey);
    }
    status_ = engine::Label::create(status, Card::kStatusFont, Card::kStatusFontSize);
    status_->setColor({0, 0, 0});
    status_->setAnchorPoint(ScreenKit::anchorOf(Card::kStatus.anchor));
    status_->setPosition(ScreenKit::positionOf(Card::kStatus, layout_));
    status_->setScale(layout_.sx, layout_.sy);
    addChild(status_);
}

void DescriptionLayer::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::shared().addTargetedDelegate(this, TouchPriority::kCard, true);
}

bool DescriptionLayer::onTouchBegan(engine::Touch* touch)
{
    // Where the card is drawn, whatever the window: the scene frame's shift on the tablets is in it.
    if (!card_->worldBoundingBox().containsPoint(touch->getLocation())) {
        // These are raw pointers to children about to be removed, so they are cleared first.
        card_ = picture_ = nullptr;
        description_ = status_ = nullptr;
        removeAllChildrenWithCleanup(true);
        removeFromParentAndCleanup(true);
    }
    return true;
}

void DescriptionLayer::onExit()
{
    engine::Layer::onExit();
    if (!told_) {
        // Set before the call, so an exit triggered from within descriptionBack() cannot report
        // twice.
        told_ = true;
        if (delegate_) {
            delegate_->descriptionBack();
        }
    }
}
