#pragma once
// SpriteFrame: a named rectangle of a texture (a sheet's picture), in texture pixels with the
// origin at the top-left. Main thread only.
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Texture.h"

#include <string>

namespace engine {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect, std::string name);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    const std::string& getName() const { return name_; }

    SpriteFrame(Texture* texture, const Rect& rect, std::string name);

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    std::string name_;
};

} // namespace engine
