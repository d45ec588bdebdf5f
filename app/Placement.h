#pragma once
// Placement: the rows of a screen's layout table, written as the design writes them, once for
// the screen that builds itself by them (app/ScreenKit.h) and for the content generator, which
// draws the pictures that must fit them and the help overlays that point at them. A row names a
// picture (or a button's two), a design point measured from the top-left corner of the 640x960
// design with y down, the anchor that hangs the picture there, its z-order, how it is scaled,
// and its tag. Header only, no engine types; any thread.
namespace Placement {

enum class Anchor {
    TopLeft,
    TopRight,
    Centre,
    BottomLeft,
};

enum class Scaling {
    Layout,  // by the layout scales: the point lands at (x sx, H - y sy), the picture is scaled (sx, sy)
    Uniform, // by the smaller scale s, the point too: (x s, H - y s), for what keeps its proportions
};

inline constexpr int kNoTag = -1;

struct Picture {
    const char* picture = "";
    float x = 0, y = 0;
    Anchor anchor = Anchor::TopLeft;
    int z = 0;
    Scaling scaling = Scaling::Layout;
    int tag = kNoTag;
    float stretchY = 1; // shown this many times as tall on top of the scaling
};

struct Button {
    const char* normal = "";
    const char* pressed = "";
    float x = 0, y = 0;
    Anchor anchor = Anchor::TopLeft;
    int tag = kNoTag;
};

// The anchor as a fraction of the picture's size from its bottom-left corner (y up).
constexpr float anchorX(Anchor anchor)
{
    return anchor == Anchor::TopRight ? 1.0f : anchor == Anchor::Centre ? 0.5f : 0.0f;
}
constexpr float anchorY(Anchor anchor)
{
    return anchor == Anchor::Centre ? 0.5f : anchor == Anchor::BottomLeft ? 0.0f : 1.0f;
}

} // namespace Placement
