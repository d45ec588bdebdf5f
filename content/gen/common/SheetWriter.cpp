/*
 * Lays frames out in rows, copies them into one ARGB32 picture and describes each frame's
 * rectangle in a property list. packSheet fixes the sheet size and one rectangle per frame;
 * writeSheet then uses the same index into frames and rectangles for both drawing and describing,
 * so the two vectors must stay parallel. The picture is written first and the property lists after
 * it.
 */
#include "content/gen/common/SheetWriter.h"

#include "platform/base/RefPtr.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistWriter.h"

#include <cairo.h>
#include <cmath>
#include <set>
#include <stdexcept>

namespace content {

namespace {

// Space between frames, so that a frame drawn with filtering never picks up its neighbour.
constexpr int kPadding = 2;
// Limits the width chosen from the total area; a single frame wider than this still gets a sheet
// of its own width.
constexpr int kMaxWidth = 4096;

engine::RefPtr<engine::ValueString> text(const std::string& value)
{
    return engine::make<engine::ValueString>(value);
}

} // namespace

// Works in two passes: the first validates the frames and sums their padded areas to choose a
// width, the second places them left to right in the given order. The height is whatever the rows
// come to and has no limit here.
std::vector<SheetRect> packSheet(const std::vector<SheetFrame>& frames, int& width, int& height)
{
    double area = 0;
    int widest = 1;
    for (const SheetFrame& frame : frames) {
        // The size getters below give 0 for a surface that is not an image, so such a frame has to
        // be stopped here.
        if (!frame.picture || cairo_surface_status(frame.picture) != CAIRO_STATUS_SUCCESS ||
            cairo_surface_get_type(frame.picture) != CAIRO_SURFACE_TYPE_IMAGE) {
            throw std::runtime_error("sheet frame " + frame.name + ": not an image surface");
        }
        const int w = cairo_image_surface_get_width(frame.picture);
        const int h = cairo_image_surface_get_height(frame.picture);
        area += double(w + kPadding) * double(h + kPadding);
        widest = std::max(widest, w);
    }
    // Roughly square, in steps of 64 pixels, never narrower than the widest frame.
    width = static_cast<int>(std::ceil(std::sqrt(area * 1.1) / 64.0)) * 64;
    // One 100x100 frame has a padded area of 102 * 102 = 10404; with the 10% allowance the root is
    // about 107, which rounds up to 128. A 300x20 frame also starts at 128 but is raised to 300,
    // so the width need not be a multiple of 64.
    width = std::min(std::max(width, widest), std::max(kMaxWidth, widest));

    std::vector<SheetRect> rects;
    int x = 0, y = 0, rowHeight = 0;
    for (const SheetFrame& frame : frames) {
        const int w = cairo_image_surface_get_width(frame.picture);
        const int h = cairo_image_surface_get_height(frame.picture);
        // The padding after a frame is not counted, so a frame may end flush with the right edge:
        // in a width of 128, two 63-pixel frames sit at 0 and 65. The x > 0 test keeps a new row
        // from being started when the current one is still empty.
        if (x > 0 && x + w > width) {
            x = 0;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        rects.push_back({x, y, w, h});
        x += w + kPadding;
        rowHeight = std::max(rowHeight, h);
    }
    // With no frames this gives a 1x1 sheet, as the widest frame starts at 1 too.
    height = std::max(1, y + rowHeight);
    return rects;
}

void writeSheet(Output& out, const std::string& picture, const std::vector<std::string>& plists,
                const std::vector<SheetFrame>& frames)
{
    // Names become keys in the property list, so duplicates are refused before anything is drawn
    // or written.
    std::set<std::string> names;
    for (const SheetFrame& frame : frames) {
        if (!names.insert(frame.name).second) {
            throw std::runtime_error(picture + ": frame " + frame.name + " is given twice");
        }
    }
    int width = 0, height = 0;
    const std::vector<SheetRect> rects = packSheet(frames, width, height);

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    // SOURCE copies colour and alpha as they are instead of blending; the gaps keep the
    // transparency of a new surface.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        cairo_set_source_surface(cr, frames[i].picture, rects[i].x, rects[i].y);
        cairo_rectangle(cr, rects[i].x, rects[i].y, rects[i].w, rects[i].h);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // The surface is a raw cairo reference, so it has to be released on the throwing path as well.
    try {
        out.writePng(picture, sheet);
    } catch (...) {
        cairo_surface_destroy(sheet);
        throw;
    }
    cairo_surface_destroy(sheet);

    // Plain references rather than auto-released values: sheets may be written from threads,
    // and the autorelease pool belongs to the main thread.
    const auto framesDict = engine::make<engine::ValueDict>();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto frameDict = engine::make<engine::ValueDict>();
        const SheetRect& r = rects[i];
        frameDict->setObject(text(std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
                                  std::to_string(r.h)),
                             "rect");
        framesDict->setObject(frameDict, frames[i].name);
    }
    const auto metadata = engine::make<engine::ValueDict>();
    metadata->setObject(text(picture), "textureFileName");
    metadata->setObject(text(std::to_string(width) + "," + std::to_string(height)), "size");
    const auto root = engine::make<engine::ValueDict>();
    root->setObject(framesDict, "frames");
    root->setObject(metadata, "metadata");
    // Serialized once, so every property list gets identical bytes.
    const std::string bytes = engine::PlistWriter::serialize(root);
    for (const std::string& plist : plists) {
        out.writeBytes(plist, bytes);
    }
}

} // namespace content
