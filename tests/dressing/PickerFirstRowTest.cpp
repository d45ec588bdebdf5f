// The picker's first row on every window size: once a category opens, the first item shows
// whole, inside the window and under the time bar along its top.
#include "DressingFixture.h"

#include "app/RoomLayout.h"
#include "dressing/ClothesCategory.h"
#include "support/WindowSizes.h"

using testsupport::WindowCase;

namespace {

// Runs one layout check for each window size in kWindowCases. The constructor stores the case's
// size in windowSize, which googletest does before SetUp. The test then taps through to the hair
// category and compares two corners of the first row with the window's edges and the time bar's
// lower edge, all in world coordinates.
class PickerFirstRow : public dressingtest::DressingFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    PickerFirstRow() { windowSize = GetParam().size; }
};

TEST_P(PickerFirstRow, ShowsWholeUnderTheTimeBar)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    tapNode(dressingtest::findByTag(main->getButtonLayer(), MainLayer::kChangeClothesButtonTag));
    runSeconds(0.6);
    tapNode(main->getCategoryLayer()->getCategoryMenu()->getChildByTag(ClothesTagHair));
    runSeconds(0.6);

    ChangeClothesLayerDown* list = main->getItemListLayer();
    ASSERT_TRUE(list);
    engine::TableViewCell* first = list->getTableView()->cellAtIndex(0);
    ASSERT_TRUE(first) << "the first row is not on display";
    const engine::Size cell = list->cellSizeForTable(list->getTableView());
    const engine::Vec2 bottom = first->convertToWorldSpace({0, 0});
    const engine::Vec2 top = first->convertToWorldSpace({cell.width, cell.height});
    const engine::Node* bar = main->getChildByTag(RoomLayout::kTimeBarTag);
    ASSERT_TRUE(bar);
    // The bar's bounding box is in the coordinates of main, its parent, so main converts it. The
    // 0.01 in the checks absorbs float rounding.
    const float barBottom = main->convertToWorldSpace(bar->boundingBox().origin).y;
    EXPECT_GE(bottom.y, 0);
    EXPECT_LE(top.y, barBottom + 0.01f) << "the first row reaches under the time bar";
    EXPECT_GE(bottom.x, 0);
    EXPECT_LE(top.x, windowSize.width + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PickerFirstRow, ::testing::ValuesIn(testsupport::kWindowCases),
                         testsupport::windowCaseName);

} // namespace
