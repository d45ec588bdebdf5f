/*
 * Sorts the pictures and sheet frames of an asset folder into named kinds and draws each kind on
 * pages of 120 captioned cells. Files are listed by name, turned into entries that carry a
 * caption, a picture file and perhaps a rectangle in it, and cut into runs of one page each. The
 * page writer decodes a picture the first time an entry asks for it and keeps it in a map the
 * caller owns. The caller must destroy those surfaces after the page is written and before it
 * empties the map.
 */
#include "content/gen/check/ContactSheets.h"

#include "content/gen/common/Output.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <dirent.h>
#include <map>
#include <vector>

namespace content {

namespace {

constexpr int kCell = 200;   // picture area of a cell
constexpr int kCaption = 28; // caption below it
constexpr int kColumns = 12;
constexpr int kRows = 10;

struct Entry {
    std::string caption;
    std::string file;              // the picture
    // The default width of -1 marks a plain picture; writePage swaps it for the full size once the
    // file is decoded.
    SheetRect frame{0, 0, -1, -1}; // the part of it, or the whole picture when w < 0
};

bool endsWith(const std::string& text, const std::string& tail)
{
    // The length test comes first because text.size() - tail.size() would wrap round for a text
    // shorter than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A folder that cannot be opened gives an empty list, not an error. The names are sorted because
// readdir promises no order, and page contents would otherwise differ between machines. Entries
// such as "." come along too; the caller's suffix tests drop them.
std::vector<std::string> listFolder(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            names.emplace_back(entry->d_name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string kindOf(const std::string& name)
{
    // A leading digit from 1 to 8, or D followed by one, means clothes: "D3-hd.png" goes there,
    // while "9.png" and "D.png" go to the screens.
    if (!name.empty() && name[0] >= '1' && name[0] <= '8') {
        return "clothes";
    }
    if (name.size() > 1 && name[0] == 'D' && name[1] >= '1' && name[1] <= '8') {
        return "clothes";
    }
    return "screens";
}

void drawChecker(cairo_t* cr, double x, double y, double w, double h)
{
    // The squares are drawn whole and the clip trims them: across a width of 196 there are twenty
    // columns, the last cut to 6 units. The restore lifts the clip again.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 10 < h; ++j) {
        for (int i = 0; i * 10 < w; ++i) {
            const double grey = (i + j) % 2 ? 0.86 : 0.95;
            cairo_set_source_rgb(cr, grey, grey, grey);
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void writePage(Output& out, const std::string& name, const std::vector<Entry>& entries, std::size_t first,
               const AssetFolder& assets, std::map<std::string, cairo_surface_t*>& pictures)
{
    const int width = kColumns * kCell;
    const int height = kRows * (kCell + kCaption);
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(page);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    for (std::size_t i = first; i < entries.size() && i < first + kColumns * kRows; ++i) {
        const Entry& entry = entries[i];
        const int cell = static_cast<int>(i - first);
        const double x = (cell % kColumns) * kCell, y = (cell / kColumns) * (kCell + kCaption);
        drawChecker(cr, x + 2, y + 2, kCell - 4, kCell - 4);
        // This is a reference into the map, so a picture loaded here is kept for later frames of
        // the same sheet. A failed load stays null, leaves only the caption in the cell, and is
        // tried again by the next entry.
        cairo_surface_t*& picture = pictures[entry.file];
        if (!picture) {
            picture = loadPicture(assets.path(entry.file));
        }
        if (picture) {
            const SheetRect r = entry.frame.w > 0 ? entry.frame
                                                  : SheetRect{0, 0, cairo_image_surface_get_width(picture),
                                                              cairo_image_surface_get_height(picture)};
            // Pictures shrink to fit 192 units but are not enlarged: 384 x 100 gets a scale of
            // 0.5, 50 x 50 stays as it is.
            const double scale = std::min(1.0, double(kCell - 8) / std::max(r.w, r.h));
            const double dx = x + (kCell - r.w * scale) / 2, dy = y + (kCell - r.h * scale) / 2;
            cairo_save(cr);
            cairo_rectangle(cr, dx, dy, r.w * scale, r.h * scale);
            cairo_clip(cr);
            cairo_translate(cr, dx, dy);
            cairo_scale(cr, scale, scale);
            // Shifting the sheet by the frame's corner brings the frame to the origin; the clip
            // set above keeps its neighbours in the sheet out of the cell.
            cairo_set_source_surface(cr, picture, -r.x, -r.y);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        // A long name is drawn narrower rather than running into the next cell's caption.
        cairo_text_extents_t e;
        cairo_text_extents(cr, entry.caption.c_str(), &e);
        // The floor of 1.0 avoids dividing by zero for an empty caption. An advance of 384 gives a
        // squeeze of 0.5.
        const double squeeze = std::min(1.0, (kCell - 8) / std::max(1.0, e.x_advance));
        cairo_save(cr);
        cairo_set_source_rgb(cr, 0.2, 0.15, 0.18);
        cairo_translate(cr, x + 4, y + kCell + 14);
        cairo_scale(cr, squeeze, 1.0);
        cairo_move_to(cr, 0, 0);
        cairo_show_text(cr, entry.caption.c_str());
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    out.writePng(name, page);
    cairo_surface_destroy(page);
}

} // namespace

int writeContactSheets(const AssetFolder& assets, const std::string& folder)
{
    std::map<std::string, std::vector<Entry>> kinds;
    for (const std::string& name : listFolder(assets.folder())) {
        if (endsWith(name, ".png") || endsWith(name, ".jpg")) {
            const auto size = assets.size(name);
            const std::string caption =
                name + (size ? " " + std::to_string(size->width) + "x" + std::to_string(size->height) : "");
            kinds[kindOf(name)].push_back({caption, name});
        } else if (endsWith(name, ".plist")) {
            const SheetInfo& sheet = assets.sheet(name);
            if (!sheet.problem.empty() || sheet.picture.empty() || name == "icon8.plist") {
                continue; // not a sheet, or the same frames as icon8-hd.plist
            }
            const std::string kind = name.rfind("icon", 0) == 0 ? "icons" : "frames";
            for (const auto& [frame, rect] : sheet.frames) {
                kinds[kind].push_back(
                    {frame + " " + std::to_string(rect.w) + "x" + std::to_string(rect.h), sheet.picture, rect});
            }
        }
    }
    Output out(folder);
    std::map<std::string, cairo_surface_t*> pictures;
    int pages = 0;
    for (const auto& [kind, entries] : kinds) {
        for (std::size_t first = 0; first < entries.size(); first += kColumns * kRows) {
            // Page numbers start at 1 and are padded to two digits, so first = 120 among the icons
            // gives "icons-02.png".
            const int number = static_cast<int>(first / (kColumns * kRows)) + 1;
            writePage(out, kind + "-" + (number < 10 ? "0" : "") + std::to_string(number) + ".png", entries, first,
                      assets, pictures);
            ++pages;
            // Pictures are not shared between kinds' pages much; free them as we go.
            for (auto& [file, picture] : pictures) {
                if (picture) {
                    cairo_surface_destroy(picture);
                }
            }
            pictures.clear();
        }
    }
    return pages;
}

} // namespace content
