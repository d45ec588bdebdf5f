/*
 * Shows one clothes category as pages of hangers and sells the items on them. The scene factory
 * builds the layer with empty slots, then loads the category's sorted ids; page_ and a slot number
 * together pick an id from that list. A finished touch is either a swipe, which slides a picture
 * of the old page out while the refilled container slides in, or a tap, which swings the hanger
 * and may open a dialog. The open dialog blocks the page through dialogOpen_ until its answer
 * arrives, and the purchase itself is carried out in the answer to the confirmation.
 */
#include "wardrobe/ClothespressLayer.h"

#include "app/ClockLabel.h"
#include "app/SceneFrame.h"
#include "app/ScreenKit.h"
#include "app/TextHelpers.h"
#include "app/TouchPriorities.h"
#include "bridge/AndroidHelper.h"
#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "data/NotificationNames.h"
#include "dressing/ClothesPictures.h"
#include "wardrobe/WardrobeKit.h"

#include "platform/actions/CallFunc.h"
#include "platform/actions/EaseInOut.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Sequence.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/ValueDict.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/touch/TouchDispatcher.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace WardrobeLayout;

namespace {

constexpr engine::Color3B kOwnColours{255, 255, 255};
constexpr engine::Color3B kDarkened{Page::kDarkened, Page::kDarkened, Page::kDarkened};
constexpr engine::Color3B kPageColour{Page::kPageColour[0], Page::kPageColour[1], Page::kPageColour[2]};

DicManager* store()
{
    return DicManager::shareDicManager();
}

// The room's background is hung from the window's bottom edge, lifted where the design does not
// reach it.
float backgroundY(const Layout& layout)
{
    switch (layout.kind) {
    case WindowKind::TallPhone: return Page::kTallPhoneBackgroundY;
    case WindowKind::Tablet: return Page::kTabletBackgroundY;
    case WindowKind::LargeTablet: return Page::kLargeTabletBackgroundY;
    default: return 0;
    }
}

// Both limits belong to the range. An id that is no whole number is simply outside it.
bool isFullColourItem(const std::string& id)
{
    const std::optional<long long> number = WardrobeKit::wholeNumber(id);
    return number && *number >= Page::kFullColourFirst && *number <= Page::kFullColourLast;
}

// The price of an item as a number of coins; none (logged) when it is missing or no count.
std::optional<long long> priceOf(const std::string& id, const engine::ValueString* price)
{
    if (!price) {
        return std::nullopt; // logged by the data store
    }
    const std::optional<long long> coins = WardrobeKit::wholeNumber(price->getString());
    // Zero is a valid price. A negative one has to be refused, because any balance of zero or more
    // would cover it and subtracting it would add coins: 200 - (-5) is 205.
    if (!coins || *coins < 0) {
        engine::log("WARDROBE: the price \"%s\" of %s is no count of coins; it cannot be bought",
                    price->getString().c_str(), id.c_str());
        return std::nullopt;
    }
    return coins;
}

} // namespace

engine::Scene* ClothespressLayer::sceneWithTag(int category)
{
    ClothespressLayer* layer = create();
    if (!layer) {
        return nullptr;
    }
    // init() knows no category and leaves every slot hidden, so the clothes are loaded here,
    // before the layer goes into its scene.
    layer->loadClothes(category);
    return SceneFrame::createScene(layer, SceneFrame::kFillerOverScreen);
}

ClothespressLayer* ClothespressLayer::create()
{
    return engine::createWithInit<ClothespressLayer>();
}

ClothespressLayer::~ClothespressLayer()
{
    // The observer's callback captures this, so none may outlive the layer, even if it is
    // destroyed without passing through onExit().
    engine::NotificationCenter::shared().removeAllObservers(this);
}

bool ClothespressLayer::init()
{
    if (!GestureLayer::init()) {
        return false;
    }
    layout_ = Layout::current();

    ScreenKit::RoomParts parts;
    // The room's own background is left out because this page hangs one below, at a height that
    // depends on the window kind.
    parts.background = false;
    parts.flower = false;
    parts.taskIndicator = false;
    clock_ = ScreenKit::addRoom(this, layout_, parts, [this](float dt) { showTime(dt); }).clock;
    if (engine::Sprite* background = engine::Sprite::create(RoomLayout::kBackground.picture)) {
        background->setAnchorPoint({0, 0});
        background->setPosition(0, backgroundY(layout_));
        background->setScale(layout_.sx, layout_.sy);
        addChild(background, 0);
    }
    ScreenKit::addPicture(this, Page::kPagePlate, layout_);
    // The text is provisional: page_ is set at the end of init() and pageCount_ in loadClothes().
    // onEnter() writes the final one.
    pageLabel_ = engine::Label::create(getPagesString(), Page::kPageFont, Page::kPageFontSize);
    pageLabel_->setColor(kPageColour);
    pageLabel_->setAnchorPoint(ScreenKit::anchorOf(Page::kPageLabel.anchor));
    pageLabel_->setPosition(ScreenKit::positionOf(Page::kPageLabel, layout_));
    pageLabel_->setScale(layout_.sx, layout_.sy);
    addChild(pageLabel_, Page::kPageLabel.z, kPageLabelTag);

    mask_ = WardrobeKit::addMask(this, layout_);
    // Every inMask() call below needs this height, and it is also the top edge on which the old
    // page is hung, so it must be set before anything is placed in the mask.
    maskH_ = WardrobeKit::maskHeight(mask_);
    // Stays hidden except during a slide, when it carries the picture of the page being left.
    oldPage_ = engine::Sprite::create();
    oldPage_->setAnchorPoint({0, 1});
    oldPage_->setPosition(0, maskH_);
    oldPage_->setVisible(false);
    mask_->addChild(oldPage_, Page::kOldPageZ);
    container_ = engine::Sprite::create();
    container_->setAnchorPoint({0, 0});
    container_->setPosition(0, 0);
    mask_->addChild(container_, Page::kContainerZ);

    engine::Menu* hangerMenu = engine::Menu::create();
    hangerMenu->setPosition(0, 0);
    for (int s = 0; s < kSlots; ++s) {
        // Slots run row by row. With three columns, for example, slot 4 would be row 1, column 1.
        const std::size_t row = std::size_t(s / kColumns), column = std::size_t(s % kColumns);
        engine::MenuItemImage* hanger = engine::MenuItemImage::create(
            kHangerPicture, "", [this](engine::Ref* sender) { buyClothes(sender); });
        hanger->setAnchorPoint({0, 1});
        hanger->setPosition(WardrobeKit::inMask(kHangerX[column], kHangerY[row], maskH_));
        // The tag is the slot number; buyClothes() reads it back to find the item.
        hanger->setTag(s);
        hangerMenu->addChild(hanger);
        hangers_[std::size_t(s)] = hanger;

        const engine::Vec2 iconAt = WardrobeKit::inMask(Page::kIconX[column], Page::kIconY[row], maskH_);
        engine::Sprite* icon = engine::Sprite::create();
        icon->setAnchorPoint({1, 1});
        icon->setPosition(iconAt);
        icon->setVisible(false);
        container_->addChild(icon, Page::kIconZ);
        icons_[std::size_t(s)] = icon;
        engine::Sprite* mark = engine::Sprite::create(Page::kQuestionMark);
        // An empty sprite stands in for a missing picture, because fillSlot() and showOwned() use
        // the entries of marks_ without a null check.
        if (!mark) {
            mark = engine::Sprite::create();
        }
        mark->setAnchorPoint({1, 1});
        mark->setPosition(iconAt);
        mark->setVisible(false);
        container_->addChild(mark, Page::kQuestionMarkZ);
        marks_[std::size_t(s)] = mark;
        engine::Label* price = engine::Label::create("", Page::kPriceFont, Page::kPriceFontSize);
        price->setColor({0, 0, 0});
        price->setPosition(WardrobeKit::inMask(Page::kPriceX[column], Page::kPriceY[row], maskH_));
        price->setVisible(false);
        container_->addChild(price, Page::kPriceZ);
        prices_[std::size_t(s)] = price;
    }
    // Hangers, hook and price plate belong to container_ and not to the page, so they slide
    // together with the icons and appear in the picture of the old page.
    container_->addChild(hangerMenu, Page::kHangerMenuZ);
    WardrobeKit::addInMask(container_, kHook, maskH_);
    WardrobeKit::addInMask(container_, Page::kPricePlate, maskH_);

    coinLabel_ = WardrobeKit::addCoinBalance(this, layout_);
    engine::Menu* backMenu = ScreenKit::addBackButton(
        this, layout_, [this](engine::Ref* sender) { back(sender); }, TouchPriority::kWardrobeBackMenu);
    // Kept for its rectangle, against which touchInItem() tests taps. If the cast fails,
    // getBackRect() returns an empty rectangle.
    backButton_ = dynamic_cast<engine::MenuItemImage*>(backMenu->getChildren().front().get());

    // Pages count from 1; idInSlot() finds no item for anything lower.
    page_ = 1;
    setTouchEnabled(true);
    return true;
}

// Life cycle

void ClothespressLayer::onEnter()
{
    GestureLayer::onEnter();
    engine::NotificationCenter::shared().addObserver(this, NotificationNames::kAddMoney,
                                                     [this](engine::Ref*) { refreshMoneyLabel(); });
    // The observer is held only between onEnter() and onExit(), so the balance is read afresh here
    // to catch a change made in the meantime. The clock is also set at once instead of waiting for
    // its first tick.
    refreshMoneyLabel();
    refreshPageLabel();
    showTime(0);
}

void ClothespressLayer::onExit()
{
    unscheduleAllSchedules();
    engine::NotificationCenter::shared().removeObserver(this, NotificationNames::kAddMoney);
    GestureLayer::onExit();
}

// Pages

void ClothespressLayer::loadClothes(int category)
{
    engine::logDebug("load clothes begin");
    category_ = category;
    // Categories count from 0 but icon sheets from 1, so category 0 loads sheet 1. The sheet has
    // to be in the cache before fillSlot() looks up its frames by name.
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(ClothesPictures::iconSheet(category + 1));
    ids_ = store()->getFileNamesWithPriceAescAtKeyArrayIndex(category);
    if (!ids_) {
        engine::log("WARDROBE: no clothes of category %d; the pages are empty", category);
        // With an empty list pageCount_ becomes 0, every slot is hidden and no swipe turns a page.
        ids_ = engine::ValueArray::create();
    }
    pageCount_ = getPages();
    for (int s = 0; s < kSlots; ++s) {
        fillSlot(s, false);
    }
    engine::logDebug("load clothes end");
}

void ClothespressLayer::refreshClothes()
{
    for (int s = 0; s < kSlots; ++s) {
        fillSlot(s, true);
    }
}

const engine::ValueString* ClothespressLayer::idInSlot(int slot) const
{
    if (!ids_ || page_ < 1) {
        return nullptr;
    }
    // If a page held 6 slots, slot 1 of page 2 would be index (2 - 1) * 6 + 1 = 7. A last page
    // that is not full asks for indexes beyond the list, and callers take a null result as an
    // empty slot.
    return ids_->objectAtIndexAs<engine::ValueString>(std::size_t((page_ - 1) * kSlots + slot));
}

// Writes everything a slot shows from the store's current entry. The sprites are reused from page
// to page, so each branch must set colour, mark and visibility explicitly or the previous page's
// state would show through.
void ClothespressLayer::fillSlot(int slot, bool fullColourRule)
{
    engine::Sprite* icon = icons_[std::size_t(slot)];
    engine::Sprite* mark = marks_[std::size_t(slot)];
    engine::Label* label = prices_[std::size_t(slot)];
    const engine::ValueString* id = idInSlot(slot);
    if (!id) {
        icon->setVisible(false);
        mark->setVisible(false);
        label->setVisible(false);
        return;
    }
    // A missing icon leaves its slot without it (logged by the cache); the rest still shows.
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::shared().spriteFrameByName(ClothesPictures::iconFrame(id->getString()));
    if (frame) {
        icon->setDisplayFrame(frame);
    }
    // Without a frame the sprite still holds the previous item's picture, so it is hidden and not
    // merely left unchanged.
    icon->setVisible(frame != nullptr);

    const engine::ValueDict* entry = store()->getFileDicByFileName(id->getString());
    const engine::ValueString* hasBuy = entry ? entry->stringForKey(ClothesKeys::kHasBuy) : nullptr;
    std::string text;
    // Any value other than kNo counts as owned, while a missing entry or field counts as not
    // owned.
    if (hasBuy && hasBuy->getString() != ClothesKeys::kNo) {
        icon->setColor(kOwnColours);
        mark->setVisible(false);
        text = WardrobeKit::languageText(kOwnedTextKey);
    } else {
        icon->setColor(kDarkened);
        mark->setVisible(true);
        const engine::ValueString* price = entry ? entry->stringForKey(ClothesKeys::kPrice) : nullptr;
        if (price) {
            text = price->getString();
        } else {
            engine::log("WARDROBE: %s has no price; its slot shows none", id->getString().c_str());
        }
    }
    // Only the tint is lifted for these ids; the question mark and the price stay as set above.
    if (fullColourRule && isFullColourItem(id->getString())) {
        icon->setColor(kOwnColours);
    }
    // The not-for-sale price is a marker, not an amount, so the player sees words in its place.
    if (text == ClothesKeys::kNotForSalePrice) {
        text = WardrobeKit::languageText(kNotForSaleTextKey);
    }
    label->setString(text);
    label->setVisible(true);
}

// Repeats the owned look of fillSlot() for one slot right after a purchase, without reading the
// entry again. The slot must belong to the page on show.
void ClothespressLayer::showOwned(int slot)
{
    icons_[std::size_t(slot)]->setColor(kOwnColours);
    marks_[std::size_t(slot)]->setVisible(false);
    prices_[std::size_t(slot)]->setString(WardrobeKit::languageText(kOwnedTextKey));
}

int ClothespressLayer::getPages() const
{
    const int count = ids_ ? int(ids_->count()) : 0;
    // Rounds up so that a partly filled page counts. With 6 slots to a page, 6 items would give 11
    // / 6 = 1 page and 7 items 12 / 6 = 2.
    return (count + kSlots - 1) / kSlots;
}

std::string ClothespressLayer::getPagesString() const
{
    return StringWithFormat("%d/%d", page_, pageCount_);
}

void ClothespressLayer::refreshPageLabel()
{
    pageLabel_->setString(getPagesString());
}

void ClothespressLayer::refreshMoneyLabel()
{
    coinLabel_->setString(WardrobeKit::balanceText());
}

// Must run before refreshClothes(): it takes the picture of the old page from container_, which
// has to hold the old items still. Callers therefore change page_, start the slide, and only then
// refill the slots. Without a renderer the slide runs all the same, with whatever picture oldPage_
// has.
void ClothespressLayer::changeBackgroundSpriteFromRightToLeft(bool forward)
{
    store()->playEffect(kPageSound);
    const float w = mask_->getContentSize().width;
    // The old page is drawn at the size it has in the window, so that its picture shows pixel
    // for pixel while it slides; the picture is scaled back into the mask's own coordinates.
    const int width = int(std::ceil(w * layout_.sx));
    // Rounding up keeps a fraction of a pixel from being cut off at the edge: a height of 450.2
    // becomes 451.
    const int height = int(std::ceil(maskH_ * layout_.sy));
    engine::Renderer* renderer = engine::Renderer::shared();
    if (renderer && width > 0 && height > 0) {
        // The target is kept between slides and made again only when the size differs.
        if (!pageTarget_ || pageTarget_->getContentSize() != engine::Size(float(width), float(height))) {
            pageTarget_ = engine::RenderTexture::create(width, height);
        }
        if (pageTarget_ && pageTarget_->getTexture()) {
            // Cleared with alpha 0, so the room stays visible between the clothes while the
            // picture slides.
            pageTarget_->beginWithClear({255, 255, 255, 0});
            container_->visit(*renderer, engine::Affine::scaling(layout_.sx, layout_.sy));
            pageTarget_->end();
            oldPage_->setTexture(pageTarget_->getTexture());
            oldPage_->setTextureRect({0, 0, float(width), float(height)});
            // Undoes the scale used for drawing. At a scale of 1.5, a mask 300 wide is drawn 450
            // pixels wide, and 450 / 1.5 is 300 again.
            oldPage_->setScale(1 / layout_.sx, 1 / layout_.sy);
        }
    }
    oldPage_->setPosition(0, maskH_);
    oldPage_->setVisible(true);
    // Going forward, the new page starts one mask width to the right and moves to 0 while the old
    // one moves from 0 to -w. Both use the same time and easing, so their edges stay together;
    // going back mirrors this.
    container_->setPosition(forward ? w : -w, 0);
    const engine::Vec2 target(forward ? -w : w, maskH_);
    // From here until callBack() onTouchEnded() ignores touches, so the next slide cannot start
    // with container_ away from its resting place.
    sliding_ = true;

    container_->runAction(
        engine::EaseInOut::create(engine::MoveTo::create(Page::kSlideSeconds, {0, 0}), Page::kSlideRate));
    oldPage_->runAction(engine::Sequence::create({
        engine::EaseInOut::create(engine::MoveTo::create(Page::kSlideSeconds, target), Page::kSlideRate),
        engine::CallFunc::create([this] { callBack(); }),
    }));
}

void ClothespressLayer::callBack()
{
    sliding_ = false;
    oldPage_->setVisible(false);
    // Has to be set before the loop: yijiaanimate() then skips choosing a single hanger, and
    // step() moves all of them together. Each call merely starts the shared swing again from frame
    // 1.
    swingAll_ = true;
    for (engine::MenuItemImage* hanger : hangers_) {
        yijiaanimate(hanger);
    }
}

// Hangers

void ClothespressLayer::yijiaanimate(engine::Ref* sender)
{
    if (!swingAll_) {
        // A swing under way comes to rest before this hanger's starts.
        if (isScheduled(kSwingKey)) {
            // All hangers are reset, not just the selected one, because the interrupted swing may
            // be the one that follows a page turn.
            for (engine::MenuItemImage* hanger : hangers_) {
                hanger->setNormalImage(WardrobeKit::swingFrame(1));
            }
        }
        selected_ = dynamic_cast<engine::MenuItemImage*>(sender);
    }
    swingFrame_ = 1;
    schedule([this](float dt) { step(dt); }, kSwingKey, Page::kSwingSeconds);
}

void ClothespressLayer::step(float)
{
    // Ticks one to four show swingFrame(0) to swingFrame(3); the fifth finds swingFrame_ at 5 and
    // ends the timer.
    if (swingFrame_ > 4) {
        unschedule(kSwingKey);
        return;
    }
    if (swingAll_) {
        for (engine::MenuItemImage* hanger : hangers_) {
            hanger->setNormalImage(WardrobeKit::swingFrame(swingFrame_ - 1));
        }
    } else if (selected_) {
        selected_->setNormalImage(WardrobeKit::swingFrame(swingFrame_ - 1));
    }
    ++swingFrame_;
}

// The dialog must already have this page as its delegate. Only the answer callbacks clear
// dialogOpen_, so a dialog without a delegate would leave the page deaf to touches.
void ClothespressLayer::openDialog(engine::Layer* dialog)
{
    dialogOpen_ = true;
    addChild(dialog, Page::kDialogZ);
}

// Takes no coins itself; it decides which dialog a tap opens. The order of the checks matters: an
// owned item shows its card whatever its price, the not-for-sale marker is caught before the price
// is read as a number, and an unreadable price ends the tap with the swing alone.
void ClothespressLayer::buyClothes(engine::Ref* sender)
{
    const auto* hanger = dynamic_cast<const engine::Node*>(sender);
    if (!hanger) {
        return;
    }
    store()->playEffect(kHangerSound);
    // Kept for clothesActionYES(), which has no other way to learn which item the question was
    // about.
    selectedSlot_ = hanger->getTag();
    swingAll_ = false;
    yijiaanimate(sender);

    const engine::ValueString* idText = idInSlot(selectedSlot_);
    if (!idText) {
        return; // an empty hanger only swings
    }
    const std::string id = idText->getString();
    if (store()->hasClotheBuyed(id)) {
        DescriptionLayer* card = DescriptionLayer::create();
        card->displayFileName(id);
        card->setDelegate(this);
        openDialog(card);
        return;
    }
    const engine::ValueString* price = store()->getPriceByFileName(id);
    if (price && price->getString() == ClothesKeys::kNotForSalePrice) {
        NoSacle* notice = NoSacle::create();
        notice->setDelegate(this);
        openDialog(notice);
        return;
    }
    const std::optional<long long> coins = priceOf(id, price);
    if (!coins) {
        return;
    }
    const std::optional<long long> balance = WardrobeKit::balance();
    // An equal balance is enough. An unreadable balance counts as too small and goes on to the
    // offer wall check.
    if (balance && *balance >= *coins) {
        ClothesAction* confirmation = ClothesAction::create();
        confirmation->setDelegate(this);
        openDialog(confirmation);
        return;
    }
    // When the host reports no offer wall, an unaffordable item opens nothing.
    if (AndroidHelper::getParam(kOfferWallParam) != kNoOfferWall) {
        NeedCoins* shortfall = NeedCoins::create();
        shortfall->setDelegate(this);
        openDialog(shortfall);
    }
}

void ClothespressLayer::back(engine::Ref*)
{
    store()->playEffect(kBackSound);
    engine::Director::shared().popScene();
}

void ClothespressLayer::showTime(float)
{
    ClockLabel::showTime(clock_);
}

// Touches

void ClothespressLayer::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::shared().addTargetedDelegate(this, TouchPriority::kScreen, true);
}

bool ClothespressLayer::onTouchBegan(engine::Touch* touch)
{
    GestureLayer::onTouchBegan(touch);
    // Refusing the touch while a dialog is open keeps a tap or swipe from acting on the page
    // beneath it.
    return !dialogOpen_;
}

void ClothespressLayer::onTouchEnded(engine::Touch* touch)
{
    if (sliding_) {
        return;
    }
    GestureLayer::onTouchEnded(touch);
    switch (getDirection()) {
    case kSwipeLeft:
        if (page_ < pageCount_) {
            // The new number comes first because refreshClothes() and the label read it; the slide
            // does not, and still pictures the old items. On the last page a swipe to the left
            // does nothing.
            ++page_;
            changeBackgroundSpriteFromRightToLeft(true);
            refreshClothes();
            refreshPageLabel();
        }
        break;
    case kSwipeRight:
        if (page_ > 1) {
            --page_;
            changeBackgroundSpriteFromRightToLeft(false);
            refreshClothes();
            refreshPageLabel();
        }
        break;
    default: touchInItem(touch); break;
    }
}

engine::Rect ClothespressLayer::getSlotRect(int slot) const
{
    // The slot must lie in 0 to kSlots - 1, as at() throws for anything else.
    return hangers_.at(std::size_t(slot))->worldBoundingBox();
}

engine::Rect ClothespressLayer::getBackRect() const
{
    return backButton_ ? backButton_->worldBoundingBox() : engine::Rect();
}

void ClothespressLayer::touchInItem(engine::Touch* touch)
{
    const engine::Vec2 at = touch->getLocation();
    for (int row = 0; row < Page::kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int slot = row * kColumns + column;
            // The first match wins, so where two hangers overlap the lower slot is taken. The back
            // button is tried only when no hanger was hit.
            if (getSlotRect(slot).containsPoint(at)) {
                tappedColumn_ = column;
                buyClothes(hangers_[std::size_t(slot)]);
                return;
            }
        }
    }
    if (getBackRect().containsPoint(at)) {
        back(backButton_);
    }
}

// Answers

void ClothespressLayer::clothesActionYES()
{
    // Cleared before any check, so that each early return leaves the page usable.
    dialogOpen_ = false;
    const engine::ValueString* idText = idInSlot(selectedSlot_);
    if (!idText) {
        return;
    }
    const std::string id = idText->getString();
    // Price and balance are read again because either may have changed while the question was
    // open. If 200 coins have become 150, an item for 200 is refused here.
    const std::optional<long long> coins = priceOf(id, store()->getPriceByFileName(id));
    const std::optional<long long> balance = WardrobeKit::balance();
    if (!coins || !balance || *balance < *coins) {
        engine::log("WARDROBE: %s is no longer affordable; nothing is bought", id.c_str());
        return;
    }
    // The item first, the coins after: a purchase cut short leaves the item without its price
    // taken, never the price taken without the item.
    store()->setClotheBuyed(id);
    // Ownership is read back from the store because the item may have left the catalogue; coins
    // are taken only once the store confirms it.
    if (!store()->hasClotheBuyed(id)) {
        engine::log("WARDROBE: %s could not be made owned; no coins are taken", id.c_str());
        return;
    }
    // The balance is written as an int, so the remainder is held to that range first: 200 - 200
    // gives 0, while 3000000000 would become 2147483647.
    const long long rest = std::clamp<long long>(*balance - *coins, INT_MIN, INT_MAX);
    const std::string left = StringWithFormat("%d", int(rest));
    store()->setMoney(left);
    coinLabel_->setString(left);
    showOwned(selectedSlot_);

    engine::ValueDict* news = engine::ValueDict::create();
    // The notice carries the category's whole id list, not just the item bought.
    news->setObject(ids_.get(), NotificationNames::kNewClothesFileNameKey);
    engine::NotificationCenter::shared().postNotification(NotificationNames::kNewClothes, news);
}

void ClothespressLayer::clothesActionNO()
{
    dialogOpen_ = false;
}

void ClothespressLayer::coinsBack()
{
    dialogOpen_ = false;
    // The balance may have grown while the shortfall dialog was open, so it is read again.
    refreshMoneyLabel();
}

void ClothespressLayer::descriptionBack()
{
    dialogOpen_ = false;
}

void ClothespressLayer::nosaleBack()
{
    // Nothing else changed while the notice was open, so letting the page take touches again is
    // enough.
    dialogOpen_ = false;
}
