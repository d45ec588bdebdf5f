#include "platform/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect PixelRect::intersection(const PixelRect& o) const
{
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    if (x1 <= x0 || y1 <= y0) {
        return {};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::united(const PixelRect& o) const
{
    // Joined as it stands, an empty rectangle at 0,0 would stretch the result to the top-left
    // corner.
    if (o.empty()) {
        return *this;
    }
    if (empty()) {
        return o;
    }
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

static bool sameAffine(const Affine& p, const Affine& q)
{
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

bool DrawCommand::operator==(const DrawCommand& o) const
{
    // The texture is told by its content serial: a texture made at a freed one's address, or the
    // same texture with other pixels, has another.
    return kind == o.kind && contentSerial == o.contentSerial && source == o.source &&
           sameAffine(transform, o.transform) && quad == o.quad && color == o.color && flipX == o.flipX &&
           flipY == o.flipY && blend == o.blend && clip == o.clip;
}

PixelRect DrawCommand::bounds(int height) const
{
    // The destination's width is not known here, so a very large one stands in; the renderer cuts
    // it to the frame.
    if (kind == Kind::Clear) {
        return {0, 0, 1 << 24, height};
    }
    const Rect box = transform.applyToRect(Rect(0, 0, quad.width, quad.height));
    const int x0 = int(std::floor(box.minX())) - 1;
    const int x1 = int(std::ceil(box.maxX())) + 1;
    // The y axis turns over: with height 960, a box from y 10 to 20 gives y0 939 and y1 951,
    // margin included.
    const int y0 = int(std::floor(float(height) - box.maxY())) - 1;
    const int y1 = int(std::ceil(float(height) - box.minY())) + 1;
    PixelRect rect{x0, y0, x1 - x0, y1 - y0};
    return clip ? rect.intersection(*clip) : rect;
}

bool DrawCommand::hides(const PixelRect& area, int height) const
{
    if (kind == Kind::Clear) {
        return true;
    }
    if (blend || std::fabs(transform.b) > 1e-6f || std::fabs(transform.c) > 1e-6f) {
        return false;
    }
    // The software renderers cut an unturned quad's start and size (y down) to whole pixels; a
    // graphics processor's (SDL's, in a window) covers the pixels whose centres lie inside it. The
    // quad hides only what it covers either way.
    const Rect box = transform.applyToRect(Rect(0, 0, quad.width, quad.height));
    const float top = float(height) - box.maxY();
    const PixelRect cut{int(box.minX()), int(top), int(box.size.width), int(box.size.height)};
    const int x0 = int(std::ceil(box.minX() - 0.5f)), y0 = int(std::ceil(top - 0.5f));
    const PixelRect centres{x0, y0, int(std::ceil(box.maxX() - 0.5f)) - x0,
                            int(std::ceil(top + box.size.height - 0.5f)) - y0};
    PixelRect drawn = cut.intersection(centres);
    if (clip) {
        drawn = drawn.intersection(*clip);
    }
    return drawn.intersection(area) == area;
}

} // namespace engine
