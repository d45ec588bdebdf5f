/*
 * Keeps a texture, a rectangle within it and the content size together, and draws that rectangle
 * with the node's colour and opacity. The create functions return null when their init fails.
 * Setting a picture by file, texture or frame goes through setTextureRect(), which keeps the
 * content size equal to the rectangle. Alongside, frameName_ remembers the sheet frame, and
 * imageName() prefers it to the texture's file name.
 */
#include "platform/scene/Sprite.h"

#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace engine {

Sprite::Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create()
{
    return createWithInit<Sprite>();
}

Sprite* Sprite::create(const std::string& file)
{
    Sprite* sprite = makeAutoreleased<Sprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    return createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        return nullptr;
    }
    Sprite* sprite = makeAutoreleased<Sprite>();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    if (!texture) {
        return nullptr;
    }
    return createWithTexture(texture, Rect(0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh())));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect)
{
    if (!texture) {
        return nullptr;
    }
    Sprite* sprite = makeAutoreleased<Sprite>();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

bool Sprite::init()
{
    return true;
}

bool Sprite::initWithFile(const std::string& file)
{
    Texture* texture = TextureCache::shared().addImage(file); // logs a missing picture
    if (!texture) {
        return false;
    }
    return initWithTexture(texture, Rect(0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh())));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        return false;
    }
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect)
{
    if (!texture) {
        return false;
    }
    texture_ = texture;
    // A name left from an earlier frame would make imageName() report the wrong picture.
    frameName_.clear();
    setTextureRect(rect);
    return true;
}

void Sprite::describe(NodeInfo& info) const
{
    Node::describe(info);
    info.image = imageName();
}

void Sprite::setTexture(Texture* texture)
{
    // One positive side is enough to count as a rectangle. A sprite showing 64 x 64 keeps that
    // area when given a 128 x 128 texture, and its content size stays too.
    const bool hadRect = rect_.size.width > 0 || rect_.size.height > 0;
    texture_ = texture;
    frameName_.clear();
    // A null texture leaves the rectangle in place, so a texture set later is shown through the
    // old one.
    if (texture && !hadRect) {
        setTextureRect(Rect(0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh())));
    }
}

void Sprite::setTextureRect(const Rect& rect)
{
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    // No frame means no change: the current picture stays.
    if (!frame) {
        return;
    }
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
    frameName_ = frame->getName();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    // Compares the area shown, not the name, so two frames with the same texture and rectangle
    // both count as displayed.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

std::string Sprite::imageName() const
{
    if (!frameName_.empty()) {
        return frameName_;
    }
    return texture_ ? texture_->fileName() : std::string();
}

void Sprite::draw(Renderer& renderer, const Affine& nodeToWindow)
{
    if (!texture_ || getOpacity() == 0 || rect_.size.width <= 0 || rect_.size.height <= 0) {
        return;
    }
    const Color3B& c = getColor();
    // The drawn size is the content size, so setting that after the rectangle stretches the
    // picture.
    renderer.drawTexture(*texture_, rect_, nodeToWindow, getContentSize(), {c.r, c.g, c.b, getOpacity()},
                         flipX_, flipY_);
}

} // namespace engine
