#pragma once
// Shared pieces of the clothes tests: the real shape vocabulary, items made for a test, and
// reading a worn picture's alpha at a point of the design space.
#include "content/gen/clothes/Figure.h"
#include "content/gen/clothes/Garment.h"
#include "content/gen/clothes/Render.h"
#include "content/gen/common/Manifest.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace clothes_test {

inline std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shapes and tags of the game's own manifest, so that a shape added there without a
// drawing makes these tests fail.
inline content::Manifest vocabulary()
{
    content::Manifest m;
    content::parseShapes(m, readText(std::string(VESTIRO_CONTENT_DIR) + "/shapes.txt"));
    content::parseTags(m, readText(std::string(VESTIRO_CONTENT_DIR) + "/tags.txt"));
    return m;
}

// A name that chooses the n-th drawing of a shape whose drawing follows the name ("" for the others).
inline std::string drawingName(const std::string& shape, int n)
{
    const auto& words = content::garment::drawingWords(shape);
    return words.empty() ? "" : words[std::size_t(n) % words.size()].front();
}

// Without a name, an item of a shape drawn by its name is named after the shape's first drawing.
inline content::ClothesItem item(const std::string& id, const std::string& shape, int parts,
                                 const std::string& main = "#bcdff2", const std::string& second = "#ef8fa0",
                                 const std::string& pattern = "", const std::string& name = "")
{
    return content::figure::makeItem(id, shape, parts, main, second, pattern,
                                     name.empty() ? drawingName(shape, 0) : name);
}

// An item of the shape with an id of its category: `n` picks among the ids (and so among
// the variants the drawing chooses by id) and among the drawings chosen by name.
inline content::ClothesItem sampleOf(const content::ShapeDef& shape, int n, const std::string& pattern = "")
{
    const std::string id = std::to_string(shape.category * 1000 + 100 + n * 37);
    return item(id, shape.name, shape.parts, "#bcdff2", "#ef8fa0", pattern, drawingName(shape.name, n));
}

// Alpha (0 .. 255) of part `part` (0-based) at the design point (x, y); 0 outside its picture.
inline int alphaAt(const content::render::WornArt& art, size_t part, int x, int y)
{
    const content::ink::Box& b = art.boxes[part];
    if (x < b.x0 || x >= b.x1 || y < b.y0 || y >= b.y1) {
        return 0;
    }
    cairo_surface_t* s = art.pictures[part].get();
    cairo_surface_flush(s);
    const unsigned char* row = cairo_image_surface_get_data(s) + (y - b.y0) * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x - b.x0] >> 24;
}

// The opaque rows of part `part` within the columns [x0, x1): first and last, or -1 when none.
inline void opaqueRows(const content::render::WornArt& art, size_t part, int x0, int x1, int& first, int& last)
{
    first = last = -1;
    const content::ink::Box& b = art.boxes[part];
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (alphaAt(art, part, x, y) > 0) {
                if (first < 0) {
                    first = y;
                }
                last = y;
                break;
            }
        }
    }
}

} // namespace clothes_test
