// The wardrobe as built, against its layout rows, the rows the content generator draws the
// rack, the hangers and the plates by: the category menu, a page, the description card and the
// dialogs a tapped hanger opens, on every window size. Rows "in the mask" land as design points do, since the mask hangs from the
// screen's top-left corner with the layout scales.
#include "wardrobe/WardrobeFixture.h"

#include "app/RoomLayout.h"
#include "dressing/ClothesPictures.h"
#include "support/LayoutRows.h"
#include "support/WindowSizes.h"
#include "wardrobe/ConfirmationDialog.h"
#include "wardrobe/DescriptionLayer.h"

using testsupport::addRows;
using testsupport::collectShown;
using testsupport::expectBuiltByRows;
using testsupport::PlacedPicture;
using testsupport::placeOf;
using wardrobetest::kDress;
using namespace WardrobeLayout;

class WardrobeLayoutRows : public wardrobetest::WardrobeFixture,
                           public ::testing::WithParamInterface<testsupport::WindowCase> {
protected:
    WardrobeLayoutRows() { windowSize = GetParam().size; }

    void SetUp() override
    {
        WardrobeFixture::SetUp();
        layout_ = Layout::current();
    }

    // What both screens show: the mask with its rack and hook, the coin bar and the way back.
    void addCommonRows(std::vector<PlacedPicture>& rows) const
    {
        for (const Placement::Picture& row : {kMask, kRack, kHook, kCoinBar}) {
            rows.push_back(placeOf(row, layout_));
        }
        rows.push_back(placeOf(RoomLayout::kBackButton, layout_));
    }
    // The hangers at rest, tagged with their place, in the first `rowsOfHangers` rows.
    void addHangerRows(std::vector<PlacedPicture>& rows, int rowsOfHangers) const
    {
        for (int k = 0; k < rowsOfHangers * kColumns; ++k) {
            rows.push_back(placeOf(Placement::Button{kHangerPicture, "", kHangerX[std::size_t(k % kColumns)],
                                                     kHangerY[std::size_t(k / kColumns)], Anchor::TopLeft, k},
                                   layout_));
        }
    }

    Layout layout_;
};

TEST_P(WardrobeLayoutRows, TheMenuIsBuiltByItsRows)
{
    ClothespressMenuLayer* menu = showMenu();
    ASSERT_TRUE(menu);
    Placement::Picture flower = RoomLayout::kFlower;
    flower.scaling = Scaling::Layout;
    std::vector<PlacedPicture> rows{placeOf(RoomLayout::kBackground, layout_), placeOf(RoomLayout::kTimeBar, layout_),
                                    placeOf(flower, layout_), placeOf(RoomLayout::kTaskIndicator, layout_),
                                    placeOf(Menu::kSister, layout_)};
    addCommonRows(rows);
    addHangerRows(rows, Menu::kRows);
    for (int k = 0; k < ClothespressMenuLayer::kCategories; ++k) {
        rows.push_back(placeOf(
            Placement::Picture{Menu::kCategoryPictures[std::size_t(k)], Menu::kPictureX[std::size_t(k % kColumns)],
                               Menu::kPictureY[std::size_t(k / kColumns)], Anchor::TopRight, Menu::kPictureZ,
                               Scaling::Layout, k},
            layout_));
    }
    std::vector<PlacedPicture> shown;
    collectShown(menu, {}, shown);
    expectBuiltByRows("wardrobe menu", shown, rows);
}

TEST_P(WardrobeLayoutRows, APageIsBuiltByItsRowsAndTheCardByItsOwn)
{
    const std::vector<std::string> ids = cutCategory(kDress, 5); // seven slots stay empty
    ClothespressLayer* page = showPages(kDress);
    ASSERT_TRUE(page);
    std::vector<PlacedPicture> rows{placeOf(RoomLayout::kTimeBar, layout_), placeOf(Page::kPagePlate, layout_),
                                    placeOf(Page::kPricePlate, layout_)};
    // The room's background hangs by its bottom-left corner, lifted where the design does not
    // reach the window's bottom edge.
    const float lifted = layout_.isTallPhone()     ? Page::kTallPhoneBackgroundY
                         : layout_.isTablet()      ? Page::kTabletBackgroundY
                         : layout_.isLargeTablet() ? Page::kLargeTabletBackgroundY
                                                   : 0;
    rows.push_back({RoomLayout::kBackground.picture,
                    {0, lifted},
                    {0, 0},
                    {layout_.sx, layout_.sy},
                    0,
                    engine::kNodeTagInvalid,
                    ""});
    addCommonRows(rows);
    addHangerRows(rows, Page::kRows);
    // Every slot's question mark, and the icons of the slots that hold an item.
    for (int s = 0; s < ClothespressLayer::kSlots; ++s) {
        const float x = Page::kIconX[std::size_t(s % kColumns)], y = Page::kIconY[std::size_t(s / kColumns)];
        rows.push_back(
            placeOf(Placement::Picture{Page::kQuestionMark, x, y, Anchor::TopRight, Page::kQuestionMarkZ}, layout_));
        if (std::size_t(s) < ids.size()) {
            const std::string icon = ClothesPictures::iconFrame(
                page->getIdList()->objectAtIndexAs<engine::ValueString>(std::size_t(s))->getString());
            rows.push_back(placeOf(Placement::Picture{"", x, y, Anchor::TopRight, Page::kIconZ}, layout_));
            rows.back().picture = icon;
        }
    }
    std::vector<PlacedPicture> shown;
    collectShown(page, {"DescriptionLayer"}, shown);
    expectBuiltByRows("wardrobe page", shown, rows);

    // The card's picture is placed by the catalogue, the rest by the card's rows.
    DescriptionLayer* card = DescriptionLayer::create();
    card->displayFileName(ids.front());
    page->addChild(card, Page::kDialogZ);
    std::vector<PlacedPicture> onCard;
    collectShown(card, {}, onCard);
    std::erase_if(onCard, [&](const PlacedPicture& s) { return s.picture == card->getPictureName(); });
    expectBuiltByRows("description card", onCard, {placeOf(Card::kCard, layout_)});
}

TEST_P(WardrobeLayoutRows, TheDialogsOfAHangerAreBuiltByTheirRows)
{
    // One item not owned, priced for the dialog it opens against a balance of 200.
    struct Case {
        const char* price;
        const char* dialog;
        const char* panel;
        bool buttons;
    };
    const Case cases[] = {
        {ClothesKeys::kNotForSalePrice, "NoSacle", ConfirmationDialogLayout::kNotForSalePanel, false},
        {"200", "ClothesAction", ConfirmationDialogLayout::kPurchasePanel, true},
        {"300", "NeedCoins", ConfirmationDialogLayout::kShortfallPanel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        startAfresh();
        ASSERT_EQ(cutCategory(kDress, 1, c.price).size(), 1u);
        setMoney("200");
        ClothespressLayer* page = showPages(kDress);
        ASSERT_TRUE(page);
        tapWindow(centreOf(page->getSlotRect(0)));
        const ConfirmationDialog* dialog = childOf<ConfirmationDialog>(page);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->typeName(), c.dialog);
        std::vector<PlacedPicture> rows{placeOf(ConfirmationDialogLayout::panelOf(c.panel), layout_)};
        if (c.buttons) {
            rows.push_back(placeOf(ConfirmationDialogLayout::kNoButton, layout_));
            rows.push_back(placeOf(ConfirmationDialogLayout::kYesButton, layout_));
        }
        std::vector<PlacedPicture> shown;
        collectShown(dialog, {}, shown);
        expectBuiltByRows(c.dialog, shown, rows);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WardrobeLayoutRows, ::testing::ValuesIn(testsupport::kWindowCases),
                         testsupport::windowCaseName);
