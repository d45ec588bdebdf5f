// The dressing room as built, against its layout rows, the rows the content generator draws its
// frame, its help overlay and its pictures by: the main screen, the two panels of the picker
// and the offer-wall panel over it, on every window size.
#include "DressingFixture.h"

#include "app/RoomLayout.h"
#include "bridge/AppWallLayer.h"
#include "bridge/AppWallLayout.h"
#include "dressing/MainLayerLayout.h"
#include "dressing/PickerLayout.h"
#include "support/LayoutRows.h"
#include "support/WindowSizes.h"

using testsupport::addRows;
using testsupport::collectShown;
using testsupport::expectBuiltByRows;
using testsupport::PlacedPicture;
using testsupport::placeOf;

class LayoutRows : public dressingtest::DressingFixture, public ::testing::WithParamInterface<testsupport::WindowCase> {
protected:
    LayoutRows() { windowSize = GetParam().size; }

    void SetUp() override
    {
        DressingFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        helpAlreadySeen();
        main_ = showMainScreen();
        ASSERT_TRUE(main_);
        layout_ = Layout::current();
    }

    MainLayer* main_ = nullptr;
    Layout layout_;
};

TEST_P(LayoutRows, TheMainScreenIsBuiltByItsRows)
{
    std::vector<PlacedPicture> rows;
    for (const Placement::Picture& row :
         {RoomLayout::kBackground, RoomLayout::kTimeBar, RoomLayout::kFlower, RoomLayout::kTaskIndicator,
          MainLayerLayout::kButtonFrame, MainLayerLayout::kNewClothesIndicator}) {
        rows.push_back(placeOf(row, layout_));
    }
    addRows(rows, MainLayerLayout::kButtons, layout_);
    // The girl is stacked by the outfit's rules and the panels are checked below.
    std::vector<PlacedPicture> shown;
    collectShown(main_, {"GirlFigure", "ChangeClothesLayerRight", "ChangeClothesLayerDown"}, shown);
    expectBuiltByRows("main screen", shown, rows);
}

TEST_P(LayoutRows, ThePickersPanelsAreBuiltByTheirRows)
{
    std::vector<PlacedPicture> menuRows{placeOf(PickerLayout::kPanel, layout_)};
    addRows(menuRows, PickerLayout::kBadges, layout_);
    addRows(menuRows, PickerLayout::kCategoryButtons, layout_);
    menuRows.push_back(placeOf(PickerLayout::kCloseButton, layout_));
    std::vector<PlacedPicture> menu;
    collectShown(main_->getCategoryLayer(), {}, menu);
    expectBuiltByRows("category menu", menu, menuRows);

    // The list's rows are cells of the table, laid out by the table.
    std::vector<PlacedPicture> list;
    collectShown(main_->getItemListLayer(), {"TableView"}, list);
    expectBuiltByRows("item list", list, {placeOf(PickerLayout::kPanel, layout_)});
}

TEST_P(LayoutRows, TheOfferWallIsBuiltByItsRows)
{
    main_->showAppWall(nullptr);
    const AppWallLayer* wall = nullptr;
    for (const auto& child : main_->getChildren()) {
        wall = wall ? wall : dynamic_cast<const AppWallLayer*>(child.get());
    }
    ASSERT_TRUE(wall);
    std::vector<PlacedPicture> rows{placeOf(AppWallLayout::kMask, layout_), placeOf(AppWallLayout::kFrame, layout_)};
    Placement::Button back = RoomLayout::kBackButton;
    back.tag = AppWallLayer::kBackTag;
    rows.push_back(placeOf(back, layout_));
    // The boxes hang by their centres and show larger than the layout scale.
    int number = 0;
    for (const AppWallLayout::Box& box : AppWallLayout::kBoxes) {
        const Placement::Button row{AppWallLayout::kBoxPicture, "", box.x, box.y, Placement::Anchor::Centre, ++number};
        PlacedPicture placed = placeOf(row, layout_);
        placed.scale = {layout_.sx * AppWallLayout::kBoxScale, layout_.sy * AppWallLayout::kBoxScale};
        rows.push_back(placed);
    }
    std::vector<PlacedPicture> shown;
    collectShown(wall, {}, shown);
    expectBuiltByRows("offer wall", shown, rows);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutRows, ::testing::ValuesIn(testsupport::kWindowCases),
                         testsupport::windowCaseName);
