/*
 * Answers two questions about a picture file: how large it is, from a few header bytes without
 * decoding pixels, and what it looks like, as an ARGB32 surface. The size path goes by the
 * content, trying PNG and then JPEG, while the decoding path goes by the file name: ".png" is read
 * by cairo and anything else by libjpeg. A JPEG stored under a .png name therefore has a size but
 * no surface. Missing or malformed files are reported through an empty optional or a null pointer.
 */
#include "content/gen/check/Images.h"

#include <algorithm>
#include <cairo.h>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <vector>

namespace content {

namespace {

// An empty file yields an empty vector, not nullopt; the length tests of the header readers turn
// it away.
std::optional<std::vector<unsigned char>> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Holds at most 4 bytes; the caller makes sure they exist. 00 00 02 80 gives 640.
std::uint32_t bigEndian(const unsigned char* p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

std::optional<PictureSize> pngSize(const std::vector<unsigned char>& bytes)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), the chunk length (4), the type "IHDR" (4), then width and
    // height (4 each). The length test must come first, as the others read without checking.
    if (bytes.size() < 24 || !std::equal(signature, signature + 8, bytes.begin()) ||
        std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") {
        return std::nullopt;
    }
    return PictureSize{int(bigEndian(&bytes[16], 4)), int(bigEndian(&bytes[20], 4))};
}

// The frame header (SOF0 .. SOF15 but DHT, JPG and DAC) holds the size.
std::optional<PictureSize> jpegSize(const std::vector<unsigned char>& bytes)
{
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    // The furthest byte read below is at + 8, the low byte of the width.
    while (at + 9 < bytes.size()) {
        if (bytes[at] != 0xff) {
            return std::nullopt;
        }
        const unsigned char marker = bytes[at + 1];
        const std::size_t length = bigEndian(&bytes[at + 2], 2);
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            // JPEG stores the height before the width, hence the swapped offsets.
            return PictureSize{int(bigEndian(&bytes[at + 7], 2)), int(bigEndian(&bytes[at + 5], 2))};
        }
        // The length counts its own two bytes but not the two of the marker: a segment at 2 with
        // length 16 puts the next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

// The manager must stay the first member, because jpegErrorExit casts the pointer to it back to
// the whole struct.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg expects this handler not to return, and its default one ends the process; the jump hands
// control back to decodeJpeg instead.
void jpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

cairo_surface_t* decodeJpeg(const std::vector<unsigned char>& bytes)
{
    jpeg_decompress_struct info{};
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    cairo_surface_t* surface = nullptr;
    // Has to be set before the first call that can report an error, or the handler would jump
    // through an unfilled buffer.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface) {
            cairo_surface_destroy(surface);
        }
        return nullptr;
    }
    jpeg_create_decompress(&info);
    // libjpeg reads straight from this memory without copying, so bytes must outlive the
    // decompression.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Goes between the two calls: reading the header sets a default, and starting fixes the
    // choice. RGB guarantees the three bytes per pixel that row is sized for, also for grey
    // pictures.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        // Taken before the read, which advances output_scanline.
        const int y = static_cast<int>(info.output_scanline);
        jpeg_read_scanlines(&info, rows, 1);
        auto* out = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // Full alpha, so premultiplied and plain colours are equal: 255, 128, 0 becomes
            // 0xffff8000.
            out[x] =
                0xff000000u | (std::uint32_t(row[x * 3]) << 16) | (std::uint32_t(row[x * 3 + 1]) << 8) | row[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Cairo must be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

std::optional<PictureSize> pictureSize(const std::string& path)
{
    const auto bytes = readAll(path);
    if (!bytes) {
        return std::nullopt;
    }
    if (auto size = pngSize(*bytes)) {
        return size;
    }
    return jpegSize(*bytes);
}

cairo_surface_t* loadPicture(const std::string& path)
{
    if (endsWith(path, ".png")) {
        cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
        // On failure cairo returns an error surface, not null, so the status has to be asked.
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            return nullptr;
        }
        if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) {
            return surface;
        }
        // Pictures without alpha load as RGB24: copy them into the one format the checks read.
        cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                           cairo_image_surface_get_height(surface));
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return argb;
    }
    const auto bytes = readAll(path);
    return bytes ? decodeJpeg(*bytes) : nullptr;
}

} // namespace content
