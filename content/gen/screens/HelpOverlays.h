#pragma once
// HelpOverlays: the three first-visit help pictures. Each is a full 640x960 overlay, mostly
// see-through, that rings the real buttons of its screen (taken from the screens' layout) and
// points at them with arrows from short notes. The notes are data so that the layout checks
// can see that no note hides another or the button it explains. The screens draw their time
// bar (the top 60 points) over the overlay, so notes stay below it.
#include "content/gen/common/Draw.h"

#include <string>
#include <vector>

namespace content::screens {

struct HelpNote {
    std::string text;
    draw::Box plate;    // where the note sits, in design points
    std::string target; // the picture it points at on its screen, or "" for none
};

struct HelpOverlay {
    std::string picture; // the overlay's asset name
    std::string screen;  // the screen layout it explains (Layout.h)
    std::vector<HelpNote> notes;
};

const std::vector<HelpOverlay>& helpOverlays();

} // namespace content::screens
