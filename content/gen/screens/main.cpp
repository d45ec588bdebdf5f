// content_screens: draws every interface picture into the asset folder.
//   content_screens --content DIR --out DIR [--preview DIR]
// --preview also lays the screens out as the game places their pictures (reading whatever the
// asset folder holds, the clothes program's pictures included) into DIR, to be looked at.
#include "content/gen/common/Manifest.h"
#include "content/gen/common/Output.h"
#include "content/gen/screens/Preview.h"
#include "content/gen/screens/Screens.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    std::string contentDir, outDir, previewDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && arg == "--content")
            contentDir = argv[++i];
        else if (i + 1 < argc && arg == "--out")
            outDir = argv[++i];
        else if (i + 1 < argc && arg == "--preview")
            previewDir = argv[++i];
        else {
            std::fprintf(stderr, "usage: content_screens --content DIR --out DIR [--preview DIR]\n");
            return 2;
        }
    }
    if (contentDir.empty() || outDir.empty()) {
        std::fprintf(stderr, "usage: content_screens --content DIR --out DIR [--preview DIR]\n");
        return 2;
    }
    try {
        const content::Manifest manifest = content::loadManifest(contentDir);
        content::Output out(outDir);
        content::drawScreens(manifest, out);
        if (!previewDir.empty())
            content::screens::writePreviews(outDir, previewDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content_screens: %s\n", e.what());
        return 1;
    }
    return 0;
}
