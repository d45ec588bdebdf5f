/*
 * Makes an autoreleased node that keeps its rectangle as given, for drawingClip() to hand out when
 * drawing.
 */
#include "platform/scene/ClippingNode.h"

namespace engine {

ClippingNode::ClippingNode() = default;

ClippingNode* ClippingNode::create(const Rect& clipRect)
{
    ClippingNode* node = makeAutoreleased<ClippingNode>();
    return node->initWithRect(clipRect) ? node : nullptr;
}

bool ClippingNode::initWithRect(const Rect& clipRect)
{
    clipRect_ = clipRect;
    return true;
}

} // namespace engine
