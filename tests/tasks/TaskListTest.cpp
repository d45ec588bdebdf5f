// The task list: pages that wrap, a short drag that is a tap, the page kept across a restart,
// the appraisal delay by task and its sweep outside the list, the help shown once, and hit
// rectangles that lie over the icons at every window size.
#include "TasksFixture.h"

#include "app/ClockLabel.h"
#include "help/HelperLayer.h"
#include "platform/director/Director.h"

#include <cmath>

namespace {

int pageOf(int index)
{
    return (index - 1) / DicManager::kTasksPerPage + 1;
}

} // namespace

class TaskListTest : public taskstest::TasksFixture {
protected:
    void SetUp() override
    {
        TasksFixture::SetUp();
        tasksHelpSeen();
    }

    static void openOnPage(int page)
    {
        settings().setInt(SettingsKeys::kPage, page);
        settings().flush();
    }

    // The tasks the five icons show, 0 for a hidden icon.
    static std::vector<int> shownTasks(const TaskLayer1* list)
    {
        std::vector<int> tasks;
        for (int slot = 0; slot < TaskListLayout::kSlots; ++slot) {
            const TaskMenu* icon = list->getIcon(slot);
            tasks.push_back(icon->isVisible() ? icon->getTag() : 0);
        }
        return tasks;
    }

    // The state badge's picture of an icon ("" for the empty badge of open and complete tasks).
    static std::string stateBadgeOf(const TaskMenu* icon)
    {
        std::string picture = "(none)";
        for (const auto& child : icon->getChildren()) {
            const auto* badge = dynamic_cast<const engine::Sprite*>(child.get());
            if (badge && child->getTag() == TaskMenu::kBadgeTag) {
                picture = badge->imageName(); // the state badge comes after the rank badge
            }
        }
        return picture;
    }

    void swipe(float dx) { drag({320, 500}, {320 + dx, 500}); }

    // The task was accepted and shown in the list; now it is submitted and the list sees it again.
    TaskLayer1* submitWhileListed(int index)
    {
        store()->setTaskState(TaskStateTasking, index);
        settings().setInt(SettingsKeys::kTasking, 1);
        openOnPage(pageOf(index));
        TaskLayer1* list = showTaskList();
        store()->setTaskState(TaskStateAppraising, index);
        list->refreshTaskMenu();
        return list;
    }

    // Seconds until the task leaves "being appraised", to the frame; -1 after `limit`.
    double secondsUntilAppraised(int index, double limit)
    {
        for (int frame = 1; frame <= int(limit * 60); ++frame) {
            runFrames(1);
            if (stateOnRecord(index) != TaskStateAppraising) {
                return frame / 60.0;
            }
        }
        return -1;
    }
};

TEST_F(TaskListTest, PagesWrapAtBothEndsAndTheLastShowsOneTask)
{
    TaskLayer1* list = showTaskList();
    ASSERT_TRUE(list);
    EXPECT_EQ(shownTasks(list), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(list->getPageLabel()->getString(), "1/21");

    swipe(200); // to the right: back a page, from 1 to the last
    EXPECT_EQ(list->getPage(), 21);
    EXPECT_EQ(list->getPageLabel()->getString(), "21/21");
    EXPECT_EQ(shownTasks(list), (std::vector<int>{101, 0, 0, 0, 0}));
    EXPECT_EQ(effects().back(), TaskLayer1::kPageSound);

    // A tap on an empty slot of the last page does nothing.
    const engine::Rect empty = list->getSlotRect(3);
    tapAt(centreOf(empty));
    runSeconds(0.5);
    EXPECT_EQ(runningScreen<TaskLayer1>(), list);

    swipe(-200);
    EXPECT_EQ(list->getPage(), 1);
    swipe(-200);
    EXPECT_EQ(shownTasks(list), (std::vector<int>{6, 7, 8, 9, 10}));
}

TEST_F(TaskListTest, ADragShorterThan30PointsIsATap)
{
    TaskLayer1* list = showTaskList();
    ASSERT_TRUE(list);
    const engine::Rect first = list->getSlotRect(0);
    const engine::Vec2 from = toView({first.origin.x + 40, centreOf(first).y});

    drag(from, {from.x + 29, from.y});
    EXPECT_EQ(list->getPage(), 1);
    EXPECT_TRUE(list->isBusy()); // task 1 is open: its dialogue is on its way
    runSeconds(0.5);
    EXPECT_TRUE(runningScreen<TaskLayer2>());

    engine::Director::shared().popScene();
    runSeconds(0.5);
    drag(from, {from.x + 30, from.y});
    EXPECT_EQ(list->getPage(), 21);
}

TEST_F(TaskListTest, ThePageShownLastIsShownAgainAfterARestart)
{
    TaskLayer1* list = showTaskList();
    ASSERT_TRUE(list);
    for (int turn = 0; turn < 6; ++turn) {
        swipe(-200);
    }
    EXPECT_EQ(list->getPage(), 7);
    engine::Director::shared().replaceScene(engine::Scene::create()); // the list is left
    runFrames(1);

    restart();
    TaskLayer1* again = showTaskList();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getPage(), 7);
    EXPECT_EQ(shownTasks(again), (std::vector<int>{31, 32, 33, 34, 35}));
}

TEST_F(TaskListTest, ASubmittedTaskWaitsByItsIndexThenShowsAppraisedAndCountsDownOnce)
{
    struct Case {
        int index;
        std::vector<double> delays; // the waits it may draw, in seconds
    };
    const Case cases[] = {{2, {3, 4}}, {5, {5, 6}}, {50, {10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TaskLayer1* list = submitWhileListed(c.index);
        ASSERT_TRUE(list);
        const TaskMenu* icon = list->getIcon((c.index - 1) % DicManager::kTasksPerPage);
        EXPECT_EQ(stateBadgeOf(icon), "R_pingjiazhong-hd.png");

        const double waited = secondsUntilAppraised(c.index, 12);
        const bool drawn =
            std::any_of(c.delays.begin(), c.delays.end(), [&](double d) { return std::fabs(waited - d) < 1.5 / 60; });
        EXPECT_TRUE(drawn) << "waited " << waited << " s";
        runFrames(3); // the sweep's second call and the icon's own end both come after
        EXPECT_EQ(stateOnRecord(c.index), TaskStateAppraised);
        EXPECT_EQ(store()->getTaskings(), 0);
        EXPECT_EQ(stateBadgeOf(icon), "R_yipingjia-hd.png");
        engine::Director::shared().popScene();
        runFrames(1);
    }
}

TEST_F(TaskListTest, LeavingTheListDuringTheDelayStillCompletesTheTaskOnce)
{
    ASSERT_TRUE(submitWhileListed(50));
    runSeconds(2);
    engine::Director::shared().replaceScene(engine::Scene::create()); // the list is gone
    runSeconds(7.9);
    EXPECT_EQ(stateOnRecord(50), TaskStateAppraising);
    runSeconds(0.3);
    EXPECT_EQ(stateOnRecord(50), TaskStateAppraised);
    EXPECT_EQ(store()->getTaskings(), 0);
    runSeconds(1);
    EXPECT_EQ(store()->getTaskings(), 0);
}

TEST_F(TaskListTest, AnAppraisingTaskNotJustSubmittedGetsNoTimerOfItsOwn)
{
    store()->setTaskState(TaskStateAppraising, 2);
    TaskLayer1* list = showTaskList();
    ASSERT_TRUE(list);
    list->refreshTaskMenu();
    runSeconds(11);
    EXPECT_EQ(stateOnRecord(2), TaskStateAppraising); // left to a sweep
}

TEST_F(TaskListTest, TheHelpComesOnceWithTheFirstPageShowingATaskBeingAppraised)
{
    settings().setBool(SettingsKeys::kIsTaskSelectionLoaded, false);
    TaskLayer1* plain = showTaskList();
    ASSERT_TRUE(plain);
    EXPECT_FALSE(childOf<HelperLayer>(plain));
    EXPECT_FALSE(settings().getBool(SettingsKeys::kIsTaskSelectionLoaded));

    store()->setTaskState(TaskStateAppraising, 3);
    TaskLayer1* first = showTaskList();
    EXPECT_TRUE(childOf<HelperLayer>(first));
    EXPECT_TRUE(settings().getBool(SettingsKeys::kIsTaskSelectionLoaded));
    TaskLayer1* second = showTaskList();
    EXPECT_FALSE(childOf<HelperLayer>(second));
}

TEST_F(TaskListTest, LockedAndAppraisingTasksIgnoreTapsAndABusyListOpensNoVerdict)
{
    store()->setTaskState(TaskStateAppraising, 1);
    store()->setTaskState(TaskStateAppraised, 3);
    TaskLayer1* list = showTaskList();
    ASSERT_TRUE(list);
    for (int slot : {0, 1}) { // being appraised; locked
        tapNode(list->getIcon(slot));
        EXPECT_FALSE(list->isBusy()) << slot;
    }
    list->taskClicked(list->getIcon(2));
    EXPECT_TRUE(list->isBusy());
    list->taskClicked(list->getIcon(2)); // a second tap during the push
    runSeconds(0.5);
    EXPECT_TRUE(runningScreen<AppraisalLayer>());
    EXPECT_EQ(engine::Director::shared().sceneStackDepth(), 2u);
}

class TaskListSizes : public taskstest::TasksFixture, public ::testing::WithParamInterface<engine::Size> {
protected:
    TaskListSizes() { windowSize = GetParam(); }
};

TEST_P(TaskListSizes, EveryHitRectangleLiesOverWhatIsDrawn)
{
    tasksHelpSeen();
    TaskLayer1* list = showTaskList();
    ASSERT_TRUE(list);
    const auto near = [](const engine::Rect& a, const engine::Rect& b) {
        return std::fabs(a.origin.x - b.origin.x) < 0.5f && std::fabs(a.origin.y - b.origin.y) < 0.5f &&
               std::fabs(a.size.width - b.size.width) < 0.5f && std::fabs(a.size.height - b.size.height) < 0.5f;
    };
    for (int slot = 0; slot < TaskListLayout::kSlots; ++slot) {
        const engine::Rect drawn = list->getIcon(slot)->worldBoundingBox();
        EXPECT_GT(drawn.size.width, 0);
        EXPECT_TRUE(near(list->getSlotRect(slot), drawn)) << "slot " << slot;
        EXPECT_EQ(list->hitAt(centreOf(drawn)), slot);
    }
    const engine::Node* back = nodeShowing(list, RoomLayout::kBackButton.normal);
    ASSERT_TRUE(back);
    const engine::Rect backRect = list->getBackRect();
    EXPECT_GT(backRect.size.width, 0);
    EXPECT_TRUE(near(backRect, back->worldBoundingBox()));
    EXPECT_EQ(list->hitAt(centreOf(backRect)), TaskLayer1::kBackHit);
    EXPECT_EQ(list->hitAt({1, 1}), TaskLayer1::kNoHit);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, TaskListSizes,
                         ::testing::Values(engine::Size{640, 960}, engine::Size{640, 1136}, engine::Size{768, 1024},
                                           engine::Size{1536, 2048}, engine::Size{720, 1280}));

// The clock shows the time from the set-up on, before any entry: the verdict's picture is taken
// during its entry, ahead of the entry's own clock update.
TEST_F(TaskListTest, EveryTaskScreenShowsTheClockFromItsSetUp)
{
    const auto clockText = [](engine::Node* screen) {
        for (const auto& child : screen->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child.get());
            if (label && label->getFontName() == ClockLabel::kFontName &&
                label->getString().find(':') != std::string::npos) {
                return label->getString();
            }
        }
        return std::string();
    };
    const engine::RefPtr<engine::Node> screens[] = {TaskLayer1::create(), TaskLayer2::create(),
                                                    AppraisalLayer::create()};
    for (const engine::RefPtr<engine::Node>& screen : screens) {
        EXPECT_EQ(clockText(screen.get()), "10:00") << screen->typeName();
    }
}
