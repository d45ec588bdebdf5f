/*
 * Feeds touches to a menu on a running scene and checks which items are activated and which image
 * they show. SetUp() nests scene, holder layer, menu and one item; the item's call-back writes its
 * name into the log, and the tests compare that log after tapping. Points are given in scene
 * coordinates and turned into view coordinates before they are sent as touches. Further touch
 * layers share the log, so its order also tells who was served and who was blocked.
 */
#include "SceneTestSupport.h"
#include "support/RuntimeFixture.h"

#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/MenuItemToggle.h"
#include "platform/scene/Sprite.h"

#include <gmock/gmock.h>

using namespace engine;
using scenetest::EventLog;
using ::testing::ElementsAre;

namespace {

class MenuTest : public testsupport::RuntimeFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the pictures must be on disk before the button that
        // loads them is made.
        RuntimeFixture::SetUp();
        writePicture("button.png", 40, 20, {200, 0, 0, 255});
        writePicture("button_effect.png", 40, 20, {100, 0, 0, 255});
        writePicture("other.png", 40, 20, {0, 200, 0, 255});
        scene = Scene::create();
        holder = Layer::create();
        scene->addChild(holder);
        item = button("ok");
        menu = Menu::createWithItems({item});
        holder->addChild(menu);
        Director::shared().runWithScene(scene);
        // One frame is run so that the scene is on stage before a test sends its first touch.
        runFrames(1);
    }

    // A 40 x 20 button centred on (100, 100) in scene coordinates that logs its activation.
    MenuItemImage* button(const std::string& name, Vec2 at = {100, 100})
    {
        // The name is captured by value, since the parameter is gone when the call-back runs; the
        // log is reached through the fixture.
        MenuItemImage* b =
            MenuItemImage::create("button.png", "button_effect.png", [this, name](Ref*) { log.add(name); });
        b->setPosition(at);
        return b;
    }

    void tapScene(Vec2 p)
    {
        const Vec2 v = toView(p);
        tap(v.x, v.y);
    }

public: // the cases below spoil these through a MenuTest&
    // A test body is a class derived from MenuTest, and C++ lets it reach protected members only
    // through its own type, not through a base reference. Hence these are public.
    EventLog log;
    Scene* scene = nullptr;
    Layer* holder = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
};

TEST_F(MenuTest, OnlyAnEnabledVisibleItemOfAnEnabledMenuShownOnScreenIsActivated)
{
    struct Case {
        const char* name;
        std::function<void(MenuTest&)> spoil;
        bool activated;
    };
    // Each case spoils one condition and leaves the others good, so a failure points at the one
    // check that is missing. The first case proves that the tap itself is aimed well.
    const std::vector<Case> cases = {
        {"all well", [](MenuTest&) {}, true},
        {"item disabled", [](MenuTest& t) { t.item->setEnabled(false); }, false},
        {"item hidden", [](MenuTest& t) { t.item->setVisible(false); }, false},
        {"menu disabled", [](MenuTest& t) { t.menu->setEnabled(false); }, false},
        {"menu hidden", [](MenuTest& t) { t.menu->setVisible(false); }, false},
        {"an ancestor hidden", [](MenuTest& t) { t.holder->setVisible(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.spoil(*this);
        tapScene({100, 100});
        EXPECT_EQ(log.contains("ok"), c.activated);
        // Everything is restored, whatever the case changed, so the next one starts from a working
        // menu.
        item->setEnabled(true);
        item->setVisible(true);
        menu->setEnabled(true);
        menu->setVisible(true);
        holder->setVisible(true);
    }
}

TEST_F(MenuTest, TheItemShowsItsSelectedImageWhileTheFingerStaysOnIt)
{
    const Vec2 on = toView({100, 100});
    const Vec2 off = toView({300, 300});
    touchDown(on.x, on.y);
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->imageName(), "button_effect.png");
    touchMove(off.x, off.y);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(item->imageName(), "button.png");
    touchUp(off.x, off.y);
    EXPECT_TRUE(log.lines.empty()); // ended off the item: nothing
    // The place where the finger is lifted decides, not the last reported move; the item was still
    // selected here.
    touchDown(on.x, on.y);
    touchUp(off.x, off.y); // even without a move before the end
    EXPECT_TRUE(log.lines.empty());

    // Leaving the item does not end the touch: coming back selects it again, and the single log
    // line shows one activation.
    touchDown(on.x, on.y);
    touchMove(off.x, off.y);
    touchMove(on.x, on.y);
    touchUp(on.x, on.y);
    EXPECT_THAT(log.lines, ElementsAre("ok"));
}

TEST_F(MenuTest, AFingerSlidingOntoAnotherItemActivatesThatOne)
{
    // The two buttons span x 80 to 120 and 180 to 220, so they do not overlap. The menu has to
    // look up the item under the finger anew on a move instead of holding on to the first.
    menu->addChild(button("other", {200, 100}));
    const Vec2 first = toView({100, 100});
    const Vec2 second = toView({200, 100});
    touchDown(first.x, first.y);
    touchMove(second.x, second.y);
    touchUp(second.x, second.y);
    EXPECT_THAT(log.lines, ElementsAre("other"));
}

TEST_F(MenuTest, TheHitTestFollowsTheItemsScaleAndTheMenusPlace)
{
    item->setScale(2); // now 80 x 40 about (100, 100)
    // Inside the scaled item (x 60 to 140, y 80 to 120) but outside the unscaled one (80 to 120,
    // 90 to 110), so the hit proves that scale counts.
    tapScene({135, 115});
    EXPECT_THAT(log.lines, ElementsAre("ok"));
    log.clear();
    menu->setPosition(64, -32); // the tablet offset
    tapScene({100, 100});
    EXPECT_TRUE(log.lines.empty());
    // The item's centre has moved with the menu: 100 + 64 = 164 and 100 - 32 = 68.
    tapScene({164, 68});
    EXPECT_THAT(log.lines, ElementsAre("ok"));
}

TEST_F(MenuTest, AMenuSwallowsItsTouchesButLetsOthersPass)
{
    // This layer has priority 0 and is served after the menu. The first tap hits the button and
    // never reaches it; the second misses the items, so the menu does not claim it and the layer
    // logs both ends of the touch.
    auto* under = scenetest::TouchLayer::create("under", &log, 0, true);
    holder->addChild(under, -1);
    tapScene({100, 100});
    tapScene({400, 400});
    EXPECT_THAT(log.lines, ElementsAre("ok", "under began", "under ended"));
}

TEST_F(MenuTest, AModalLayerServedBeforeTheMenuBlocksIt)
{
    struct Case {
        int priority;
        bool blocks;
    };
    // Lower numbers are served first, and the menu stands at -128. At -129 the dialog goes ahead
    // and swallows the touch; at -127 the menu takes it first and the dialog logs nothing.
    for (const Case& c : std::vector<Case>{{-129, true}, {-128, true}, {-127, false}}) {
        SCOPED_TRACE(c.priority);
        log.clear();
        // Registered after the menu: at -128 it comes first too.
        auto* dialog = scenetest::TouchLayer::create("dialog", &log, c.priority, true);
        holder->addChild(dialog);
        tapScene({100, 100});
        EXPECT_EQ(log.contains("ok"), !c.blocks);
        EXPECT_EQ(log.contains("dialog began"), c.blocks);
        // Taken away so that the next case meets only its own dialog.
        dialog->removeFromParent();
    }
}

TEST_F(MenuTest, ChangingTheTouchPriorityReordersTheMenuAtOnce)
{
    auto* dialog = scenetest::TouchLayer::create("dialog", &log, -131, true);
    holder->addChild(dialog);
    tapScene({100, 100});
    EXPECT_FALSE(log.contains("ok"));
    log.clear();
    // The dialog at -131 was ahead of the menu; -132 puts the menu in front. No frame is run in
    // between, so the new order must hold for the very next touch.
    menu->setTouchPriority(-132);
    tapScene({100, 100});
    EXPECT_THAT(log.lines, ElementsAre("ok"));
}

TEST_F(MenuTest, ATouchLostWhenTheMenuIsCoveredDoesNotStallIt)
{
    const Vec2 on = toView({100, 100});
    touchDown(on.x, on.y);
    Director::shared().pushScene(Scene::create()); // covers the menu mid-touch
    // The frame carries out the scene change, so the finger is lifted while the menu is off stage.
    // A menu still waiting for that touch to end would refuse the next one.
    runFrames(1);
    touchUp(on.x, on.y);
    Director::shared().popScene();
    runFrames(1);
    tapScene({100, 100});
    EXPECT_THAT(log.lines, ElementsAre("ok"));
}

TEST_F(MenuTest, AToggleMovesToItsNextItemBeforeItsCallBack)
{
    std::vector<unsigned> seen;
    // The sub-items have no call-backs of their own; the toggle's reads the index when called.
    // Starting at 0, three taps give 1, 0, 1, which shows both the step before the call and the
    // wrap at the end.
    MenuItemToggle* toggle = MenuItemToggle::create(
        [&seen](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
        {MenuItemImage::create("button.png", "button_effect.png", nullptr),
         MenuItemImage::create("other.png", "other.png", nullptr)});
    toggle->setPosition(300, 300);
    menu->addChild(toggle);
    EXPECT_EQ(toggle->imageName(), "button.png");
    tapScene({300, 300});
    tapScene({300, 300});
    tapScene({300, 300});
    EXPECT_THAT(seen, ElementsAre(1u, 0u, 1u));
    EXPECT_EQ(toggle->imageName(), "other.png");
    NodeInfo info;
    toggle->describe(info);
    EXPECT_EQ(info.type, "Toggle");
    EXPECT_EQ(info.selected, 1);

    toggle->setSelectedIndex(0); // set by hand (the stored sound setting): no call-back
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(toggle->getSelectedItem(), toggle->getSubItems()[0].get());
}

TEST_F(MenuTest, TheNormalImageCanBeReplaced)
{
    // The old normal image has to leave when the new one comes. If it stayed, the count would be 3
    // and both would be drawn.
    item->setNormalImage(Sprite::create("other.png"));
    EXPECT_EQ(item->imageName(), "other.png");
    EXPECT_EQ(item->getChildrenCount(), 2u); // the new normal image and the selected one
    item->setNormalImage(Sprite::create("button.png"));
    EXPECT_EQ(item->getChildrenCount(), 2u);
    tapScene({100, 100});
    EXPECT_THAT(log.lines, ElementsAre("ok"));
}

TEST_F(MenuTest, AMissingPictureLeavesAnItemThatCannotBeHit)
{
    // Unlike a sprite, the item is still created without its pictures, so a menu can be built.
    // Even a tap right on its position finds nothing to hit.
    MenuItemImage* broken =
        MenuItemImage::create("missing.png", "missing_effect.png", [this](Ref*) { log.add("broken"); });
    ASSERT_NE(broken, nullptr);
    broken->setPosition(300, 300);
    menu->addChild(broken);
    tapScene({300, 300});
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(broken->imageName(), "");
}

} // namespace
