/*
 * Computes rotations, inverses and bounding boxes for the 2-D affine transforms the header
 * declares, each as a new value that leaves its inputs unchanged.
 */
#include "platform/base/Geometry.h"

#include <cmath>

namespace engine {

Affine Affine::rotationClockwise(float degrees)
{
    const float radians = degrees * 3.14159265358979323846f / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // Clockwise on screen with y up: a positive angle turns +x towards -y.
    Affine t;
    t.a = cs;
    t.b = -sn;
    t.c = sn;
    t.d = cs;
    return t;
}

Affine Affine::inverse() const
{
    const float det = a * d - b * c;
    // A scale of 0 on one axis flattens the plane and has no inverse; the identity stands in for a
    // division by zero.
    if (det == 0) {
        return identity();
    }
    const float inv = 1.0f / det;
    Affine r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The shift is undone in the inverted axes: a scale of 2 with tx 6 gives -12 / 4 = -3.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect Affine::applyToRect(const Rect& r) const
{
    const Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                             apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
