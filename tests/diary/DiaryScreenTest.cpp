// The diary screen in the process: its hit rectangles over what it draws at every window size,
// what a tap pays and what it never pays, an award the catalogue lacks, and the new-achievement
// pop-ups over the dressing room. The player's road through it (pages, awards, re-entry) runs
// through the program itself (DriverScriptsTest.cpp).
#include "DiaryFixture.h"

#include "data/NotificationNames.h"
#include "diary/DiaryLayer.h"
#include "platform/base/NotificationCenter.h"
#include "platform/director/Director.h"

#include <cmath>

namespace {

// Searches depth first, testing the node itself before its children. A null scene gives null, so
// the result of a lookup can be passed in unchecked.
DiaryLayer* diaryIn(engine::Node* scene)
{
    if (!scene) {
        return nullptr;
    }
    if (auto* diary = dynamic_cast<DiaryLayer*>(scene)) {
        return diary;
    }
    for (const auto& child : scene->getChildren()) {
        if (DiaryLayer* diary = diaryIn(child.get())) {
            return diary;
        }
    }
    return nullptr;
}

// Counts through the whole subtree, the node itself included, whereas the fixture's popUpsOn looks
// at direct children. The node must not be null.
std::size_t popUpsUnder(const engine::Node* node)
{
    std::size_t count = node->typeName() == "NewAchievenmentLayer" ? 1 : 0;
    for (const auto& child : node->getChildren()) {
        count += popUpsUnder(child.get());
    }
    return count;
}

// Returns the first menu item in depth-first order with this image. A node of another type showing
// the same picture is passed over, but its children are still searched.
const engine::MenuItem* itemShowing(const engine::Node* node, const std::string& image)
{
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(node); item && item->imageName() == image) {
        return item;
    }
    for (const auto& child : node->getChildren()) {
        if (const engine::MenuItem* found = itemShowing(child.get(), image)) {
            return found;
        }
    }
    return nullptr;
}

void expectSameRect(const engine::Rect& a, const engine::Rect& b, const std::string& what)
{
    EXPECT_NEAR(a.origin.x, b.origin.x, 0.01) << what;
    EXPECT_NEAR(a.origin.y, b.origin.y, 0.01) << what;
    EXPECT_NEAR(a.size.width, b.size.width, 0.01) << what;
    EXPECT_NEAR(a.size.height, b.size.height, 0.01) << what;
}

} // namespace

class DiaryScreen : public diarytest::DiaryFixture {
protected:
    // Tests prepare ranks, clothes and entry states before calling this. The check is an EXPECT
    // because a gtest ASSERT cannot be used in a function that returns a value.
    DiaryLayer* showDiary()
    {
        engine::Scene* scene = DiaryLayer::scene();
        EXPECT_TRUE(scene);
        engine::Director::shared().runWithScene(scene);
        runFrames(1);
        return diaryIn(scene);
    }
    // Taps the middle of the row's hit rectangle instead of calling getAward, so the touch
    // handling takes part. Rows count from 0 on whichever page is showing.
    void tapBadge(DiaryLayer* diary, int row)
    {
        const engine::Rect& r = diary->getAwardRect(row);
        tapAt({r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2});
    }
    // The award panel's nodes, by what they show.
    static std::vector<std::string> panelImages(const DiaryLayer* diary)
    {
        // Lists the panel's nodes in child order, by image, else by text, else "?". An empty list
        // means that no panel is up.
        std::vector<std::string> images;
        for (const auto& child : diary->getChildren()) {
            if (child->getTag() == DiaryLayer::kAwardTag) {
                engine::NodeInfo info;
                child->describe(info);
                images.push_back(info.image.value_or(info.text.value_or("?")));
            }
        }
        return images;
    }
};

class DiaryAtEverySize : public DiaryScreen, public ::testing::WithParamInterface<engine::Size> {
protected:
    // gtest constructs the fixture before it calls SetUp, so the size is already in place by then.
    DiaryAtEverySize() { windowSize = GetParam(); }
};

TEST_P(DiaryAtEverySize, HitRectanglesLieOverTheBadgesAndTheBackButton)
{
    DiaryLayer* diary = showDiary();
    ASSERT_TRUE(diary);
    const engine::Rect window(0, 0, windowSize.width, windowSize.height);
    for (int row = 0; row < DiaryLayer::kRows; ++row) {
        const engine::Rect drawn = diary->getAwardBadge(row)->worldBoundingBox();
        expectSameRect(diary->getAwardRect(row), drawn, "badge " + std::to_string(row));
        EXPECT_TRUE(window.containsPoint(drawn.origin)) << row;
        // The badge frames its row's award picture.
        const engine::Rect award = diary->getAwardPicture(row)->worldBoundingBox();
        const engine::Vec2 middle(award.origin.x + award.size.width / 2, award.origin.y + award.size.height / 2);
        EXPECT_TRUE(drawn.containsPoint(middle)) << row;
    }
    // The button is found by its picture in the node tree, so getBackRect is compared with what is
    // drawn and not with itself.
    const engine::Node* back = itemShowing(diary, "fanhui-hd.png");
    ASSERT_TRUE(back);
    expectSameRect(diary->getBackRect(), back->worldBoundingBox(), "back");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DiaryAtEverySize,
                         ::testing::Values(engine::Size{640, 960}, engine::Size{640, 1136}, engine::Size{768, 1024},
                                           engine::Size{1536, 2048}, engine::Size{720, 1280}),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in a parameter's
                             // name, hence forms such as 640x960. The names must also differ from
                             // one another.
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

TEST_F(DiaryScreen, OnlyAReachedBadgePaysAndOnlyOnce)
{
    cleanSlate();
    rank(1, TaskRankB); // entry 2, reached while nobody watched
    DiaryLayer* diary = showDiary();
    ASSERT_TRUE(diary);
    EXPECT_EQ(popUpsUnder(engine::Director::shared().getRunningScene()), 0u) << "the diary announces nothing";
    // Entries count from 1 and rows from 0, so on the first page entry 2 is row 1 and entry 1 is
    // row 0.
    EXPECT_TRUE(diary->getNewMarker(1)->isVisible());
    EXPECT_TRUE(diary->getAwardBadge(1)->isEnabled());
    EXPECT_FALSE(diary->getAwardBadge(0)->isEnabled());

    const int before = store()->getMoney()->intValue();
    tapBadge(diary, 0); // entry 1: open
    EXPECT_FALSE(diary->isAwardShown());
    EXPECT_EQ(store()->getMoney()->intValue(), before);

    // Two calls from one touch (two handlers, a touch counted twice) pay once.
    diary->getAward(diary->getAwardBadge(1));
    // These direct calls pass by the hit test, so the second one can be stopped only by what the
    // first has changed. Paying twice would add 4000 instead of 2000.
    diary->getAward(diary->getAwardBadge(1));
    EXPECT_EQ(store()->getMoney()->intValue(), before + 2000);
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(2), AchieveMentTypeAwarded);
    EXPECT_EQ(panelImages(diary), (std::vector<std::string>{"P_jianglikuang-hd.png", "P_jianglicoin-hd.png", "2000"}));

    // Page 6's empty rows answer no tap.
    for (int page = 1; page < diary->getPages(); ++page) {
        diary->nextpage();
    }
    // With four rows to a page, row 1 of page 6 would be entry 5 * 4 + 2 = 22, one past the last
    // entry.
    tapBadge(diary, 1);
    EXPECT_FALSE(diary->isAwardShown());
    EXPECT_TRUE(panelImages(diary).empty()) << "the touch took the panel away";
}

TEST_F(DiaryScreen, AnAwardTheCatalogueLacksIsShownWithoutItsIconAndTheRestIsOwnedOnce)
{
    cleanSlate();
    // The award meets both special cases at once: 5102 is owned beforehand and 1109 is gone from
    // the catalogue.
    own("5102");
    store()->getFilesDicByFileName("1109")->removeObjectForKey("1109");
    // The reached state is written straight to the file, so the outfit of entry 21 need not be
    // owned.
    writeStates({{21, AchieveMentTypeReached}});
    std::vector<std::vector<std::string>> told;
    // Keeps one inner list per notification, so the comparison below checks how often the news was
    // sent as well as which ids it named. The lambda holds a reference to a local, so the observer
    // has to be removed before the test ends.
    engine::NotificationCenter::shared().addObserver(this, NotificationNames::kNewClothes, [&](engine::Ref* object) {
        const auto* ids = static_cast<engine::ValueDict*>(object)->objectForKeyAs<engine::ValueArray>(
            NotificationNames::kNewClothesFileNameKey);
        std::vector<std::string> names;
        for (const auto& id : *ids) {
            names.push_back(static_cast<engine::ValueString*>(id.get())->getString());
        }
        told.push_back(names);
    });

    DiaryLayer* diary = showDiary();
    ASSERT_TRUE(diary);
    for (int page = 1; page < diary->getPages(); ++page) {
        diary->nextpage();
    }
    // Row 0 of page 6 is entry 5 * 4 + 1 = 21.
    tapBadge(diary, 0);
    engine::NotificationCenter::shared().removeAllObservers(this);

    EXPECT_EQ(panelImages(diary), (std::vector<std::string>{"P_jianglikuang-hd.png", "icon5102.png"}));
    EXPECT_EQ(told, (std::vector<std::vector<std::string>>{{"5102"}}));
    const engine::ValueArray* list = owned();
    // 5102 was already in the list, so a count of 2 would mean that the award had added it again.
    EXPECT_EQ(std::count_if(
                  list->begin(), list->end(),
                  [](const auto& id) { return static_cast<engine::ValueString*>(id.get())->getString() == "5102"; }),
              1);
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(21), AchieveMentTypeAwarded);
}

TEST_F(DiaryScreen, PopUpsOverTheDressingRoomTakeATouchEachBeforeItsButtons)
{
    helpAlreadySeen();
    cleanSlate();
    // The B rank reaches entry 2 and the twenty F records reach entry 16, which makes the two
    // pop-ups expected below.
    rank(1, TaskRankB);
    recordF(20);
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    EXPECT_EQ(popUpsOn(main).size(), 2u);

    const engine::Node* diaryButton = dressingtest::findByTag(main, MainLayer::kDiaryButtonTag);
    ASSERT_TRUE(diaryButton);
    for (std::size_t left : {1u, 0u}) {
        tapNode(diaryButton);
        // The same wait follows the last tap, which does open the diary. A diary missing here is
        // therefore not just a matter of looking too early.
        runSeconds(0.5);
        EXPECT_EQ(popUpsOn(main).size(), left);
        EXPECT_FALSE(diaryIn(engine::Director::shared().getRunningScene())) << "a pop-up let a tap through";
    }
    tapNode(diaryButton);
    runSeconds(0.5);
    EXPECT_TRUE(diaryIn(engine::Director::shared().getRunningScene())) << "the diary button opens the diary";
}
