#pragma once
// GestureLayer: the base of the paged screens (wardrobe category menu and pages, task list,
// diary). An invisible colour layer that tells, when a touch ends, whether it was a swipe to the
// left, a swipe to the right or neither: only the horizontal travel from where the touch began
// counts, truncated to whole points, and 30 points or more make a swipe. It registers for no
// touches itself: a screen that uses swipes registers its own targeted handler and calls the two
// handlers below from its own (touch began first, touch ended before it reads the direction).
// Main thread only.
#include "platform/scene/LayerColor.h"

class GestureLayer : public engine::LayerColor {
public:
    enum Direction {
        kSwipeLeft = 0,
        kSwipeRight = 1,
        kNoSwipe = 2,
    };
    static constexpr int kSwipeDistance = 30; // points of horizontal travel

    static GestureLayer* create();
    bool init() override;
    std::string typeName() const override { return "GestureLayer"; }

    bool onTouchBegan(engine::Touch* touch) override; // claims every touch
    void onTouchEnded(engine::Touch* touch) override;

    int getDirection() const { return direction_; } // of the last touch that ended
    const engine::Vec2& getStartPoint() const { return startPoint_; }
    const engine::Vec2& getEndPoint() const { return endPoint_; }

    // The direction of a touch that travelled `dx` points horizontally.
    static int directionOf(float dx);

private:
    engine::Vec2 startPoint_; // drawing coordinates, origin bottom-left
    engine::Vec2 endPoint_;
    int direction_ = kNoSwipe;
};
