// What a tapped hanger opens and how each card or dialog gives the page back: the owned item's
// card, the not-for-sale notice, the purchase confirmation, the coin shortfall dialog (only when
// the host offers its offer walls), one answer each, and the back button only under the notice.
#include "wardrobe/WardrobeFixture.h"

#include "bridge/AppWallLayer.h"
#include "wardrobe/ConfirmationDialog.h"
#include "wardrobe/DescriptionLayer.h"

#include <gmock/gmock.h>

using wardrobetest::kHair;

namespace {

enum Slot { kOwned, kExactPrice, kTooDear, kNotForSale };

} // namespace

class WardrobeDialogs : public wardrobetest::WardrobeFixture {
protected:
    // Four hair items in price order: owned, priced at the whole balance, dearer, not for sale.
    ClothespressLayer* openShop()
    {
        const std::vector<std::string> ids = cutCategory(kHair, 4);
        setField(ids[kOwned], ClothesKeys::kHasBuy, ClothesKeys::kYes);
        setField(ids[kOwned], ClothesKeys::kPrice, "10");
        setField(ids[kExactPrice], ClothesKeys::kPrice, "200");
        setField(ids[kTooDear], ClothesKeys::kPrice, "300");
        setField(ids[kNotForSale], ClothesKeys::kPrice, "9999999");
        setMoney("200");
        return showPages(kHair);
    }
    void tapSlot(ClothespressLayer* page, int slot) { tapWindow(centreOf(page->getSlotRect(slot))); }
    // The card or dialog over the page, by its class name ("" for none).
    static std::string openOver(ClothespressLayer* page)
    {
        for (const auto& child : page->getChildren()) {
            const std::string type = child->typeName();
            if (type == "DescriptionLayer" || type == "NoSacle" || type == "ClothesAction" || type == "NeedCoins" ||
                type == "AppWallLayer") {
                return type;
            }
        }
        return "";
    }
    // A point of the window on none of the page's cards, dialogs or buttons.
    static engine::Vec2 nowhere() { return {4, 4}; }
};

TEST_F(WardrobeDialogs, ATappedHangerOpensWhatItsItemCalls)
{
    struct Case {
        Slot slot;
        const char* offerWalls;
        const char* opened;
    };
    const Case cases[] = {
        {kOwned, "1,1,1,1", "DescriptionLayer"},
        {kNotForSale, "1,1,1,1", "NoSacle"},
        {kExactPrice, "1,1,1,1", "ClothesAction"},
        {kTooDear, "1,1,1,1", "NeedCoins"},
        {kTooDear, "0,0,0,0", ""},
        {kTooDear, "", "NeedCoins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opened) + " for slot " + std::to_string(c.slot) + " with JFQ " + c.offerWalls);
        hostParams["JFQ"] = c.offerWalls;
        startAfresh();
        ClothespressLayer* page = openShop();
        tapSlot(page, c.slot);
        EXPECT_EQ(openOver(page), c.opened);
        EXPECT_EQ(page->isDialogOpen(), *c.opened != 0);
        runSeconds(0.25);
        EXPECT_EQ(imageOf(page->getHanger(c.slot)), WardrobeLayout::kSwingFrames[0]) << "the hanger swings";
    }
}

TEST_F(WardrobeDialogs, OneAnswerGivesThePageBackAndNothingUnderADialogReacts)
{
    // The card and the notice close at the first touch outside them, which the page never sees;
    // the two questions take every touch until one of their buttons answers.
    struct Case {
        Slot slot;
        const char* opened;
        bool closesOnTouchOutside;
    };
    for (const Case c : {Case{kOwned, "DescriptionLayer", true}, Case{kNotForSale, "NoSacle", true},
                         Case{kExactPrice, "ClothesAction", false}, Case{kTooDear, "NeedCoins", false}}) {
        SCOPED_TRACE(c.opened);
        startAfresh();
        ClothespressLayer* page = openShop();
        tapSlot(page, c.slot);
        ASSERT_EQ(openOver(page), c.opened);
        // A swipe along the top of the window, clear of every card and dialog.
        const engine::Size window = engine::Director::shared().getWinSize();
        const float top = window.height * 0.88f;
        drag({window.width * 0.8f, top}, {window.width * 0.2f, top});
        runFrames(1);
        EXPECT_FALSE(page->isSliding());
        if (c.closesOnTouchOutside) {
            EXPECT_EQ(openOver(page), "");
        } else {
            tapSlot(page, kOwned);
            EXPECT_EQ(openOver(page), c.opened);
            auto* dialog = childOf<ConfirmationDialog>(page);
            ASSERT_TRUE(dialog);
            tapWindow(centreOf(ConfirmationDialog::screenRectOf(dialog->getNoItem())));
            EXPECT_EQ(openOver(page), "");
        }
        EXPECT_FALSE(page->isDialogOpen());
        tapSlot(page, c.slot);
        EXPECT_EQ(openOver(page), c.opened) << "the page reacts again";
    }
}

TEST_F(WardrobeDialogs, TheBackButtonWorksUnderTheNotForSaleNoticeOnly)
{
    for (const Slot slot : {kNotForSale, kOwned, kExactPrice, kTooDear}) {
        SCOPED_TRACE(slot);
        startAfresh();
        const std::size_t depth = sceneDepth();
        ClothespressLayer* page = openShop();
        ASSERT_EQ(sceneDepth(), depth + 1);
        tapSlot(page, slot);
        ASSERT_NE(openOver(page), "");
        tapWindow(centreOf(page->getBackRect()));
        runSeconds(0.1);
        EXPECT_EQ(sceneDepth(), slot == kNotForSale ? depth : depth + 1);
    }
}

TEST_F(WardrobeDialogs, TheShortfallDialogAnswersOnceAndItsYesOpensTheOfferWalls)
{
    ClothespressLayer* page = openShop();
    tapSlot(page, kTooDear);
    engine::RefPtr<NeedCoins> dialog(childOf<NeedCoins>(page));
    ASSERT_TRUE(dialog);
    // Both buttons in one frame: the first answer disarms the dialog.
    dialog->yes(dialog->getYesItem());
    dialog->no(dialog->getNoItem());
    EXPECT_FALSE(dialog->isArmed());
    EXPECT_EQ(childOf<NeedCoins>(page), nullptr);
    AppWallLayer* wall = childOf<AppWallLayer>(page);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->getZOrder(), WardrobeLayout::Page::kDialogZ);
    std::size_t walls = 0;
    for (const auto& child : page->getChildren()) {
        walls += child->typeName() == "AppWallLayer";
    }
    EXPECT_EQ(walls, 1u);
    EXPECT_FALSE(page->isDialogOpen());

    // The panel covers the page until its own back button closes it.
    tapSlot(page, kExactPrice);
    EXPECT_EQ(childOf<ClothesAction>(page), nullptr);
    tapWindow(centreOf(
        wall->getChildByTag(AppWallLayer::kMenuTag)->getChildByTag(AppWallLayer::kBackTag)->worldBoundingBox()));
    EXPECT_EQ(childOf<AppWallLayer>(page), nullptr);
    tapSlot(page, kExactPrice);
    EXPECT_NE(childOf<ClothesAction>(page), nullptr) << "after the panel the page sells again";
}

TEST_F(WardrobeDialogs, TheNotForSaleNoticeStaysForATapOnItAndTellsThePageOnce)
{
    ClothespressLayer* page = openShop();
    tapSlot(page, kNotForSale);
    NoSacle* notice = childOf<NoSacle>(page);
    ASSERT_TRUE(notice);
    tapWindow(centreOf(ConfirmationDialog::screenRectOf(notice->getPanel())));
    EXPECT_EQ(childOf<NoSacle>(page), notice);
    EXPECT_TRUE(page->isDialogOpen());
    tapWindow(nowhere());
    EXPECT_EQ(childOf<NoSacle>(page), nullptr);
    EXPECT_FALSE(page->isDialogOpen());
}
