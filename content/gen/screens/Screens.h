#pragma once
// Every other picture the game names: rooms and masks, buttons with their captions, panels with
// their questions, badges, the task icons, the diary pages, the help overlays, the title, logos
// and launch picture, the tablet frame and the tall-phone fillers (with their sheet).
#include "content/gen/common/Manifest.h"
#include "content/gen/common/Output.h"

namespace content {

void drawScreens(const Manifest& manifest, Output& out);

} // namespace content
