#include "platform/render/JpegEncoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace engine {

namespace {

// libjpeg reports a fatal error by calling error_exit, which by default ends the process; ours
// jumps back to the encoder with the library's message instead.
struct ErrorTrap {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->back, 1);
}

// The part that may jump: no object with a destructor lives in it.
bool compress(const std::uint8_t* rgba, int width, int height, int quality, unsigned char** out,
              unsigned long* size, char* message)
{
    jpeg_compress_struct info{};
    ErrorTrap trap;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = jumpBack;
    if (setjmp(trap.back)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", trap.message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = std::size_t(width) * 4;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgba + stride * info.next_scanline); // libjpeg only reads it
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

std::optional<std::string> encodeJpeg(const std::vector<std::uint8_t>& rgba, int width, int height,
                                      int quality, std::string* error)
{
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        if (error) {
            *error = std::to_string(width) + "x" + std::to_string(height) + " pixels expected, " +
                     std::to_string(rgba.size()) + " bytes given";
        }
        return std::nullopt;
    }
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const bool encoded = compress(rgba.data(), width, height, quality, &bytes, &size, message);
    std::optional<std::string> jpeg;
    if (encoded) {
        jpeg.emplace(reinterpret_cast<const char*>(bytes), std::size_t(size));
    } else if (error) {
        *error = message;
    }
    std::free(bytes); // the library's buffer, made with malloc
    return jpeg;
}

} // namespace engine
