// The dimming under the overlays reaches the window's bottom: on the tall phone the help overlays
// and the offer-wall panel carry their wash over the filler strip that the scene draws over the
// screen, and take it away with them; on the other sizes they add nothing.
#include "app/ShellFixture.h"

#include "app/Layout.h"
#include "app/SceneFrame.h"
#include "bridge/AppWallLayer.h"
#include "help/HelperLayer.h"
#include "help/OverlayBand.h"

#include "platform/render/SpriteFrameCache.h"

#include <functional>

using OverlayDimming = shelltest::ShellFixture;

namespace {

// The overlay's band, looked for among the scene's own children.
OverlayBand* bandOf(engine::Scene* scene)
{
    for (const auto& child : scene->getChildren()) {
        if (auto* band = dynamic_cast<OverlayBand*>(child.get())) {
            return band;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(OverlayDimming, OnTheTallPhoneTheWashCoversTheFillerUntilTheOverlayGoes)
{
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(SceneFrame::kFillerSheet);
    const struct {
        const char* name;
        std::function<engine::Node*()> open;
        std::function<void(engine::Node*)> close;
    } overlays[] = {
        {"help overlay",
         [] {
             HelperLayer* overlay = HelperLayer::create();
             overlay->setType(HelpTypeMain);
             return overlay;
         },
         [this](engine::Node*) { tap(320, 480); }},
        {"offer wall", [] { return AppWallLayer::create(); },
         [](engine::Node* panel) { static_cast<AppWallLayer*>(panel)->onBackClicked(nullptr); }},
    };
    for (const auto& [name, size] : shelltest::kWindowCases) {
        for (const auto& overlay : overlays) {
            SCOPED_TRACE(testing::Message() << name << ", " << overlay.name);
            engine::Director::shared().reset();
            engine::Director::shared().setWinSize(size);
            engine::Layer* screen = engine::Layer::create();
            engine::Scene* scene = SceneFrame::createScene(screen, SceneFrame::kFillerOverScreen);
            runScene(scene);
            engine::Node* shown = overlay.open();
            screen->addChild(shown);
            runFrames(1);

            OverlayBand* band = bandOf(scene);
            ASSERT_EQ(band != nullptr, Layout::forWindow(size).isTallPhone());
            if (band) {
                // From the window's bottom to the design's, the whole width, over the filler.
                const engine::Rect box = band->worldBoundingBox();
                EXPECT_NEAR(box.minX(), 0, 0.01);
                EXPECT_NEAR(box.minY(), 0, 0.01);
                EXPECT_NEAR(box.size.width, 640, 0.01);
                EXPECT_NEAR(box.size.height, 1136 - 960, 0.01);
                EXPECT_GT(band->getZOrder(), SceneFrame::kFillerOverScreen);
                EXPECT_TRUE(band->isVisible());
            }
            overlay.close(shown);
            runFrames(1);
            EXPECT_EQ(bandOf(scene), nullptr) << "the band leaves with its overlay";
        }
    }
}
