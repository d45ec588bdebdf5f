#pragma once
// SheetWriter: packs small pictures into one sheet picture and writes it with its property list
// in the format of content/SHEETS.md. Packing is deterministic: frames are placed in the order
// given, so the same frames always give the same bytes.
#include "content/gen/common/Output.h"

#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace content {

struct SheetFrame {
    std::string name;               // frame name as the game asks for it, e.g. "icon1055.png"
    cairo_surface_t* picture;       // not owned
};

// Writes `picture` (e.g. "icon1-hd.png") and each of `plists` (e.g. {"icon8-hd.plist",
// "icon8.plist"}), all describing the same frames.
void writeSheet(Output& out, const std::string& picture, const std::vector<std::string>& plists,
                const std::vector<SheetFrame>& frames);

} // namespace content
