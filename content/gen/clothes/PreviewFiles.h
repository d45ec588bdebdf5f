#pragma once
// Outfit previews from the generated files: the girl dressed as the dressing room stacks her,
// read back from the asset folder and the placements file exactly as the game would read them.
// A tool for looking at the clothes; nothing here is an asset.
#include <string>
#include <vector>

namespace content {

// One outfit a line of `outfitsFile` (ids separated by spaces, "blink" for closed eyes), each
// written to `toDir` as outfitN.png. Throws naming the first picture or id it cannot find.
void previewOutfits(const std::string& outfitsFile, const std::string& assetDir, const std::string& placementsFile,
                    const std::string& toDir);

} // namespace content
