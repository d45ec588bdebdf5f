#pragma once
// Frame time: the constants that the scheduler, the actions and the director share.
// Time moves in frames; the headless driver advances exactly kFrameInterval a frame.
namespace engine {

constexpr float kFrameInterval = 1.0f / 60.0f;

// Sums of frame deltas drift by rounding (sixty frames of 1/60 s may add up to 0.99999999 s):
// a schedule or an action whose time is reached within this much counts as reached, so that
// "every 1.0 s" fires on the sixtieth frame and not on the sixty-first.
constexpr double kTimeEpsilon = 1e-5;

} // namespace engine
