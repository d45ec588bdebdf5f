/*
 * Builds the scene a screen layer runs in, choosing its surroundings from the current layout, and
 * supplies the random draw behind the tall phone's filler. The scene is made first, so a caller
 * gets one even when the screen is null. Z-orders, not the order of adding, decide what covers
 * what.
 */
#include "app/SceneFrame.h"

#include "app/Layout.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Sprite.h"

#include <cstdint>
#include <cstdio>

int randomIntInRange(int a, int b)
{
    const std::int64_t low = a < b ? a : b;
    const std::int64_t high = a < b ? b : a;
    // In 64 bits: the span of the whole int range does not fit an int.
    const std::uint64_t span = std::uint64_t(high - low) + 1;
    // The bounds may come in either order: for (9, 0), low is 0 and span is 10, so r = 27 gives 7.
    // Over the whole int range span is 2^32 and r passes unreduced.
    const std::uint64_t r = engine::random32();
    return int(low + std::int64_t(r % span));
}

namespace SceneFrame {

engine::Scene* createScene(engine::Node* screen, int fillerZ, engine::RefPtr<HuabianLayer>* frameHolder)
{
    engine::Scene* scene = engine::Scene::create();
    const Layout layout = Layout::current();
    if (frameHolder) {
        // Cleared before the null check, so the holder cannot keep an earlier scene's frame.
        frameHolder->reset();
    }
    if (!screen) {
        engine::log("SCENE: the screen could not be built; its scene stays empty");
        return scene;
    }
    if (layout.isAnyTablet()) {
        HuabianLayer* frame = HuabianLayer::create();
        scene->addChild(frame, kFrameZ);
        screen->setPosition(layout.screenOffset());
        if (frameHolder) {
            *frameHolder = frame;
        }
    }
    scene->addChild(screen, kScreenZ);
    if (layout.isTallPhone()) {
        screen->setPosition(0, 0);
        char name[32];
        std::snprintf(name, sizeof name, kFillerFrameFormat, randomIntInRange(0, kFillerCount - 1));
        if (engine::Sprite* filler = engine::Sprite::createWithSpriteFrameName(name)) {
            filler->setAnchorPoint({0, 0});
            filler->setPosition(0, 0);
            scene->addChild(filler, fillerZ);
        }
    }
    return scene;
}

} // namespace SceneFrame
