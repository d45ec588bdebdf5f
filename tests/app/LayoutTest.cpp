// Layout scales, screen offsets and the scene builder on the four named window sizes and one
// other: the frame on the tablets, the filler on the tall phone, nothing else anywhere else.
#include "ShellFixture.h"

#include "app/HuabianLayer.h"
#include "app/Layout.h"
#include "app/SceneFrame.h"

#include "platform/base/Random.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Sprite.h"

#include <climits>
#include <set>

using engine::Size;
using engine::Vec2;
using shelltest::kWindowCases;

namespace {

// The y scale and the status bar's scales have separate fields because they part ways: at 640x960
// sy is 0.92, while the status bar scales by the plain 960 / 960 = 1.
struct ExpectedLayout {
    Size window;
    WindowKind kind;
    float sx, sy;
    Vec2 offset;
    Vec2 statusBar;
};

// On the named sizes the scales are fixed whole numbers: 768x1024 has sx 1, although 768 / 640 is
// 1.2. On any other size they come from the window: 720x1280 gives sx 720 / 640 = 1.125 and sy
// 1280 / 960 * 0.92, about 1.227. A screen offset is expected on the two tablets alone, doubled on
// the large one along with its scale.
const ExpectedLayout kLayouts[] = {
    {{640, 960}, WindowKind::Other, 1, 0.92f, {0, 0}, {1, 1}},
    {{640, 1136}, WindowKind::TallPhone, 1, 1, {0, 0}, {1, 1}},
    {{768, 1024}, WindowKind::Tablet, 1, 1, {64, -32}, {1.2f, 1024.0f / 960}},
    {{1536, 2048}, WindowKind::LargeTablet, 2, 2, {128, -64}, {2.4f, 2048.0f / 960}},
    {{720, 1280}, WindowKind::Other, 720.0f / 640, 1280.0f / 960 * 0.92f, {0, 0}, {720.0f / 640, 1280.0f / 960}},
    // Near a named size is not that size: only exact equality counts.
    {{640, 1135}, WindowKind::Other, 1, 1135.0f / 960 * 0.92f, {0, 0}, {1, 1135.0f / 960}},
};

} // namespace

TEST(Layout, ScalesOffsetsAndStatusBarScalesBySize)
{
    for (const ExpectedLayout& e : kLayouts) {
        SCOPED_TRACE(testing::Message() << e.window.width << "x" << e.window.height);
        const Layout layout = Layout::forWindow(e.window);
        EXPECT_EQ(layout.kind, e.kind);
        EXPECT_FLOAT_EQ(layout.sx, e.sx);
        EXPECT_FLOAT_EQ(layout.sy, e.sy);
        // The offsets are whole numbers and compare exactly; the scales are quotients such as 1135
        // / 960, so they get a float tolerance.
        EXPECT_EQ(layout.screenOffset(), e.offset);
        EXPECT_FLOAT_EQ(layout.statusBarScale().x, e.statusBar.x);
        EXPECT_FLOAT_EQ(layout.statusBarScale().y, e.statusBar.y);
        // The title's pictures keep the computed scales on every size.
        EXPECT_FLOAT_EQ(layout.pictureScale().x, e.window.width / 640);
        // The 0.92 applies here on named sizes too: 768x1024 gives 1024 / 960 * 0.92, about 0.981,
        // where sy itself is 1.
        EXPECT_FLOAT_EQ(layout.pictureScale().y, e.window.height / 960 * 0.92f);
    }
}

TEST(Layout, ADesignPointIsMeasuredFromTheTopLeft)
{
    const Layout base = Layout::forWindow({640, 960});
    EXPECT_EQ(base.design(0, 0), Vec2(0, 960));
    // Only the distance from the top is scaled, not the window's height: 30 * 0.92 = 27.6, so y is
    // 932.4.
    EXPECT_EQ(base.design(320, 30), Vec2(320, 960 - 30 * 0.92f));
    const Layout large = Layout::forWindow({1536, 2048});
    // With both scales 2, y is 2048 - 434 * 2 = 1180. The large tablet's screen offset of (128,
    // -64) is not part of a design point.
    EXPECT_EQ(large.design(385, 434), Vec2(770, 2048 - 868));
}

TEST(RandomIntInRange, DrawsBetweenTheBoundsInEitherOrder)
{
    std::set<int> forwards;
    std::set<int> backwards;
    engine::seedRandom(3);
    std::vector<int> first;
    for (int i = 0; i < 500; ++i) {
        first.push_back(randomIntInRange(0, 9));
        forwards.insert(first.back());
    }
    // Seeding again with 3 restarts the sequence, so draw i here can be held against draw i of the
    // first loop. That works only if a call uses up the generator equally in both orders.
    engine::seedRandom(3);
    for (int i = 0; i < 500; ++i) {
        const int n = randomIntInRange(9, 0);
        EXPECT_EQ(n, first[std::size_t(i)]) << "the same draw, whichever bound comes first";
        backwards.insert(n);
    }
    // Set equality checks both ways: a value outside 0 to 9 fails it, and so does one that 500
    // draws never gave, which shows that both bounds are included.
    EXPECT_EQ(forwards, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(backwards, forwards);

    EXPECT_EQ(randomIntInRange(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        const int negative = randomIntInRange(-3, -1);
        EXPECT_GE(negative, -3);
        EXPECT_LE(negative, -1);
        // The widest range has a span no int holds; every draw still lands inside it.
        const int wide = randomIntInRange(INT_MAX, INT_MIN);
        EXPECT_GE(wide, INT_MIN);
        EXPECT_LE(wide, INT_MAX);
    }
}

// screen is a plain pointer to the layer of the latest build() and keeps nothing alive, so read it
// only while that scene exists.
class SceneBuilder : public testsupport::RuntimeFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes up first. If the sheet then fails to load, the fatal assertion
        // keeps the test body from running.
        testsupport::RuntimeFixture::SetUp();
        // The tall phone's fillers come from the sheet the title screen loads.
        ASSERT_TRUE(engine::SpriteFrameCache::shared().addSpriteFramesWithFile(SceneFrame::kFillerSheet));
    }

    // A scene built for `window` around a plain layer.
    engine::Scene* build(const Size& window, int fillerZ, engine::RefPtr<HuabianLayer>* holder = nullptr)
    {
        // createScene takes no window size, so the director must hold the right one before
        // anything is built.
        engine::Director::shared().setWinSize(window);
        screen = engine::Layer::create();
        return SceneFrame::createScene(screen, fillerZ, holder);
    }

    // The copies keep the order of the child list but own nothing; they are good only while the
    // node keeps its children.
    static std::vector<engine::Node*> childrenOf(engine::Node* node)
    {
        std::vector<engine::Node*> out;
        for (const auto& child : node->getChildren()) {
            out.push_back(child.get());
        }
        return out;
    }

    engine::Layer* screen = nullptr;
};

TEST_F(SceneBuilder, FramesTabletsFillsTheTallPhoneAndLeavesOtherSizesAlone)
{
    for (const auto& [name, size] : kWindowCases) {
        SCOPED_TRACE(name);
        const Layout layout = Layout::forWindow(size);
        engine::RefPtr<HuabianLayer> holder = HuabianLayer::create(); // set, to see it replaced
        engine::Scene* scene = build(size, SceneFrame::kFillerOverScreen, &holder);
        const std::vector<engine::Node*> children = childrenOf(scene);

        EXPECT_EQ(screen->getParent(), scene);
        EXPECT_EQ(screen->getZOrder(), 1);
        EXPECT_EQ(screen->getPosition(), layout.screenOffset());

        // The frame's z-order of 2 puts it behind the screen's 1 in the child list, so it is the
        // last child. On sizes without a frame the cast gives null, and only the tablet branch
        // uses it.
        auto* frame = dynamic_cast<HuabianLayer*>(scene->getChildren().back().get());
        if (layout.isAnyTablet()) {
            ASSERT_EQ(children.size(), 2u);
            ASSERT_NE(frame, nullptr) << "the frame draws over the screen";
            EXPECT_EQ(frame->getZOrder(), 2);
            EXPECT_EQ(holder.get(), frame);
            ASSERT_NE(frame->getFrame(), nullptr);
            EXPECT_EQ(frame->getFrame()->imageName(), "yidaidi.png");
            EXPECT_EQ(frame->getFrame()->getAnchorPoint(), Vec2(0, 0));
            // The same picture serves both tablets: doubling the scale takes its box from 768x1024
            // to 1536x2048, which the box checks below confirm.
            EXPECT_FLOAT_EQ(frame->getFrame()->getScale(), layout.isLargeTablet() ? 2 : 1);
            // The frame's picture covers the window: the design area shows through its middle.
            const engine::Rect box = frame->getFrame()->worldBoundingBox();
            EXPECT_FLOAT_EQ(box.size.width, size.width);
            EXPECT_FLOAT_EQ(box.size.height, size.height);
            EXPECT_EQ(frame->getOpacity(), 0) << "the frame layer itself is transparent";
        } else if (layout.isTallPhone()) {
            ASSERT_EQ(children.size(), 2u);
            // The holder was set before the build, so null here means createScene cleared it, not
            // that it left it alone.
            EXPECT_EQ(holder.get(), nullptr);
            auto* filler = dynamic_cast<engine::Sprite*>(children.back());
            ASSERT_NE(filler, nullptr);
            EXPECT_EQ(filler->getZOrder(), 10);
            EXPECT_EQ(filler->getAnchorPoint(), Vec2(0, 0));
            EXPECT_EQ(filler->getPosition(), Vec2(0, 0));
            EXPECT_TRUE(filler->imageName().starts_with("i50")) << filler->imageName();
        } else {
            EXPECT_EQ(children.size(), 1u);
            EXPECT_EQ(holder.get(), nullptr);
        }
    }
}

TEST_F(SceneBuilder, TheFillerGoesUnderScreensThatAskAndIsDrawnAfreshForEachScene)
{
    std::set<std::string> fillers;
    for (int i = 0; i < 40; ++i) {
        engine::Scene* scene = build({640, 1136}, SceneFrame::kFillerUnderScreen);
        // The list is sorted by z-order, so a filler at 0 comes before the screen at 1 and is the
        // first child, not the last.
        auto* filler = dynamic_cast<engine::Sprite*>(scene->getChildren().front().get());
        ASSERT_NE(filler, nullptr) << "z-order 0 draws under the screen at 1";
        EXPECT_EQ(filler->getZOrder(), 0);
        fillers.insert(filler->imageName());
        // The set holds its own copy of the name, so this round's scene can go before the next is
        // built.
        engine::drainAutoreleasePool();
    }
    std::set<std::string> all;
    for (int n = 0; n < 10; ++n) {
        all.insert("i50" + std::to_string(n) + ".png");
    }
    // A name outside i500.png to i509.png fails this just as a filler that never came up does.
    EXPECT_EQ(fillers, all) << "forty scenes show each of the ten fillers";
}

TEST_F(SceneBuilder, AScreenThatFailedGivesAnEmptyScene)
{
    // A tablet size is chosen because a frame would normally be added there; with no screen, even
    // that is left out.
    engine::Director::shared().setWinSize({768, 1024});
    engine::RefPtr<HuabianLayer> holder = HuabianLayer::create();
    // The capture has to exist before createScene runs, or the one line expected below would be
    // missed.
    engine::LogCapture log;
    engine::Scene* scene = SceneFrame::createScene(nullptr, 0, &holder);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(holder.get(), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SceneBuilder, TheFrameLayerIsEmptyOnPhones)
{
    for (Size phone : {Size(640, 960), Size(640, 1136), Size(720, 1280)}) {
        // The size is set before create(), since the layer decides while it is being made whether
        // to add its picture.
        engine::Director::shared().setWinSize(phone);
        HuabianLayer* frame = HuabianLayer::create();
        EXPECT_EQ(frame->getChildrenCount(), 0u);
        EXPECT_EQ(frame->getFrame(), nullptr);
    }
}
