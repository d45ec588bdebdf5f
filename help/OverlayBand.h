#pragma once
// OverlayBand: the rest of an overlay's dimming on the tall phone. An overlay's picture (a help
// overlay, the offer-wall panel's mask) covers the 640x960 design, which on a 640x1136 window
// stops 176 points above the bottom, where the scene's filler lies; on the main screen and the
// wardrobe page the filler is drawn over the screen and so over any overlay inside it. The band
// carries the picture's own wash (its bottom row, stretched) from the picture's lower edge down
// to the window's bottom, in the overlay's scene above the filler, for as long as it is shown.
// Other sizes need none: the tablets' frame is never dimmed, and the phones' bottom band is the
// host's banner. Main thread only.
#include "platform/scene/Sprite.h"

class OverlayBand : public engine::Sprite {
public:
    // Above the filler (10), under the status bar (50).
    static constexpr int kZOrder = 11;

    // Adds a band under `picture` to the scene that holds it, when the window is the tall phone
    // and the picture stops above the window's bottom; none otherwise. The caller removes it
    // (removeFromParent) when the overlay goes.
    static OverlayBand* addUnder(engine::Sprite* picture);
    std::string typeName() const override { return "OverlayBand"; }
};
