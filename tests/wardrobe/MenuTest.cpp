// The category menu: the swing of a tapped hanger and the one pages scene it leads to, the
// balance kept current, the task tag, the way back.
#include "wardrobe/WardrobeFixture.h"

#include "data/NotificationNames.h"
#include "platform/base/NotificationCenter.h"

#include <gmock/gmock.h>

// Taps its way through the category menu and checks what follows in simulated time: a tap starts a
// swing, the swing ends by pushing one pages scene, and the pages' back button uncovers the menu
// again. Scene depth tells whether something was pushed or popped, and the labels tell which
// balance a screen last read. A test has to run enough time for the swing and the cross-fade
// before it asks for the pages, since none are found while the fade runs.
class WardrobeMenu : public wardrobetest::WardrobeFixture {
protected:
    void tapHanger(ClothespressMenuLayer* menu, int category)
    {
        tapWindow(centreOf(menu->getHanger(category)->worldBoundingBox()));
    }
    // The pages on top of the stack, once the cross-fade is over; none while it runs.
    ClothespressLayer* pagesOnTop()
    {
        engine::Scene* running = engine::Director::shared().getRunningScene();
        return running ? screenOf<ClothespressLayer>(running) : nullptr;
    }
};

TEST_F(WardrobeMenu, ATappedHangerSwingsThenItsCategoryOpens)
{
    ClothespressMenuLayer* menu = showMenu();
    ASSERT_TRUE(menu);
    for (int k = 0; k < ClothespressMenuLayer::kCategories; ++k) {
        EXPECT_EQ(menu->getCategoryPicture(k)->imageName(), WardrobeLayout::Menu::kCategoryPictures[std::size_t(k)]);
        EXPECT_TRUE(menu->getHanger(k)->worldBoundingBox().containsPoint(
            centreOf(menu->getCategoryPicture(k)->worldBoundingBox())))
            << "category " << k << "'s picture hangs on its hanger";
    }
    // Measured with the menu already on the stack, so depth + 1 below means the pages and nothing
    // else.
    const std::size_t depth = sceneDepth();
    tapHanger(menu, 5);
    EXPECT_TRUE(played("effect yichuanjian.wav"));
    std::vector<std::string> frames;
    // One sample per tenth of a second: the four samples must be the four swing frames in order,
    // with the menu still on top after the last.
    for (int tick = 0; tick < 4; ++tick) {
        runSeconds(0.1);
        frames.push_back(imageOf(menu->getHanger(5)));
    }
    EXPECT_THAT(frames, testing::ElementsAreArray(WardrobeLayout::kSwingFrames));
    EXPECT_EQ(sceneDepth(), depth);
    runSeconds(0.1);
    EXPECT_EQ(sceneDepth(), depth + 1) << "pushed on the fifth tick";
    runSeconds(0.4);
    ClothespressLayer* pages = pagesOnTop();
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->getCategory(), 5);
    EXPECT_EQ(pages->getPageLabel()->getString(), "1/" + std::to_string(pages->getPages()));
}

TEST_F(WardrobeMenu, ASecondHangerDuringTheSwingIsTheOneThatOpens)
{
    ClothespressMenuLayer* menu = showMenu();
    const std::size_t depth = sceneDepth();
    tapHanger(menu, 1);
    // Stops between the second and third ticks, so the first hanger is caught in mid-swing.
    runSeconds(0.25);
    tapHanger(menu, 6);
    EXPECT_EQ(imageOf(menu->getHanger(1)), WardrobeLayout::kHangerPicture) << "the first comes to rest";
    // Long enough for both swings to have run out; had the first kept its own push, the depth
    // would have grown by two.
    runSeconds(1.5);
    EXPECT_EQ(sceneDepth(), depth + 1);
    ASSERT_TRUE(pagesOnTop());
    EXPECT_EQ(pagesOnTop()->getCategory(), 6);
}

TEST_F(WardrobeMenu, TheBalanceIsCurrentWhileTheMenuShowsAndAfterThePages)
{
    setMoney("200");
    ClothespressMenuLayer* menu = showMenu();
    EXPECT_EQ(menu->getCoinLabel()->getString(), "200");
    setMoney("350");
    // The new balance is stored before the post, because the label is read straight afterwards
    // with no time run in between.
    engine::NotificationCenter::shared().postNotification(NotificationNames::kAddMoney);
    EXPECT_EQ(menu->getCoinLabel()->getString(), "350");

    tapHanger(menu, 0);
    runSeconds(1);
    ClothespressLayer* pages = pagesOnTop();
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->getCoinLabel()->getString(), "350");
    setMoney("20");
    engine::NotificationCenter::shared().postNotification(NotificationNames::kAddMoney);
    EXPECT_EQ(pages->getCoinLabel()->getString(), "20");
    EXPECT_EQ(menu->getCoinLabel()->getString(), "350") << "a covered menu does not listen";
    // The one observer is the pages layer; a menu that stayed registered while covered would make
    // it two.
    EXPECT_EQ(engine::NotificationCenter::shared().observerCount(NotificationNames::kAddMoney), 1u);

    tapWindow(centreOf(pages->getBackRect()));
    runSeconds(0.5);
    EXPECT_EQ(menu->getCoinLabel()->getString(), "20") << "the entry shows the balance";

    setMoney("damaged");
    engine::NotificationCenter::shared().postNotification(NotificationNames::kAddMoney);
    EXPECT_EQ(menu->getCoinLabel()->getString(), "") << "a balance that is no number is not shown";
}

TEST_F(WardrobeMenu, TheTaskTagShowsWhileATaskIsAccepted)
{
    ClothespressMenuLayer* menu = showMenu();
    EXPECT_FALSE(menu->getTaskIndicator()->isVisible());
    tapWindow(centreOf(menu->getBackButton()->worldBoundingBox()));
    runSeconds(0.1);
    EXPECT_EQ(sceneDepth(), 1u);
    EXPECT_TRUE(played("effect anjianyin.wav"));

    // The first menu has left the stack by now, so `menu` is assigned a new one before it is used
    // again.
    store()->addOneTasking();
    menu = showMenu();
    EXPECT_TRUE(menu->getTaskIndicator()->isVisible());
}
