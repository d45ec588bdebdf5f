/*
 * Reads a list of outfits and writes one picture for each, built from PNG files on disk and the
 * corners in the placements file. The girl's own pictures are loaded once and lent to every
 * outfit, while the clothes are loaded afresh for each line and handed to dressGirl as pointers. A
 * missing placement or an unreadable picture throws and ends the run, leaving the outfits already
 * written.
 */
#include "content/gen/clothes/PreviewFiles.h"

#include "content/gen/clothes/Preview.h"
#include "content/gen/common/Output.h"
#include "content/gen/common/Placements.h"
#include "dressing/ClothesPictures.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace content {

using namespace ink;

namespace {

bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

Surface load(const std::string& path)
{
    // Cairo reports a missing or broken file through the surface's status, not a null pointer, so
    // the status has to be tested before the surface is used.
    Surface s(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(path + ": not a picture");
    }
    return s;
}

// Pictures are placed by their top-right corner, so the left edge follows from the width: 100 wide
// with right at 290 gives x0 = 190.
Box boxOf(cairo_surface_t* s, int right, int top)
{
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    return {right - w, top, right, top + h};
}

render::WornArt loadItem(const std::string& dir, const std::string& id, const Placements& placements)
{
    const auto where = placements.find(id);
    if (where == placements.end()) {
        throw std::runtime_error("no placement for " + id);
    }
    render::WornArt art;
    art.id = id;
    // The category is the first digit of the id: one starting with '3' gives 3.
    art.category = id.empty() ? 0 : id[0] - '0';
    art.right = where->second.x;
    art.top = where->second.y;
    // A one-part picture wins if it exists. Otherwise the names of a three-part set are tried in
    // order up to the first one absent, so a set with only parts 1 and 2 gives two pictures.
    const std::string single = dir + "/" + ClothesPictures::worn(id, 1, 1);
    if (exists(single)) {
        art.pictures.push_back(load(single));
    } else {
        for (int part = 1; part <= 3; ++part) {
            const std::string path = dir + "/" + ClothesPictures::worn(id, 3, part);
            if (!exists(path)) {
                break;
            }
            art.pictures.push_back(load(path));
        }
    }
    if (art.pictures.empty()) {
        throw std::runtime_error("no worn picture for " + id);
    }
    for (const Surface& s : art.pictures) {
        art.boxes.push_back(boxOf(s.get(), art.right, art.top));
        art.whole = unite(art.whole, art.boxes.back());
    }
    return art;
}

} // namespace

void previewOutfits(const std::string& outfitsFile, const std::string& assetDir, const std::string& placementsFile,
                    const std::string& toDir)
{
    const Placements placements = readPlacements(placementsFile);
    const Surface bodyPic = load(assetDir + "/D_lanlan-hd.png");
    const Surface eyes = load(assetDir + "/biyan-hd.png");
    const Surface tee = load(assetDir + "/jichuchangT-hd.png");
    // BodyArt holds bare pointers, so the three surfaces above must outlive the loop.
    preview::BodyArt art{bodyPic.get(), eyes.get(), tee.get(),
                         boxOf(eyes.get(), body::kClosedEyesRight, body::kClosedEyesTop),
                         boxOf(tee.get(), body::kBaseTeeRight, body::kBaseTeeTop)};

    std::ifstream in(outfitsFile);
    if (!in) {
        throw std::runtime_error(outfitsFile + ": cannot be read");
    }
    Output out(toDir);
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        // Skipped lines do not advance n, so the file numbers count outfits, not lines of the
        // list.
        if (text.empty() || text[0] == '#') {
            continue;
        }
        std::istringstream words(text);
        std::vector<render::WornArt> items;
        bool blink = false;
        std::string id;
        while (words >> id) {
            if (id == "blink") {
                blink = true;
            } else {
                items.push_back(loadItem(assetDir, id, placements));
            }
        }
        // Pointers are taken only once items is complete, because a push_back that grows the
        // vector would move its elements and leave earlier pointers dangling.
        std::vector<const render::WornArt*> outfit;
        for (const render::WornArt& w : items) {
            outfit.push_back(&w);
        }
        const Surface girl = preview::dressGirl(art, outfit, blink);
        out.writePng("outfit" + std::to_string(++n) + ".png", girl.get());
    }
}

} // namespace content
