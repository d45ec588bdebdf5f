#include "desktop/DesktopBanner.h"

#include "app/Layout.h"

#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

#include <cmath>

namespace desktop {

engine::Rect DesktopBanner::bandFor(const engine::Size& window)
{
    const Layout layout = Layout::forWindow(window);
    // Whole points, reaching a fraction into the design rather than leaving a row of the
    // window's bottom undrawn.
    const float height = std::ceil(window.height - Layout::kDesignHeight * layout.sy - 0.01f);
    if (layout.kind != WindowKind::Other || height < 1) {
        return {};
    }
    return {0, 0, window.width, height};
}

DesktopBanner* DesktopBanner::create(const engine::Size& window)
{
    const engine::Rect band = bandFor(window);
    if (band.size.width <= 0 || band.size.height <= 0) {
        return nullptr;
    }
    engine::Texture* texture = engine::TextureCache::shared().addImage(kPicture);
    if (!texture) {
        engine::log("HOST: no banner picture %s, the band stays empty", kPicture);
        return nullptr;
    }
    // The middle of the picture in the band's shape, so that it fills the band undistorted.
    const float pictureW = float(texture->pixelsWide()), pictureH = float(texture->pixelsHigh());
    const float shape = band.size.width / band.size.height;
    engine::Rect source{0, 0, pictureW, pictureH};
    if (pictureW / pictureH > shape) {
        source.size.width = pictureH * shape;
        source.origin.x = (pictureW - source.size.width) / 2;
    } else {
        source.size.height = pictureW / shape;
        source.origin.y = (pictureH - source.size.height) / 2;
    }
    auto* banner = engine::createWithInit<DesktopBanner>();
    banner->setTexture(texture);
    banner->setTextureRect(source);
    banner->setAnchorPoint({0, 0});
    banner->setPosition(band.origin);
    banner->setScale(band.size.width / source.size.width, band.size.height / source.size.height);
    return banner;
}

} // namespace desktop
