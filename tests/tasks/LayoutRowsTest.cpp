// The task screens as built, against their layout rows, the rows the content generator draws
// their frames, help overlays and fitted pictures by: the list, the dialogue with its two
// questions and the verdict through its reveal, on every window size. A node moved by hand, or placed by a copy of a row's
// numbers, fails here and names its row.
#include "TasksFixture.h"

#include "app/RoomLayout.h"
#include "support/LayoutRows.h"
#include "support/WindowSizes.h"
#include "tasks/AppraisalLayout.h"
#include "tasks/TaskDialogueLayout.h"
#include "tasks/TaskListLayout.h"
#include "wardrobe/GoAction.h"
#include "wardrobe/TaskAction.h"

using testsupport::addRows;
using testsupport::collectShown;
using testsupport::expectBuiltByRows;
using testsupport::PlacedPicture;
using testsupport::placeOf;

class TaskLayoutRows : public taskstest::TasksFixture, public ::testing::WithParamInterface<testsupport::WindowCase> {
protected:
    TaskLayoutRows() { windowSize = GetParam().size; }

    void SetUp() override
    {
        TasksFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        tasksHelpSeen();
        layout_ = Layout::current();
    }

    // The room's rows a screen shows, and its back button.
    std::vector<PlacedPicture> roomRows(bool flower, Placement::Scaling flowerScaling, bool taskIndicator,
                                        bool back) const
    {
        std::vector<PlacedPicture> rows{placeOf(RoomLayout::kBackground, layout_),
                                        placeOf(RoomLayout::kTimeBar, layout_)};
        if (flower) {
            Placement::Picture row = RoomLayout::kFlower;
            row.scaling = flowerScaling;
            rows.push_back(placeOf(row, layout_));
        }
        if (taskIndicator) {
            rows.push_back(placeOf(RoomLayout::kTaskIndicator, layout_));
        }
        if (back) {
            rows.push_back(placeOf(RoomLayout::kBackButton, layout_));
        }
        return rows;
    }

    // A picture shown scaled by the smaller scale where its row puts it.
    PlacedPicture evenlyScaled(PlacedPicture row) const
    {
        row.scale = {layout_.uniformScale(), layout_.uniformScale()};
        return row;
    }

    // The pictures of the verdict's panel whose names start with `prefix`.
    static std::vector<PlacedPicture> shownStartingWith(const std::vector<PlacedPicture>& shown,
                                                        const std::string& prefix)
    {
        std::vector<PlacedPicture> found;
        for (const PlacedPicture& s : shown) {
            if (s.picture.starts_with(prefix)) {
                found.push_back(s);
            }
        }
        return found;
    }

    Layout layout_;
};

TEST_P(TaskLayoutRows, TheListIsBuiltByItsRows)
{
    TaskLayer1* list = showTaskList();
    ASSERT_TRUE(list);
    std::vector<PlacedPicture> rows = roomRows(false, Placement::Scaling::Layout, false, true);
    for (const Placement::Picture& row :
         {TaskListLayout::kMask, TaskListLayout::kFrame, TaskListLayout::kPagePlate, TaskListLayout::kHeroine}) {
        rows.push_back(placeOf(row, layout_));
    }
    // The icons keep their centred anchor and carry their badges; they are checked below.
    std::vector<PlacedPicture> shown;
    collectShown(list, {"TaskMenu"}, shown);
    expectBuiltByRows("task list", shown, rows);

    // Each icon's picture covers the box its row gives it: the top-left corner at the row's
    // point, the picture's size scaled by the layout.
    for (int slot = 0; slot < TaskListLayout::kSlots; ++slot) {
        const Placement::Picture& row = TaskListLayout::kIconSlots[std::size_t(slot)];
        const TaskMenu* icon = list->getIcon(slot);
        EXPECT_EQ(icon->imageName(), row.picture) << "slot " << slot;
        const engine::Rect box = icon->boundingBox();
        const PlacedPicture corner = placeOf(row, layout_);
        EXPECT_NEAR(box.minX(), corner.position.x, 1e-3f) << row.picture;
        EXPECT_NEAR(box.maxY(), corner.position.y, 1e-3f) << row.picture;
        EXPECT_NEAR(icon->getScaleX(), corner.scale.x, 1e-5f) << row.picture;
        EXPECT_NEAR(icon->getScaleY(), corner.scale.y, 1e-5f) << row.picture;
        EXPECT_EQ(icon->getZOrder(), row.z) << row.picture;
    }
}

TEST_P(TaskLayoutRows, TheDialogueIsBuiltByItsRowsAndItsHintToo)
{
    submit(1, {{"shangyin", "A"}});
    store()->setTaskState(TaskStateTasking, 1);
    showTaskList();
    show(TaskLayer2::sceneWithTask(store()->getNTaskByIndex(1).get(), nullptr));
    TaskLayer2* dialogue = runningScreen<TaskLayer2>();
    ASSERT_TRUE(dialogue);

    const auto rowsNow = [&] {
        std::vector<PlacedPicture> rows = roomRows(true, Placement::Scaling::Layout, true, true);
        for (const Placement::Picture& row : {TaskDialogueLayout::kMask, TaskDialogueLayout::kDialogueBox}) {
            rows.push_back(placeOf(row, layout_));
        }
        // A disabled button shows its second picture in the same place.
        for (const auto& [row, item] : {std::pair{TaskDialogueLayout::kAcceptButton, dialogue->getAcceptItem()},
                                        std::pair{TaskDialogueLayout::kCompleteButton, dialogue->getCompleteItem()}}) {
            PlacedPicture placed = placeOf(row, layout_);
            placed.picture = item->isEnabled() ? row.normal : row.pressed;
            rows.push_back(placed);
        }
        return rows;
    };
    // The portraits show the speakers' frames at the speakers' places (checked with the dialogue).
    std::vector<PlacedPicture> shown;
    collectShown(dialogue, {}, shown);
    std::erase_if(shown, [&](const PlacedPicture& s) {
        return s.picture == dialogue->getHeroinePortrait()->imageName() ||
               s.picture == dialogue->getSpeakerPortrait()->imageName();
    });
    expectBuiltByRows("dialogue", shown, rowsNow());

    // Completing with no dressing room to say the outfit has a main garment shows the hint.
    dialogue->go(nullptr);
    ASSERT_TRUE(dialogue->getHint());
    std::vector<PlacedPicture> withHint;
    collectShown(dialogue, {}, withHint);
    const std::vector<PlacedPicture> hint = shownStartingWith(withHint, TaskDialogueLayout::kHint.picture);
    expectBuiltByRows("dialogue's hint", hint, {placeOf(TaskDialogueLayout::kHint, layout_)});
}

TEST_P(TaskLayoutRows, TheDialoguesQuestionsAreBuiltByTheirRows)
{
    // With a top on in the dressing room, completing asks first as accepting does.
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    wear(main, anyItemOf("shangyin"));
    store()->setTaskState(TaskStateTasking, 1);
    showTaskList();
    show(TaskLayer2::sceneWithTask(store()->getNTaskByIndex(1).get(), nullptr));
    TaskLayer2* dialogue = runningScreen<TaskLayer2>();
    ASSERT_TRUE(dialogue);

    const std::vector<PlacedPicture> buttons{placeOf(ConfirmationDialogLayout::kNoButton, layout_),
                                             placeOf(ConfirmationDialogLayout::kYesButton, layout_)};
    const auto expectQuestion = [&](const ConfirmationDialog* question, const char* panel) {
        std::vector<PlacedPicture> rows{placeOf(ConfirmationDialogLayout::panelOf(panel), layout_)};
        rows.insert(rows.end(), buttons.begin(), buttons.end());
        std::vector<PlacedPicture> shown;
        collectShown(question, {}, shown);
        expectBuiltByRows(question->typeName(), shown, rows);
    };
    dialogue->ok(nullptr);
    const TaskAction* accept = childOf<TaskAction>(dialogue);
    ASSERT_TRUE(accept);
    expectQuestion(accept, ConfirmationDialogLayout::kAcceptPanel);
    tapNode(accept->getNoItem());
    runFrames(1);
    ASSERT_FALSE(childOf<TaskAction>(dialogue));

    dialogue->go(nullptr);
    const GoAction* submit = childOf<GoAction>(dialogue);
    ASSERT_TRUE(submit);
    expectQuestion(submit, ConfirmationDialogLayout::kSubmitPanel);
}

TEST_P(TaskLayoutRows, TheVerdictIsBuiltByItsRowsThroughItsReveal)
{
    hostParams["Wechat"] = "1";
    // Every diary entry announced, so that no pop-up takes a tap of the verdict's.
    engine::ValueDict* announced = engine::ValueDict::create();
    for (int entry = 1; entry <= 21; ++entry) {
        announced->setObject(engine::ValueString::create("1"), std::to_string(entry));
    }
    writeToFile(announced, DataFiles::kAchievement);
    const std::vector<std::string> items = unownedAccessories(3);
    std::vector<Award> awards;
    for (const std::string& id : items) {
        awards.push_back({id, "1", "B"});
    }
    writeAwards(awards);
    submit(1, {{"lianyiqun", "A"}});
    store()->setTaskState(TaskStateAppraised, 1);
    showTaskList();
    show(AppraisalLayer::sceneWithTask(store()->getNTaskByIndex(1).get()));
    AppraisalLayer* verdict = runningScreen<AppraisalLayer>();
    ASSERT_TRUE(verdict);

    // The cat's picture is the rank's; the figure is stacked by the outfit's rules.
    const auto shownNow = [&] {
        std::vector<PlacedPicture> shown;
        collectShown(verdict, {"GirlFigure"}, shown);
        for (PlacedPicture& s : shown) {
            if (s.picture.starts_with("P_dm0") && s.picture != AppraisalLayout::kBubble.picture) {
                s.picture = AppraisalLayout::kCat.picture;
            }
        }
        return shown;
    };
    std::vector<PlacedPicture> rows = roomRows(true, Placement::Scaling::Uniform, false, false);
    // The panel hangs from the screen's top-left corner with the layout scales, so that its own
    // points land as the design's do.
    for (const Placement::Picture& row :
         {AppraisalLayout::kPanel, AppraisalLayout::kFrame, AppraisalLayout::kBubble, AppraisalLayout::kCat}) {
        rows.push_back(placeOf(row, layout_));
    }
    rows.push_back(evenlyScaled(placeOf(AppraisalLayout::kShareButton, layout_)));
    rows.push_back(evenlyScaled(placeOf(AppraisalLayout::kBonusBadge, layout_)));
    expectBuiltByRows("verdict", shownNow(), rows);

    tapAt({320, 500}); // the remark
    tapAt({320, 500}); // the rank's badge
    std::vector<PlacedPicture> badges = shownStartingWith(shownNow(), "P_huizhang");
    ASSERT_EQ(badges.size(), 1u);
    rows.push_back(placeOf(
        Placement::Picture{"", AppraisalLayout::kRankBadgeX, AppraisalLayout::kRankBadgeY, Placement::Anchor::TopRight},
        layout_));
    rows.back().picture = badges.front().picture;
    expectBuiltByRows("verdict with its rank", shownNow(), rows);

    tapAt({320, 500}); // the coins
    rows.push_back(placeOf(AppraisalLayout::kCoinFrame, layout_));
    rows.push_back(placeOf(AppraisalLayout::kCoin, layout_));
    expectBuiltByRows("verdict with its coins", shownNow(), rows);

    tapAt({320, 500}); // the award-only items, three at three quarters of their size
    ASSERT_TRUE(runningScreen<AppraisalLayer>());
    for (std::size_t k = 0; k < items.size(); ++k) {
        PlacedPicture icon = placeOf(Placement::Picture{"", AppraisalLayout::kThreeItemsX[k], AppraisalLayout::kItemsY,
                                                        Placement::Anchor::TopRight},
                                     layout_);
        icon.picture = "icon" + items[k] + ".png";
        icon.scale = {layout_.sx * AppraisalLayout::kThreeItemsScale, layout_.sy * AppraisalLayout::kThreeItemsScale};
        rows.push_back(icon);
    }
    expectBuiltByRows("verdict with its items", shownNow(), rows);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TaskLayoutRows, ::testing::ValuesIn(testsupport::kWindowCases),
                         testsupport::windowCaseName);
