#pragma once
// DrawingView: the host's drawing surface as the game sees it: its frame size in points. The
// host sets the size when its surface is first made; the game hands the view to the director
// when it launches, so "the director has no drawing view yet" means "first surface of this
// process". One view per process. Main thread only.
#include "platform/base/Geometry.h"

namespace engine {

class DrawingView {
public:
    static DrawingView& shared();

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    bool hasFrame() const { return hasFrame_; }
    void reset(); // no frame again (tests)

private:
    Size frameSize_;
    bool hasFrame_ = false;
};

} // namespace engine
