/*
 * Runs the diary screen: pages of entries, each row showing an entry's progress and the award it
 * pays when reached. init builds the nodes of every row once, and refreshDiaryMenu refills them
 * for page_ from the DicManager store, so turning a page creates no nodes. Touches end in
 * onTouchEnded, which turns a swipe into a page change and hands the rest to touchInItem, where a
 * hit on a badge leads to getAward and a hit on the back button to back. An award goes through
 * payCoins or payClothes, and only then is its entry marked awarded in the store. The award's
 * pop-up stays until the next touch begins.
 */
#include "diary/DiaryLayer.h"

#include "app/ClockLabel.h"
#include "app/SceneFrame.h"
#include "app/TextHelpers.h"
#include "app/TouchPriorities.h"
#include "data/AchieveMentType.h"
#include "data/DicManager.h"
#include "data/NotificationNames.h"
#include "diary/DiaryTables.h"

#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/ValueDict.h"
#include "platform/director/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/touch/TouchDispatcher.h"

namespace {

DicManager* store()
{
    return DicManager::shareDicManager();
}

// Shows the whole of a picture on a sprite; a missing picture leaves the sprite as it was.
void showPicture(engine::Sprite* sprite, const std::string& picture)
{
    engine::Texture* texture = engine::TextureCache::shared().addImage(picture);
    if (!texture) {
        return;
    }
    sprite->setTexture(texture);
    // The rectangle is set along with the texture, so a picture of another size than the last one
    // is still shown whole.
    sprite->setTextureRect({0, 0, texture->contentSize().width, texture->contentSize().height});
}

// The label comes back empty and without a parent: the caller sets its string and adds it at the z
// it needs. Width and height are scaled separately, as for the pictures.
engine::Label* makeLabel(const DiaryLayout::Text& text, const Layout& layout)
{
    engine::Label* label = engine::Label::create("", text.font, text.size);
    label->setColor({text.red, text.green, text.blue});
    label->setAnchorPoint(ScreenKit::anchorOf(text.anchor));
    label->setPosition(layout.design(text.x, text.y));
    label->setScale(layout.sx, layout.sy);
    return label;
}

} // namespace

engine::Scene* DiaryLayer::scene()
{
    return ScreenKit::sceneOf<DiaryLayer>(SceneFrame::kFillerUnderScreen);
}

DiaryLayer* DiaryLayer::create()
{
    return engine::createWithInit<DiaryLayer>();
}

// The order matters: layout_ and offset_ come first because every position and touch rectangle is
// computed from them, and badgeMenu_ must exist before buildRow adds to it. The rows are only
// built here; onEnter fills them.
bool DiaryLayer::init()
{
    if (!GestureLayer::init()) {
        return false;
    }
    layout_ = Layout::current();
    offset_ = layout_.screenOffset();
    // The clothes awards show their items' icons, frames of the eight icon sheets.
    for (int sheet = 1; sheet <= DiaryLayout::kIconSheets; ++sheet) {
        // payClothes looks the icons up by frame name, so the sheets have to be loaded before any
        // award is taken.
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile(
            StringWithFormat(DiaryLayout::kIconSheetFormat, sheet));
    }

    ScreenKit::RoomParts parts;
    parts.flower = false;
    parts.taskIndicator = false;
    room_ = ScreenKit::addRoom(this, layout_, parts, [this](float dt) { showTime(dt); });
    mask_ = ScreenKit::addPicture(this, DiaryLayout::kMask, layout_);
    ScreenKit::addPicture(this, DiaryLayout::kDiaryPage, layout_);
    ScreenKit::addPicture(this, DiaryLayout::kPagePlate, layout_);
    pageLabel_ = makeLabel(DiaryLayout::kPageLabel, layout_);
    addChild(pageLabel_, DiaryLayout::kLabelZ);

    badgeMenu_ = engine::Menu::create();
    // With the menu at the origin, a badge's position inside it is also its position in the layer,
    // which awardRects_ relies on.
    badgeMenu_->setPosition(0, 0);
    addChild(badgeMenu_, DiaryLayout::kBadgeMenuZ);
    for (int row = 0; row < kRows; ++row) {
        buildRow(row);
    }

    ScreenKit::addBackButton(this, layout_, [this](engine::Ref* sender) { back(sender); });
    backRect_ = screenRect(ScreenKit::positionOf(RoomLayout::kBackButton, layout_),
                           ScreenKit::pictureSize(RoomLayout::kBackButton.normal), false);

    page_ = 1;
    refreshPageLabel();
    setTouchEnabled(true);
    return true;
}

// Builds one row's nodes and stores them at the same index r in each array, so that a row number
// is enough to reach them all. Nothing here depends on an entry; refreshDiaryMenu supplies that.
void DiaryLayer::buildRow(int row)
{
    const auto r = std::size_t(row);
    entryPictures_[r] = ScreenKit::addPicture(this, DiaryLayout::kEntryPictures[r], layout_);
    barFrames_[r] = ScreenKit::addPicture(this, DiaryLayout::kBarFrames[r], layout_);

    const Placement::Picture& fillRow = DiaryLayout::kBarFills[r];
    engine::Sprite* fill = engine::Sprite::create(fillRow.picture);
    // A missing fill picture is replaced by an empty sprite, so barFills_ has a bar to work on for
    // each row.
    engine::ProgressBar* bar = engine::ProgressBar::create(fill ? fill : engine::Sprite::create());
    // Midpoint at the left edge and change along x only: the bar grows from left to right at its
    // full height.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setAnchorPoint(ScreenKit::anchorOf(fillRow.anchor));
    bar->setPosition(ScreenKit::positionOf(fillRow, layout_));
    bar->setScale(layout_.sx, layout_.sy);
    addChild(bar, fillRow.z);
    barFills_[r] = bar;

    progressLabels_[r] = makeLabel(DiaryLayout::kProgressLabels[r], layout_);
    addChild(progressLabels_[r], DiaryLayout::kPageZ);
    newMarkers_[r] = ScreenKit::addPicture(this, DiaryLayout::kNewMarkers[r], layout_);

    // Empty until a page gives it its entry's award picture.
    const Placement::Picture& awardRow = DiaryLayout::kAwardPictures[r];
    engine::Sprite* award = engine::Sprite::create();
    award->setAnchorPoint(ScreenKit::anchorOf(awardRow.anchor));
    award->setPosition(ScreenKit::positionOf(awardRow, layout_));
    addChild(award, awardRow.z);
    awardPictures_[r] = award;

    const Placement::Button& badgeRow = DiaryLayout::kAwardBadges[r];
    // getAward learns the row from the badge's tag, so the tag of the badge in row r must be r.
    engine::MenuItemImage* badge =
        ScreenKit::makeButton(badgeRow, layout_, [this](engine::Ref* sender) { getAward(sender); });
    // Disabled until refreshDiaryMenu finds the entry reached.
    badge->setEnabled(false);
    badgeMenu_->addChild(badge);
    awardBadges_[r] = badge;
    awardRects_[r] =
        screenRect(ScreenKit::positionOf(badgeRow, layout_), ScreenKit::pictureSize(badgeRow.normal), true);
}

// Touch rectangle of a picture whose top corner is at `at`: the right one if topRight, else the
// left one. y points up, so the rectangle starts one height below. With scale 1 and no offset, a
// 100 by 40 picture at (200, 300) gives x 100, y 260 for topRight and x 200, y 260 otherwise.
// offset_ is added because hitAt compares with the touch's own location.
engine::Rect DiaryLayer::screenRect(const engine::Vec2& at, const engine::Size& size, bool topRight) const
{
    const float width = size.width * layout_.sx;
    const float height = size.height * layout_.sy;
    return {at.x - (topRight ? width : 0) + offset_.x, at.y - height + offset_.y, width, height};
}

// Entry

void DiaryLayer::onEnter()
{
    GestureLayer::onEnter();
    // Cleared on each entry, since back does nothing but play its sound while it is set.
    leaving_ = false;
    // The store checks for newly reached entries before the rows are filled, so their badges are
    // enabled at once.
    store()->checkAchieveMentifReachedWithLayer(nullptr);
    refreshDiaryMenu();
    showTime(0);
}

// Pages

int DiaryLayer::entryOfRow(int row) const
{
    // Entries count from 1 and rows from 0. If a page had three rows, row 0 of page 2 would be 1 *
    // 3 + 0 + 1 = 4. On the last page the result can exceed kEntryCount, so callers check it.
    return (page_ - 1) * kRows + row + 1;
}

std::string DiaryLayer::getPageString() const
{
    return StringWithFormat("%d/%d", page_, getPages());
}

void DiaryLayer::refreshPageLabel()
{
    pageLabel_->setString(getPageString());
}

// For rows past the last entry. The badge is disabled as well as hidden, so neither the menu nor
// touchInItem takes it for a live one.
void DiaryLayer::hideRow(int row)
{
    const auto r = std::size_t(row);
    entryPictures_[r]->setVisible(false);
    awardBadges_[r]->setVisible(false);
    awardBadges_[r]->setEnabled(false);
    barFills_[r]->setVisible(false);
    barFrames_[r]->setVisible(false);
    progressLabels_[r]->setVisible(false);
    newMarkers_[r]->setVisible(false);
    awardPictures_[r]->setVisible(false);
}

// Fills every row from the store for the current page_. It keeps nothing between calls, so it can
// be repeated whenever progress or an award may have changed. What hideRow hid is given its
// visibility again here, because the same nodes serve the next page.
void DiaryLayer::refreshDiaryMenu()
{
    for (int row = 0; row < kRows; ++row) {
        const auto r = std::size_t(row);
        const int entry = entryOfRow(row);
        if (entry > DiaryTables::kEntryCount) {
            hideRow(row);
            continue;
        }
        const MyIndexPath progress = store()->getIndexsWithDiaryIndex(entry);

        showPicture(entryPictures_[r], StringWithFormat(DiaryLayout::kEntryPictureFormat, entry));
        entryPictures_[r]->setVisible(true);

        barFills_[r]->setVisible(true);
        barFrames_[r]->setVisible(true);
        progressLabels_[r]->setVisible(true);
        // The bar clamps above 100; the fraction never shows more than the goal.
        barFills_[r]->setPercentage(
            progress.second > 0 ? 100.0f * float(progress.first) / float(progress.second) : 0);
        const int shown = progress.first > progress.second ? progress.second : progress.first;
        progressLabels_[r]->setString(StringWithFormat("%d/%d", shown, progress.second));

        const int state = store()->getAchieveMentTypeWithDiaryIndex(entry);
        engine::MenuItemImage* badge = awardBadges_[r];
        // The badge stays visible but disabled while the entry is unreached, is enabled once it is
        // reached, and disappears when the award has been taken.
        badge->setVisible(state != AchieveMentTypeAwarded);
        badge->setEnabled(state == AchieveMentTypeReached);
        newMarkers_[r]->setVisible(state == AchieveMentTypeReached);

        engine::Sprite* award = awardPictures_[r];
        showPicture(award, DiaryTables::award(entry).picture);
        award->setPosition(ScreenKit::positionOf(DiaryLayout::kAwardPictures[r], layout_));
        award->setScale(layout_.sx, layout_.sy);
        award->setVisible(true);
    }
}

// On the last page the number stays as it is, but the rows are still refreshed and the sound still
// plays. prevpage does the same on page 1.
void DiaryLayer::nextpage()
{
    if (page_ < getPages()) {
        ++page_;
    }
    refreshDiaryMenu();
    refreshPageLabel();
    store()->playEffect(kPageSound);
}

void DiaryLayer::prevpage()
{
    if (page_ > 1) {
        --page_;
    }
    refreshDiaryMenu();
    refreshPageLabel();
    store()->playEffect(kPageSound);
}

// Awards

engine::ValueString* DiaryLayer::getAwardByIndex(int entry) const
{
    return engine::ValueString::create(StringWithFormat("%d", DiaryTables::award(entry).coins));
}

engine::ValueArray* DiaryLayer::getAwardShiPinsByIndex(int entry) const
{
    engine::ValueArray* ids = engine::ValueArray::create();
    const DiaryTables::Award award = DiaryTables::award(entry);
    for (std::size_t k = 0; k < award.clothesCount(); ++k) {
        ids->addObject(engine::ValueString::create(award.clothes[k]));
    }
    return ids;
}

// Reached from the badge's menu callback and from touchInItem. The row comes from the sender's
// tag, and a sender that is no node counts as row -1 and is refused.
void DiaryLayer::getAward(engine::Ref* sender)
{
    const auto* badge = dynamic_cast<const engine::Node*>(sender);
    const int row = badge ? badge->getTag() : -1;
    if (row < 0 || row >= kRows) {
        engine::log("DIARY: an award asked for by no row's badge is not paid");
        return;
    }
    const int entry = entryOfRow(row);
    engine::log("%d", entry);
    // Only a reached entry pays, once: a second call before the rows are filled again (a
    // second touch in the same frame) finds it awarded.
    if (entry > DiaryTables::kEntryCount ||
        store()->getAchieveMentTypeWithDiaryIndex(entry) != AchieveMentTypeReached) {
        engine::log("DIARY: entry %d is not reached or its award was taken; nothing is paid", entry);
        return;
    }
    const auto r = std::size_t(row);
    // Hidden by hand, because no refresh follows within this touch; touchInItem ignores a badge
    // that is not visible.
    awardBadges_[r]->setVisible(false);
    newMarkers_[r]->setVisible(false);
    awardShown_ = true;
    ScreenKit::addPicture(this, DiaryLayout::kAwardPanel, layout_);
    // Entries below kFirstClothesAward pay coins; that entry and the ones after it pay clothes.
    if (entry < DiaryTables::kFirstClothesAward) {
        payCoins(entry);
    } else {
        payClothes(entry);
    }
    store()->setAchieveMentType(AchieveMentTypeAwarded, entry);
}

// The amount shown comes from DiaryTables, while the store is given only the entry and does the
// paying itself. The label carries kAwardTag so that the next touch removes it.
void DiaryLayer::payCoins(int entry)
{
    ScreenKit::addPicture(this, DiaryLayout::kAwardCoin, layout_);
    const int amount = getAwardByIndex(entry)->intValue();
    engine::Label* label = makeLabel(DiaryLayout::kAwardAmount, layout_);
    label->setString(StringWithFormat("%d", amount));
    addChild(label, DiaryLayout::kAwardZ, kAwardTag);
    store()->payAchieveMentCoins(entry);
}

void DiaryLayer::payClothes(int entry)
{
    // Owned before anyone hears of them, and before the entry is marked awarded: a crash in
    // between leaves the award to take again, which owns nothing twice. An id the catalogue
    // lacks cannot be owned; it is neither told nor shown.
    engine::ValueArray* ids = engine::ValueArray::create();
    for (const engine::RefPtr<engine::Ref>& item : *getAwardShiPinsByIndex(entry)) {
        const std::string& id = static_cast<const engine::ValueString*>(item.get())->getString();
        store()->setClotheBuyed(id);
        // Asking the store again tells whether the id was really taken; ids collects only those
        // that were.
        if (store()->hasClotheBuyed(id)) {
            ids->addObject(item.get());
        } else {
            engine::log(
                "DIARY: the award %s of entry %d is not in the catalogue; it is shown without its icon",
                id.c_str(), entry);
        }
    }
    if (ids->count() > 0) {
        engine::ValueDict* news = engine::ValueDict::create();
        news->setObject(ids, NotificationNames::kNewClothesFileNameKey);
        engine::NotificationCenter::shared().postNotification(NotificationNames::kNewClothes, news);
    }

    std::size_t k = 0;
    for (const engine::RefPtr<engine::Ref>& item : *getAwardShiPinsByIndex(entry)) {
        // The place advances even for an id that is then skipped, so each icon keeps the place of
        // its position in the award's list. kAwardIcons needs a place for every piece of clothing
        // an entry can give.
        const Placement::Picture& place = DiaryLayout::kAwardIcons[k++];
        if (!containsString(ids, static_cast<engine::ValueString*>(item.get()))) {
            continue;
        }
        const std::string& id = static_cast<const engine::ValueString*>(item.get())->getString();
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(
            StringWithFormat(DiaryLayout::kIconFrameFormat, id.c_str()));
        if (!icon) {
            continue; // the cache said which frame is missing
        }
        icon->setAnchorPoint(ScreenKit::anchorOf(place.anchor));
        icon->setPosition(ScreenKit::positionOf(place, layout_));
        icon->setScale(layout_.sx, layout_.sy);
        addChild(icon, place.z, place.tag);
    }
}

// Touches

void DiaryLayer::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::shared().addTargetedDelegate(this, TouchPriority::kScreen, true);
}

// Closes an open award pop-up. The same touch still counts when it ends, so it can also turn a
// page or press a badge.
bool DiaryLayer::onTouchBegan(engine::Touch* touch)
{
    GestureLayer::onTouchBegan(touch);
    if (awardShown_) {
        awardShown_ = false;
        // Several nodes can share the tag and each call removes one, hence the loop.
        while (getChildByTag(kAwardTag)) {
            removeChildByTag(kAwardTag, true);
        }
    }
    return true;
}

void DiaryLayer::onTouchEnded(engine::Touch* touch)
{
    GestureLayer::onTouchEnded(touch);
    switch (getDirection()) {
    case kSwipeLeft: nextpage(); break;
    case kSwipeRight: prevpage(); break;
    default:
        // Refreshed before the hit test, so touchInItem judges the badge by the entry's present
        // state.
        refreshDiaryMenu();
        touchInItem(touch);
        return;
    }
    refreshDiaryMenu();
    refreshPageLabel();
}

void DiaryLayer::touchInItem(engine::Touch* touch)
{
    const int hit = hitAt(touch->getLocation());
    if (hit >= 0) {
        engine::MenuItemImage* badge = awardBadges_[std::size_t(hit)];
        if (badge->isEnabled() && badge->isVisible()) {
            getAward(badge);
        }
    } else if (hit == kBackHit) {
        back(this);
    }
}

// Returns a row number, kBackHit or kNoHit. touchInItem takes any value from 0 up as a row, so
// both constants must be negative. Rows are tested first and win where rectangles overlap.
int DiaryLayer::hitAt(const engine::Vec2& windowPoint) const
{
    for (int row = 0; row < kRows; ++row) {
        if (awardRects_[std::size_t(row)].containsPoint(windowPoint)) {
            return row;
        }
    }
    return backRect_.containsPoint(windowPoint) ? kBackHit : kNoHit;
}

void DiaryLayer::back(engine::Ref*)
{
    store()->playEffect(kClickSound);
    // Two touches ending in one frame must not pop the dressing room as well.
    if (leaving_) {
        return;
    }
    leaving_ = true;
    engine::Director::shared().popScene();
}

// The elapsed time is not used: each call has ClockLabel set the clock afresh, which is why
// onEnter can pass 0.
void DiaryLayer::showTime(float)
{
    ClockLabel::showTime(room_.clock);
}
