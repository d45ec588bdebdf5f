// The offer-wall panel: which gift boxes show for the host's "JFQ2" ... "JFQ4", where the boxes
// sit on every size, what a box sends, the back button, and every other touch kept from the
// screen under the panel.
#include "ShellFixture.h"

#include "app/Layout.h"
#include "bridge/AppWallLayer.h"

#include "platform/render/TextureCache.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"

#include <gmock/gmock.h>

#include <optional>

using engine::Vec2;

// Puts the panel over a live screen and counts what gets through to it: underPresses for the
// button, the listening layer's record for every other touch. Both must stay empty while the panel
// is open.
class OfferWall : public shelltest::ShellFixture {
protected:
    // The panel over a screen that has a button and listens to every touch.
    AppWallLayer* openOverScreen()
    {
        // The file has to exist before the menu item loads it. Its size makes the button big
        // enough to lie under taps far from its centre.
        writePicture("under.png", 640, 960, {10, 10, 10, 255});
        engine::Scene* scene = engine::Scene::create();
        under = engine::createWithInit<shelltest::ListeningLayer>();
        scene->addChild(under);
        engine::MenuItemImage* button =
            engine::MenuItemImage::create("under.png", "under.png", [this](engine::Ref*) { ++underPresses; });
        button->setPosition(320, 480);
        scene->addChild(engine::Menu::createWithItems({button}));
        runScene(scene);
        // The panel joins a scene that is already running, so it opens over a screen whose own
        // touch handling is in place.
        AppWallLayer* panel = AppWallLayer::create();
        scene->addChild(panel);
        runFrames(1);
        return panel;
    }
    // A box's centre in view coordinates.
    Vec2 viewPointOf(engine::Node* node) const
    {
        // The world box already includes scale and anchor, so the same sum serves the centred
        // boxes and the back button, which is anchored at its top left corner.
        const engine::Rect box = node->worldBoundingBox();
        return toView({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    }

    // Held by the scene, not by the fixture; null until openOverScreen has run.
    shelltest::ListeningLayer* under = nullptr;
    int underPresses = 0;
};

// Exactly "0" hides a box. An empty value, "0 " with a trailing space, "00", a missing parameter
// and a missing host all leave it shown. Box 1 is shown and box 5 hidden in every case.
TEST_F(OfferWall, TheHostsParametersHideBoxesTwoToFour)
{
    using Params = std::map<std::string, std::string>;
    const struct {
        std::optional<Params> params; // none: no host at all
        std::array<bool, 5> shown;
    } cases[] = {
        {Params{{"JFQ2", "0"}, {"JFQ3", "0"}, {"JFQ4", "0"}}, {true, false, false, false, false}},
        {Params{{"JFQ2", "1"}, {"JFQ3", ""}, {"JFQ4", "0"}}, {true, true, true, false, false}},
        {Params{{"JFQ2", "0 "}, {"JFQ3", "00"}, {"JFQ4", "1"}}, {true, true, true, true, false}},
        {Params{}, {true, true, true, true, false}},
        {std::nullopt, {true, true, true, true, false}},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the order checked below comes from this one panel.
        hostCalls.clear();
        if (c.params) {
            installHost(*c.params);
        } else {
            // The cases before this one installed a host, which has to be taken away for the case
            // without one.
            engine::Host::shared().setServices(nullptr);
        }
        AppWallLayer* panel = AppWallLayer::create();
        ASSERT_NE(panel, nullptr);
        // Boxes count from 1 and the table from 0: box 2 is checked against shown[1].
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(testing::Message() << "box " << n << (c.params ? "" : ", no host"));
            EXPECT_EQ(panel->getBox(n)->isVisible(), c.shown[std::size_t(n - 1)]);
            EXPECT_EQ(panel->getCaption(n)->isVisible(), c.shown[std::size_t(n - 1)]);
        }
        if (c.params) {
            // The panel asks from box 4 down to box 2, once each; boxes 1 and 5 have no parameter.
            EXPECT_EQ(hostCalls, (std::vector<std::string>{"getParam JFQ4", "getParam JFQ3", "getParam JFQ2"}));
        }
    }
}

// The design measures y down from the top, while the scene counts up from the bottom. With scales
// of 1 and a window 960 high, box 1 sits at 960 - 180 = 780 and its caption 100 lower, at 680.
TEST_F(OfferWall, BoxesAndCaptionsSitOnTheDesignOnEverySize)
{
    const struct {
        int box;
        const char* caption;
        float x, y;
    } boxes[] = {
        {1, "神秘礼包", 220, 180}, {2, "豪华礼包", 420, 180}, {3, "假日礼包", 220, 580},
        {4, "庆典礼包", 420, 580}, {5, "乐活礼包", 520, 400},
    };
    for (const auto& [name, size] : shelltest::kWindowCases) {
        SCOPED_TRACE(name);
        // The size must be set before the panel is created, since the positions are read from it
        // without its ever entering a scene.
        engine::Director::shared().setWinSize(size);
        const Layout layout = Layout::forWindow(size);
        AppWallLayer* panel = AppWallLayer::create();
        EXPECT_EQ(panel->getMenu()->getTouchPriority(), -159);
        for (const auto& b : boxes) {
            engine::MenuItemImage* box = panel->getBox(b.box);
            EXPECT_EQ(box->getPosition(), Vec2(b.x * layout.sx, size.height - b.y * layout.sy));
            // The 1.5 comes on top of the layout scale: a scale of 2 gives a box scale of 3.
            EXPECT_FLOAT_EQ(box->getScaleX(), layout.sx * 1.5f);
            EXPECT_FLOAT_EQ(box->getScaleY(), layout.sy * 1.5f);
            EXPECT_EQ(box->imageName(), "X_lihe_xiao-hd.png");
            engine::Label* caption = panel->getCaption(b.box);
            EXPECT_EQ(caption->getString(), b.caption);
            EXPECT_EQ(caption->getFontName(), DicManager::kFontName);
            EXPECT_EQ(caption->getFontSize(), 24);
            EXPECT_FLOAT_EQ(caption->getScale(), layout.sx * 1.5f);
            EXPECT_EQ(caption->getPosition(), box->getPosition() - Vec2(0, 100 * layout.sy));
        }
        // Anchored at its top left corner, so the position is that corner: with scales of 1 and a
        // height of 960, y is 960 - 835 = 125.
        auto* back = dynamic_cast<engine::MenuItem*>(panel->getMenu()->getChildByTag(AppWallLayer::kBackTag));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getAnchorPoint(), Vec2(0, 1));
        EXPECT_EQ(back->getPosition(), Vec2(14 * layout.sx, size.height - 835 * layout.sy));
        // Numbers just outside 1 to 5 give null, not a neighbouring box.
        EXPECT_EQ(panel->getBox(0), nullptr);
        EXPECT_EQ(panel->getBox(6), nullptr);
    }
}

TEST_F(OfferWall, ABoxOpensItsWallAndThePanelStays)
{
    AppWallLayer* panel = openOverScreen();
    for (int n = 1; n <= 4; ++n) {
        const Vec2 at = viewPointOf(panel->getBox(n));
        tap(at.x, at.y);
        runFrames(1);
        // Each box has a method name of its own, so a call left from an earlier turn of the loop
        // cannot satisfy this check.
        EXPECT_TRUE(hostWasAsked("callMethod showJFQ" + std::to_string(n))) << n;
    }
    EXPECT_TRUE(panel->isRunning());
    EXPECT_EQ(underPresses, 0);
    EXPECT_THAT(under->heard, ::testing::IsEmpty());
}

TEST_F(OfferWall, TouchesBesideTheBoxesReachNothingBelowAndBackLeaves)
{
    AppWallLayer* panel = openOverScreen();
    // The back button takes the panel out of its parent; this reference keeps it alive for the
    // checks after that.
    engine::RefPtr<AppWallLayer> keep(panel);
    // The middle of the window: no box there, but the screen's button is.
    tap(320, 480);
    tap(5, 5);
    runFrames(1);
    EXPECT_EQ(underPresses, 0);
    EXPECT_THAT(under->heard, ::testing::IsEmpty());

    // The capture has to be in place before the tap whose message it is to hear.
    engine::LogCapture log;
    const Vec2 back = viewPointOf(panel->getMenu()->getChildByTag(AppWallLayer::kBackTag));
    tap(back.x, back.y);
    runFrames(1);
    EXPECT_TRUE(log.contains("广告墙返回按钮点击事件"));
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(panel));
    // Leaving the scene does not drop the textures yet, because the panel itself still lives.
    EXPECT_TRUE(engine::TextureCache::shared().textureForKey(AppWallLayer::kMaskPicture));

    // Gives up the test's reference and drains the pool, so the panel is destroyed here and its
    // two big pictures must leave the cache.
    keep.reset();
    engine::drainAutoreleasePool();
    EXPECT_FALSE(engine::TextureCache::shared().textureForKey(AppWallLayer::kMaskPicture))
        << "the panel's big pictures go with it";
    EXPECT_FALSE(engine::TextureCache::shared().textureForKey(AppWallLayer::kFramePicture));

    // The same point was swallowed while the panel was open, so a count of exactly 1 comes from
    // this tap alone.
    tap(320, 480);
    runFrames(1);
    EXPECT_EQ(underPresses, 1) << "the screen works again";
}
