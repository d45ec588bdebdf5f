#pragma once
// DesktopBanner: what the desktop's host shows when the game asks for its banner ("showBanner").
// On a phone the host lays its banner advertisement over the band that the game leaves empty
// under the design (the bottom 8 % of the window on every size but the three larger named ones,
// whose design fills the window or sits in a frame). The desktop fills that band with a strip of
// its own in the game's style, cut to the band's shape from the middle of the picture and drawn
// over every scene as the director's host overlay. Main thread only.
#include "platform/base/Geometry.h"
#include "platform/scene/Sprite.h"

namespace desktop {

class DesktopBanner : public engine::Sprite {
public:
    static constexpr const char* kPicture = "vestiro-banner.png";

    // The band for a window, in whole window points with the origin at the bottom-left; empty
    // when the game fills the window itself.
    static engine::Rect bandFor(const engine::Size& window);
    // The banner for the window's band; none when there is no band or no picture (logged).
    static DesktopBanner* create(const engine::Size& window);
    std::string typeName() const override { return "DesktopBanner"; }
};

} // namespace desktop
