// Help overlays: the picture of each type, placed from the top of the design on every size; an
// overlay takes the first tap (a button under it stays unpressed, nothing under it hears any part
// of the touch) and goes with it.
#include "app/ShellFixture.h"

#include "app/Layout.h"
#include "help/HelperLayer.h"

#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"

using HelpOverlay = shelltest::ShellFixture;

// Each window size gets a fresh overlay per type, and the expected place and scale are worked out
// here from Layout::forWindow, independently of the overlay.
TEST_F(HelpOverlay, EachTypeShowsItsPictureFromTheTopOfTheDesign)
{
    const struct {
        HelpType type;
        const char* picture;
    } types[] = {
        {HelpTypeMain, "zhujiemianshuoming-hd.png"},
        {HelpTypeTaskDialog, "renwuduihuajiemianshuoming-hd.png"},
        {HelpTypeTaskList, "renwujiemianxuanxiangshuoming-hd.png"},
    };
    for (const auto& [name, size] : shelltest::kWindowCases) {
        // Set before the overlay is created: setType is given no size, so the overlay has to find
        // the window's by itself.
        engine::Director::shared().setWinSize(size);
        const Layout layout = Layout::forWindow(size);
        for (const auto& t : types) {
            SCOPED_TRACE(testing::Message() << name << ", type " << t.type);
            HelperLayer* overlay = HelperLayer::create();
            overlay->setType(t.type);
            engine::Sprite* picture = overlay->getPicture();
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->imageName(), t.picture);
            EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0, 0));
            // With the anchor at the bottom-left corner, this is the picture's lower edge. In a
            // window 1136 high with sy at 1, y is 1136 - 960 = 176, and the strip below stays
            // uncovered.
            EXPECT_EQ(picture->getPosition(), engine::Vec2(0, size.height - 960 * layout.sy));
            EXPECT_FLOAT_EQ(picture->getScaleX(), layout.sx);
            EXPECT_FLOAT_EQ(picture->getScaleY(), layout.sy);
            // The picture covers the design area: from its bottom to the window's top.
            EXPECT_NEAR(picture->worldBoundingBox().maxY(), size.height, 0.5);
        }
    }
    // Capturing starts before setType, so that the message about the unknown type is caught.
    engine::LogCapture log;
    HelperLayer* unknown = HelperLayer::create();
    // 7 is none of the three types in the table: it must leave the overlay without a picture and
    // be logged.
    unknown->setType(HelpType(7));
    EXPECT_EQ(unknown->getPicture(), nullptr);
    EXPECT_TRUE(log.contains("HELP"));
}

TEST_F(HelpOverlay, TheFirstTapOnlyTakesTheOverlayAway)
{
    writePicture("button.png", 100, 60, {200, 80, 80, 255});
    int presses = 0;
    engine::MenuItemImage* button =
        engine::MenuItemImage::create("button.png", "button.png", [&](engine::Ref*) { ++presses; });
    button->setPosition(320, 480);
    engine::Menu* menu = engine::Menu::createWithItems({button});
    // At the origin, the menu adds no offset, so the button's position is also where the touches
    // below land.
    menu->setPosition(0, 0);

    engine::Scene* scene = engine::Scene::create();
    // A sibling added before the screen, so it lies beneath it, and it stays out of the screen's
    // child count.
    shelltest::ListeningLayer* under = engine::createWithInit<shelltest::ListeningLayer>();
    scene->addChild(under);
    engine::Layer* screen = engine::Layer::create();
    scene->addChild(screen);
    screen->addChild(menu);
    runScene(scene);

    HelperLayer* overlay = HelperLayer::create();
    overlay->setType(HelpTypeMain);
    screen->addChild(overlay);
    runFrames(1);

    // A touch on the button, held for a few frames.
    touchDown(320, 480);
    // The finger stays down while frames pass. The picture is already gone, yet the release still
    // has to be swallowed, or the layer below would hear the end of a touch whose beginning it
    // missed.
    runFrames(3);
    EXPECT_EQ(overlay->getPicture(), nullptr) << "the picture goes as the finger comes down";
    touchUp(320, 480);
    runFrames(1);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(under->heard.empty()) << "neither the touch's beginning nor its end reached below";
    // The one child left is the menu.
    EXPECT_EQ(screen->getChildrenCount(), 1u) << "the overlay left its screen";
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(overlay));

    // The same spot again: a press now shows that the earlier zero came from the overlay, not from
    // a touch that missed the button.
    tap(320, 480);
    runFrames(1);
    EXPECT_EQ(presses, 1) << "with the overlay gone the button works";
}

TEST_F(HelpOverlay, LeavingTheScreenTakesItsHandlerAway)
{
    engine::Scene* scene = engine::Scene::create();
    runScene(scene);
    // The reference keeps the overlay alive after removeFromParent, so the last check asks about
    // an object that still exists.
    engine::RefPtr<HelperLayer> overlay = HelperLayer::create();
    overlay->setType(HelpTypeTaskList);
    scene->addChild(overlay.get());
    EXPECT_TRUE(engine::TouchDispatcher::shared().isRegistered(overlay.get()));
    // No touch came first, so leaving the scene alone must unregister the handler.
    overlay->removeFromParent();
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(overlay.get()));
}
