#pragma once
// Place: puts the node at a position at once. Main thread only.
#include "platform/actions/ActionInstant.h"
#include "platform/base/Geometry.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

    void update(float t) override;

    explicit Place(const Vec2& position) : position_(position) {}

private:
    Vec2 position_;
};

} // namespace engine
