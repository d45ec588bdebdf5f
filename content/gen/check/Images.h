#pragma once
// Images: the sizes of the generated pictures, read from their headers (PNG and JPEG), and
// whole pictures decoded into cairo surfaces for the contact sheets and the pixel checks.
#include <optional>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace content {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// None when the file is missing or not a PNG or JPEG picture.
std::optional<PictureSize> pictureSize(const std::string& path);

// A new ARGB32 surface the caller destroys, or null when the picture cannot be decoded.
cairo_surface_t* loadPicture(const std::string& path);

} // namespace content
