// content_data: the pristine data files and the asset tables, from the manifest and the
// placements the clothes drawing measured; then the grading check. Fails (status 1) with one
// line per problem when the manifest or the placements break what the game relies on.
//   content_data --content DIR --out DIR [--placements FILE] [--report]
// --report prints every task's best outfit and its warned-against outfit with their scores.
#include "content/gen/common/Arguments.h"
#include "content/gen/common/Grading.h"
#include "content/gen/common/Manifest.h"
#include "content/gen/common/Output.h"
#include "content/gen/common/Placements.h"
#include "content/gen/data/DataFiles.h"

#include <cstdio>
#include <exception>

namespace {

void report(const content::Manifest& manifest)
{
    std::vector<const content::ClothesItem*> everything;
    for (const content::ClothesItem& item : manifest.clothes) {
        everything.push_back(&item);
    }
    for (const content::TaskDef& task : manifest.tasks) {
        const content::Outfit best = content::bestOutfit(everything, task);
        const content::Outfit warned = content::bestOutfit(everything, task, content::OutfitRule::WarnedAgainst);
        std::printf("task %3d %-12s best %6.1f %s  [%s]\n         warned %6.1f %s  [%s]\n", task.index,
                    task.title.c_str(), best.score, content::rankLetter(best.score), best.describe(task).c_str(),
                    warned.score, content::rankLetter(warned.score), warned.describe(task).c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const content::Arguments args(argc, argv, {"report"});
        args.allowOnly({"content", "out", "placements", "report"});
        const content::Manifest manifest = content::loadManifest(args.require("content"));
        content::Output out(args.require("out"));

        content::Placements placements;
        std::vector<std::string> problems;
        if (args.has("placements")) {
            placements = content::readPlacements(args.get("placements"));
            problems = content::checkPlacements(manifest, placements);
        } else {
            std::printf(
                "content_data: no placements given (the clothes are not drawn yet); using stand-in "
                "positions\n");
            placements = content::standInPlacements(manifest);
        }
        content::writeDataFiles(manifest, placements, out);

        if (args.has("report")) {
            report(manifest);
        }
        for (const std::string& problem : content::checkGameIds(manifest)) {
            problems.push_back(problem);
        }
        for (const std::string& problem : content::checkGrading(manifest)) {
            problems.push_back(problem);
        }
        for (const std::string& problem : problems) {
            std::fprintf(stderr, "content_data: %s\n", problem.c_str());
        }
        if (!problems.empty()) {
            std::fprintf(stderr, "content_data: %zu problems\n", problems.size());
            return 1;
        }
        std::printf("content_data: %zu items, %zu tasks, %zu award-only items\n", manifest.clothes.size(),
                    manifest.tasks.size(), manifest.awards.size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "content_data: %s\n", error.what());
        return 1;
    }
}
