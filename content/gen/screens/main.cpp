// content_screens: draws every interface picture into the asset folder.
//   content_screens --content DIR --out DIR [--preview DIR]
// --preview also lays the screens out as the game places their pictures (reading whatever the
// asset folder holds, the clothes program's pictures included) into DIR, to be looked at.
#include "content/gen/common/Arguments.h"
#include "content/gen/common/Manifest.h"
#include "content/gen/common/Output.h"
#include "content/gen/screens/Preview.h"
#include "content/gen/screens/Screens.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    try {
        const content::Arguments args(argc, argv);
        args.allowOnly({"content", "out", "preview"});
        const content::Manifest manifest = content::loadManifest(args.require("content"));
        content::Output out(args.require("out"));
        content::drawScreens(manifest, out);
        if (args.has("preview"))
            content::screens::writePreviews(args.get("out"), args.get("preview"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content_screens: %s\n", e.what());
        return 1;
    }
    return 0;
}
