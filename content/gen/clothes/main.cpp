// content_clothes: fills the asset folder with the heroine (body, closed eyes, base T-shirt),
// every item's worn pictures, card pictures and icon sheets, and the other characters; writes
// where every item lands to the placements file.
//   content_clothes --content DIR --out DIR --placements FILE
// To look at outfits made from the generated files (not part of the build):
//   content_clothes --preview OUTFITS --out ASSETS --placements FILE --to DIR
// OUTFITS is a text file with one outfit a line, clothes ids separated by spaces ("blink" shows
// the closed eyes); DIR receives outfit1.png, outfit2.png, ...
#include "content/gen/clothes/Clothes.h"
#include "content/gen/clothes/PreviewFiles.h"
#include "content/gen/common/Arguments.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    try {
        const content::Arguments args(argc, argv);
        if (args.has("preview")) {
            args.allowOnly({"preview", "out", "placements", "to"});
            content::previewOutfits(args.get("preview"), args.require("out"), args.require("placements"),
                                    args.require("to"));
            return 0;
        }
        args.allowOnly({"content", "out", "placements"});
        const content::Manifest manifest = content::loadManifest(args.require("content"));
        content::Output out(args.require("out"));
        const content::Placements placements = content::drawClothes(manifest, out);
        content::drawCharacters(manifest, out);
        content::writePlacements(args.require("placements"), placements);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content_clothes: %s\n", e.what());
        return 1;
    }
    return 0;
}
