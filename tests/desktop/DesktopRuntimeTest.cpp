// The desktop runtime's frames: a window draws each one; headless, frames are drawn only when a
// shot needs one, and the shot shows the frame as it is then.
#include "desktop/DesktopRuntime.h"

#include "support/RuntimeFixture.h"

#include "platform/render/Renderer.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using desktop::FrameDrawing;

struct DesktopRuntimeTest : testsupport::RuntimeFixture {};

TEST_F(DesktopRuntimeTest, HeadlessFramesAreDrawnOnlyForAShotUnlessEveryOneIsAskedFor)
{
    auto shownColour = [&] {
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(renderer()->readFrame(rgba));
        return rgba.size() >= 4 ? std::array<int, 3>{rgba[0], rgba[1], rgba[2]} : std::array<int, 3>{};
    };
    for (const FrameDrawing drawing : {FrameDrawing::OnDemand, FrameDrawing::Every}) {
        const bool every = drawing == FrameDrawing::Every;
        SCOPED_TRACE(every ? "every frame" : "on demand");
        engine::Director& director = engine::Director::shared();
        director.reset();
        engine::Scene* scene = engine::Scene::create();
        engine::LayerColor* layer = engine::LayerColor::create({200, 40, 40, 255});
        scene->addChild(layer);
        director.runWithScene(scene);
        desktop::DesktopRuntime runtime(*renderer(), [](int, int) {}, drawing);
        runtime.start();
        for (int i = 0; i < 5; ++i) {
            runtime.frame(1.0f / 60);
        }
        EXPECT_NEAR(runtime.gameTime(), 5.0 / 60, 1e-6) << "game time runs all the same";

        // A colour neither run showed before: the frame shows it once drawn.
        const engine::Color3B now = every ? engine::Color3B{40, 40, 200} : engine::Color3B{40, 200, 40};
        layer->setColor(now);
        runtime.frame(1.0f / 60);
        EXPECT_EQ(shownColour() == (std::array<int, 3>{now.r, now.g, now.b}), every);

        // A shot shows the frame of now, drawn before or not.
        std::string error;
        ASSERT_TRUE(runtime.writeShot(writablePath() + "shot.png", error)) << error;
        EXPECT_EQ(shownColour(), (std::array<int, 3>{now.r, now.g, now.b}));
        director.reset();
    }
}

} // namespace
