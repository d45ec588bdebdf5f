// Buying an item: the balance, the ownership in memory, on disk and on screen, the dressing
// room's new-clothes mark, and the purchases that must not happen.
#include "wardrobe/WardrobeFixture.h"

#include "support/ProgramScripts.h"
#include "wardrobe/ConfirmationDialog.h"

#include <gmock/gmock.h>

using wardrobetest::kHair;

class WardrobePurchase : public wardrobetest::WardrobeFixture {
protected:
    // Two hair items, neither owned: the first priced `price`, the second dearer.
    std::string offer(const std::string& price)
    {
        // The page lists ids by ascending price, so the dearer second item keeps the first in slot
        // 0, the slot every test taps. Call this before showPages, which reads the list once while
        // it loads.
        const std::vector<std::string> ids = cutCategory(kHair, 2);
        setField(ids[0], ClothesKeys::kPrice, price);
        setField(ids[1], ClothesKeys::kPrice, "99999");
        return ids[0];
    }
    void confirm(ClothespressLayer* page)
    {
        // The ASSERT macros leave only this helper, not the calling test, so after a failure here
        // the test still runs its own checks.
        ClothesAction* question = childOf<ClothesAction>(page);
        ASSERT_TRUE(question);
        tapWindow(centreOf(ConfirmationDialog::screenRectOf(question->getYesItem())));
        ASSERT_EQ(childOf<ClothesAction>(page), nullptr);
    }
    // Reads the file itself, so a purchase that is recorded only in the store's memory does not
    // pass.
    std::string ownershipFile() const { return testsupport::readFile(writablePath() + DataFiles::kClothesBuyed); }
};

TEST_F(WardrobePurchase, TheWholeBalanceBuysTheItemForGood)
{
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    // The setting and the mark are both cleared first, so that a visible mark later can only come
    // from the purchase.
    settings().setBool(SettingsKeys::kGantanhao, false);
    main->getNewClothesIndicator()->setVisible(false);
    const std::string id = offer("200");
    // Balance and price are equal on purpose: 200 for 200 is the smallest balance that still buys,
    // and it leaves exactly 0.
    setMoney("200");
    ClothespressLayer* page = showPages(kHair);
    tapWindow(centreOf(page->getSlotRect(0)));
    confirm(page);

    EXPECT_EQ(store()->getMoney()->getString(), "0");
    EXPECT_EQ(page->getCoinLabel()->getString(), "0");
    EXPECT_TRUE(store()->hasClotheBuyed(id));
    EXPECT_EQ(page->getPriceLabel(0)->getString(), "已拥有");
    EXPECT_FALSE(page->getQuestionMark(0)->isVisible());
    EXPECT_EQ(page->getIcon(0)->getColor().r, 255);
    EXPECT_TRUE(played("effect jinbi.wav"));
    EXPECT_TRUE(main->getNewClothesIndicator()->isVisible()) << "\"newClothes\" reached the dressing room";
    EXPECT_THAT(ownershipFile(), testing::HasSubstr("<string>" + id + "</string>"));

    // The pages built again show it owned, and a tap on it opens its card.
    ClothespressLayer* again = showPages(kHair);
    EXPECT_EQ(again->getPriceLabel(0)->getString(), "已拥有");
    tapWindow(centreOf(again->getSlotRect(0)));
    EXPECT_NE(childOf<DescriptionLayer>(again), nullptr);

    // And the next start still knows.
    restart();
    EXPECT_TRUE(store()->hasClotheBuyed(id));
    EXPECT_EQ(store()->getMoney()->getString(), "0");
}

TEST_F(WardrobePurchase, NoCoinsGoWithoutTheItem)
{
    // In each row the tap finds 200 coins against a price of 200 and opens the question. The
    // change comes after that, so only the checks made on the answer can stop the purchase.
    struct Case {
        const char* what;
        std::function<void(const std::string& id)> meanwhile; // between the question and the yes
        const char* balanceAfter;
    };
    const Case cases[] = {
        {"the balance fell", [](const std::string&) { setMoney("150"); }, "150"},
        {"the balance is no number", [](const std::string&) { setMoney("lots"); }, "lots"},
        {"the item left the catalogue", [](const std::string& id) { category(kHair)->removeObjectForKey(id); }, "200"},
        {"the price is no number", [](const std::string& id) { setField(id, ClothesKeys::kPrice, "2OO"); }, "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        const std::string id = offer("200");
        setMoney("200");
        ClothespressLayer* page = showPages(kHair);
        tapWindow(centreOf(page->getSlotRect(0)));
        c.meanwhile(id);
        confirm(page);
        EXPECT_EQ(store()->getMoney()->getString(), c.balanceAfter);
        EXPECT_FALSE(store()->hasClotheBuyed(id));
        EXPECT_THAT(ownershipFile(), testing::Not(testing::HasSubstr("<string>" + id + "</string>")));
        // A refused purchase must release the page too, or it would take no more touches.
        EXPECT_FALSE(page->isDialogOpen());
    }
}

TEST_F(WardrobePurchase, WhatCannotBePaidForOpensNoQuestion)
{
    struct Case {
        const char* balance;
        const char* price;
    };
    // Turns the offer wall off; with it on, the two rows with an unreadable balance would open the
    // shortfall dialog and isDialogOpen() would be true.
    hostParams["JFQ"] = "0,0,0,0";
    // The first and last rows fail on the balance, the middle two on the price. A price of -5 must
    // not count as affordable.
    for (const Case c : {Case{"lots", "10"}, Case{"200", "cheap"}, Case{"200", "-5"}, Case{"", "10"}}) {
        SCOPED_TRACE(std::string(c.balance) + " for " + c.price);
        startAfresh();
        offer(c.price);
        setMoney(c.balance);
        ClothespressLayer* page = showPages(kHair);
        tapWindow(centreOf(page->getSlotRect(0)));
        EXPECT_FALSE(page->isDialogOpen());
        EXPECT_EQ(store()->getMoney()->getString(), c.balance);
    }
}
