/*
 * Turns a window size into the scales and offsets by which screens place their elements. current()
 * passes the director's size to forWindow(), which chooses the scales by the kind that kindOf()
 * finds.
 */
#include "app/Layout.h"

#include "platform/director/Director.h"

WindowKind Layout::kindOf(const engine::Size& window)
{
    if (window == engine::Size(640, 1136)) {
        return WindowKind::TallPhone;
    }
    if (window == engine::Size(768, 1024)) {
        return WindowKind::Tablet;
    }
    if (window == engine::Size(1536, 2048)) {
        return WindowKind::LargeTablet;
    }
    return WindowKind::Other;
}

Layout Layout::forWindow(const engine::Size& window)
{
    Layout layout;
    layout.width = window.width;
    layout.height = window.height;
    layout.kind = kindOf(window);
    switch (layout.kind) {
    case WindowKind::TallPhone:
    case WindowKind::Tablet: layout.sx = layout.sy = 1; break;
    case WindowKind::LargeTablet: layout.sx = layout.sy = 2; break;
    case WindowKind::Other:
        // A 320x480 window gets sx = 0.5 and sy = 480 / 960 * 0.92 = 0.46.
        layout.sx = window.width / kDesignWidth;
        layout.sy = window.height / kDesignHeight * kHeightFactor;
        break;
    }
    return layout;
}

Layout Layout::current()
{
    return forWindow(engine::Director::shared().getWinSize());
}

engine::Vec2 Layout::screenOffset() const
{
    switch (kind) {
    // Centres the design area: (768 - 640) / 2 = 64 across, and (1024 - 960) / 2 = 32 down from
    // the top; the large tablet doubles both.
    case WindowKind::Tablet: return {64, -32};
    case WindowKind::LargeTablet: return {128, -64};
    default: return {0, 0};
    }
}

engine::Vec2 Layout::pictureScale() const
{
    return {width / kDesignWidth, height / kDesignHeight * kHeightFactor};
}

engine::Vec2 Layout::statusBarScale() const
{
    if (kind == WindowKind::TallPhone) {
        return {1, 1};
    }
    // The tablets land here too: 768x1024 gives 1.2 and about 1.067, unlike its sx and sy of 1.
    return {width / kDesignWidth, height / kDesignHeight};
}
