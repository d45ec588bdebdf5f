#pragma once
// ContactSheets: every generated picture, and every frame of every sheet, laid out on a few
// large PNG pages with its name under it, on a checkerboard that shows transparency, so the
// whole asset folder can be looked at in one go. Pages go by kind: clothes, icons, portraits,
// screens. For people, not for the game: written into a folder of the build tree.
#include "content/gen/check/Checks.h"

#include <string>

namespace content {

// Returns the number of pages written into `folder` (created when missing).
int writeContactSheets(const AssetFolder& assets, const std::string& folder);

} // namespace content
