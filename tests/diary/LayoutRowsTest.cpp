// The diary as built, against its layout rows, the rows the content generator draws the entry
// pictures, badges, bars and panels to fit: the first page, the award panel paying coins and
// the panel showing clothes, and the new-achievement pop-up over the dressing room, on every
// window size.
#include "DiaryFixture.h"

#include "app/RoomLayout.h"
#include "diary/DiaryLayer.h"
#include "diary/DiaryLayout.h"
#include "platform/director/Director.h"
#include "support/LayoutRows.h"
#include "support/WindowSizes.h"

using testsupport::addRows;
using testsupport::collectShown;
using testsupport::expectBuiltByRows;
using testsupport::PlacedPicture;
using testsupport::placeOf;

class DiaryLayoutRows : public diarytest::DiaryFixture, public ::testing::WithParamInterface<testsupport::WindowCase> {
protected:
    DiaryLayoutRows() { windowSize = GetParam().size; }

    DiaryLayer* showDiary()
    {
        engine::Scene* scene = DiaryLayer::scene();
        EXPECT_TRUE(scene);
        if (!scene) {
            return nullptr;
        }
        engine::Director::shared().runWithScene(scene);
        runFrames(1);
        layout_ = Layout::current();
        for (const auto& child : scene->getChildren()) {
            if (auto* diary = dynamic_cast<DiaryLayer*>(child.get())) {
                return diary;
            }
        }
        return nullptr;
    }

    // What the award panel shows, and the rows it is shown by.
    static std::vector<PlacedPicture> panelOf(const DiaryLayer* diary)
    {
        std::vector<PlacedPicture> shown;
        collectShown(diary, {}, shown);
        std::erase_if(shown, [](const PlacedPicture& s) { return s.tag != DiaryLayout::kAwardTag; });
        return shown;
    }

    Layout layout_;
};

TEST_P(DiaryLayoutRows, TheFirstPageIsBuiltByItsRows)
{
    cleanSlate();
    rank(1, TaskRankB); // entry 2 reached: its new marker shows, as every row's may
    DiaryLayer* diary = showDiary();
    ASSERT_TRUE(diary);
    std::vector<PlacedPicture> rows{placeOf(RoomLayout::kBackground, layout_), placeOf(RoomLayout::kTimeBar, layout_),
                                    placeOf(RoomLayout::kBackButton, layout_)};
    for (const Placement::Picture& row : {DiaryLayout::kMask, DiaryLayout::kDiaryPage, DiaryLayout::kPagePlate}) {
        rows.push_back(placeOf(row, layout_));
    }
    addRows(rows, DiaryLayout::kEntryPictures, layout_);
    addRows(rows, DiaryLayout::kBarFrames, layout_);
    addRows(rows, DiaryLayout::kBarFills, layout_);
    addRows(rows, DiaryLayout::kNewMarkers, layout_);
    addRows(rows, DiaryLayout::kAwardPictures, layout_);
    addRows(rows, DiaryLayout::kAwardBadges, layout_);
    std::vector<PlacedPicture> shown;
    collectShown(diary, {}, shown);
    expectBuiltByRows("diary", shown, rows);
}

TEST_P(DiaryLayoutRows, TheAwardPanelIsBuiltByItsRowsForCoinsAndForClothes)
{
    cleanSlate();
    rank(1, TaskRankB); // entry 2 pays coins
    writeStates({{21, AchieveMentTypeReached}});
    DiaryLayer* diary = showDiary();
    ASSERT_TRUE(diary);

    diary->getAward(diary->getAwardBadge(1));
    ASSERT_TRUE(diary->isAwardShown());
    expectBuiltByRows("coins' panel", panelOf(diary),
                      {placeOf(DiaryLayout::kAwardPanel, layout_), placeOf(DiaryLayout::kAwardCoin, layout_)});

    tapAt({1, 1}); // the next touch takes the panel away
    ASSERT_TRUE(panelOf(diary).empty());
    for (int page = 1; page < diary->getPages(); ++page) {
        diary->nextpage();
    }
    // The last entry pays clothes, one icon in each place.
    const engine::RefPtr<engine::ValueArray> ids = diary->getAwardShiPinsByIndex(DiaryTables::kEntryCount);
    ASSERT_GT(ids->count(), 1u);
    diary->getAward(diary->getAwardBadge(0));
    std::vector<PlacedPicture> rows{placeOf(DiaryLayout::kAwardPanel, layout_)};
    for (std::size_t k = 0; k < ids->count(); ++k) {
        Placement::Picture row = DiaryLayout::kAwardIcons[k];
        const std::string frame = "icon" + ids->objectAtIndexAs<engine::ValueString>(k)->getString() + ".png";
        row.picture = frame.c_str();
        rows.push_back(placeOf(row, layout_));
    }
    expectBuiltByRows("clothes' panel", panelOf(diary), rows);
}

TEST_P(DiaryLayoutRows, TheNewAchievementPopUpIsBuiltByItsRow)
{
    helpAlreadySeen();
    cleanSlate();
    rank(1, TaskRankB); // entry 2 reached: the dressing room announces it on entry
    const MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    layout_ = Layout::current();
    const std::vector<engine::Node*> popUps = popUpsOn(main);
    ASSERT_EQ(popUps.size(), 1u);
    std::vector<PlacedPicture> shown;
    collectShown(popUps.front(), {}, shown);
    expectBuiltByRows("new-achievement pop-up", shown, {placeOf(DiaryLayout::kNewAchievement, layout_)});
}

INSTANTIATE_TEST_SUITE_P(Sizes, DiaryLayoutRows, ::testing::ValuesIn(testsupport::kWindowCases),
                         testsupport::windowCaseName);
