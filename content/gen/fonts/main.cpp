// content_fonts: the font table and its fonts, cut down to what the game can draw, after the
// data files exist (their texts are part of it).
//   content_fonts --content DIR --out DIR --sources DIR
// --sources is the game's source tree; the code's own texts are read from its game folders.
#include "content/gen/common/Arguments.h"
#include "content/gen/fonts/Fonts.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    try {
        const content::Arguments args(argc, argv);
        args.allowOnly({"content", "out", "sources"});
        const std::string sources = args.require("sources");
        content::Output out(args.require("out"));
        std::vector<std::string> folders;
        // The game's folders; one not written yet holds no text.
        for (const char* folder : {"app", "data", "dressing", "wardrobe", "tasks", "diary", "help", "bridge"}) {
            if (std::filesystem::is_directory(sources + "/" + folder)) {
                folders.push_back(sources + "/" + folder);
            }
        }
        content::installFonts(out, content::drawableCharacters(out.folder(), folders));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content_fonts: %s\n", e.what());
        return 1;
    }
    return 0;
}
