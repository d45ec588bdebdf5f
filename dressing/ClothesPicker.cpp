/*
 * Drives the two picker panels as one state machine: Closed, Categories, Items, and Closing until
 * the list has slid out. Both panels wait at hiddenOffset and slide to 0,0 when shown. The
 * category panel lives as long as the picker uses it, while the list is dropped after closing and
 * made anew by open, so itemList_ may be null and the methods test for it. build must run before
 * the others.
 */
#include "dressing/ClothesPicker.h"

#include "dressing/PickerLayout.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/EaseInOut.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Sequence.h"

#include <cassert>

using PickerLayout::kSlideRate;
using PickerLayout::kSlideSeconds;

void ClothesPicker::build(engine::Node* screen, ChangeClothesDelegate* delegate, const Layout& layout)
{
    assert(screen && !categoryLayer_ && "the picker is built once, on a screen");
    screen_ = screen;
    delegate_ = delegate;
    layout_ = layout;
    itemList_ = ChangeClothesLayerDown::create();
    categoryLayer_ = ChangeClothesLayerRight::create();
    itemList_->setDelegate(delegate_);
    categoryLayer_->setDelegate(delegate_);
    itemList_->setPosition(hiddenOffset());
    categoryLayer_->setPosition(hiddenOffset());
    // The list first, so that the category menu is drawn over it.
    screen_->addChild(itemList_);
    screen_->addChild(categoryLayer_);
    itemList_->setVisible(false);
    categoryLayer_->setVisible(false);
    categoryLayer_->menuTouch(false);
    state_ = State::Closed;
}

engine::Vec2 ClothesPicker::hiddenOffset() const
{
    return {PickerLayout::kHiddenOffsetX * layout_.sx, 0};
}

void ClothesPicker::addItemList()
{
    itemList_ = ChangeClothesLayerDown::create();
    itemList_->setPosition(hiddenOffset());
    itemList_->setDelegate(delegate_);
    screen_->addChild(itemList_);
    // A new list arrives last; the category menu stays drawn over it, as at set-up.
    screen_->reorderChild(categoryLayer_, categoryLayer_->getZOrder());
}

void ClothesPicker::open()
{
    slideCategories(true);
    categoryLayer_->menuTouch(true);
    if (!itemList_) {
        addItemList();
    }
    // If the picker reopens while the list is still sliding out, that slide runs to its end; with
    // the flag cleared, its callback no longer asks for the list to be dropped.
    itemList_->setRemoveWhenHidden(false);
    itemList_->setTouchEnabled(true);
    itemList_->setVisible(true);
    state_ = State::Categories;
}

void ClothesPicker::close()
{
    if (itemList_) {
        itemList_->setTouchEnabled(false);
        itemList_->setVisible(false);
        // Set before slideItems below, whose final callback reads the flag to decide whether the
        // list is to go.
        itemList_->setRemoveWhenHidden(true);
    }
    slideCategories(false);
    slideItems(false);
    categoryLayer_->menuTouch(false);
    state_ = State::Closing;
}

void ClothesPicker::showItems(int tag, engine::ValueDict* outfit)
{
    if (!itemList_) {
        return;
    }
    // The rows are filled before the slide starts, so the list comes in with the new category
    // already showing.
    itemList_->refreshWithTag(tag, outfit);
    slideItems(true);
    slideCategories(false);
    itemList_->setListActive(true);
    state_ = State::Items;
}

void ClothesPicker::backToCategories()
{
    slideCategories(true);
    slideItems(false);
    // Undoes the menuTouch(false) that the tap on a category made.
    categoryLayer_->menuTouch(true);
    if (itemList_) {
        itemList_->setListActive(false);
    }
    state_ = State::Categories;
}

void ClothesPicker::listSlidOut()
{
    if (itemList_) {
        itemList_->removeFromParent();
        itemList_ = nullptr;
    }
    // The state moves on only from Closing, so a call in another state leaves it unchanged.
    if (state_ == State::Closing) {
        state_ = State::Closed;
    }
}

void ClothesPicker::slide(engine::Node* panel, const engine::Vec2& target, std::function<void()> then)
{
    // Stops a slide still under way together with its pending callback, so the two do not compete
    // for the position. The new move starts from wherever the panel is now.
    panel->stopAllActions();
    panel->runAction(engine::Sequence::create({
        engine::EaseInOut::create(engine::MoveTo::create(kSlideSeconds, target), kSlideRate),
        engine::CallFunc::create(std::move(then)),
    }));
}

void ClothesPicker::slideCategories(bool show)
{
    ChangeClothesLayerRight* panel = categoryLayer_.get();
    panel->setHideCloseButton(!show);
    panel->setHideLayer(!show);
    // Coming in, the panel has to be visible before it moves; going out, it is hidden at the end,
    // or the slide would not be seen.
    if (show) {
        panel->setVestiroHidden();
        slide(panel, {0, 0}, [] {});
    } else {
        slide(panel, hiddenOffset(), [panel] { panel->setVestiroHidden(); });
    }
}

void ClothesPicker::slideItems(bool show)
{
    ChangeClothesLayerDown* list = itemList_.get();
    if (!list) {
        return;
    }
    // The callback is attached in both directions; on the way in the list does nothing with it, as
    // open has cleared the removal flag.
    slide(list, show ? engine::Vec2(0, 0) : hiddenOffset(), [list] { list->clearSpriteFrame(); });
}
