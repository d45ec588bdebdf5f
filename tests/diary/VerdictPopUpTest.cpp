// The new-achievement pop-up over the verdict: the rank that reaches an entry announces it, and
// the pop-up takes the next tap before the verdict goes on to its coins.
#include "tasks/TasksFixture.h"

#include "data/AchieveMentType.h"
#include "tasks/AppraisalLayer.h"

class VerdictPopUp : public taskstest::TasksFixture {};

TEST_F(VerdictPopUp, TheRankThatReachesAnEntryAnnouncesItAndThePopUpTakesTheNextTap)
{
    tasksHelpSeen();
    submit(1, {{"lianyiqun", "A"}}); // ranked A: entry 2
    store()->setTaskState(TaskStateAppraised, 1);
    showTaskList();
    show(AppraisalLayer::sceneWithTask(store()->getNTaskByIndex(1).get()));
    AppraisalLayer* verdict = runningScreen<AppraisalLayer>();
    ASSERT_TRUE(verdict);
    const auto popUps = [&] {
        return std::count_if(verdict->getChildren().begin(), verdict->getChildren().end(),
                             [](const auto& child) { return child->typeName() == "NewAchievenmentLayer"; });
    };

    tapAt({320, 500}); // the remark
    EXPECT_EQ(popUps(), 0);
    tapAt({320, 500}); // the rank
    EXPECT_EQ(popUps(), 1);
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(2), AchieveMentTypeReached);

    tapAt({320, 500});
    EXPECT_EQ(popUps(), 0);
    EXPECT_EQ(store()->getNTaskByIndex(1)->getState(), TaskStateAppraised) << "the tap went through the pop-up";
    tapAt({320, 500}); // the coins
    EXPECT_EQ(store()->getNTaskByIndex(1)->getState(), TaskStateComplete);
}
