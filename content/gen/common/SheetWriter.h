#pragma once
// SheetWriter: packs small pictures into one sheet picture and writes it with its property list
// in the format of content/SHEETS.md. Packing is deterministic: frames are placed in the order
// given, row by row, so the same frames always give the same bytes. Any thread, one sheet each.
#include "content/gen/common/Output.h"

#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace content {

struct SheetFrame {
    std::string name;         // frame name as the game asks for it, e.g. "icon1055.png"
    cairo_surface_t* picture; // not owned; an image surface
};

struct SheetRect {
    int x = 0, y = 0, w = 0, h = 0; // pixels of the sheet picture, top-left origin
};

// Writes `picture` (e.g. "icon1-hd.png") and each of `plists` (e.g. {"icon8-hd.plist",
// "icon8.plist"}), all describing the same frames. Throws on a frame name given twice.
void writeSheet(Output& out, const std::string& picture, const std::vector<std::string>& plists,
                const std::vector<SheetFrame>& frames);

// Where writeSheet puts each frame, and the sheet's size.
std::vector<SheetRect> packSheet(const std::vector<SheetFrame>& frames, int& width, int& height);

} // namespace content
