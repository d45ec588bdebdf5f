#pragma once
// TaskLayer1: the task list, pushed over the dressing room. The game's 101 tasks five to a page
// on 21 pages, each an icon with its rank and state badges (TaskMenu). A horizontal swipe turns
// the page, wrapping at both ends; a tap on an icon opens the task's dialogue (open, in progress,
// complete) or its verdict (appraised); the back button returns to the dressing room.
//
// The layer hit-tests its slots and its back button itself: it claims every touch at the full
// screens' priority, so its back button's menu never sees one. The rectangles are computed once
// at build time from the layout rows, the first page's pictures and the screen offset. The page
// shown is kept in the setting "page" when the list is left, and the first page showing a task
// being appraised brings the list's help overlay once. Main thread only.
#include "app/GestureLayer.h"
#include "app/Layout.h"
#include "app/ScreenKit.h"
#include "tasks/TaskLayer2.h"
#include "tasks/TaskListLayout.h"
#include "tasks/TaskMenu.h"

#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"

#include <array>

class TaskLayer1 : public GestureLayer, public TaskLayer2BackDelegate, public TaskMenuDelegate {
public:
    static constexpr const char* kClickSound = "anjianyin.wav";
    static constexpr const char* kPageSound = "huadongyin.wav";
    static constexpr float kFadeSeconds = 0.3f;
    // touchInItem's answers beside the slots 0 ... 4.
    static constexpr int kBackHit = -1;
    static constexpr int kNoHit = -4;

    // A new list in the scene frame; none when the screen cannot be built.
    static engine::Scene* scene();
    static TaskLayer1* create();
    bool init() override;
    std::string typeName() const override { return "TaskLayer1"; }

    // Entry: the icons of the current page, the help if due, touches on, the busy flag off.
    void onEnter() override;
    // Exit: the page is stored.
    void onExit() override;

    // Pages
    void refreshTaskMenu(); // the current page on the five icons
    void refreshPageLabel();
    std::string getPageString() const; // "%d/%d"
    void prevPage();                   // wraps from 1 to the last
    void nextPage();                   // wraps from the last to 1
    int getPage() const { return page_; }
    int getPageCount() const { return pageCount_; }

    // Touches
    void registerWithTouchDispatcher() override; // the full screens' priority, swallowing
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    int touchInItem(engine::Touch* touch) const; // a slot 0 ... 4, kBackHit or kNoHit
    int hitAt(const engine::Vec2& windowPoint) const;
    void taskClicked(TaskMenu* icon);
    void back(engine::Ref* sender);

    // First-time help
    void showTaskAppraisedHelpifNeeded();
    bool isTaskSelectionLoaded() const;
    bool hasTaskAppraising() const; // on the current page

    void taskLayer2Back() override; // the busy flag off
    void taskMenuUpdate() override; // an icon's delay ended: the page again

    void showTime(float dt);

    // What tests and the driver look at.
    TaskMenu* getIcon(int slot) const { return icons_[std::size_t(slot)]; }
    engine::Label* getPageLabel() const { return pageLabel_; }
    const engine::Rect& getSlotRect(int slot) const { return slotRects_[std::size_t(slot)]; }
    const engine::Rect& getBackRect() const { return backRect_; }
    bool isBusy() const { return busy_; }

private:
    // A rectangle in window points for an element hung by its top-left corner at the design
    // point, `size` unscaled.
    engine::Rect screenRectOf(float x, float y, const engine::Size& size) const;

    Layout layout_;
    ScreenKit::Room room_;
    int page_ = 1;
    int pageCount_ = 1;
    int taskCount_ = 0;
    bool busy_ = false; // a scene push from the list is under way

    // Children: the screen holds them.
    std::array<TaskMenu*, TaskListLayout::kSlots> icons_{};
    engine::Label* pageLabel_ = nullptr;

    std::array<engine::Rect, TaskListLayout::kSlots> slotRects_{};
    engine::Rect backRect_;
};
