/*
 * Owns an off-screen render target and a child sprite that shows it, so the picture appears
 * through the ordinary visit of children. begin() pushes the target on the renderer and end() pops
 * it. The flag begun_ pairs them: when begin() could not push, end() pops nothing. Reading back
 * goes through the renderer too, either into the caller's buffer or into pixels_ on the way to a
 * JPEG file.
 */
#include "platform/scene/RenderTexture.h"

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/render/ImageIO.h"
#include "platform/render/Renderer.h"

#include <cassert>

namespace engine {

namespace {

// Shared by all render textures, so the message appears once and not for each of them.
bool reportedNoRenderer = false;

} // namespace

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture()
{
    assert(!begun_ && "a render texture destroyed between begin() and end()");
}

RenderTexture* RenderTexture::create(int width, int height)
{
    RenderTexture* texture = makeAutoreleased<RenderTexture>();
    return texture->initWithSize(width, height) ? texture : nullptr;
}

bool RenderTexture::initWithSize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        return false;
    }
    width_ = width;
    height_ = height;
    setContentSize(Size(float(width), float(height)));
    Renderer* renderer = Renderer::shared();
    if (!renderer) {
        if (!reportedNoRenderer) {
            reportedNoRenderer = true;
            log("RENDER: no renderer, render textures draw nothing");
        }
        // Still a success: the node exists with its size, but getTexture() and getSprite() return
        // null, which callers must expect.
        return true;
    }
    texture_ = renderer->createRenderTarget(width, height);
    if (!texture_) {
        log("RENDER: no render target of %d x %d", width, height);
        return true;
    }
    sprite_ = Sprite::createWithTexture(texture_.get());
    // A sprite's default anchor is its centre, which would put the picture's middle on this node's
    // corner.
    sprite_->setAnchorPoint({0, 0});
    addChild(sprite_.get());
    return true;
}

void RenderTexture::begin()
{
    assert(!begun_ && "RenderTexture::begin twice: probably a missing end()");
    Renderer* renderer = Renderer::shared();
    if (begun_ || !renderer || !texture_) {
        return;
    }
    renderer->pushTarget(*texture_);
    begun_ = true;
}

void RenderTexture::beginWithClear(const Color4B& color)
{
    begin();
    // Clearing without a pushed target would wipe whatever the renderer is drawing into.
    if (begun_) {
        Renderer::shared()->clearTarget(color);
    }
}

void RenderTexture::clear(const Color4B& color)
{
    beginWithClear(color);
    end();
}

void RenderTexture::end()
{
    if (!begun_) {
        return;
    }
    // Reset even if the renderer has gone by now, so that the destructor's check holds.
    begun_ = false;
    if (Renderer* renderer = Renderer::shared()) {
        renderer->popTarget();
    }
}

bool RenderTexture::readPixels(std::vector<std::uint8_t>& rgba)
{
    Renderer* renderer = Renderer::shared();
    if (!renderer || !texture_ || !renderer->readPixels(*texture_, rgba)) {
        log("RENDER: the picture cannot be read");
        return false;
    }
    return true;
}

bool RenderTexture::saveToFile(const std::string& path)
{
    Renderer* renderer = Renderer::shared();
    if (!renderer || !texture_) {
        log("RENDER: no picture to save as %s", path.c_str());
        return false;
    }
    if (!renderer->readPixels(*texture_, pixels_)) {
        log("RENDER: the picture for %s cannot be read", path.c_str());
        return false;
    }
    // No separator is added, so the writable path has to end with one.
    const std::string full = path.starts_with("/") ? path : FileUtils::shared().getWritablePath() + path;
    return saveJpeg(full, pixels_, width_, height_);
}

} // namespace engine
