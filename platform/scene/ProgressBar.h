#pragma once
// ProgressBar: shows part of a sprite's picture as a bar. The mid-point is where the bar grows
// from (0, y: from the left; 1, y: from the right) and the change rate which axes it grows on
// ((1, 0): horizontally, the whole height always shown). The percentage (0 to 100, clamped)
// is how much is shown. Content size is the sprite's; the anchor is the centre by default.
// Main thread only.
#include "platform/scene/Sprite.h"

namespace engine {

class ProgressBar : public Node {
public:
    static ProgressBar* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);
    std::string typeName() const override { return "ProgressBar"; }
    void describe(NodeInfo& info) const override;

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return rate_; }
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // The part of the content shown now, in the bar's own space.
    Rect shownRect() const;

    void draw(Renderer& renderer, const Affine& nodeToWindow) override;

    ProgressBar();

private:
    RefPtr<Sprite> sprite_;
    Vec2 midpoint_{0, 0.5f};
    Vec2 rate_{1, 0};
    float percentage_ = 0;
};

} // namespace engine
