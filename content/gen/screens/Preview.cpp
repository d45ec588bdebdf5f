#include "content/gen/screens/Preview.h"

#include "content/gen/common/Output.h"
#include "content/gen/screens/Layout.h"
#include "content/gen/screens/Sizes.h"
#include "content/gen/screens/Style.h"

#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content::screens {

using namespace draw;

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Decodes a JPEG row by row into a surface that the caller owns; a file that cannot be opened
// gives null, which callers treat as a missing picture.
Surface loadJpeg(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // The colour space has to be chosen after the header is read and before decompression starts.
    // RGB gives three bytes per pixel, which is what the row buffer's size and the indexing below
    // rely on.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(info.output_width), int(info.output_height));
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<unsigned char> row(info.output_width * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = int(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        // Rows are found by cairo's own stride, since cairo decides how long a row is in memory.
        auto* out = reinterpret_cast<std::uint32_t*>(data + y * stride);
        // ARGB32 keeps each pixel in one 32-bit word with alpha on top, so red 255, green 128,
        // blue 0 becomes 0xffff8000. With full alpha the premultiplied colours cairo expects equal
        // the plain ones.
        for (unsigned x = 0; x < info.output_width; ++x)
            out[x] = 0xff000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
    }
    // The pixels were written behind cairo's back; this tells it to drop anything it had cached of
    // the surface.
    cairo_surface_mark_dirty(s);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return Surface(s);
}

// Finds pictures by name and owns the ones it caches. The pointers from get and sampleIcon are
// borrowed: they stay valid while this object lives, since entries are not removed and a std::map
// does not move its nodes when others are added.
class Pictures {
public:
    // The folder is made absolute: the property-list reader looks relative names up in the
    // asset search path, not in the working folder.
    explicit Pictures(const std::string& folder) : folder_(std::filesystem::absolute(folder).string()) {}

    // A picture of the folder, or a frame of the portrait sheet by that name.
    cairo_surface_t* get(const std::string& name)
    {
        auto found = cache_.find(name);
        if (found != cache_.end())
            return found->second.get();
        Surface s;
        const std::string path = folder_ + "/" + name;
        if (name.ends_with(".jpg")) {
            s = loadJpeg(path);
        } else if (name.ends_with(".png")) {
            cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
            // On failure cairo returns a surface in an error state, not null, so the status
            // decides; the error surface is released and s stays empty for the fallback below.
            if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS)
                s.reset(png);
            else
                cairo_surface_destroy(png);
        }
        if (!s && name.ends_with(".png"))
            s = frame("duihuabiaoqing-hd.plist", name);
        // A failed lookup is stored too, as null, so a missing picture is searched for once and
        // then answered from the cache.
        return cache_.emplace(name, std::move(s)).first->second.get();
    }

    // The n-th clothes icon of the icon sheets (a sample for the slots that show icons).
    cairo_surface_t* sampleIcon(int n)
    {
        const std::string key = "sample icon " + std::to_string(n);
        if (auto found = cache_.find(key); found != cache_.end())
            return found->second.get();
        Surface s;
        // Walks the eight sheets in turn and moves one frame on after each round: n = 0 takes
        // frame 0 of icon1, n = 9 frame 1 of icon2, n = 17 frame 2 of icon2. The remainder by
        // names.size() wraps round on short sheets.
        const int tag = 1 + n % 8;
        const engine::PlistResult sheet =
            engine::PlistReader::readFile(folder_ + "/icon" + std::to_string(tag) + "-hd.plist");
        if (engine::ValueDict* frames = sheet.dict->dictForKey("frames")) {
            const std::vector<std::string> names = frames->allKeys();
            if (!names.empty())
                s = frame("icon" + std::to_string(tag) + "-hd.plist", names[std::size_t(n / 8) % names.size()]);
        }
        return cache_.emplace(key, std::move(s)).first->second.get();
    }

    // A frame of a sheet, cut out of its picture.
    Surface frame(const std::string& plist, const std::string& frameName)
    {
        const engine::PlistResult sheet = engine::PlistReader::readFile(folder_ + "/" + plist);
        engine::ValueDict* frames = sheet.dict->dictForKey("frames");
        engine::ValueDict* meta = sheet.dict->dictForKey("metadata");
        engine::ValueDict* entry = frames ? frames->dictForKey(frameName) : nullptr;
        engine::ValueString* rect = entry ? entry->stringForKey("rect") : nullptr;
        engine::ValueString* texture = meta ? meta->stringForKey("textureFileName") : nullptr;
        int x, y, w, h;
        // The rect is text of the form "x,y,w,h"; anything that does not yield all four numbers
        // counts as no frame.
        if (!rect || !texture || std::sscanf(rect->getCString(), "%d,%d,%d,%d", &x, &y, &w, &h) != 4)
            return nullptr;
        // Going through get keeps the whole sheet picture cached, so cutting further frames from
        // it does not decode it again. The cut-out itself belongs to the caller.
        cairo_surface_t* whole = get(texture->getString());
        if (!whole)
            return nullptr;
        cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(part);
        // Shifting the sheet by (-x, -y) brings the frame's corner to the origin of the small
        // surface, whose edges crop the rest.
        cairo_set_source_surface(cr, whole, -x, -y);
        cairo_paint(cr);
        cairo_destroy(cr);
        return Surface(part);
    }

private:
    std::string folder_;
    std::map<std::string, Surface> cache_;
};

// Stretches the picture to fill the box, each axis on its own, so proportions hold only if the box
// has them. The picture must not be null.
void drawPicture(cairo_t* cr, cairo_surface_t* picture, const Box& box)
{
    const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    // From here on units are picture pixels: a 320x88 picture in a 640x176 box is scaled by 2 both
    // ways.
    cairo_scale(cr, box.w / w, box.h / h);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void placeholder(cairo_t* cr, const Box& box, const std::string& what, const Colour& colour)
{
    roundedRect(cr, box, 8);
    setColour(cr, withAlpha(colour, 0.35));
    // The path is kept because the dashed outline below strokes the same shape.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    const double dashes[] = {5, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    outline(cr, colour, 2);
    cairo_restore(cr);
    drawCaption(cr, textFont(18), what, box.inset(4), ui::ink);
}

void drawScreen(cairo_t* cr, Pictures& pictures, const ScreenLayout& layout)
{
    // The clothes program's pictures are placed at their real size when they are there; the
    // slots for clothes icons show icons of the sheets.
    ScreenLayout screen = layout;
    // Figures are resolved in a first pass because their real sizes must be in the copied layout
    // before placedBox computes a box from it. The vector runs parallel to the items and stays
    // null for other roles.
    std::vector<cairo_surface_t*> figures(screen.items.size(), nullptr);
    int icons = 0;
    for (std::size_t i = 0; i < screen.items.size(); ++i) {
        Placement& p = screen.items[i];
        if (p.role != Role::Figure)
            continue;
        figures[i] = p.picture == "icon" ? pictures.sampleIcon(icons++) : pictures.get(p.picture);
        // Icon slots keep the size the layout gives them, so a sample icon is stretched to its
        // slot.
        if (figures[i] && p.picture != "icon") {
            p.w = cairo_image_surface_get_width(figures[i]);
            p.h = cairo_image_surface_get_height(figures[i]);
        }
    }
    std::vector<std::size_t> order(screen.items.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stable, so that items of equal z keep their order in the layout, the later one on top.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return screen.items[a].z < screen.items[b].z; });
    for (std::size_t i : order) {
        const Placement& p = screen.items[i];
        const Box box = placedBox(screen, i);
        if (p.role == Role::TextBox) {
            cairo_save(cr);
            const double dashes[] = {4, 3};
            cairo_set_dash(cr, dashes, 2, 0);
            cairo_rectangle(cr, box.x, box.y, box.w, box.h);
            outline(cr, {0.1, 0.4, 0.9, 0.9}, 1.5);
            cairo_restore(cr);
            // A text box's sample is whatever follows the first space of its picture field, or the
            // whole field if it has none.
            const auto space = p.picture.find(' ');
            const std::string sample = space == std::string::npos ? p.picture : p.picture.substr(space + 1);
            drawCaption(cr, textFont(std::min(26.0, box.h * 0.8)), sample, box, {0, 0, 0, 0.85});
            continue;
        }
        // A figure uses the surface found in the first pass: "icon" is a marker, and looking it up
        // by name would not give the sample chosen for this slot.
        if (cairo_surface_t* picture = p.role == Role::Figure ? figures[i] : pictures.get(p.picture))
            drawPicture(cr, picture, box);
        else
            placeholder(cr, box, p.picture, p.role == Role::Figure ? ui::lilac : ui::rose);
    }
}

void save(cairo_surface_t* surface, const std::string& path)
{
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        std::fprintf(stderr, "preview: cannot write %s\n", path.c_str());
}

// Every picture of the size table (a family by its first members) on sheets of 4x3 cells,
// each picture fitted in its cell on a checkerboard, with its name under it.
void writeContactSheets(Pictures& pictures, const std::string& previewDir)
{
    std::vector<std::string> names;
    for (const PictureSize& size : kPictureSizes) {
        std::string pattern = size.name;
        const auto hash = pattern.find('#');
        if (hash == std::string::npos) {
            names.push_back(pattern);
            continue;
        }
        // The number replaces the '#', and members that cannot be loaded are left out. Names
        // without '#' are listed regardless and show up as "(missing)".
        for (int n : {0, 1, 2, 5, 9, 12, 101})
            if (pictures.get(pattern.substr(0, hash) + std::to_string(n) + pattern.substr(hash + 1)))
                names.push_back(pattern.substr(0, hash) + std::to_string(n) + pattern.substr(hash + 1));
    }
    constexpr int kColumns = 4, kRows = 3, kCellW = 300, kCellH = 330;
    const std::size_t perSheet = kColumns * kRows;
    // Sheets are numbered from 1 and hold twelve names; thirteen names make two sheets.
    for (std::size_t first = 0, sheet = 1; first < names.size(); first += perSheet, ++sheet) {
        Canvas canvas(kColumns * kCellW, kRows * kCellH);
        cairo_t* cr = canvas.cr();
        setColour(cr, ui::white);
        cairo_paint(cr);
        for (std::size_t i = first; i < std::min(names.size(), first + perSheet); ++i) {
            const int cell = int(i - first);
            // Cell 5 is column 1, row 1, so its area starts at (310, 340). The area is 280x280,
            // and the 40 pixels left below it hold the caption.
            const Box area = {double(cell % kColumns * kCellW + 10), double(cell / kColumns * kCellH + 10),
                              kCellW - 20.0, kCellH - 50.0};
            for (int y = 0; y < int(area.h); y += 16)
                for (int x = 0; x < int(area.w); x += 16) {
                    cairo_rectangle(cr, area.x + x, area.y + y, 16, 16);
                    const double g = ((x + y) / 16) % 2 ? 0.82 : 0.92;
                    cairo_set_source_rgb(cr, g, g, g);
                    cairo_fill(cr);
                }
            if (cairo_surface_t* picture = pictures.get(names[i])) {
                const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
                // Capped at 1 so small pictures are not enlarged: 640x960 is shrunk by 280/960 to
                // about 187x280, while 40x40 stays as it is.
                const double k = std::min({area.w / w, area.h / h, 1.0});
                drawPicture(cr, picture, {area.cx() - w * k / 2, area.cy() - h * k / 2, w * k, h * k});
                char size[32];
                std::snprintf(size, sizeof size, "%dx%d", int(w), int(h));
                drawCaption(cr, textFont(16), names[i] + "  " + size, {area.x, area.bottom() + 4, area.w, 24}, ui::ink);
            } else {
                drawCaption(cr, textFont(16), names[i] + " (missing)", {area.x, area.bottom() + 4, area.w, 24},
                            ui::rose);
            }
        }
        save(canvas.surface(), previewDir + "/pictures_" + std::to_string(sheet) + ".png");
    }
}

} // namespace

void writePreviews(const std::string& assetDir, const std::string& previewDir)
{
    Output folder(previewDir); // creates the folder
    // One loader serves all the previews, so a picture used on several screens is decoded once.
    Pictures pictures(assetDir);
    for (const ScreenLayout& screen : screenLayouts()) {
        Canvas canvas(640, 960);
        setColour(canvas.cr(), ui::white);
        cairo_paint(canvas.cr());
        drawScreen(canvas.cr(), pictures, screen);
        std::string file = screen.name;
        for (char& c : file)
            if (c == ' ')
                c = '_';
        save(canvas.surface(), previewDir + "/" + file + ".png");
    }
    {
        // The tablet: the design inside the frame at (64, 32).
        Canvas canvas(768, 1024);
        cairo_t* cr = canvas.cr();
        setColour(cr, ui::white);
        cairo_paint(cr);
        cairo_save(cr);
        cairo_translate(cr, 64, 32);
        drawScreen(cr, pictures, screenLayout("main"));
        cairo_restore(cr);
        // Drawn after the restore, in whole-tablet coordinates, and after the design so that it
        // lies over it. The design's offset leaves equal margins: 64 + 640 + 64 = 768 and 32 + 960
        // + 32 = 1024.
        if (cairo_surface_t* frame = pictures.get("yidaidi.png"))
            drawPicture(cr, frame, {0, 0, 768, 1024});
        save(canvas.surface(), previewDir + "/tablet.png");
    }
    writeContactSheets(pictures, previewDir);
    for (int n = 0; n < 10; ++n) {
        // The tall phone: the design on top, a filler under it.
        Canvas canvas(640, 1136);
        cairo_t* cr = canvas.cr();
        setColour(cr, ui::white);
        cairo_paint(cr);
        // Odd numbers show the task list and even ones the main screen, so the fillers are seen
        // under both.
        drawScreen(cr, pictures, screenLayout(n % 2 ? "task list" : "main"));
        // Asked for by sheet, because get falls back only to the portrait sheet. The cut-out is
        // not cached and is freed at the end of each round; without it the strip from 960 to 1136
        // stays white.
        if (Surface filler = pictures.frame("iphone5Add.plist", "i50" + std::to_string(n) + ".png"))
            drawPicture(cr, filler.get(), {0, 960, 640, 176});
        save(canvas.surface(), previewDir + "/tall_" + std::to_string(n) + ".png");
    }
}

} // namespace content::screens
