/*
 * Draws a node and its subtree under a clip rectangle, which is carried into window space anew on
 * each visit.
 */
#include "platform/scene/ClippingNode.h"

#include "platform/render/Renderer.h"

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

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWindow)
{
    if (!isVisible()) {
        return;
    }
    const Affine toWindow = parentToWindow * nodeToParentTransform();
    // A hidden node has returned before this push, so each push here meets its pop below.
    renderer.pushClip(toWindow.applyToRect(clipRect_));
    Node::visit(renderer, parentToWindow);
    renderer.popClip();
}

} // namespace engine
