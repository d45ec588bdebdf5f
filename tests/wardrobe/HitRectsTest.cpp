// Every place the wardrobe hit-tests on its own, tapped where it is drawn, on every window
// size: the hangers of the menu and of the pages, the pages' back button and the card. Where
// each is drawn is worked out here from the layout, not read back from the nodes: the screen
// layer's shift on the tablets, the mask hung from the window's top and scaled, the hanger hung
// from its top-left corner in the mask.
#include "wardrobe/WardrobeFixture.h"

#include "app/RoomLayout.h"
#include "app/ShellFixture.h"
#include "wardrobe/DescriptionLayer.h"

#include <algorithm>

using wardrobetest::kDress;

namespace {

engine::Size pictureSize(const char* name)
{
    engine::Sprite* sprite = engine::Sprite::create(name);
    return sprite ? sprite->getContentSize() : engine::Size();
}

} // namespace

class WardrobeHitRects : public wardrobetest::WardrobeFixture,
                         public ::testing::WithParamInterface<shelltest::WindowCase> {
protected:
    WardrobeHitRects() { windowSize = GetParam().size; }

    // A rectangle of the design drawn from its top-left corner (design point, picture size),
    // in window points, y up.
    engine::Rect drawnFromTopLeft(float x, float y, engine::Size picture, float sx, float sy) const
    {
        const Layout layout = Layout::current();
        const engine::Vec2 shift = layout.screenOffset();
        const float top = layout.height + shift.y - y * sy;
        return {shift.x + x * sx, top - picture.height * sy, picture.width * sx, picture.height * sy};
    }
    // A hanger: the mask's own points are scaled like the design's.
    engine::Rect drawnHanger(int column, int row) const
    {
        const Layout layout = Layout::current();
        return drawnFromTopLeft(WardrobeLayout::kHangerX[std::size_t(column)],
                                WardrobeLayout::kHangerY[std::size_t(row)], pictureSize(WardrobeLayout::kHangerPicture),
                                layout.sx, layout.sy);
    }
};

TEST_P(WardrobeHitRects, EveryPageHangerAnswersOverItsWholePicture)
{
    cutCategory(kDress, 12, "100");
    setMoney("0");
    hostParams["JFQ"] = "0,0,0,0";
    ClothespressLayer* page = showPages(kDress);
    ASSERT_TRUE(page);
    ASSERT_GT(pictureSize(WardrobeLayout::kHangerPicture).width, 0);
    for (int slot = 0; slot < ClothespressLayer::kSlots; ++slot) {
        const engine::Rect drawn = drawnHanger(slot % 4, slot / 4);
        for (const engine::Vec2& at : pointsIn(drawn)) {
            SCOPED_TRACE("slot " + std::to_string(slot) + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
            tapWindow(at);
            runSeconds(0.2);
            for (int s = 0; s < ClothespressLayer::kSlots; ++s) {
                EXPECT_EQ(imageOf(page->getHanger(s)),
                          s == slot ? WardrobeLayout::kSwingFrames[0] : WardrobeLayout::kHangerPicture)
                    << "hanger " << s;
            }
        }
    }
}

// The design's formula for the hangers' rectangles holds on the tall phone, where the mask is
// as high as the window less the offset: there the drawn rectangles are exactly its.
class WardrobeTallPhone : public wardrobetest::WardrobeFixture {
protected:
    WardrobeTallPhone() { windowSize = {640, 1136}; }
};

TEST_F(WardrobeTallPhone, TheHangersAreTheDesignsRectangles)
{
    ClothespressLayer* page = showPages(kDress);
    const float maskH = page->getMask()->getContentSize().height;
    const engine::Size hanger = pictureSize(WardrobeLayout::kHangerPicture);
    for (int slot = 0; slot < ClothespressLayer::kSlots; ++slot) {
        // (x sx + ox, y sy + oy) with the hanger's box (x, y) in the container, (ox, oy) = (0, 176).
        const float x = WardrobeLayout::kHangerX[std::size_t(slot % 4)];
        const float y = maskH - WardrobeLayout::kHangerY[std::size_t(slot / 4)] - hanger.height;
        const engine::Rect rect = page->getSlotRect(slot);
        EXPECT_FLOAT_EQ(rect.origin.x, x) << slot;
        EXPECT_FLOAT_EQ(rect.origin.y, y + 176) << slot;
        EXPECT_FLOAT_EQ(rect.size.height, hanger.height) << slot;
    }
}

TEST_P(WardrobeHitRects, TheBackButtonAnswersOverItsWholePicture)
{
    const Layout layout = Layout::current();
    const engine::Rect drawn = drawnFromTopLeft(RoomLayout::kBackButton.x, RoomLayout::kBackButton.y,
                                                pictureSize(RoomLayout::kBackButton.normal), layout.sx, layout.sy);
    ASSERT_GT(drawn.size.width, 0);
    const std::size_t depth = sceneDepth();
    for (const engine::Vec2& at : pointsIn(drawn)) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        showPages(kDress);
        ASSERT_EQ(sceneDepth(), depth + 1);
        tapWindow(at);
        runFrames(2);
        EXPECT_EQ(sceneDepth(), depth);
    }
}

TEST_P(WardrobeHitRects, TheCardKeepsEveryTapOnItAndClosesAtOneBesideIt)
{
    const Layout layout = Layout::current();
    const engine::Size card = pictureSize(WardrobeLayout::Card::kCard.picture);
    ASSERT_GT(card.width, 0);
    // The card hangs from its top-right corner.
    const engine::Rect drawn = drawnFromTopLeft(WardrobeLayout::Card::kCard.x - card.width,
                                                WardrobeLayout::Card::kCard.y, card, layout.sx, layout.sy);
    const std::vector<std::string> ids = cutCategory(kDress, 1);
    setField(ids[0], ClothesKeys::kHasBuy, ClothesKeys::kYes);
    ClothespressLayer* page = showPages(kDress);
    tapWindow(centreOf(page->getSlotRect(0)));
    DescriptionLayer* shown = childOf<DescriptionLayer>(page);
    ASSERT_TRUE(shown);
    for (const engine::Vec2& at : pointsIn(drawn)) {
        tapWindow(at);
        EXPECT_EQ(childOf<DescriptionLayer>(page), shown) << at.x << "," << at.y;
    }
    const engine::Vec2 beside[] = {{drawn.minX() - 2, drawn.minY() + 1},
                                   {drawn.maxX() + 2, drawn.maxY() - 1},
                                   {drawn.minX() + 1, drawn.minY() - 2},
                                   {drawn.maxX() - 1, drawn.maxY() + 2}};
    for (const engine::Vec2& at : beside) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        if (childOf<DescriptionLayer>(page) == nullptr) {
            tapWindow(centreOf(page->getSlotRect(0)));
        }
        ASSERT_TRUE(childOf<DescriptionLayer>(page));
        tapWindow(at);
        EXPECT_EQ(childOf<DescriptionLayer>(page), nullptr);
        EXPECT_FALSE(page->isDialogOpen());
    }
}

TEST_P(WardrobeHitRects, EveryMenuHangerChoosesItsCategoryOverItsWholePicture)
{
    ClothespressMenuLayer* menu = showMenu();
    ASSERT_TRUE(menu);
    for (int k = ClothespressMenuLayer::kCategories - 1; k >= 0; --k) {
        for (const engine::Vec2& at : pointsIn(drawnHanger(k % 4, k / 4))) {
            SCOPED_TRACE("category " + std::to_string(k) + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
            tapWindow(at);
            EXPECT_EQ(menu->getChosenCategory(), k);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WardrobeHitRects, ::testing::ValuesIn(shelltest::kWindowCases), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});
