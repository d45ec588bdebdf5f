#pragma once
// Placements: where each item's pictures go on the heroine and on the description card, as the
// clothes drawing measured them. The clothes program writes them to a file in the build tree
// (one "id x y cardX cardY cardScale" a line, sorted by id); the data program reads it to fill
// the catalogue's "position", "desPosition" and "scale".
#include <map>
#include <string>

namespace content {

// In the 640x960 design space, origin top-left, y down.
struct ItemPlacement {
    int x = 0, y = 0;         // "position": top-right corner of every worn picture
    int cardX = 0, cardY = 0; // "desPosition": where the card picture's anchor goes
    float cardScale = 1.0f;   // "scale" of the card picture
};

using Placements = std::map<std::string, ItemPlacement>;

void writePlacements(const std::string& path, const Placements& placements); // throws on failure
Placements readPlacements(const std::string& path);                          // throws on failure

} // namespace content
