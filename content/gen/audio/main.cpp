// content_sounds: fills the asset folder with the interface sounds, the jingles, the title
// music and the dialogue voices.
//   content_sounds --content DIR --out DIR
#include "content/gen/audio/Sounds.h"
#include "content/gen/common/Arguments.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    try {
        const content::Arguments args(argc, argv);
        args.allowOnly({"content", "out"});
        const content::Manifest manifest = content::loadManifest(args.require("content"));
        content::Output out(args.require("out"));
        content::makeSounds(manifest, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
