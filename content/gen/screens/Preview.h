#pragma once
// Preview: lays every screen of the layout out as the game places its pictures, from the
// pictures in an asset folder (those of the clothes program too, when they are there), into
// PNGs to be looked at: one per screen, plus the tablet frame over the main screen and the
// tall phone with a filler. A tool for whoever changes the pictures; the build does not run
// it and nothing it writes is an asset.
#include <string>

namespace content::screens {

void writePreviews(const std::string& assetDir, const std::string& previewDir);

} // namespace content::screens
