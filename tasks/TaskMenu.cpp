/*
 * Keeps an icon's badges and lock overlay in step with its task, and ends the appraisal of a
 * submitted task after a wait. setNTask passes each replacement task to notifyTaskChange, which
 * redraws the badges and may start the wait. The wait ends on two paths, an action on the icon
 * that calls tomakesure and a scheduler entry on the data store; tomakesure checks the stored
 * state first, so the order in which they arrive does not matter. The lock overlay exists between
 * onEnter and onExit, and state changes outside that span leave it out.
 */
#include "tasks/TaskMenu.h"

#include "app/SceneFrame.h"
#include "data/DicManager.h"
#include "platform/actions/CallFuncN.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/Sequence.h"
#include "platform/director/Scheduler.h"
#include "platform/render/TextureCache.h"
#include "tasks/TaskListLayout.h"

#include <array>

namespace {

const engine::Vec2 kTopLeft{0, 1};

// The badges, in the icon's own unscaled coordinates: x, and y measured down from its top.
constexpr engine::Vec2 kRankBadgeAt{TaskListLayout::kRankBadgeX, TaskListLayout::kRankBadgeY};
constexpr engine::Vec2 kStateBadgeAt{TaskListLayout::kStateBadgeX, TaskListLayout::kStateBadgeY};
constexpr engine::Vec2 kLockAt{TaskListLayout::kLockX, TaskListLayout::kLockAboveBottom}; // anchor (0, 0)

// By rank value (0 none): the S badge is the picture numbered 02 and the A badge 01.
constexpr std::array<const char*, 5> kRankBadges = {
    nullptr, "R_rank02-hd.png", "R_rank01-hd.png", "R_rank03-hd.png", "R_rank04-hd.png",
};
// By state value; open and complete show an empty badge.
constexpr std::array<const char*, 6> kStateBadges = {
    nullptr, nullptr, "R_renwuzhong-hd.png", "R_pingjiazhong-hd.png", "R_yipingjia-hd.png", nullptr,
};

// The appraisal delay's bands: tasks up to `last` wait `low` to `high` seconds.
struct DelayBand {
    int last;
    int low;
    int high;
};
// Bands must stay in ascending order of `last`, because the first match wins: index 8 passes over
// 3 and 7, stops at 20 and waits 6 to 8 seconds.
constexpr std::array<DelayBand, 4> kDelayBands = {{{3, 3, 4}, {7, 5, 6}, {20, 6, 8}, {40, 8, 10}}};
constexpr int kLongestDelay = 10;

// A null task or one without an index counts as 0.
int indexOf(const NTask* task)
{
    return task && task->getIndex() ? task->getIndex()->getValue() : 0;
}

} // namespace

TaskMenu* TaskMenu::spriteWithFile(const std::string& file)
{
    TaskMenu* icon = engine::makeAutoreleased<TaskMenu>();
    return icon->initWithFile(file) ? icon : nullptr;
}

bool TaskMenu::initWithFile(const std::string& file)
{
    if (!engine::Sprite::initWithFile(file)) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void TaskMenu::setNTask(NTask* task)
{
    if (!task_) {
        task_ = task;
        return;
    }
    // The old task goes into the dictionary before task_ is overwritten; afterwards the icon no
    // longer has it.
    engine::ValueDict* change = engine::ValueDict::create();
    change->setObject(task_.get(), kOldValue);
    change->setObject(task, kNewValue);
    task_ = task;
    notifyTaskChange(change);
}

void TaskMenu::notifyTaskChange(engine::ValueDict* change)
{
    NTask* before = change->objectForKeyAs<NTask>(kOldValue);
    NTask* after = change->objectForKeyAs<NTask>(kNewValue);
    // The icon's tag must equal the task's index, so it has to be set before the task is. On a
    // mismatch the old badges stay.
    if (!after || indexOf(after) != getTag()) {
        return;
    }
    // Both badges share one tag and each call removes one child, hence the loop.
    while (getChildByTag(kBadgeTag)) {
        removeChildByTag(kBadgeTag);
    }
    // What the slot showed a moment ago against what it shows now: in progress then, being
    // appraised now, is the outfit just submitted.
    if (after->getState() == TaskStateAppraising && before && before->getState() == TaskStateTasking) {
        // This needs two distinct task objects: the same object passed as old and new has one
        // state and cannot match both tests.
        startAppraisalDelay(after);
    }
    addRankWithTaskRank(after->getRank());
    addStateWithTaskState(after->getState());
}

void TaskMenu::startAppraisalDelay(NTask* task)
{
    const int delay = appraisalDelayOf(indexOf(task));
    // Keeps the submitted task alive until the callback has run, even if the icon is given another
    // task meanwhile.
    engine::RefPtr<NTask> kept(task);
    runAction(engine::Sequence::create({
        engine::DelayTime::create(float(delay)),
        engine::CallFuncN::create([this, kept](engine::Node* sender) { tomakesure(sender, kept.get()); }),
    }));
    // Twice, at the end of the delay and at the next frame, on a target that never pauses: the
    // list may be covered or gone by then.
    DicManager* store = DicManager::shareDicManager();
    engine::Scheduler::shared().schedule(
        store, [store](float) { store->setAppraisingTaskToAppraised(); }, kSweepKey, 0, 1, float(delay));
}

int TaskMenu::appraisalDelayOf(int index)
{
    for (const DelayBand& band : kDelayBands) {
        if (index <= band.last) {
            return getRandomNumber(band.low, band.high);
        }
    }
    return kLongestDelay;
}

int TaskMenu::getRandomNumber(int min, int max)
{
    return randomIntInRange(min, max);
}

void TaskMenu::tomakesure(engine::Node*, NTask* task)
{
    DicManager* store = DicManager::shareDicManager();
    const int index = indexOf(task);
    // The store's record decides, not the task passed in, so removeOneTasking is skipped here once
    // the sweep has changed the state.
    const engine::RefPtr<NTask> stored = store->getNTaskByIndex(index);
    if (stored && stored->getState() == TaskStateAppraising) {
        task->setState(TaskStateAppraised);
        store->setTaskState(TaskStateAppraised, index);
        store->removeOneTasking();
    }
    // Outside the check above, so the list also refreshes when the sweep came first.
    if (delegate_) {
        delegate_->taskMenuUpdate();
    }
}

void TaskMenu::addRankWithTaskRank(TaskRank rank)
{
    // Keeps the rank within kRankBadges before it is used as an index.
    if (rank <= TaskRankNone || rank > TaskRankF) {
        return;
    }
    engine::Sprite* badge = engine::Sprite::create(kRankBadges[std::size_t(rank)]);
    if (!badge) {
        return;
    }
    badge->setAnchorPoint(kTopLeft);
    // Turns the distance from the top into y up: on a picture 120 points high the badge's top edge
    // lies at 120 - 33 = 87.
    badge->setPosition(kRankBadgeAt.x, getTextureRect().size.height - kRankBadgeAt.y);
    addChild(badge, 0, kBadgeTag);
}

void TaskMenu::addStateWithTaskState(TaskState state)
{
    // A locked task gets the overlay and no state badge.
    if (state == TaskStateLocked) {
        if (lock_) {
            lock_->setVisible(true);
        }
        return;
    }
    if (lock_) {
        lock_->setVisible(false);
    }
    const char* picture =
        state > TaskStateLocked && state <= TaskStateComplete ? kStateBadges[std::size_t(state)] : nullptr;
    engine::Sprite* badge = picture ? engine::Sprite::create(picture) : nullptr;
    // Reached by states without a picture and by a picture that fails to load; either way there is
    // a badge to place below.
    if (!badge) {
        badge = engine::Sprite::create();
    }
    badge->setAnchorPoint(kTopLeft);
    badge->setPosition(kStateBadgeAt.x, getTextureRect().size.height - kStateBadgeAt.y);
    addChild(badge, 0, kBadgeTag);
}

// Example: position (200, 300), size 100 x 40 and the centred anchor give the origin (150, 280).
engine::Rect TaskMenu::rect() const
{
    const engine::Size size = getContentSize();
    const engine::Vec2 anchor = getAnchorPoint();
    return {getPositionX() - anchor.x * size.width, getPositionY() - anchor.y * size.height, size.width,
            size.height};
}

void TaskMenu::onEnter()
{
    engine::Sprite::onEnter();
    if (!lock_) {
        lock_ = engine::Sprite::create(kLockPicture);
        if (lock_) {
            lock_->setAnchorPoint({0, 0});
            lock_->setPosition(kLockAt.x, kLockAt.y);
            // Hidden until addStateWithTaskState meets a locked task.
            lock_->setVisible(false);
            addChild(lock_, kLockZ);
        }
    }
}

void TaskMenu::onExit()
{
    if (lock_) {
        lock_->removeFromParentAndCleanup(true);
        // The pointer does not own the overlay, so it is cleared with the removal; the next entry
        // then builds a new one.
        lock_ = nullptr;
    }
    engine::Sprite::onExit();
}
