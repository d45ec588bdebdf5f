#pragma once
// Pictures made by tests: a w x h picture of one colour, as RGBA bytes top row first (the
// layout savePng and the renderer's read-backs use).
#include "platform/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace testsupport {

inline std::vector<std::uint8_t> solid(int w, int h, engine::Color4B c)
{
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
    return rgba;
}

} // namespace testsupport
