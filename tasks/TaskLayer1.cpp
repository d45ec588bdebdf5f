/*
 * Shows the task list through a fixed set of icons that are refilled for each page. init builds
 * the icons and the touch rectangles once; onEnter and the page turns then give the icons their
 * tasks, pictures and tags from page_ and taskCount_. A finished touch is either a swipe, which
 * changes page_, or a tap, which is matched to a rectangle; the tag of the icon there names the
 * task, and the task's state picks the scene to push. busy_ and the touch switch hold back further
 * input during a push, and onEnter resets both.
 */
#include "tasks/TaskLayer1.h"

#include "app/ClockLabel.h"
#include "app/SceneFrame.h"
#include "app/TextHelpers.h"
#include "app/TouchPriorities.h"
#include "data/DicManager.h"
#include "data/SettingsKeys.h"
#include "help/HelperLayer.h"
#include "platform/director/Director.h"
#include "platform/director/TransitionCrossFade.h"
#include "platform/render/TextureCache.h"
#include "platform/store/SettingsStore.h"
#include "platform/touch/TouchDispatcher.h"
#include "tasks/AppraisalLayer.h"

namespace {

DicManager* store()
{
    return DicManager::shareDicManager();
}

engine::SettingsStore& settings()
{
    return engine::SettingsStore::shared();
}

} // namespace

engine::Scene* TaskLayer1::scene()
{
    return ScreenKit::sceneOf<TaskLayer1>(SceneFrame::kFillerUnderScreen);
}

TaskLayer1* TaskLayer1::create()
{
    return engine::createWithInit<TaskLayer1>();
}

bool TaskLayer1::init()
{
    if (!GestureLayer::init()) {
        return false;
    }
    layout_ = Layout::current();
    page_ = store()->getPage();
    pageCount_ = store()->getPages();
    if (page_ > pageCount_) {
        page_ = pageCount_; // a page stored by a bigger list
    }

    ScreenKit::RoomParts parts;
    parts.flower = false;
    parts.taskIndicator = false;
    room_ = ScreenKit::addRoom(this, layout_, parts, [this](float dt) { showTime(dt); });
    showTime(0); // the first call came before the room was known
    ScreenKit::addPicture(this, TaskListLayout::kMask, layout_);
    ScreenKit::addPicture(this, TaskListLayout::kFrame, layout_);
    ScreenKit::addPicture(this, TaskListLayout::kPagePlate, layout_);
    pageLabel_ =
        engine::Label::create("", TaskListLayout::kPageLabelFont, TaskListLayout::kPageLabelFontSize);
    pageLabel_->setColor({TaskListLayout::kTextRed, TaskListLayout::kTextGreen, TaskListLayout::kTextBlue});
    pageLabel_->setAnchorPoint({0.5f, 0.5f});
    pageLabel_->setPosition(layout_.design(TaskListLayout::kPageLabelX, TaskListLayout::kPageLabelY));
    pageLabel_->setScale(layout_.sx, layout_.sy);
    addChild(pageLabel_, TaskListLayout::kPageLabelZ);
    ScreenKit::addPicture(this, TaskListLayout::kHeroine, layout_);

    for (int slot = 0; slot < TaskListLayout::kSlots; ++slot) {
        const Placement::Picture& row = TaskListLayout::kIconSlots[std::size_t(slot)];
        TaskMenu* icon = TaskMenu::spriteWithFile(row.picture);
        // A missing picture still yields an icon, because the later loops over icons_ use each
        // entry without a null check.
        if (!icon) {
            icon = engine::makeAutoreleased<TaskMenu>();
            icon->init();
        }
        // The icon keeps its centred anchor: it is placed by the centre of the row's picture.
        const engine::Size size = icon->getContentSize();
        const engine::Vec2 corner = ScreenKit::positionOf(row, layout_);
        // Moves from the top-left corner to the centre, with y growing upwards. A corner at (100,
        // 800) with an 80 x 60 picture at scale 0.5 gives (120, 785).
        icon->setPosition(corner.x + size.width * layout_.sx / 2, corner.y - size.height * layout_.sy / 2);
        icon->setScale(layout_.sx, layout_.sy);
        icon->setTag(slot + 1);
        icon->setDelegate(this);
        icon->setNTask(store()->getNTaskByIndex(slot + 1).get());
        addChild(icon, row.z);
        icons_[std::size_t(slot)] = icon;
        // Measured from the row's picture, not the icon, so the touch area stays the same when a
        // page brings pictures of another size.
        slotRects_[std::size_t(slot)] = screenRectOf(row.x, row.y, ScreenKit::pictureSize(row.picture));
    }
    ScreenKit::addBackButton(this, layout_, [this](engine::Ref* sender) { back(sender); });
    backRect_ = screenRectOf(RoomLayout::kBackButton.x, RoomLayout::kBackButton.y,
                             ScreenKit::pictureSize(RoomLayout::kBackButton.normal));

    setTouchEnabled(true);
    busy_ = false;
    return true;
}

engine::Rect TaskLayer1::screenRectOf(float x, float y, const engine::Size& size) const
{
    const engine::Vec2 at = layout_.design(x, y);
    const engine::Vec2 offset = layout_.screenOffset();
    // The rectangle starts at its lower-left corner, hence the height taken off y. A point at (10,
    // 200) with size 100 x 40, scale 0.5 and offset (0, 8) gives x 10, y 188, width 50, height 20.
    return {at.x + offset.x, at.y - size.height * layout_.sy + offset.y, size.width * layout_.sx,
            size.height * layout_.sy};
}

// Entry and exit

void TaskLayer1::onEnter()
{
    GestureLayer::onEnter();
    // Must come before refreshTaskMenu, which hides the icons past this count.
    taskCount_ = store()->getTaskCount();
    refreshTaskMenu();
    refreshPageLabel();
    // Must follow refreshTaskMenu, because it looks at the tasks and visibility the icons have
    // just been given.
    showTaskAppraisedHelpifNeeded();
    // taskClicked switches touches off before it pushes a dialogue; without this the list would
    // stay deaf after the return.
    setTouchEnabled(true);
    showTime(0);
    busy_ = false;
}

void TaskLayer1::onExit()
{
    settings().setInt(SettingsKeys::kPage, page_);
    settings().flush();
    GestureLayer::onExit();
}

// Pages

void TaskLayer1::refreshTaskMenu()
{
    for (int slot = 0; slot < TaskListLayout::kSlots; ++slot) {
        TaskMenu* icon = icons_[std::size_t(slot)];
        // Task numbers start at 1. Page 3 begins with 11; with 101 tasks, page 21 shows 101 in its
        // first slot and hides the other four.
        const int index = (page_ - 1) * TaskListLayout::kSlots + slot + 1;
        if (index > taskCount_) {
            // A hidden icon keeps its former tag and task, so code that reads icons has to check
            // visibility first.
            icon->setVisible(false);
            continue;
        }
        engine::Texture* picture =
            engine::TextureCache::shared().addImage(StringWithFormat(TaskMenu::kIconFormat, index));
        icon->setVisible(true);
        // The tag carries the task number from here to taskClicked, which looks the task up by it.
        icon->setTag(index);
        icon->setDelegate(this);
        const engine::RefPtr<NTask> task = store()->getNTaskByIndex(index);
        if (task) {
            icon->setNTask(task.get());
        }
        if (picture) {
            icon->setTexture(picture);
            // Covers the whole new picture, so the icon does not keep the area of the one before.
            icon->setTextureRect({0, 0, picture->contentSize().width, picture->contentSize().height});
        }
    }
}

std::string TaskLayer1::getPageString() const
{
    return StringWithFormat("%d/%d", page_, pageCount_);
}

void TaskLayer1::refreshPageLabel()
{
    pageLabel_->setString(getPageString());
}

void TaskLayer1::prevPage()
{
    // The comparison with 1 comes before the subtraction, so page_ never drops to 0 here: with 21
    // pages, 1 leads to 21 and 21 to 20.
    page_ = page_ <= 1 ? pageCount_ : page_ - 1;
    refreshTaskMenu();
    refreshPageLabel();
    store()->playEffect(kPageSound);
}

void TaskLayer1::nextPage()
{
    page_ = page_ >= pageCount_ ? 1 : page_ + 1;
    refreshTaskMenu();
    refreshPageLabel();
    store()->playEffect(kPageSound);
}

// Touches

void TaskLayer1::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::shared().addTargetedDelegate(this, TouchPriority::kScreen, true);
}

bool TaskLayer1::onTouchBegan(engine::Touch* touch)
{
    GestureLayer::onTouchBegan(touch);
    // Claims the touch wherever it lands, because onTouchEnded must receive its end to tell a
    // swipe from a tap.
    return true;
}

void TaskLayer1::onTouchEnded(engine::Touch* touch)
{
    GestureLayer::onTouchEnded(touch);
    // Swipes are settled first and return, so a swipe that ends on an icon turns the page without
    // opening the task.
    switch (getDirection()) {
    case kSwipeRight: prevPage(); return;
    case kSwipeLeft: nextPage(); return;
    default: break;
    }
    const int hit = touchInItem(touch);
    // Slots are 0 and up while both other answers are negative, so the sign alone tells an icon
    // hit.
    if (hit >= 0) {
        TaskMenu* icon = icons_[std::size_t(hit)];
        if (icon->isVisible()) {
            taskClicked(icon);
        }
    } else if (hit == kBackHit) {
        back(nullptr);
    }
}

int TaskLayer1::touchInItem(engine::Touch* touch) const
{
    return hitAt(touch->getLocation());
}

int TaskLayer1::hitAt(const engine::Vec2& windowPoint) const
{
    // Slots are tried in order and before the back button, so where rectangles overlap the earlier
    // slot wins.
    for (int slot = 0; slot < TaskListLayout::kSlots; ++slot) {
        if (slotRects_[std::size_t(slot)].containsPoint(windowPoint)) {
            return slot;
        }
    }
    return backRect_.containsPoint(windowPoint) ? kBackHit : kNoHit;
}

void TaskLayer1::taskClicked(TaskMenu* icon)
{
    const engine::RefPtr<NTask> task = store()->getNTaskByIndex(icon->getTag());
    if (!task) {
        return;
    }
    engine::Scene* next = nullptr;
    switch (task->getState()) {
    case TaskStateOpened:
    case TaskStateTasking:
    case TaskStateComplete:
        next = TaskLayer2::sceneWithTask(task.get(), this);
        // Checked before touches and flag change, so a dialogue that cannot be built leaves the
        // list usable.
        if (!next) {
            return;
        }
        setTouchEnabled(false);
        busy_ = true;
        engine::Director::shared().pushScene(engine::TransitionCrossFade::create(kFadeSeconds, next));
        store()->playEffect(kClickSound);
        return;
    case TaskStateAppraised:
        // Touches stay on in this branch, so the flag is what keeps a second tap from pushing
        // another verdict.
        if (busy_) {
            return;
        }
        next = AppraisalLayer::sceneWithTask(task.get());
        if (!next) {
            return;
        }
        busy_ = true;
        store()->playEffect(kClickSound);
        engine::Director::shared().pushScene(engine::TransitionCrossFade::create(kFadeSeconds, next));
        return;
    default: return; // locked, or being appraised
    }
}

void TaskLayer1::back(engine::Ref*)
{
    store()->playEffect(kClickSound);
    engine::Director::shared().popScene();
}

// First-time help

bool TaskLayer1::isTaskSelectionLoaded() const
{
    return settings().getBool(SettingsKeys::kIsTaskSelectionLoaded);
}

bool TaskLayer1::hasTaskAppraising() const
{
    for (const TaskMenu* icon : icons_) {
        const NTask* task = icon->getNTask();
        if (icon->isVisible() && icon->getTag() <= taskCount_ && task &&
            task->getState() == TaskStateAppraising) {
            return true;
        }
    }
    return false;
}

// Page turns do not call this: the help is considered on entry, for the page then shown. Until an
// entry finds a task being appraised, the setting stays unset and the help stays due.
void TaskLayer1::showTaskAppraisedHelpifNeeded()
{
    if (isTaskSelectionLoaded() || !hasTaskAppraising()) {
        return;
    }
    HelperLayer* help = HelperLayer::create();
    help->setType(HelpTypeTaskList);
    addChild(help);
    // Recorded as soon as the help is added, not when it is dismissed, and flushed at once.
    settings().setBool(SettingsKeys::kIsTaskSelectionLoaded, true);
    settings().flush();
}

void TaskLayer1::taskLayer2Back()
{
    busy_ = false;
}

// Refills the whole page, since the call does not say which icon asked.
void TaskLayer1::taskMenuUpdate()
{
    refreshTaskMenu();
}

void TaskLayer1::showTime(float)
{
    ClockLabel::showTime(room_.clock);
}
