/*
 * Builds the wardrobe's category menu, a mask holding one hanger and one picture per category, and
 * leads from a tapped hanger to that category's pages. The set-up keeps pointers to the nodes that
 * later calls change, so it has to succeed before the screen is entered. A tap records the hanger
 * and its tag and starts a timed swing; the swing's last tick, not the tap, pushes the pages. The
 * coin balance is observed just while the screen is entered.
 */
#include "wardrobe/ClothespressMenuLayer.h"

#include "app/ClockLabel.h"
#include "app/SceneFrame.h"
#include "app/ScreenKit.h"
#include "data/DicManager.h"
#include "data/NotificationNames.h"
#include "wardrobe/ClothespressLayer.h"
#include "wardrobe/WardrobeKit.h"
#include "wardrobe/WardrobeLayout.h"

#include "platform/base/NotificationCenter.h"
#include "platform/director/Director.h"
#include "platform/director/TransitionCrossFade.h"

using namespace WardrobeLayout;

engine::Scene* ClothespressMenuLayer::scene()
{
    return ScreenKit::sceneOf<ClothespressMenuLayer>(SceneFrame::kFillerUnderScreen);
}

ClothespressMenuLayer* ClothespressMenuLayer::create()
{
    return engine::createWithInit<ClothespressMenuLayer>();
}

// The observer's callback holds a bare pointer to this layer, so no registration may outlive it,
// even if the exit never ran.
ClothespressMenuLayer::~ClothespressMenuLayer()
{
    engine::NotificationCenter::shared().removeAllObservers(this);
}

bool ClothespressMenuLayer::init()
{
    if (!GestureLayer::init()) {
        return false;
    }
    layout_ = Layout::current();

    ScreenKit::RoomParts parts;
    // The flower follows the layout's scaling on this screen instead of the one in its own row.
    parts.flowerScaling = Placement::Scaling::Layout;
    const ScreenKit::Room room = ScreenKit::addRoom(this, layout_, parts, [this](float dt) { showTime(dt); });
    clock_ = room.clock;
    taskIndicator_ = room.taskIndicator;

    mask_ = WardrobeKit::addMask(this, layout_);
    const float maskH = WardrobeKit::maskHeight(mask_);
    // With the menu at the mask's origin, the hangers' positions are coordinates of the mask
    // itself.
    engine::Menu* hangerMenu = engine::Menu::create();
    hangerMenu->setPosition(0, 0);
    for (int k = 0; k < kCategories; ++k) {
        // Positions fill row by row: with four columns, k = 5 gives row 1, column 1.
        const int row = k / kColumns, column = k % kColumns;
        engine::MenuItemImage* hanger = engine::MenuItemImage::create(
            kHangerPicture, "", [this](engine::Ref* sender) { callClothespressLayer(sender); });
        hanger->setAnchorPoint({0, 1});
        hanger->setPosition(
            WardrobeKit::inMask(kHangerX[std::size_t(column)], kHangerY[std::size_t(row)], maskH));
        // The tag is the category position later handed to the pages, so it must stay equal to k.
        hanger->setTag(k);
        hangerMenu->addChild(hanger);
        hangers_[std::size_t(k)] = hanger;
    }
    mask_->addChild(hangerMenu, Menu::kHangerMenuZ);
    for (int k = 0; k < kCategories; ++k) {
        const Placement::Picture picture{Menu::kCategoryPictures[std::size_t(k)],
                                         Menu::kPictureX[std::size_t(k % kColumns)],
                                         Menu::kPictureY[std::size_t(k / kColumns)],
                                         Anchor::TopRight,
                                         Menu::kPictureZ,
                                         Scaling::Layout,
                                         k};
        pictures_[std::size_t(k)] = WardrobeKit::addInMask(mask_, picture, maskH);
    }
    WardrobeKit::addInMask(mask_, kHook, maskH);

    ScreenKit::addPicture(this, Menu::kSister, layout_);
    coinLabel_ = WardrobeKit::addCoinBalance(this, layout_);
    engine::Menu* backMenu =
        ScreenKit::addBackButton(this, layout_, [this](engine::Ref* sender) { back(sender); });
    backButton_ = dynamic_cast<engine::MenuItemImage*>(backMenu->getChildren().front().get());

    setTouchEnabled(true);
    return true;
}

// Balance changes made while another screen was on top went unheard, so the label is read afresh
// here, as are the task indicator and the clock.
void ClothespressMenuLayer::onEnter()
{
    GestureLayer::onEnter();
    taskIndicator_->setVisible(DicManager::shareDicManager()->isTasking());
    engine::NotificationCenter::shared().addObserver(this, NotificationNames::kAddMoney,
                                                     [this](engine::Ref*) { refreshMoneyLabel(); });
    refreshMoneyLabel();
    showTime(0);
}

void ClothespressMenuLayer::onExit()
{
    engine::NotificationCenter::shared().removeObserver(this, NotificationNames::kAddMoney);
    GestureLayer::onExit();
}

void ClothespressMenuLayer::refreshMoneyLabel()
{
    coinLabel_->setString(WardrobeKit::balanceText());
}

// Restarts the swing from its first frame. Frame counter and chosen category are shared by all
// hangers, so the last one tapped decides which pages open.
void ClothespressMenuLayer::callClothespressLayer(engine::Ref* sender)
{
    auto* hanger = dynamic_cast<engine::MenuItemImage*>(sender);
    if (!hanger) {
        return;
    }
    DicManager::shareDicManager()->playEffect(kHangerSound);
    // A second hanger tapped during a swing takes over: the first one comes to rest.
    if (selected_ && selected_ != hanger) {
        selected_->setNormalImage(WardrobeKit::swingFrame(1));
    }
    selected_ = hanger;
    swingFrame_ = 1;
    schedule([this](float dt) { yijiastep(dt); }, kSwingKey, Menu::kSwingSeconds);
    chosen_ = hanger->getTag();
}

// Counter values 1 to 4 show swing frames 0 to 3; the fifth tick finds 5 and opens the pages.
void ClothespressMenuLayer::yijiastep(float)
{
    if (swingFrame_ > 4) {
        // Stopping the ticks first keeps a later one from pushing the pages again.
        unschedule(kSwingKey);
        // When no scene can be made, the menu simply stays up and another tap can try again.
        if (engine::Scene* pages = ClothespressLayer::sceneWithTag(chosen_)) {
            engine::Director::shared().pushScene(engine::TransitionCrossFade::create(kFadeSeconds, pages));
        }
        return;
    }
    if (selected_) {
        selected_->setNormalImage(WardrobeKit::swingFrame(swingFrame_ - 1));
    }
    ++swingFrame_;
}

void ClothespressMenuLayer::back(engine::Ref*)
{
    DicManager::shareDicManager()->playEffect(kBackSound);
    engine::Director::shared().popScene();
}

void ClothespressMenuLayer::showTime(float)
{
    ClockLabel::showTime(clock_);
}
