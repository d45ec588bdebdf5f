// content_sounds: fills the asset folder with the interface sounds, the jingles, the title
// music, the dialogue voices and the fonts with their table.
//   content_sounds --content DIR --out DIR
#include "content/gen/audio/Sounds.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    std::string contentDir, outDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--content") == 0) {
            contentDir = argv[i + 1];
        } else if (std::strcmp(argv[i], "--out") == 0) {
            outDir = argv[i + 1];
        } else {
            std::fprintf(stderr, "content_sounds: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (contentDir.empty() || outDir.empty()) {
        std::fprintf(stderr, "usage: content_sounds --content DIR --out DIR\n");
        return 2;
    }
    try {
        const content::Manifest manifest = content::loadManifest(contentDir);
        content::Output out(outDir);
        content::makeSounds(manifest, out);
        content::installFonts(out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
