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

#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <string>

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strncmp(argv[i], "--", 2) != 0) {
            std::fprintf(stderr, "content_clothes: unexpected %s\n", argv[i]);
            return 2;
        }
        options[argv[i] + 2] = argv[i + 1];
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "content_clothes: %s needs a value\n", argv[argc - 1]);
        return 2;
    }
    for (const auto& [name, value] : options) {
        if (name != "content" && name != "out" && name != "placements" && name != "preview" && name != "to") {
            std::fprintf(stderr, "content_clothes: unknown option --%s\n", name.c_str());
            return 2;
        }
    }
    try {
        if (options.count("preview")) {
            if (!options.count("out") || !options.count("placements") || !options.count("to")) {
                std::fprintf(stderr, "usage: content_clothes --preview OUTFITS --out ASSETS --placements FILE --to DIR\n");
                return 2;
            }
            content::previewOutfits(options["preview"], options["out"], options["placements"], options["to"]);
            return 0;
        }
        if (!options.count("content") || !options.count("out") || !options.count("placements")) {
            std::fprintf(stderr, "usage: content_clothes --content DIR --out DIR --placements FILE\n");
            return 2;
        }
        const content::Manifest manifest = content::loadManifest(options["content"]);
        content::Output out(options["out"]);
        const content::Placements placements = content::drawClothes(manifest, out);
        content::drawCharacters(manifest, out);
        content::writePlacements(options["placements"], placements);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content_clothes: %s\n", e.what());
        return 1;
    }
    return 0;
}
