// The wardrobe's pages: paging through a small category, what the old and the new page do
// during a slide, what each slot shows for its item, and the damaged entries a slot must
// survive.
#include "wardrobe/WardrobeFixture.h"

#include "platform/render/Renderer.h"

#include <gmock/gmock.h>

using wardrobetest::kDress;
using wardrobetest::kHair;
using wardrobetest::kTop;

namespace {

// Whether a window-sized region of RGBA pixels (top row first) holds anything drawn.
bool anyPixelIn(const std::vector<std::uint8_t>& rgba, int width, const engine::Rect& box, int height)
{
    // The box has y up while the rows run from the top, so each y is flipped: in a picture 100
    // high, y = 0 reads row 99. The box edges are cut to whole pixels, the far edges are left out,
    // and the box must lie inside the picture because the index is not checked.
    for (int y = int(box.minY()); y < int(box.maxY()); ++y) {
        for (int x = int(box.minX()); x < int(box.maxX()); ++x) {
            const std::size_t at = (std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)) * 4;
            // The fourth byte is alpha, so even a black or nearly transparent pixel counts as
            // drawn.
            if (rgba[at + 3] != 0) {
                return true;
            }
        }
    }
    return false;
}

// The slot of the first page that shows `id`, or -1.
int slotOf(const ClothespressLayer* page, const std::string& id)
{
    // List index and slot number agree on page 1 only, which is why the search stops after kSlots
    // entries. A list shorter than that yields null for the rest, and those are skipped.
    for (int s = 0; s < ClothespressLayer::kSlots; ++s) {
        const auto* shown = page->getIdList()->objectAtIndexAs<engine::ValueString>(std::size_t(s));
        if (shown && shown->getString() == id) {
            return s;
        }
    }
    return -1;
}

} // namespace

class WardrobePages : public wardrobetest::WardrobeFixture {};

TEST_F(WardrobePages, ThirteenItemsMakeTwoPagesAndTheEndsDoNotTurn)
{
    // Twelve slots fill a page, so 13 is the smallest count that needs a second one, and leaves it
    // with a single item.
    const std::vector<std::string> ids = cutCategory(kDress, 13);
    ClothespressLayer* page = showPages(kDress);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getPageLabel()->getString(), "1/2");
    for (int s = 0; s < ClothespressLayer::kSlots; ++s) {
        EXPECT_TRUE(page->getPriceLabel(s)->isVisible()) << s;
    }

    swipe(false);
    EXPECT_FALSE(page->isSliding()) << "page 1 does not turn to the right";
    EXPECT_EQ(page->getCurrentPage(), 1);

    swipe(true);
    EXPECT_TRUE(page->isSliding());
    // The label already names the new page while the slide is still running.
    EXPECT_EQ(page->getPageLabel()->getString(), "2/2");
    runSeconds(0.6);
    EXPECT_FALSE(page->isSliding());
    EXPECT_TRUE(page->getIcon(0)->isVisible());
    // The id list holds the whole category, not just the page: slot 0 of page 2 is index (2 - 1) *
    // 12 + 0 = 12.
    EXPECT_EQ(page->getIcon(0)->imageName(),
              "icon" + page->getIdList()->objectAtIndexAs<engine::ValueString>(12)->getString() + ".png");
    EXPECT_TRUE(page->getPriceLabel(0)->isVisible());
    for (int s = 1; s < ClothespressLayer::kSlots; ++s) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(page->getIcon(s)->isVisible());
        EXPECT_FALSE(page->getQuestionMark(s)->isVisible());
        EXPECT_FALSE(page->getPriceLabel(s)->isVisible());
        EXPECT_TRUE(page->getHanger(s)->isVisible()) << "the empty hangers stay";
    }

    swipe(true);
    EXPECT_FALSE(page->isSliding()) << "the last page does not turn to the left";
    EXPECT_EQ(page->getCurrentPage(), 2);
    swipe(false);
    EXPECT_EQ(page->getCurrentPage(), 1);
    EXPECT_EQ(page->getPageLabel()->getString(), "1/2");
}

TEST_F(WardrobePages, TouchesEndingDuringASlideAreIgnored)
{
    // 25 items make three pages (12 + 12 + 1), so a second swipe would have a page to turn to if
    // it were heeded. The high price against a balance of 0 likewise means a heeded tap would call
    // for the shortfall dialog.
    cutCategory(kDress, 25, "100000");
    setMoney("0");
    ClothespressLayer* page = showPages(kDress);
    swipe(true);
    ASSERT_TRUE(page->isSliding());
    // No time runs between the first swipe and these two inputs, so both end while the slide is
    // on.
    swipe(true);
    tapWindow(centreOf(page->getSlotRect(0)));
    EXPECT_EQ(page->getCurrentPage(), 2) << "the second swipe came during the slide";
    EXPECT_FALSE(page->isDialogOpen());
    EXPECT_EQ(childOf<NeedCoins>(page), nullptr) << "the tap came during the slide";
    runSeconds(0.6);
    swipe(true);
    EXPECT_EQ(page->getCurrentPage(), 3) << "after the slide the page turns again";
}

TEST_F(WardrobePages, TheOldPageLeavesOnOneSideAsTheNewOneComesInFromTheOther)
{
    cutCategory(kDress, 13);
    ClothespressLayer* page = showPages(kDress);
    const float w = page->getMask()->getContentSize().width;
    const float maskH = page->getMask()->getContentSize().height;
    ASSERT_GT(w, 0);
    engine::Sprite* container = page->getPageContainer();
    engine::Sprite* old = page->getOldPageImage();

    struct Turn {
        bool toTheLeft;
        float sign; // where the new page comes from: +1 the right, -1 the left
    };
    // Multiplying by `sign` mirrors the backward turn onto the forward one, so one set of checks
    // serves both. The second turn starts from page 2, where the first left off.
    for (const Turn turn : {Turn{true, 1}, Turn{false, -1}}) {
        SCOPED_TRACE(turn.toTheLeft ? "forward" : "backward");
        swipe(turn.toTheLeft);
        ASSERT_TRUE(page->isSliding());
        EXPECT_TRUE(old->isVisible());
        EXPECT_FLOAT_EQ(old->getPositionY(), maskH);
        // Stops partway through the slide; the further 0.3 s below takes it past its end.
        runSeconds(0.25);
        const float in = container->getPositionX(), out = old->getPositionX();
        EXPECT_GT(in * turn.sign, 0);
        EXPECT_LT(in * turn.sign, w);
        EXPECT_LT(out * turn.sign, 0);
        // With a mask 600 wide and the new page at 150, the old one must be at -450: 150 - (-450)
        // = 600. Going backward the same moment gives -150 - 450 = -600.
        EXPECT_NEAR(in - out, turn.sign * w, 0.01) << "the two pages move side by side";
        runSeconds(0.3);
        EXPECT_FALSE(page->isSliding());
        EXPECT_FLOAT_EQ(container->getPositionX(), 0);
        EXPECT_FALSE(old->isVisible());
        // Every hanger swings once the new page is in.
        runSeconds(0.25);
        for (int s = 0; s < ClothespressLayer::kSlots; ++s) {
            EXPECT_EQ(imageOf(page->getHanger(s)), WardrobeLayout::kSwingFrames[0]) << s;
        }
        // Lets the swing run out, so the next turn starts with the hangers at rest.
        runSeconds(1);
        EXPECT_EQ(imageOf(page->getHanger(0)), WardrobeLayout::kHangerPicture);
    }
}

TEST_F(WardrobePages, TheSlidingPictureIsTheOldPage)
{
    cutCategory(kDress, 13);
    ClothespressLayer* page = showPages(kDress);
    ASSERT_TRUE(engine::Renderer::shared());
    // Slot 1 has an item on page 1 and none on page 2: the picture shows its icon.
    const engine::Rect icon = page->getIcon(1)->boundingBox();
    // The icon's box was taken before this swipe, because afterwards slot 1 belongs to page 2 and
    // is empty.
    swipe(true);
    engine::Sprite* old = page->getOldPageImage();
    ASSERT_TRUE(old->getTexture());
    const engine::Size size = old->getContentSize();
    // The picture's own size may differ from the mask's; only its size times its scale has to
    // match.
    EXPECT_FLOAT_EQ(size.width * old->getScaleX(), page->getMask()->getContentSize().width);
    EXPECT_NEAR(size.height * old->getScaleY(), page->getMask()->getContentSize().height, 1);
    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(engine::Renderer::shared()->readPixels(*old->getTexture(), pixels));
    const int width = int(size.width), height = int(size.height);
    // Undoes the vertical scale to get from mask points to picture pixels. With a scale of 0.5, sy
    // is 2, and an icon at y 100 and 40 high is looked for at y 200 and 80 high. A scale of zero
    // falls back to 1 instead of dividing by it.
    const float sy = old->getScaleY() ? 1 / old->getScaleY() : 1;
    const engine::Rect iconInPicture(icon.origin.x, icon.origin.y * sy, icon.size.width, icon.size.height * sy);
    EXPECT_TRUE(anyPixelIn(pixels, width, iconInPicture, height));
    // Far right of the mask, past the last column, the page draws nothing.
    EXPECT_FALSE(anyPixelIn(pixels, width, {float(width - 10), float(height) * 0.5f, 8, 8}, height));
}

TEST_F(WardrobePages, ACategoryWithoutItemsHasNoPagesAndEmptySlots)
{
    // Emptied before the page is built, so the page count is 0 while the current page still starts
    // at 1, hence "1/0".
    category(kDress)->removeAllObjects();
    ClothespressLayer* page = showPages(kDress);
    EXPECT_EQ(page->getPageLabel()->getString(), "1/0");
    for (int s = 0; s < ClothespressLayer::kSlots; ++s) {
        EXPECT_FALSE(page->getIcon(s)->isVisible());
        EXPECT_FALSE(page->getPriceLabel(s)->isVisible());
    }
    for (bool left : {true, false}) {
        swipe(left);
        EXPECT_FALSE(page->isSliding());
        EXPECT_EQ(page->getCurrentPage(), 1);
    }
    tapWindow(centreOf(page->getSlotRect(0)));
    EXPECT_FALSE(page->isDialogOpen());
}

TEST_F(WardrobePages, EachSlotShowsItsItemsStateAndSurvivesADamagedEntry)
{
    // The first six ids take the cases of the table in order; the last two serve the item without
    // an icon.
    const std::vector<std::string> ids = cutCategory(kHair, 8);
    // Prices rise with the list, so the slots keep this order.
    struct Item {
        const char* what;
        // Changes the entry after its ordinary price has been set; an empty function leaves the
        // item as it was.
        std::function<void(const std::string&)> damage;
        bool iconShown;
        // Checked through the red channel of the icon's colour: 50 when darkened, 255 when not.
        bool darkened;
        bool questionMark;
        std::string label;
    };
    const std::vector<Item> items = {
        {"owned", [](const std::string& id) { setField(id, ClothesKeys::kHasBuy, ClothesKeys::kYes); }, true, false,
         false, "已拥有"},
        {"for sale", [](const std::string&) {}, true, true, true, "101"},
        {"not for sale", [](const std::string& id) { setField(id, ClothesKeys::kPrice, "9999999"); }, true, true, true,
         "非卖品"},
        {"no price", [](const std::string& id) { entry(id)->removeObjectForKey(ClothesKeys::kPrice); }, true, true,
         true, ""},
        {"a price that is no number", [](const std::string& id) { setField(id, ClothesKeys::kPrice, "cheap"); }, true,
         true, true, "cheap"},
        {"no \"hasbuy\"", [](const std::string& id) { entry(id)->removeObjectForKey(ClothesKeys::kHasBuy); }, true,
         true, true, "105"},
    };
    // The price is 100 plus the index, which is where the expected labels come from: "for sale" at
    // index 1 reads 101, and the entry without "hasbuy" at index 5 reads 105.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        setField(ids[i], ClothesKeys::kPrice, std::to_string(100 + i));
    }
    // Has to follow the loop above, which would otherwise write an ordinary price over the
    // removed, huge or non-numeric ones.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].damage(ids[i]);
    }
    // An item whose icon the sheet does not have.
    category(kHair)->setObject(entry(ids[6]), "1999");
    setField(ids[7], ClothesKeys::kPrice, "999");

    ClothespressLayer* page = showPages(kHair);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        SCOPED_TRACE(item.what);
        // Found by id, so the checks do not depend on where an item with a damaged price ends up.
        const int slot = slotOf(page, ids[i]);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(page->getIcon(slot)->isVisible(), item.iconShown);
        EXPECT_EQ(page->getIcon(slot)->getColor().r, item.darkened ? 50 : 255);
        EXPECT_EQ(page->getQuestionMark(slot)->isVisible(), item.questionMark);
        EXPECT_EQ(page->getPriceLabel(slot)->getString(), item.label);
    }
    // The item without an icon: the slot keeps its question mark and its price.
    const int missing = slotOf(page, "1999");
    ASSERT_GE(missing, 0);
    EXPECT_FALSE(page->getIcon(missing)->isVisible());
    EXPECT_TRUE(page->getQuestionMark(missing)->isVisible());
    // "1999" was given the entry of ids[6], so it shows that entry's price, 100 + 6.
    EXPECT_EQ(page->getPriceLabel(missing)->getString(), "106");
}

TEST_F(WardrobePages, TheLoginTshirtsShowTheirColoursOnEveryPageDrawnAfterATurn)
{
    const std::vector<std::string> ids = {"4208", "4210", "4212"};
    // Holds references to the three entries, so they outlive the cut of the category below and can
    // be put back.
    std::vector<engine::RefPtr<engine::ValueDict>> tshirts;
    for (const std::string& id : ids) {
        ASSERT_TRUE(entry(id)) << id;
        tshirts.emplace_back(entry(id));
    }
    // Ten ordinary items and the three T-shirts make 13, enough for a second page.
    cutCategory(kTop, 10, "100");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i];
        category(kTop)->setObject(tshirts[i].get(), id);
        setField(id, ClothesKeys::kHasBuy, ClothesKeys::kNo);
        // Not owned and not for sale, a state in which other items are darkened. In price order
        // these come after the ten at 100: two end page 1 and one opens page 2.
        setField(id, ClothesKeys::kPrice, "9999999");
    }
    ClothespressLayer* page = showPages(kTop);
    ASSERT_EQ(page->getPages(), 2);
    // Page 2, then page 1 again: both drawn after a turn.
    int seen = 0;
    for (const bool toTheLeft : {true, false}) {
        swipe(toTheLeft);
        // Lets the slide finish, since a swipe that ends during it is ignored.
        runSeconds(0.6);
        for (int s = 0; s < ClothespressLayer::kSlots; ++s) {
            // Turns page and slot into a place in the whole list: page 2, slot 0 is (2 - 1) * 12 +
            // 0 = 12.
            const auto* id = page->getIdList()->objectAtIndexAs<engine::ValueString>(
                std::size_t((page->getCurrentPage() - 1) * ClothespressLayer::kSlots + s));
            // Past the end of the list there is no id, so page 2 stops after its one item.
            if (!id) {
                break;
            }
            // Compared as text, which orders these ids like numbers because they all have four
            // digits.
            const bool tshirt = id->getString() >= "4208" && id->getString() <= "4212";
            seen += tshirt;
            EXPECT_EQ(page->getIcon(s)->getColor().r, tshirt ? 255 : 50) << id->getString();
            EXPECT_TRUE(page->getQuestionMark(s)->isVisible()) << id->getString();
        }
    }
    // Proves the loop really met the T-shirts, each once over the two pages; without it the colour
    // checks could pass with none shown.
    EXPECT_EQ(seen, 3);
}
