/*
 * Holds the surface size with a separate flag, so even a size of zero counts as set.
 */
#include "platform/app/DrawingView.h"

namespace engine {

DrawingView& DrawingView::shared()
{
    static DrawingView view;
    return view;
}

void DrawingView::setFrameSize(float width, float height)
{
    frameSize_ = Size(width, height);
    hasFrame_ = true;
}

void DrawingView::reset()
{
    frameSize_ = Size();
    hasFrame_ = false;
}

} // namespace engine
