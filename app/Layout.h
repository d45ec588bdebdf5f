#pragma once
// Layout: how a screen laid out for the 640x960 portrait design fits the window. The game knows
// four window sizes, told apart by exact equality of the size in points: the base phone
// 640x960 (the design itself), the tall phone 640x1136, the tablet 768x1024 and the large
// tablet 1536x2048. A design point (x, y), measured from the design's top-left corner, is placed
// at (x * sx, H - y * sy) and screen elements are scaled by (sx, sy). Every size but the three
// larger named ones uses sx = W/640 and sy = H/960 * 0.92 (the base phone gives 1 and 0.92);
// the tall phone and the tablet use 1 and 1, the large tablet 2 and 2. On the two tablets the
// scene builder shifts the screen layer by the screen offset so that the design area sits in the
// window inside the decorative frame.
// Each screen computes its layout when it is created, from the director's window size.
#include "platform/base/Geometry.h"

enum class WindowKind {
    Other,       // any size not named below, including the base phone 640x960
    TallPhone,   // 640x1136
    Tablet,      // 768x1024
    LargeTablet, // 1536x2048
};

struct Layout {
    static constexpr float kDesignWidth = 640;
    static constexpr float kDesignHeight = 960;
    // The design, hung from the window's top, fills 92 % of its height and leaves a band at the
    // bottom empty.
    static constexpr float kHeightFactor = 0.92f;

    float width = kDesignWidth;   // W, window width in points
    float height = kDesignHeight; // H
    float sx = 1;
    float sy = kHeightFactor;
    WindowKind kind = WindowKind::Other;

    static WindowKind kindOf(const engine::Size& window);
    static Layout forWindow(const engine::Size& window);
    static Layout current(); // for the director's window size

    bool isTallPhone() const { return kind == WindowKind::TallPhone; }
    bool isTablet() const { return kind == WindowKind::Tablet; }
    bool isLargeTablet() const { return kind == WindowKind::LargeTablet; }
    bool isAnyTablet() const { return isTablet() || isLargeTablet(); }

    // Where the scene builder puts the screen layer: (64, -32) on the tablet, (128, -64) on the
    // large tablet, the origin elsewhere.
    engine::Vec2 screenOffset() const;
    // A design point, measured from the top-left of the 640x960 design, in layer coordinates.
    engine::Vec2 design(float x, float y) const { return {x * sx, height - y * sy}; }
    // The smaller of the two scales, for things that must keep their proportions (the girl).
    float uniformScale() const { return sx < sy ? sx : sy; }

    // The scales before the named sizes' overrides, W/640 and H/960 * 0.92 on every size: the
    // title's launch picture and maker's logo are drawn with them.
    engine::Vec2 pictureScale() const;
    // The status bar's own rule: W/640 and H/960, without the 0.92 (its strip is measured from
    // the window's top, not laid out in the design); 1 and 1 on the tall phone.
    engine::Vec2 statusBarScale() const;
};
