/*
 * Climbs from a picture to its scene and lays a strip of the same texture across the window below
 * the picture. The result is null when no strip is needed or the picture, its scene or its texture
 * is absent, so callers must allow for that.
 */
#include "help/OverlayBand.h"

#include "app/Layout.h"

#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"

namespace {

engine::Scene* sceneOf(engine::Node* node)
{
    for (; node; node = node->getParent()) {
        if (auto* scene = dynamic_cast<engine::Scene*>(node)) {
            return scene;
        }
    }
    return nullptr;
}

} // namespace

OverlayBand* OverlayBand::addUnder(engine::Sprite* picture)
{
    const Layout layout = Layout::current();
    engine::Scene* scene = picture ? sceneOf(picture) : nullptr;
    engine::Texture* texture = picture ? picture->getTexture() : nullptr;
    if (!layout.isTallPhone() || !scene || !texture) {
        return nullptr;
    }
    const float bottom = picture->worldBoundingBox().minY();
    if (bottom < 0.5f) {
        return nullptr;
    }
    const float rows = float(texture->pixelsHigh());
    auto* band = engine::createWithInit<OverlayBand>();
    band->setTexture(texture);
    // Takes the last row alone: in a texture 960 rows high, the row at 959.
    band->setTextureRect({0, rows - 1, float(texture->pixelsWide()), 1});
    band->setAnchorPoint({0, 0});
    band->setPosition(0, 0);
    // The strip is one unit high, so the vertical scale is its final height: a picture ending at
    // 176 gives a band from 0 to 176.
    band->setScale(layout.width / float(texture->pixelsWide()), bottom);
    scene->addChild(band, kZOrder);
    return band;
}
