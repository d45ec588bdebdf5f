// content_check: does the generated asset folder hold everything the game asks for, at sizes
// that fit its layout? One line per problem and status 1, or a summary and status 0.
//   content_check --content DIR --out DIR [--partial] [--contact-sheets DIR]
// --partial reports the problems without failing (the build passes it while some generator
// programs do not exist yet); --contact-sheets also lays every picture out on pages in DIR.
#include "content/gen/check/Checks.h"
#include "content/gen/check/ContactSheets.h"
#include "content/gen/common/Arguments.h"
#include "content/gen/common/Manifest.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    try {
        const content::Arguments args(argc, argv, {"partial"});
        args.allowOnly({"content", "out", "partial", "contact-sheets"});
        const std::string contentDir = args.require("content");
        const content::Manifest manifest = content::loadManifest(contentDir);
        const content::AssetFolder assets(args.require("out"));
        const auto names = content::readRequiredNames(contentDir + "/required-assets.txt");

        content::Checker checker(manifest, assets);
        checker.runAll(names);
        const auto& problems = checker.problems();

        if (args.has("contact-sheets")) {
            const int pages = content::writeContactSheets(assets, args.get("contact-sheets"));
            std::printf("content_check: %d contact sheets in %s\n", pages, args.get("contact-sheets").c_str());
        }
        if (args.has("partial")) {
            // Some pictures may be still to come: say how far the folder is, without the flood.
            const std::size_t shown = problems.size() < 20 ? problems.size() : 20;
            for (std::size_t i = 0; i < shown; ++i) {
                std::printf("content_check: %s\n", problems[i].c_str());
            }
            std::printf("content_check: %zu problems (reported, not failing)\n", problems.size());
            return 0;
        }
        for (const std::string& problem : problems) {
            std::fprintf(stderr, "content_check: %s\n", problem.c_str());
        }
        if (!problems.empty()) {
            std::fprintf(stderr, "content_check: %zu problems\n", problems.size());
            return 1;
        }
        std::printf("content_check: %zu required names, %zu items, %zu tasks: all present and in place\n", names.size(),
                    manifest.clothes.size(), manifest.tasks.size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "content_check: %s\n", error.what());
        return 1;
    }
}
