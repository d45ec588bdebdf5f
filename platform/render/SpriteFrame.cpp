/*
 * Builds sprite frames, which hold a reference to their texture, and hands those from create() out
 * autoreleased.
 */
#include "platform/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, std::string name)
{
    return makeAutoreleased<SpriteFrame>(texture, rect, std::move(name));
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, std::string name)
    : texture_(texture), rect_(rect), name_(std::move(name))
{}

} // namespace engine
