/*
 * Fills a scrolling table with the ids the player owns in one category and keeps the worn mark in
 * step with taps. init builds an empty table; refreshWithTag loads the icon sheet, refills items_
 * and reloads the table, which then asks tableCellAtIndex for its rows. Cells are recycled while
 * scrolling, so the worn item is remembered by id in wornId_, and selectedIndex_ holds the row
 * last marked or tapped. A tap goes through tableCellTouched to the delegate's changeClothes, and
 * the state of the cell after that call decides the new wornId_.
 */
#include "dressing/ChangeClothesLayerDown.h"

#include "app/ScreenKit.h"
#include "app/TextHelpers.h"
#include "app/TouchPriorities.h"
#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "dressing/ClothesCategory.h"
#include "dressing/ClothesPictures.h"
#include "dressing/PickerLayout.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Sprite.h"
#include "platform/touch/TouchDispatcher.h"

#include <algorithm>

namespace {

using namespace PickerLayout;

} // namespace

ChangeClothesLayerDown* ChangeClothesLayerDown::create()
{
    return engine::createWithInit<ChangeClothesLayerDown>();
}

bool ChangeClothesLayerDown::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    layout_ = Layout::current();
    tabletShiftX_ = layout_.isTablet() ? kTabletShiftX : layout_.isLargeTablet() ? kLargeTabletShiftX : 0;
    screenOffset_ = layout_.screenOffset();

    ScreenKit::addPicture(this, kPanel, layout_);

    float y = layout_.height * kTableYShare;
    if (layout_.isTallPhone()) {
        y = kTallPhoneTableY;
    } else if (layout_.isAnyTablet()) {
        y = -2 * screenOffset_.y;
    }
    // The height is the smaller of the scaled design height and the room between y and
    // kTableTopGap below the layout's top, so a raised lower edge shortens the table instead of
    // pushing its top past that gap.
    const engine::Size viewSize(
        kTableWidth * layout_.sx,
        std::min(kTableHeight * layout_.sy, layout_.height - y - kTableTopGap * layout_.sy));
    table_ = engine::TableView::create(this, viewSize);
    table_->setDelegate(this);
    table_->setVerticalFillOrder(engine::TableViewFillOrder::TopDown);
    table_->setPosition(layout_.width - viewSize.width - tabletShiftX_, y);
    addChild(table_);

    initDictionary();
    return true;
}

void ChangeClothesLayerDown::initDictionary()
{
    categoryIds_ = engine::make<engine::ValueArray>();
    for (const char* id : ClothesKeys::kCategoryIds) {
        categoryIds_->addObject(engine::ValueString::create(id));
    }
}

void ChangeClothesLayerDown::refreshWithTag(int tag, engine::ValueDict* outfit)
{
    // The sheet must be in the cache before reloadData, because the cells look their icons up
    // there by frame name.
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(ClothesPictures::iconSheet(tag));
    if (!items_) {
        items_ = engine::make<engine::ValueArray>();
    }
    items_->removeAllObjects();
    // An index from the previous category would point at an unrelated row here; tableCellAtIndex
    // sets it again once the worn row is built.
    selectedIndex_ = kNoSelection;
    currentTag_ = tag;
    if (outfit) {
        wornId_ = outfit->stringForKey(ClothesCategory::idOfTag(tag));
    }
    const engine::ValueArray* owned = DicManager::shareDicManager()->getBuyedArrayByClothesType(tag);
    for (const engine::RefPtr<engine::Ref>& id : *owned) {
        items_->addObject(id.get());
    }
    engine::logDebug("%d", int(items_->count()));
    table_->reloadData();
    // Needs the content size of the new rows, so it follows the reload. With a view 600 high and
    // ten rows of 120 the offset is 600 - 1200 = -600, which brings the first row to the top edge.
    table_->setContentOffset({0, table_->getViewSize().height - table_->getContentSize().height}, false);
}

void ChangeClothesLayerDown::clearSpriteFrame()
{
    // ClothesPicker runs this at the end of each slide, inwards too, so the flag is what tells a
    // closing picker from a mere return to the categories. The delegate may release this layer
    // during the call, so nothing may follow it.
    if (removeWhenHidden_ && delegate_) {
        delegate_->clearLayerDown();
    }
}

engine::Rect ChangeClothesLayerDown::tableRectOnScreen() const
{
    // The table's position is relative to the layer, while touches arrive in window points, hence
    // the added screen offset. The layer's own slide offset is not included.
    const engine::Vec2 origin = table_->getPosition() + screenOffset_;
    const engine::Size& size = table_->getViewSize();
    return {origin.x, origin.y, size.width, size.height};
}

void ChangeClothesLayerDown::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::shared().addTargetedDelegate(this, TouchPriority::kTable, false);
}

bool ChangeClothesLayerDown::onTouchBegan(engine::Touch* touch)
{
    if (tableRectOnScreen().containsPoint(touch->getLocation())) {
        return false; // the table's own
    }
    if (delegate_) {
        delegate_->changeClothesLayerDownBackgroundTouched();
    }
    return true;
}

void ChangeClothesLayerDown::onExit()
{
    engine::TouchDispatcher::shared().removeDelegate(this);
    engine::Layer::onExit();
}

engine::Size ChangeClothesLayerDown::cellSizeForTable(engine::TableView*)
{
    return {kTableWidth * layout_.sx, kCellHeight * layout_.sy};
}

engine::Size ChangeClothesLayerDown::tableCellSizeForIndex(engine::TableView* table, unsigned)
{
    return cellSizeForTable(table);
}

unsigned ChangeClothesLayerDown::numberOfCellsInTableView(engine::TableView*)
{
    // Before the first refreshWithTag there is no array, and the table is simply empty.
    return items_ ? unsigned(items_->count()) : 0;
}

engine::TableViewCell* ChangeClothesLayerDown::tableCellAtIndex(engine::TableView* table, unsigned idx)
{
    auto* cell = dynamic_cast<ClothesCell*>(table->dequeueCell());
    if (!cell) {
        cell = ClothesCell::create();
    }
    const auto* id = items_ ? items_->objectAtIndexAs<engine::ValueString>(idx) : nullptr;
    if (id) {
        cell->setImage(ClothesPictures::iconFrame(id->getString()));
        // A recycled cell may still carry the state of another row, so the mark is cleared before
        // the worn test.
        cell->setSelected(false);
        // Compared by text, since the outfit and the owned list may hold different objects for the
        // same id.
        if (wornId_ && wornId_->getString() == id->getString()) {
            cell->setSelected(true);
            selectedIndex_ = idx;
        }
    }
    engine::logDebug("Cell");
    return cell;
}

void ChangeClothesLayerDown::tableCellTouched(engine::TableView* table, engine::TableViewCell* touched)
{
    auto* cell = dynamic_cast<ClothesCell*>(touched);
    if (!listActive_ || !cell) {
        return; // sliding back to the category menu
    }
    const unsigned idx = cell->getIdx();
    // With row 3 marked, a tap on row 5 clears row 3 and marks row 5; a second tap on row 5 skips
    // this block and just flips its mark off. A row that has scrolled out has no cell to clear.
    if (selectedIndex_ != kNoSelection && selectedIndex_ != idx) {
        if (auto* previous = dynamic_cast<ClothesCell*>(table->cellAtIndex(selectedIndex_))) {
            previous->setSelected(false);
        }
    }
    cell->setSelected(!cell->isSelected());
    selectedIndex_ = idx;

    if (!delegate_) {
        return;
    }
    engine::ValueString* id = items_ ? items_->objectAtIndexAs<engine::ValueString>(idx) : nullptr;
    if (!id) {
        return;
    }
    // The delegate reads the item from the cell, so entry, id and tag must be filled in before
    // changeClothes.
    cell->setClothesDic(DicManager::shareDicManager()->getFileDicByFileName(id->getString()));
    cell->setFileName(id);
    cell->setTag(currentTag_);
    // isSelected() is read after the delegate returns; this reference keeps the cell alive even if
    // the table lets go of it during the call.
    const engine::RefPtr<ClothesCell> keep(cell);
    delegate_->changeClothes(cell);
    // The mark follows what the girl wears once the item is applied: an item taken off must
    // not come back marked when its row scrolls out and in again (the hair never comes off,
    // so its row stays marked).
    wornId_ = cell->isSelected() ? engine::RefPtr<engine::ValueString>(id) : nullptr;
}

void ChangeClothesLayerDown::tableCellWillRecycle(engine::TableView*, engine::TableViewCell* cell)
{
    if (auto* clothes = dynamic_cast<ClothesCell*>(cell)) {
        // Clears the picture's mark alone; wornId_ stays, so the worn row is marked again when it
        // scrolls back in.
        clothes->setSelected(false);
    }
}
